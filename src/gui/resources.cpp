#include "gui/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace; it pulls the compiled
// resource file into the program and registers it. Once is enough.
void init_veltaro_resources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(veltaro);
    Q_INIT_RESOURCE(veltaro_i18n);  // the compiled translations
    return true;
  }();
  (void)registered;
}
