#pragma once
// The window's pictures and icon are compiled into the static library
// veltaro_gui; a static library's resources must be registered by a call
// before the first ":/..." path is opened.
//   ":/icons/veltaro.svg"   window icon
//   ":/images/engine.svg"   the about box's emblem
//   ":/images/map_grid.svg" the about box's small picture
void init_veltaro_resources();
