// The program's resources as the framework reads them: menus, accelerator tables, the string
// table, dialog templates and icons, each found by its number.
//
// The program describes its resources once, in plain data (res/), and hands the table to its
// application object; windows, dialogs and the document template look them up by number.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One entry of a menu template. A popup holds items; a separator has neither text nor command.
// Texts use '&' for the mnemonic ("&&" for a literal '&') and may carry a key's name after a tab.
struct MenuItemResource {
  enum class Kind { kString, kSeparator, kPopup };
  Kind kind = Kind::kString;
  std::string text;
  std::uint16_t command = 0;
  std::vector<MenuItemResource> items;
};

// A menu bar: its popups, left to right.
struct MenuResource {
  std::vector<MenuItemResource> popups;
};

// Accelerator flags and the keys that are not plain letters or digits.
inline constexpr std::uint8_t FVIRTKEY = 0x01;
inline constexpr std::uint8_t FSHIFT = 0x04;
inline constexpr std::uint8_t FCONTROL = 0x08;
inline constexpr std::uint8_t FALT = 0x10;

inline constexpr std::uint16_t VK_BACK = 0x08;
inline constexpr std::uint16_t VK_INSERT = 0x2D;
inline constexpr std::uint16_t VK_DELETE = 0x2E;
inline constexpr std::uint16_t VK_F6 = 0x75;

// One key of an accelerator table: a virtual key (a capital letter or digit stands for its key)
// with its modifier flags, and the command it sends.
struct AcceleratorResource {
  std::uint16_t key = 0;
  std::uint8_t flags = FVIRTKEY;
  std::uint16_t command = 0;
};

// A control of a dialog template, placed in dialog units.
struct DialogControlResource {
  enum class Kind { kIcon, kText, kDefaultButton };
  Kind kind = Kind::kText;
  std::string text;        // for kIcon unused
  std::uint16_t id = 0;    // the command a button ends the dialog with (IDOK, IDCANCEL)
  std::uint16_t icon = 0;  // for kIcon: the icon's number
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

// A dialog template: size in dialog units, caption, font, controls.
struct DialogResource {
  int cx = 0;
  int cy = 0;
  std::string caption;
  std::string font_name;
  int font_points = 8;
  std::vector<DialogControlResource> controls;
};

struct ResourceTable {
  std::map<std::uint16_t, MenuResource> menus;
  std::map<std::uint16_t, std::vector<AcceleratorResource>> accelerators;
  std::map<std::uint16_t, std::string> strings;
  std::map<std::uint16_t, DialogResource> dialogs;
  // Icon number -> path of the image inside the program's compiled-in resources (":/...").
  std::map<std::uint16_t, std::string> icons;
};
