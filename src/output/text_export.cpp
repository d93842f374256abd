#include "output/text_export.h"
#include "core/state.h"
namespace veltaro {
std::string text_export_image(const State&) { return {}; }
bool write_text_export(State&, const std::string&, std::string&) { return false; }
}  // namespace veltaro
