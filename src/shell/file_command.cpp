/*
 * Routes chosen paths by method to the pair slots, to an examination or to the plain file list,
 * and turns an examination's outcome into pick lists, a layout and log lines. The charset is read
 * from its list at each call, so a change of charset or separator simply reruns the examination on
 * the path in file_cont. That field doubles as state: it holds a placeholder during an examination
 * and after a failed one, and the path again only on success.
 */
#include "shell/file_command.h"

#include <utility>

#include "shell/log.h"
#include "shell/pages.h"
#include "shell/state.h"
#include "import/charset.h"
#include "import/inspect.h"
#include "import/log_file.h"
#include "import/pair_files.h"
#include "import/recognise.h"
#include "shell/report.h"

namespace veltaro {

namespace {

Charset chosen_charset(const State& state) { return charset_of_item(state.fields.cs_charset.index); }

// An index outside the list becomes -1, no selection; a pick of 0, passed as 0 - 1, ends there
// too.
void preselect(PickList& list, int index) {
  list.index = index >= 0 && index < static_cast<int>(list.items.size()) ? index : -1;
}

void reexamine_shown_file(State& state) {
  const std::string path = state.fields.file_cont;
  // file_cont may hold a placeholder instead of a path, hence the existence test before examining.
  if (file_exists(path)) inspect_file(state, path);
}

}  // namespace

void take_chosen_files(State& state, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  switch (state.fields.alg_select.index) {
    case method_two:
      // When two paths are of one kind the later replaces the earlier; a path that fits neither
      // slot changes nothing.
      for (const std::string& path : paths) pick_pair_file(state, path);
      break;
    case method_ecu:
      // Only the first chosen file is examined; the rest are ignored.
      inspect_file(state, paths.front());
      break;
    default:
      // The kind of each file is found only when the list is loaded.
      for (const std::string& path : paths)
        if (file_exists(path)) state.fields.files_list.items.push_back(path);
      break;
  }
}

void pick_pair_file(State& state, std::string_view path) {
  StateLog log(state);
  // The three-argument overload from the import side, not a recursive call.
  switch (pick_pair_file(path, chosen_charset(state), log)) {
    case PairSlot::gas:
      state.fields.file_gas = std::string(path);
      break;
    case PairSlot::ecu:
      state.fields.file_cont = std::string(path);
      break;
    case PairSlot::none:
      break;
  }
}

void inspect_file(State& state, std::string_view file) {
  WorkingFields& f = state.fields;
  const std::string path(file);  // the caller's text may be file_cont itself
  f.file_cont = FILE_NOT_LOADED;
  f.cs_giri = PickList{};
  f.cs_benz = PickList{};
  f.cs_sft = PickList{};
  f.cs_lft = PickList{};
  f.cs_lft.items.emplace_back(LFT_OFF);
  process_events(state);
  log_add(state, msg(VT_TR("LogLine", "Проверка файла \"%1\"..."), path));

  StateLog log(state);
  Outcome<Examination> examined = examine_log(path, chosen_charset(state), f.cs_splitter.index, log);
  // On failure the lists stay empty except for LFT_OFF, and this function leaves state.layout and
  // state.examined as they were.
  if (!examined) {
    report_failure(state, examined.failure());
    return;
  }
  Examination& ex = examined.value();
  for (const std::string& caption : ex.captions) {
    f.cs_giri.items.push_back(caption);
    f.cs_benz.items.push_back(caption);
    f.cs_sft.items.push_back(caption);
    f.cs_lft.items.push_back(caption);
  }
  f.file_cont = path;
  state.layout = std::move(ex.layout);
  if (ex.recognised) {
    // Picks count columns from 1 and list items from 0, so pick 3 selects item 2. In cs_lft the
    // leading LFT_OFF shifts the captions by one, so there pick 3 selects item 3.
    preselect(f.cs_giri, ex.picks.ob - 1);
    preselect(f.cs_benz, ex.picks.vpr_benz - 1);
    preselect(f.cs_sft, ex.picks.sft - 1);
    preselect(f.cs_lft, ex.picks.lft);  // item 0 is "switched off"
    log_add(state, VT_TR("LogLine", "Файл автоматически определён. Проверьте настройки при необходимости."));
  } else {
    log_add(state, VT_TR("LogLine", "Файл распознан, но автоматически не определён. Настройте вручную."));
    const Message hint = charset_hint_line(ex.hint);
    if (!hint.empty()) log_add(state, hint);
    show_page(state, Page::t_csetup);
  }
  state.examined = ex.examined;
}

void cs_charsetChange(State& state) { reexamine_shown_file(state); }

void cs_splitterChange(State& state) { reexamine_shown_file(state); }

LogKind recognise_file(State& state, std::string_view path) {
  // The caller's text may be the old cur_file itself: recognise_log copies it first.
  Recognition r = recognise_log(path, chosen_charset(state));
  state.layout = std::move(r.layout);
  return state.layout.file_kind;
}

// Recognises without storing the layout, so probing a file does not disturb state.layout.
bool holds_a_log(const State& state, std::string_view path) {
  return recognise_log(path, chosen_charset(state)).layout.file_kind != LogKind::unknown;
}

}  // namespace veltaro
