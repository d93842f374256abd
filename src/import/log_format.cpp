#include "import/log_format.h"

namespace veltaro {

std::string_view log_format_name(LogFormat format) {
  switch (format) {
    case LogFormat::obd_long:
      return "журнал OBD, одно значение в строке";
    case LogFormat::me7_logger:
      return "ME7 Logger";
    case LogFormat::vcds:
      return "VCDS, измерительные блоки";
    case LogFormat::utf16:
      return "текст UTF-16";
    case LogFormat::stag_osc:
      return "запись осциллографа AC STAG";
    case LogFormat::wide:
      break;
  }
  return "таблица";
}

}  // namespace veltaro
