// CFrameWnd: the main window, with its menu bar, its keys and the view inside it.
//
// Sizes. PreCreateWindow's cx and cy are the window's outer size as measured with the classic
// window metrics: a frame of 3 pixels on each side (4 when the window can be resized), a
// 19-pixel caption and a 19-pixel menu bar. The framework takes off those metrics to get the
// client area and gives exactly that area to the view; the frame, caption and menu bar around
// it are then the window manager's and Qt's, whatever their size.
//
// Styles. Without WS_THICKFRAME the window has a fixed size (its minimum and maximum are
// equal); without WS_MINIMIZEBOX or WS_MAXIMIZEBOX it asks the window manager for no such
// button. With FWS_ADDTOTITLE the caption is "<document title> - <title>".
//
// Commands from the menus and keys travel along view, document, frame, application; the first
// that handles one runs it. A command that nobody handles is shown disabled and does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/wnd.h"

class CDocument;
class CMenu;
class CView;
class QShortcut;
struct CRuntimeClass;
struct ResourceTable;

namespace framework::detail {
class FrameWindow;
class MenuBinding;
}  // namespace framework::detail

// The classic window metrics that a frame's outer size is measured with.
inline constexpr int kFixedFrameWidth = 3;
inline constexpr int kSizingFrameWidth = 4;
inline constexpr int kCaptionHeight = 19;
inline constexpr int kMenuBarHeight = 19;

class CFrameWnd : public CWnd {
 public:
  CFrameWnd();
  ~CFrameWnd() override;

  bool ShowWindow(int show_command) override;
  void UpdateWindow() override;
  bool RedrawWindow(unsigned flags) override;
  void Invalidate() override;
  [[nodiscard]] CMenu* GetMenu() const override;
  void DrawMenuBar() override;

  [[nodiscard]] CView* GetActiveView() const { return view_.get(); }

  // Sets the caption from the document's title and the frame's title.
  virtual void OnUpdateFrameTitle();
  // Brings the window forward.
  void ActivateFrame();

  // Sends command along view, document, frame and application; false when nobody handles it.
  bool OnCommand(std::uint16_t command);
  [[nodiscard]] bool IsCommandHandled(std::uint16_t command) const;

  // The framework's own: creates the window from the resources numbered resource, with a view
  // of view_class on document. title is what the caption shows after the document's title.
  // PreCreateWindow sees the framework's default, an overlapped window that shows the
  // document's title (WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE).
  bool LoadFrame(std::uint16_t resource, const std::string& title, CDocument& document,
                 const CRuntimeClass* view_class);
  // The window was closed: the program ends.
  void OnClose();
  [[nodiscard]] framework::detail::FrameWindow* Widget() const { return window_.get(); }

 private:
  // The steps of LoadFrame, in order. AttachMenu is false when the resources have no menu.
  void CreateWindowForStyle();
  bool AttachMenu(const ResourceTable& resources, std::uint16_t resource);
  void AttachAccelerators(const ResourceTable& resources, std::uint16_t resource);
  bool CreateView(const CRuntimeClass* view_class, CDocument& document);
  void SizeToOuterSize(const CREATESTRUCT& cs, bool has_menu);

  // The first of view, document, frame and application that handles command; nullptr when
  // nobody does.
  [[nodiscard]] CCmdTarget* CommandTarget(std::uint16_t command) const;

  std::unique_ptr<framework::detail::FrameWindow> window_;
  std::unique_ptr<CMenu> menu_;
  std::unique_ptr<framework::detail::MenuBinding> menu_binding_;
  std::unique_ptr<CView> view_;
  CDocument* document_ = nullptr;
  std::string title_;
  std::uint32_t style_ = 0;
};
