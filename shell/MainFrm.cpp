/*
 * Fixes the main frame at 308 x 114, with no sizing border and no minimize or maximize box.
 */
#include "shell/MainFrm.h"

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  cs.cx = 308;
  cs.cy = 114;
  cs.style &= ~(WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);  // the mask 0x00070000
  return CFrameWnd::PreCreateWindow(cs);
}
