#pragma once
// The language veltaro-cli speaks (--lang): every line it prints for a person
// (the log, standard error, the usage) is a message worded here through the
// catalogue's table, numbers and names kept. Tables, captions and written
// files are data and stay as they are.
#include <cstdio>
#include <string>

#include "core/message.h"
#include "l10n/lang.h"

namespace veltaro::cli {

void set_output_lang(Lang lang);
Lang output_lang();

// A message in the output language.
std::string shown(const Message& message);

// The message in the output language and a line end.
void print_line(std::FILE* out, const Message& message);

}  // namespace veltaro::cli
