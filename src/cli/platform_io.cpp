/*
 * On Windows, rebuilds the program's arguments as UTF-8 from the process's wide command line and
 * sets up the output streams; on other platforms both functions have empty bodies.
 */
#include "cli/platform_io.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>
#endif

namespace veltaro::cli {

#if defined(_WIN32)

namespace {

std::string utf8_of(const wchar_t* wide) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  // The size counts the terminating null, since the length passed is -1: "ab" gives 3 and a string
  // of 2. Failure (0) and an empty argument (1) both return an empty string.
  if (size <= 1) return {};
  std::string out(static_cast<size_t>(size - 1), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace

void use_utf8_arguments(int& argc, char**& argv) {
  static std::vector<std::string> storage;
  static std::vector<char*> pointers;
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return;
  storage.clear();
  for (int i = 0; i < count; ++i) storage.push_back(utf8_of(wide[i]));
  ::LocalFree(wide);
  pointers.clear();
  // Pointers are taken only once storage is full, because a later push_back could move the strings
  // and leave them dangling.
  for (std::string& s : storage) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  argc = count;
  argv = pointers.data();
}

void prepare_standard_streams() {
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  // The log is UTF-8; a console shows it as such only when told.
  ::SetConsoleOutputCP(CP_UTF8);
}

#else

void use_utf8_arguments(int&, char**&) {}
void prepare_standard_streams() {}

#endif

}  // namespace veltaro::cli
