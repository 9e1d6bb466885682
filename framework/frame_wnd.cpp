/*
 * Builds and runs a frame window on Qt. LoadFrame lets PreCreateWindow adjust the style and size,
 * creates the window with title-bar buttons taken from the style, and attaches the menu, keys and
 * icon of the resource number. It then sets the created view as the central widget and sizes the
 * window. Menu items and keys both reach OnCommand, which runs the command on the first of view,
 * document, frame and application whose map handles it; the menu asks IsCommandHandled along the
 * same route. With FWS_ADDTOTITLE set, the caption puts the document title before the frame title.
 */
#include "framework/frame_wnd.h"

#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QString>

#include "framework/document.h"
#include "framework/menu.h"
#include "framework/qt/accelerators.h"
#include "framework/qt/frame_window.h"
#include "framework/qt/menu_binding.h"
#include "framework/qt/view_widget.h"
#include "framework/runtime_class.h"
#include "framework/view.h"
#include "framework/win_app.h"

namespace {

// Qt 's caption treats "[*]" as the modified-marker placeholder; "[*][*]" shows as "[*]".
QString LiteralCaption(const std::string& text) {
  QString caption = QString::fromStdString(text);
  // "Notes [*]" becomes "Notes [*][*]", so the caption shows "Notes [*]" instead of hiding the
  // marker.
  caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  return caption;
}

}  // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
  // The window owns the view's widget and the menus; it goes first, then the objects it
  // showed, so that no signal sent while its widgets are deleted reaches a freed one of them.
  window_.reset();
  menu_binding_.reset();
  view_.reset();
}

bool CFrameWnd::LoadFrame(std::uint16_t resource, const std::string& title, CDocument& document,
                          const CRuntimeClass* view_class) {
  CREATESTRUCT cs;
  // A derived PreCreateWindow may change the style or the outer size, or return false to stop the
  // load before any window exists.
  cs.style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
  if (!PreCreateWindow(cs)) {
    return false;
  }
  // The style is stored before CreateWindowForStyle and SizeToOuterSize read it, for the title-bar
  // buttons and the frame width.
  style_ = cs.style;
  title_ = title;
  document_ = &document;

  CreateWindowForStyle();
  // LoadFrame needs an application: the result of AfxGetApp is used without a null check.
  const ResourceTable& resources = AfxGetApp()->Resources();
  const bool has_menu = AttachMenu(resources, resource);
  AttachAccelerators(resources, resource);
  if (auto icon = resources.icons.find(resource); icon != resources.icons.end()) {
    window_->setWindowIcon(QIcon(QString::fromStdString(icon->second)));
  }
  // When the view fails, false is returned; the window and menu already made stay until the frame
  // is destroyed.
  if (view_class != nullptr && !CreateView(view_class, document)) {
    return false;
  }
  SizeToOuterSize(cs, has_menu);
  OnUpdateFrameTitle();
  return true;
}

void CFrameWnd::CreateWindowForStyle() {
  window_ = std::make_unique<framework::detail::FrameWindow>(*this);
  // Qt::CustomizeWindowHint drops Qt's default buttons, so only these and the ones the style bits
  // add appear.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if ((style_ & WS_MINIMIZEBOX) != 0) {
    flags |= Qt::WindowMinimizeButtonHint;
  }
  if ((style_ & WS_MAXIMIZEBOX) != 0) {
    flags |= Qt::WindowMaximizeButtonHint;
  }
  window_->setWindowFlags(flags);
}

bool CFrameWnd::AttachMenu(const ResourceTable& resources, std::uint16_t resource) {
  auto menu = resources.menus.find(resource);
  if (menu == resources.menus.end()) {
    return false;
  }
  menu_ = CMenu::FromResource(menu->second);
  QMenuBar* bar = window_->menuBar();
  bar->setNativeMenuBar(false);  // the bar belongs to the window, whatever the desktop
  menu_binding_ = std::make_unique<framework::detail::MenuBinding>(
      *menu_, *bar,
      framework::detail::MenuBinding::Commands{
          [this](std::uint16_t command) { return IsCommandHandled(command); },
          [this](std::uint16_t command) { OnCommand(command); }});
  return true;
}

void CFrameWnd::AttachAccelerators(const ResourceTable& resources, std::uint16_t resource) {
  auto keys = resources.accelerators.find(resource);
  if (keys == resources.accelerators.end()) {
    return;
  }
  for (const AcceleratorResource& key : keys->second) {
    // Each shortcut is a child of the window and fires while that window is active.
    auto* shortcut = new QShortcut(framework::detail::KeySequenceOf(key), window_.get());
    shortcut->setContext(Qt::WindowShortcut);
    const std::uint16_t command = key.command;
    // The connection's context is the window, so it ends with the window, which the destructor
    // destroys before the frame's other members.
    QObject::connect(shortcut, &QShortcut::activated, window_.get(),
                     [this, command] { OnCommand(command); });
  }
}

