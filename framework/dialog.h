// CDialog: a modal dialog made from a dialog template of the program's resources.
//
// The dialog has the template's size (converted from dialog units, see dialog_units.h), cannot
// be resized, and shows its caption with a close button. Its controls are placed at their
// units. A push button ends the dialog with its number; Enter presses the default button and
// Escape or the close button ends it with IDCANCEL.
#pragma once

#include <cstdint>

#include "framework/command_map.h"

// What DoDataExchange moves: into the controls when the dialog opens, out of them on OK.
class CDataExchange {
 public:
  explicit CDataExchange(bool save_and_validate) : save_and_validate_(save_and_validate) {}
  [[nodiscard]] bool SaveAndValidate() const { return save_and_validate_; }

 private:
  bool save_and_validate_;
};

class CDialog : public CCmdTarget {
 public:
  explicit CDialog(std::uint16_t template_id);

  // Shows the dialog and waits until it ends; the number it ended with (IDOK, IDCANCEL), or
  // -1 when the program has no such template.
  int DoModal();

 protected:
  virtual void DoDataExchange(CDataExchange* exchange);

 private:
  std::uint16_t template_id_;
};
