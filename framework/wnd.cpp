/*
 * The base window's operations do nothing: creation proceeds unchanged, showing and redrawing
 * return false, and there is no menu.
 */
#include "framework/wnd.h"

bool CWnd::PreCreateWindow(CREATESTRUCT&) {
  return true;
}
bool CWnd::ShowWindow(int) {
  return false;
}
void CWnd::UpdateWindow() {}
bool CWnd::RedrawWindow(unsigned) {
  return false;
}
void CWnd::Invalidate() {}
CMenu* CWnd::GetMenu() const {
  return nullptr;
}
void CWnd::DrawMenuBar() {}
