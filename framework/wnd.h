// CWnd: what the program asks of any window, above all of the main window that AfxGetMainWnd
// returns: show it, paint it now, redraw it, reach its menu and redraw the menu bar.
//
// The base does nothing; CFrameWnd and CView give each operation its meaning.
#pragma once

#include "framework/command_map.h"
#include "framework/window_styles.h"

class CMenu;

class CWnd : public CCmdTarget {
 public:
  // Adjusts the create parameters before the window exists; false stops the creation.
  virtual bool PreCreateWindow(CREATESTRUCT& cs);

  virtual bool ShowWindow(int show_command);
  // Paints now whatever of the window is waiting to be painted.
  virtual void UpdateWindow();
  // With RDW_INVALIDATE all of the window (its view included) is to be painted again, with
  // RDW_ERASE background first; RDW_UPDATENOW paints it before returning.
  virtual bool RedrawWindow(unsigned flags);
  // All of the window is to be painted again, soon.
  virtual void Invalidate();

  // The window's menu bar; nullptr for a window without one.
  [[nodiscard]] virtual CMenu* GetMenu() const;
  // Shows the menu bar's items as they are now.
  virtual void DrawMenuBar();
};
