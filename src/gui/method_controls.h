#pragma once
// Which controls of the setup pages are shown and enabled: those the core's
// alg_selectChange chose for the method, and none that changes the working
// fields while a run is under way.
#include "shell/working_fields.h"

class SetupPage;
class DataSettingsPage;

void apply_method_controls(SetupPage& setup, DataSettingsPage& data, const veltaro::MethodControls& controls,
                           bool running);
