// CDialog: a modal dialog made from a dialog template of the program's resources.
//
// The dialog has the template's size (converted from dialog units, see dialog_units.h), cannot
// be resized, and shows its caption with a close button. Its controls are placed at their
// units. A push button ends the dialog with its number; Enter presses the default button and
// Escape or the close button ends it with IDCANCEL.
#pragma once

#include <cstdint>

#include "framework/command_map.h"

class QDialog;
struct DialogControlResource;
struct ResourceTable;

// What DoDataExchange is given, when the dialog opens and again on OK. The program's dialogs
// exchange no data, so it carries nothing (not even the direction).
class CDataExchange {};

class CDialog : public CCmdTarget {
 public:
  explicit CDialog(std::uint16_t template_id);

  // Shows the dialog and waits until it ends; the number it ended with (IDOK, IDCANCEL), or
  // -1 when the program has no such template.
  int DoModal();

 protected:
  virtual void DoDataExchange(CDataExchange* exchange);

 private:
  // One control of the template, placed in dialog; a button ends the dialog with its number,
  // after DoDataExchange for IDOK.
  void AddControl(QDialog& dialog, const DialogControlResource& control,
                  const ResourceTable& resources);

  std::uint16_t template_id_;
};
