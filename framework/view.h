// CView: the window that shows the document, inside the frame window.
//
// The program draws in OnDraw, which the framework calls whenever the view is painted. Each
// paint draws into a fresh off-screen image (see CDC), first erased to white, which is put on
// screen when OnDraw returns. OnDraw may therefore show modal dialogs. A paint asked for while
// OnDraw is running (UpdateWindow, RedrawWindow with RDW_UPDATENOW) is not run inside it but
// right after; scheduled paints that come due in a nested event loop, such as a message box's,
// do run, each into its own image.
#pragma once

#include <cstdint>

#include "framework/wnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class QWidget;

namespace framework::detail {
class ViewWidget;
}

class CView : public CWnd {
 public:
  CView();
  ~CView() override;

  virtual void OnDraw(CDC* dc) = 0;
  // Gives the view its 2-pixel sunken edge (WS_EX_CLIENTEDGE).
  bool PreCreateWindow(CREATESTRUCT& cs) override;
  // After a new or opened document: OnUpdate.
  virtual void OnInitialUpdate();
  // The document changed: the view is painted again.
  virtual void OnUpdate(CView* sender);

  [[nodiscard]] CFrameWnd* GetParentFrame() const { return frame_; }

  bool ShowWindow(int show_command) override;
  void UpdateWindow() override;
  bool RedrawWindow(unsigned flags) override;
  void Invalidate() override;

  // The framework's own: makes the view's window inside parent, for document.
  bool Create(CFrameWnd& frame, CDocument& document, QWidget& parent);
  [[nodiscard]] framework::detail::ViewWidget* Widget() const { return widget_; }

 private:
  CDocument* document_ = nullptr;
  CFrameWnd* frame_ = nullptr;
  framework::detail::ViewWidget* widget_ = nullptr;  // owned by its parent window
};
