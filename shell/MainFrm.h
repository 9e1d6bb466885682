// CMainFrame: the main window, small and of fixed size, with no toolbar and no status bar.
#pragma once

#include "framework/frame_wnd.h"

class CMainFrame : public CFrameWnd {
 public:
  static constexpr char kClassName[] = "CMainFrame";

  // 308 x 114 outside, which leaves the view a drawing area of exactly 298 x 66; no sizing
  // border, no minimize or maximize box.
  bool PreCreateWindow(CREATESTRUCT& cs) override;
};
