// The Qt widgets behind the framework's windows, for tests that look at pixels, menus and
// window hints. The program itself never needs them.
#pragma once

#include "framework/frame_wnd.h"
#include "framework/qt/frame_window.h"
#include "framework/qt/view_widget.h"
#include "framework/view.h"
