#pragma once
// A message in a language, by the table generated from the catalogue: the
// key's translation with the arguments set in, phrases worded with it.
// veltaro-cli and the tests word through this; the window through Qt's
// catalogue, which holds the same entries.
#include <string>

#include "core/message.h"
#include "l10n/lang.h"

namespace veltaro {

std::string worded(const Message& m, Lang lang);

// The translation of a key's source text in `lang`; the source itself for
// Russian and for a key the catalogue does not hold.
std::string_view key_text(const MessageKey& key, Lang lang);

}  // namespace veltaro
