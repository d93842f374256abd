// An AC STAG oscilloscope recording of one hour at 9 samples a second (32,400
// samples, 4 cylinders, with the 128-byte opaque block) converted into the
// wide table, against splitting that same table as a text log is split
// (TextLines and split_row): what the conversion adds before the loaders'
// own work. Items are samples; bytes are the input's size.
#include <benchmark/benchmark.h>

#include <string>

#include "import/log_file.h"
#include "import/log_format.h"
#include "support/osc_writer.h"

namespace veltaro {
namespace {

constexpr size_t kSamples = 32400;

struct Recording {
  std::string bytes = test::osc_bytes(test::osc_trip(4, true, kSamples));
  std::string table = convert_stag_osc(bytes).table.text;
};

const Recording& recording() {
  static const Recording r;
  return r;
}

// Results are kept through DoNotOptimize on const values only: GCC 12 drops
// the store of a plain lvalue under libbenchmark 1.7's "+m,r" constraint, and
// a total read after the loop was then never written.
void BM_ConvertStagOsc(benchmark::State& state) {
  const std::string& bytes = recording().bytes;
  size_t written = 0;
  for (auto _ : state) {
    const FormatOutcome out = convert_stag_osc(bytes);
    const size_t size = out.table.text.size();
    benchmark::DoNotOptimize(size);
    written += size;
  }
  if (written == 0) state.SkipWithError("the recording did not convert");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kSamples));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ConvertStagOsc)->Unit(benchmark::kMicrosecond);

void BM_SplitOscTableAsText(benchmark::State& state) {
  const std::string& text = recording().table;
  RowFields fields;
  size_t total = 0;
  for (auto _ : state) {
    TextLines reader(text);
    std::string_view line;
    size_t split = 0;
    while (reader.next(line)) split += split_row(line, '\t', 7, fields) ? 1 : 0;
    const char* const last = fields[7].data();
    benchmark::DoNotOptimize(last);
    total += split;
  }
  if (total == 0) state.SkipWithError("nothing split");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kSamples));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitOscTableAsText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltaro
