/*
 * Turns an accelerator resource's modifier flags and virtual-key code into a Qt key sequence.
 */
#include "framework/qt/accelerators.h"

namespace framework::detail {
namespace {

Qt::Key QtKeyOf(std::uint16_t key) {
  // Only uppercase letters, digits and four named keys map; any other code becomes
  // Qt::Key_unknown.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    return static_cast<Qt::Key>(key);  // Qt's letter and digit keys share these codes
  }
  switch (key) {
    case VK_BACK:
      return Qt::Key_Backspace;
    case VK_INSERT:
      return Qt::Key_Insert;
    case VK_DELETE:
      return Qt::Key_Delete;
    case VK_F6:
      return Qt::Key_F6;
    default:
      return Qt::Key_unknown;
  }
}

}  // namespace

QKeySequence KeySequenceOf(const AcceleratorResource& key) {
  // Each flag adds its Qt modifier independently, so FCONTROL and FSHIFT with 'S' give
  // Ctrl+Shift+S.
  Qt::KeyboardModifiers modifiers;
  if ((key.flags & FCONTROL) != 0) {
    modifiers |= Qt::ControlModifier;
  }
  if ((key.flags & FSHIFT) != 0) {
    modifiers |= Qt::ShiftModifier;
  }
  if ((key.flags & FALT) != 0) {
    modifiers |= Qt::AltModifier;
  }
  return QKeySequence(QKeyCombination(modifiers, QtKeyOf(key.key)));
}

}  // namespace framework::detail
