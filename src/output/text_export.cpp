#include "output/text_export.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/file_io.h"
#include "core/file_size_limit.h"
#include "core/log.h"
#include "core/state.h"

namespace veltaro {

namespace {

void append_two_digits(std::string& out, int value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", value);
  out += buf;
}

std::string system_error_text(int err) {
  return err != 0 ? std::string(std::strerror(err)) : std::string("Ошибка ввода-вывода");
}

}  // namespace

std::string date_time_text(const LocalTime& t) {
  std::string out;
  append_two_digits(out, t.day);
  out += '.';
  append_two_digits(out, t.month);
  out += '.';
  char year[16];
  std::snprintf(year, sizeof year, "%04d", t.year);
  out += year;
  out += ' ';
  append_two_digits(out, t.hour);
  out += ':';
  append_two_digits(out, t.minute);
  return out;
}

std::string text_export_image(const State& state) {
  const MapTable& t = state.fields.g_kor;
  std::string out = "Данные карты изменений от " + date_time_text(state.clock());
  out += "\r\n";
  // The corner holds the window's "[Меню]"; the file names the axes instead.
  out += "Впр\\Об";
  for (int k = 1; k < t.col_count() && t.row_count() > 0; ++k) {
    out += '\t';
    out += t.cell(k, 0);
  }
  out += "\r\n";
  for (int r = 1; r < t.row_count(); ++r) {
    if (t.col_count() > 0) out += t.cell(0, r);
    for (int k = 1; k < t.col_count(); ++k) {
      out += '\t';
      out += t.cell(k, r);
    }
    out += "\r\n";
  }
  return out;
}

bool write_text_export(State& state, const std::string& path, std::string& error) {
  const std::string image = text_export_image(state);
  // Beyond the file-size limit the system would stop the program mid-write.
  if (!fits_file_size_limit(image.size())) {
    error = system_error_text(EFBIG);
    return false;
  }
  errno = 0;
  std::FILE* f = open_file(path, "wb");
  if (!f) {
    error = system_error_text(errno);
    return false;
  }
  errno = 0;
  const bool written = std::fwrite(image.data(), 1, image.size(), f) == image.size();
  int err = errno;
  // The file is closed in any case; a failed close (data not flushed) is a failure too.
  errno = 0;
  const bool closed = std::fclose(f) == 0;
  if (written && !closed) err = errno;
  if (!written || !closed) {
    error = system_error_text(err);
    return false;
  }
  log_add(state, "Данные сохранены в текстовый файл " + path);
  return true;
}

}  // namespace veltaro
