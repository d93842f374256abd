#pragma once
// The language veltaro-cli speaks (--lang): every line it prints for a person
// (the log, standard error, the usage) goes through here. The run itself
// writes Russian; the catalogue gives the other languages, numbers and names
// kept. Tables, captions and written files are data and stay as they are.
#include <cstdio>
#include <string>
#include <string_view>

#include "core/message.h"
#include "l10n/lang.h"

namespace veltaro::cli {

void set_output_lang(Lang lang);
Lang output_lang();

// `text` in the output language, line by line.
std::string shown(std::string_view text);

// A message in the output language.
std::string shown(const Message& message);

// The message in the output language and a line end.
void print_line(std::FILE* out, const Message& message);

// fprintf that shows each line of the result in the output language.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
void print_lines(std::FILE* out, const char* format, ...);

}  // namespace veltaro::cli