bool CFrameWnd::CreateView(const CRuntimeClass* view_class, CDocument& document) {
  view_ = CreateObjectOf<CView>(view_class);
  if (view_ == nullptr || !view_->Create(*this, document, *window_)) {
    return false;
  }
  window_->setCentralWidget(view_->Widget());
  return true;
}

void CFrameWnd::SizeToOuterSize(const CREATESTRUCT& cs, bool has_menu) {
  // The client area: the outer size less the classic frame, caption and menu bar.
  if (cs.cx != CW_USEDEFAULT && cs.cy != CW_USEDEFAULT && view_ != nullptr) {
    // The client width is the outer width less the frame on both sides; the height also loses the
    // caption and, when there is a menu, the menu bar.
    const int frame = (style_ & WS_THICKFRAME) != 0 ? kSizingFrameWidth : kFixedFrameWidth;
    const int client_width = cs.cx - 2 * frame;
    const int client_height = cs.cy - 2 * frame - kCaptionHeight - (has_menu ? kMenuBarHeight : 0);
    if ((style_ & WS_THICKFRAME) != 0) {
      // A resizable frame only starts at this size; otherwise the view is fixed, and the layout
      // constraint below locks the window around it.
      view_->Widget()->resize(client_width, client_height);
    } else {
      view_->Widget()->setFixedSize(client_width, client_height);
    }
  }
  // The lock applies even when the size was left default or there is no view.
  if ((style_ & WS_THICKFRAME) == 0) {
    window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
  }
  // adjustSize fits the window around the central widget and the menu bar.
  window_->adjustSize();
}

bool CFrameWnd::ShowWindow(int show_command) {
  if (window_ == nullptr) {
    return false;
  }
  // Every value other than SW_HIDE only makes the window visible.
  window_->setVisible(show_command != SW_HIDE);
  return true;
}

void CFrameWnd::UpdateWindow() {
  if (view_ != nullptr) {
    view_->UpdateWindow();
  }
}

bool CFrameWnd::RedrawWindow(unsigned flags) {
  if (window_ == nullptr) {
    return false;
  }
  // The window itself is repainted only for RDW_INVALIDATE; the view is handed all the flags.
  if ((flags & RDW_INVALIDATE) != 0) {
    window_->update();
  }
  if (view_ != nullptr) {
    view_->RedrawWindow(flags);
  }
  return true;
}

void CFrameWnd::Invalidate() {
  if (window_ != nullptr) {
    window_->update();
  }
  if (view_ != nullptr) {
    view_->Invalidate();
  }
}

CMenu* CFrameWnd::GetMenu() const {
  return menu_.get();
}

void CFrameWnd::DrawMenuBar() {
  if (menu_binding_ != nullptr) {
    menu_binding_->Refresh();
  }
}

void CFrameWnd::OnUpdateFrameTitle() {
  if (window_ == nullptr) {
    return;
  }
  std::string caption = title_;
  if ((style_ & FWS_ADDTOTITLE) != 0 && document_ != nullptr) {
    // A document "a.txt" in the frame "Shapes" gives "a.txt - Shapes".
    caption = document_->GetTitle() + " - " + title_;
  }
  window_->setWindowTitle(LiteralCaption(caption));
}

void CFrameWnd::ActivateFrame() {
  if (window_ == nullptr) {
    return;
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

CCmdTarget* CFrameWnd::CommandTarget(std::uint16_t command) const {
  // The look-up changes nothing; the frame is on the route as a target that OnCommand runs,
  // hence not const.
  CCmdTarget* const route[] = {view_.get(), document_, const_cast<CFrameWnd*>(this), AfxGetApp()};
  return FirstCommandTarget(route, command);
}

bool CFrameWnd::IsCommandHandled(std::uint16_t command) const {
  return CommandTarget(command) != nullptr;
}

bool CFrameWnd::OnCommand(std::uint16_t command) {
  // While ProcessIsEnding reports true, no command from a menu or key runs.
  if (framework::ProcessIsEnding()) {
    return false;
  }
  CCmdTarget* target = CommandTarget(command);
  return target != nullptr && target->ExecuteCommand(command);
}

void CFrameWnd::OnClose() {
  // The document is never modified, so there is nothing to ask: the program ends.
  CWinApp* app = AfxGetApp();
  // Only the main frame's closing reaches the application; closing any other frame does nothing
  // here.
  if (app != nullptr && app->GetMainWnd() == this) {
    app->OnMainWindowClosed();
  }
}
