// Any table as the change map: the text export writes exactly the image it
// builds, one line per table row after the title and the header row, and both
// printouts (black and white, colour) run through a canvas that draws nothing.
//
// Input: two bytes for the column and row counts (0 to 63 each), then the
// cell texts column by column, each ended by a byte 0x1F.
#include <cstdint>
#include <cstdio>
#include <string>

#include "shell/state.h"
#include "fuzz_support.h"
#include "output/print_map.h"
#include "output/text_export.h"
#include "shell/output_commands.h"

namespace {

// Accepts every call; fails the document when told to, at a call of its choice.
class NullCanvas : public veltaro::PrintCanvas {
 public:
  explicit NullCanvas(int fail_at) : fail_at_(fail_at) {}
  bool begin_document() override { return step(); }
  bool new_page() override { return step(); }
  bool end_document() override { return true; }
  int32_t page_width() const override { return 4760; }
  int32_t page_height() const override { return 6800; }
  bool set_font(std::string_view, int, bool) override { return step(); }
  int32_t text_height(std::string_view) override { return 92; }
  bool text_at(int32_t, int32_t, std::string_view) override { return step(); }
  bool text_in_box(const veltaro::PrintRect&, std::string_view) override { return step(); }
  bool fill_rect(const veltaro::PrintRect&, uint32_t colour) override {
    veltaro::fuzz::check(colour <= 0xFFFFFF, "a fill colour beyond 24 bits");
    return step();
  }
  bool line(int32_t, int32_t, int32_t, int32_t) override { return step(); }
  std::string last_error() const override { return "printer failed"; }

 private:
  bool step() { return ++calls_ != fail_at_; }
  int fail_at_;
  int calls_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veltaro;
  std::string_view input = fuzz::as_text(data, size);
  const int cols = fuzz::take_byte(input) & 63;
  const int rows = fuzz::take_byte(input) & 63;

  fuzz::FreshState fresh;
  State& s = *fresh;
  MapTable& t = s.fields.change_table;
  t.set_size(cols, rows);
  for (int c = 0; c < cols && !input.empty(); ++c)
    for (int r = 0; r < rows && !input.empty(); ++r) t.set_cell(c, r, fuzz::take_part(input, "\x1f"));

  const std::string image = text_export_image(s.fields.change_table, s.clock());
  size_t line_ends = 0;
  for (size_t i = 0; i + 1 < image.size(); ++i) line_ends += image[i] == '\r' && image[i + 1] == '\n';
  fuzz::check(image.size() >= 2 && image.compare(image.size() - 2, 2, "\r\n") == 0, "the export does not end in CR LF");
  // Cells may hold CR LF themselves; without them the lines are the rows + 1
  // (the title and the header row even for a table without rows).
  bool plain = true;
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) plain = plain && t.cell(c, r).find("\r\n") == std::string::npos;
  if (plain) fuzz::check(line_ends == static_cast<size_t>(rows > 0 ? rows + 1 : 2), "the export has the wrong lines");

  const std::string path = fuzz::input_file("export.txt", "old");
  fuzz::check(write_text_export(s, path).ok(), "the export could not be written");
  std::string written;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) written.append(buf, got);
    std::fclose(f);
  }
  fuzz::check(written == image, "the written export differs from its image");

  const int fail_at = static_cast<int>(size % 97);  // 0: nothing fails
  for (const bool colour : {false, true}) {
    NullCanvas canvas(fail_at);
    print_map(s, colour, [&canvas]() -> PrintCanvas* { return &canvas; });
  }
  return 0;
}
