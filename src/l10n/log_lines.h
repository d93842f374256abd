#pragma once
// The run log's lines and the error boxes' texts in another language. The
// core writes the Russian lines; the window and veltaro-cli --lang show each
// through this catalogue: a line's fixed part is translated, the numbers and
// names in it are kept as they stand.
#include <string>
#include <string_view>

#include "l10n/lang.h"

namespace veltaro {

// `line` in `lang`. Russian, and a line the catalogue does not know, come
// back unchanged. The reasons, column roles and format names set into a line
// are translated with it; a text of several lines is translated line by line
// unless the catalogue holds it whole (veltaro-cli's usage).
std::string translate_line(std::string_view line, Lang lang);

}  // namespace veltaro
