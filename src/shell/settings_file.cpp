#include "shell/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>
#include <stdexcept>
#include <string_view>

#include "core/file_io.h"
#include "shell/log.h"
#include "shell/state.h"
#include "core/text.h"

namespace veltaro {

namespace {

constexpr std::string_view MAGIC = "BCFG2";
constexpr MessageKey LOAD_FAILED = VT_TR("LogLine", "Ошибка загрузки файла настроек!");
constexpr int32_t MAXIMISED = -1024;
// The axis keeps both axes at 255 points, plus one header column and row.
constexpr int32_t MAX_TABLE_SIDE = 256;
// Far above any file the program writes (a full 256 x 256 map and a long list
// of logs come to a few megabytes).
constexpr uintmax_t MAX_SETTINGS_BYTES = uintmax_t{64} << 20;

// ---- writing ----

void put_u8(std::string& out, uint8_t v) { out += static_cast<char>(v); }

void put_u16(std::string& out, uint16_t v) {
  put_u8(out, static_cast<uint8_t>(v));
  put_u8(out, static_cast<uint8_t>(v >> 8));
}

void put_u32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) put_u8(out, static_cast<uint8_t>(v >> (8 * i)));
}

void put_i32(std::string& out, int32_t v) { put_u32(out, static_cast<uint32_t>(v)); }

void put_f32(std::string& out, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  put_u32(out, bits);
}

// False when the text is too long for its i32 count.
bool put_text(std::string& out, std::string_view text) {
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  put_i32(out, static_cast<int32_t>(text.size()));
  out += text;
  return true;
}

int32_t low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

bool assemble(const State& state, std::string& out) {
  const WorkingFields& f = state.fields;
  const Axis& a = state.axis;
  out.append(MAGIC);
  put_i32(out, low32(text_to_int(f.ob_min)));
  put_i32(out, low32(text_to_int(f.ob_max)));
  put_i32(out, low32(text_to_int(f.ob_step)));
  put_f32(out, a.vpr_delta_minus);
  put_f32(out, a.vpr_delta_plus);
  put_f32(out, a.map_delta_minus);
  put_f32(out, a.map_delta_plus);
  put_u8(out, static_cast<uint8_t>(f.alg_select.index));  // none chosen (-1) is 255
  put_u16(out, a.ob_delta_minus);
  put_u16(out, a.ob_delta_plus);
  const uint8_t preset = static_cast<uint8_t>(f.s_vprysk.index);
  put_u8(out, preset);
  if (preset == 0) {  // points typed by hand travel with the file
    put_u8(out, a.vpr_count);
    for (int i = 0; i < a.vpr_count; ++i) put_f32(out, a.vpr_points[i]);
  }
  if (f.files_list.items.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  put_i32(out, static_cast<int32_t>(f.files_list.items.size()));
  for (const std::string& name : f.files_list.items)
    if (!put_text(out, name)) return false;
  const MapTable& t = f.change_table;
  put_i32(out, t.col_count());
  put_i32(out, t.row_count());
  for (int c = 0; c < t.col_count(); ++c)
    for (int r = 0; r < t.row_count(); ++r)
      if ((c != 0 || r != 0) && !put_text(out, t.cell(c, r))) return false;
  const WindowGeometry g = state.window->window_geometry();
  if (g.maximised) {
    for (int i = 0; i < 4; ++i) put_i32(out, MAXIMISED);
  } else {
    put_i32(out, g.left);
    put_i32(out, g.top);
    put_i32(out, g.width);
    put_i32(out, g.height);
  }
  return true;
}

// ---- reading ----

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  size_t remaining() const { return bytes_.size() - pos_; }

  bool u8(uint8_t& v) {
    if (remaining() < 1) return false;
    v = static_cast<uint8_t>(bytes_[pos_++]);
    return true;
  }
  bool u16(uint16_t& v) {
    if (remaining() < 2) return false;
    v = static_cast<uint16_t>(byte(0) | byte(1) << 8);
    pos_ += 2;
    return true;
  }
  bool u32(uint32_t& v) {
    if (remaining() < 4) return false;
    v = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    pos_ += 4;
    return true;
  }
  bool i32(int32_t& v) {
    uint32_t u;
    if (!u32(u)) return false;
    v = static_cast<int32_t>(u);
    return true;
  }
  bool f32(float& v) {
    uint32_t u;
    if (!u32(u)) return false;
    std::memcpy(&v, &u, sizeof v);
    return true;
  }
  bool bytes(size_t n, std::string_view& v) {
    if (remaining() < n) return false;
    v = bytes_.substr(pos_, n);
    pos_ += n;
    return true;
  }
  // A count below 1 is an empty text; a count beyond the bytes that remain
  // fails before anything is taken.
  bool text(std::string_view& v) {
    int32_t count;
    if (!i32(count)) return false;
    if (count < 1) {
      v = {};
      return true;
    }
    return bytes(static_cast<size_t>(count), v);
  }

 private:
  uint32_t byte(size_t i) const { return static_cast<uint8_t>(bytes_[pos_ + i]); }
  std::string_view bytes_;
  size_t pos_ = 0;
};

