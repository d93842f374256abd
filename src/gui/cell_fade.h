#pragma once
// Fading of map cells whose value stands on few records: off until the user
// switches it on in the change map's corner menu, so the colours a user sees
// first are the change map's own.
struct CellFade {
  bool on = false;
  int threshold = 3;  // values on fewer records than this are faded
};
