// Dialog units: the measure dialog templates are written in, a quarter of the dialog font's
// average character width across and an eighth of its height down. For the 8-point sans serif
// of the program's dialogs the base units are 6 x 13 pixels, so 4 x 8 units are 6 x 13 pixels.
// A fixed base keeps every dialog's layout the same on every machine, whatever font the
// system substitutes.
#pragma once

namespace framework {

inline constexpr int kDialogBaseUnitX = 6;
inline constexpr int kDialogBaseUnitY = 13;

// Rounded to the nearest pixel, halves away from zero.
constexpr int DialogUnitsToPixelsX(int units) {
  return (units * kDialogBaseUnitX + (units >= 0 ? 2 : -2)) / 4;
}
constexpr int DialogUnitsToPixelsY(int units) {
  return (units * kDialogBaseUnitY + (units >= 0 ? 4 : -4)) / 8;
}

}  // namespace framework
