#pragma once
// veltaro-cli's --apply-to on a gas-controller program's own settings file
// (KME Diego .ddf, AEB .ml8; told by its content): the new file is of the same
// kind and differs from the original only in the edited values.
#include <cstdio>
#include <string>

#include "cli/apply_cli.h"

namespace veltaro {
struct ChangeGrid;
}

namespace veltaro::cli {

// The change applied to the file's bytes; the report lines go to err, the
// new file to request.out (read back and compared; never over the original)
// or to standard output. 0, or 1 with the message on err and nothing written.
int apply_settings_file(const std::string& bytes, const ChangeGrid& grid, const ApplyRequest& request, std::FILE* out,
                        std::FILE* err);

}  // namespace veltaro::cli