void choose_item(PickList& list, uint8_t value) {
  if (value < list.items.size()) list.index = value;
}

// Applies the fields one after the other; false at the first field the file
// does not hold in full or whose value is refused. Fields before it stay
// applied; `method_read` tells whether the method byte was among them.
bool apply_fields(State& state, Reader& in, bool& method_read) {
  WorkingFields& f = state.fields;
  Axis& a = state.axis;

  std::string_view magic;
  if (!in.bytes(MAGIC.size(), magic) || magic != MAGIC) return false;

  int32_t n;
  if (!in.i32(n)) return false;
  f.ob_min = std::to_string(n);
  if (!in.i32(n)) return false;
  f.ob_max = std::to_string(n);
  if (!in.i32(n)) return false;
  f.ob_step = std::to_string(n);

  if (!in.f32(a.vpr_delta_minus) || !in.f32(a.vpr_delta_plus) || !in.f32(a.map_delta_minus) ||
      !in.f32(a.map_delta_plus))
    return false;

  uint8_t method;
  if (!in.u8(method)) return false;
  if (method < 6) choose_item(f.alg_select, method);
  method_read = true;

  if (!in.u16(a.ob_delta_minus) || !in.u16(a.ob_delta_plus)) return false;
  // Show the loaded tolerances in their edits.
  f.dm_vprysk = format_fixed(state, a.vpr_delta_minus, 3);
  f.dp_vprysk = format_fixed(state, a.vpr_delta_plus, 3);
  f.dm_map = format_fixed(state, a.map_delta_minus, 2);
  f.dp_map = format_fixed(state, a.map_delta_plus, 2);
  f.dm_oboroty = std::to_string(a.ob_delta_minus);
  f.dp_oboroty = std::to_string(a.ob_delta_plus);

  uint8_t preset;
  if (!in.u8(preset)) return false;
  choose_item(f.s_vprysk, preset);
  if (preset == 0) {
    if (!in.u8(a.vpr_count)) return false;
    if (in.remaining() < 4u * a.vpr_count) return false;
    for (int i = 0; i < a.vpr_count; ++i) in.f32(a.vpr_points[i]);
    f.l_vprysk.lines.clear();
    for (int i = 0; i < a.vpr_count; ++i) f.l_vprysk.lines.push_back(format_fixed(state, a.vpr_points[i], 1));
  }

  int32_t file_count;
  if (!in.i32(file_count)) return false;
  f.files_list.items.clear();
  f.files_list.selected = -1;
  for (int32_t i = 0; i < file_count; ++i) {  // every text takes 4 bytes at least
    std::string_view name;
    if (!in.text(name)) return false;
    if (!name.empty()) f.files_list.items.emplace_back(name);
  }

  int32_t cols, rows;
  if (!in.i32(cols) || !in.i32(rows)) return false;
  // A written file never holds more than 256 of either; larger counts would
  // only make the table eat memory.
  if (cols < 1 || rows < 1 || cols > MAX_TABLE_SIDE || rows > MAX_TABLE_SIDE) return false;
  MapTable& t = f.change_table;
  t.set_size(cols, rows);
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      if (c == 0 && r == 0) continue;  // the corner is not stored
      std::string_view text;
      if (!in.text(text)) return false;
      if (!text.empty()) t.set_cell(c, r, text);
    }
  }

  const ScreenSize screen = state.window->screen_size();
  int32_t v;
  if (!in.i32(v)) return false;
  if (v == MAXIMISED) {
    state.window->set_window_maximised();
    return true;
  }
  if (v > -32 && v < screen.width - 32) state.window->set_window_left(v);
  if (!in.i32(v)) return false;
  if (v > -32 && v < screen.height - 32) state.window->set_window_top(v);
  if (!in.i32(v)) return false;
  if (v >= 640 && v <= screen.width) state.window->set_window_width(v);
  if (!in.i32(v)) return false;
  if (v >= 400 && v <= screen.height) state.window->set_window_height(v);
  return true;
}

