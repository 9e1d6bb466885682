// Window styles, the create parameters a window's PreCreateWindow may change, and the flags of
// ShowWindow and RedrawWindow.
//
// The style bits keep their classic values so that masks written against them hold. What the
// framework honours on this platform: WS_THICKFRAME (resizable), WS_MINIMIZEBOX and
// WS_MAXIMIZEBOX (the window manager's buttons), WS_EX_CLIENTEDGE (a 2-pixel sunken edge) and
// FWS_ADDTOTITLE (the caption shows the document's title).
#pragma once

#include <cstdint>

inline constexpr std::uint32_t WS_OVERLAPPED = 0x00000000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline constexpr std::uint32_t FWS_ADDTOTITLE = 0x00008000;

inline constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200;

// A size left to the system.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

// What a window is created with. For a frame window cx and cy are its outer size, frame,
// caption and menu bar included, measured with the classic window metrics (see CFrameWnd).
// There is no position: the window manager places the window.
struct CREATESTRUCT {
  int cx = CW_USEDEFAULT;
  int cy = CW_USEDEFAULT;
  std::uint32_t style = 0;
  std::uint32_t dwExStyle = 0;
};

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

inline constexpr unsigned RDW_INVALIDATE = 0x0001;
inline constexpr unsigned RDW_ERASE = 0x0004;
inline constexpr unsigned RDW_UPDATENOW = 0x0100;
