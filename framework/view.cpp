/*
 * Each window call forwards to the ViewWidget made by Create; before that, ShowWindow and
 * RedrawWindow return false and the others do nothing.
 */
#include "framework/view.h"

#include "framework/document.h"
#include "framework/qt/view_widget.h"

CView::CView() = default;

CView::~CView() {
  if (document_ != nullptr) {
    // Removes this view from its document so the document keeps no pointer to a destroyed view.
    document_->RemoveView(this);
  }
}

bool CView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.dwExStyle |= WS_EX_CLIENTEDGE;
  return true;
}

void CView::OnInitialUpdate() {
  OnUpdate(nullptr);
}

void CView::OnUpdate(CView*) {
  Invalidate();
}

bool CView::ShowWindow(int show_command) {
  if (widget_ == nullptr) {
    return false;
  }
  widget_->setVisible(show_command != SW_HIDE);
  return true;
}

void CView::UpdateWindow() {
  if (widget_ != nullptr) {
    widget_->PaintIfNeeded();
  }
}

bool CView::RedrawWindow(unsigned flags) {
  if (widget_ == nullptr) {
    return false;
  }
  // Every paint erases: OnDraw always starts on a freshly erased image.
  if ((flags & RDW_INVALIDATE) != 0) {
    widget_->Invalidate();
  }
  // Runs after the invalidation, so RDW_INVALIDATE with RDW_UPDATENOW paints at once, or right
  // after OnDraw if it is running.
  if ((flags & RDW_UPDATENOW) != 0) {
    widget_->PaintIfNeeded();
  }
  return true;
}

void CView::Invalidate() {
  if (widget_ != nullptr) {
    widget_->Invalidate();
  }
}

bool CView::Create(CFrameWnd& frame, CDocument& document, QWidget& parent) {
  CREATESTRUCT cs;
  cs.style = WS_CHILD | WS_VISIBLE;
  // A veto returns before the view is registered with the document or given a widget.
  if (!PreCreateWindow(cs)) {
    return false;
  }
  frame_ = &frame;
  document_ = &document;
  document.AddView(this);
  widget_ =
      new framework::detail::ViewWidget(*this, (cs.dwExStyle & WS_EX_CLIENTEDGE) != 0, &parent);
  return true;
}
