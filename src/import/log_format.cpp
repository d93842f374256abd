#include "import/log_format.h"

namespace veltaro {

MessageKey log_format_name(LogFormat format) {
  switch (format) {
    case LogFormat::obd_long:
      return VT_TR("LogPhrase", "журнал OBD, одно значение в строке");
    case LogFormat::me7_logger:
      return VT_TR("LogPhrase", "ME7 Logger");
    case LogFormat::vcds:
      return VT_TR("LogPhrase", "VCDS, измерительные блоки");
    case LogFormat::utf16:
      return VT_TR("LogPhrase", "текст UTF-16");
    case LogFormat::stag_osc:
      return VT_TR("LogPhrase", "запись осциллографа AC STAG");
    case LogFormat::wide:
      break;
  }
  return VT_TR("LogPhrase", "таблица");
}

}  // namespace veltaro
