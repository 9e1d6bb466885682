// The Qt widgets behind the framework's windows (CFrameWnd::Widget, CView::Widget), for the
// tests and benchmarks that look at pixels, menus and window hints. The program itself never
// needs them, so this header lives with the tests rather than among framework/'s headers.
#pragma once

#include "framework/frame_wnd.h"
#include "framework/qt/frame_window.h"
#include "framework/qt/view_widget.h"
#include "framework/view.h"