// Reads the whole file; false with the system's error text when it cannot.
bool read_whole_file(const std::string& path, std::string& bytes, std::string& error) {
  errno = 0;
  std::FILE* f = open_file(path, "rb");
  if (!f) {
    error = system_error_text(errno);
    return false;
  }
  bool ok = true;
  int err = 0;
  try {
    char buf[65536];
    for (;;) {
      errno = 0;
      const size_t got = std::fread(buf, 1, sizeof buf, f);
      bytes.append(buf, got);
      if (got < sizeof buf) {
        if (std::ferror(f)) {
          ok = false;
          err = errno;
        }
        break;
      }
    }
  } catch (const std::bad_alloc&) {
    ok = false;
    err = ENOMEM;
  } catch (const std::length_error&) {
    ok = false;
    err = EFBIG;
  }
  std::fclose(f);
  if (!ok) error = system_error_text(err);
  return ok;
}

}  // namespace

SettingsLoad read_settings(State& state, const std::string& path) {
  SettingsLoad result;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(fs_path(path), ec);
  if (!std::filesystem::exists(status)) return result;  // first start: the defaults stay
  std::string bytes;
  std::string error;
  // A device or a pipe would be read without end, and a file far larger than
  // any settings file would be taken into memory whole: both are refused.
  const bool regular = std::filesystem::is_regular_file(status);
  const uintmax_t size = regular ? std::filesystem::file_size(fs_path(path), ec) : 0;
  const bool too_large = regular && !ec && size > MAX_SETTINGS_BYTES;
  if ((!regular && !std::filesystem::is_directory(status)) || too_large) {
    log_add(state, LOAD_FAILED);
    state.window->error_box(system_error_message(too_large ? EFBIG : EINVAL));
    result.failed = true;
    return result;
  }
  if (!read_whole_file(path, bytes, error)) {
    log_add(state, LOAD_FAILED);
    state.window->error_box(Message::verbatim(error));  // the system's own words
    result.failed = true;
    return result;
  }
  Reader in(bytes);
  if (apply_fields(state, in, result.method_read)) return result;
  log_add(state, LOAD_FAILED);
  result.failed = true;
  return result;
}

Outcome<bool> save_settings(State& state, const std::string& path) {
  std::string bytes;
  try {
    if (!assemble(state, bytes)) return false;  // nothing to report: the save is abandoned
  } catch (const std::bad_alloc&) {
    return false;
  }
  const WriteResult written = write_file_atomically(path, bytes);
  if (!written.ok) return file_failure(path, written.error);
  return true;
}

}  // namespace veltaro
