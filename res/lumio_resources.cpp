/*
 * Builds the program's resources in code: the main menu bar, its accelerator keys, string table
 * entries, the About box template and the icon, each keyed by a number from resource.h.
 * LumioResources builds the table on its first call and returns the same static table from then
 * on, so every caller shares one copy.
 */
#include "res/lumio_resources.h"

#include "res/resource.h"

namespace {

using Item = MenuItemResource;
using Kind = MenuItemResource::Kind;
using Control = DialogControlResource;

// File > Save sends ID_DATABASE_SAVE, while Ctrl+S in MainKeys sends ID_FILE_SAVE; the two
// commands are separate numbers. The Pix popup holds only a separator at first.
MenuResource MainMenu() {
  return {{
      Item{Kind::kPopup,
           "&File",
           0,
           {Item{Kind::kString, "&Open...\tCtrl+O", ID_FILE_OPEN, {}},
            Item{Kind::kString, "Save", ID_DATABASE_SAVE, {}}, Item{Kind::kSeparator, "", 0, {}},
            Item{Kind::kString, "E&xit", ID_APP_EXIT, {}}}},
      // The picture menu: entries are added after the separator as pictures arrive.
      Item{Kind::kPopup, "Pix", 0, {Item{Kind::kSeparator, "", 0, {}}}},
      Item{
          Kind::kPopup, "&Help", 0, {Item{Kind::kString, "&About Logoscope...", ID_APP_ABOUT, {}}}},
  }};
}

// Some commands have two keys: Undo is Ctrl+Z or Alt+Backspace, Cut Ctrl+X or Shift+Delete, Copy
// Ctrl+C or Ctrl+Insert, Paste Ctrl+V or Shift+Insert. F6 and Shift+F6 move between panes.
std::vector<AcceleratorResource> MainKeys() {
  return {
      {'N', FVIRTKEY | FCONTROL, ID_FILE_NEW},       {'O', FVIRTKEY | FCONTROL, ID_FILE_OPEN},
      {'S', FVIRTKEY | FCONTROL, ID_FILE_SAVE},      {'Z', FVIRTKEY | FCONTROL, ID_EDIT_UNDO},
      {'X', FVIRTKEY | FCONTROL, ID_EDIT_CUT},       {'C', FVIRTKEY | FCONTROL, ID_EDIT_COPY},
      {'V', FVIRTKEY | FCONTROL, ID_EDIT_PASTE},     {VK_BACK, FVIRTKEY | FALT, ID_EDIT_UNDO},
      {VK_DELETE, FVIRTKEY | FSHIFT, ID_EDIT_CUT},   {VK_INSERT, FVIRTKEY | FCONTROL, ID_EDIT_COPY},
      {VK_INSERT, FVIRTKEY | FSHIFT, ID_EDIT_PASTE}, {VK_F6, FVIRTKEY, ID_NEXT_PANE},
      {VK_F6, FVIRTKEY | FSHIFT, ID_PREV_PANE},
  };
}

DialogResource AboutBox() {
  DialogResource box;
  box.cx = 217;
  box.cy = 55;
  box.caption = "About Logoscope";
  box.font_name = "MS Sans Serif";
  box.font_points = 8;
  // The icon control names IDR_MAINFRAME, the same number the icon table uses below; the default
  // button carries IDOK.
  box.controls = {
      Control{Control::Kind::kIcon, "", 0, IDR_MAINFRAME, 11, 17, 21, 20},
      Control{Control::Kind::kText, "Logoscope for Logoferry Version 1.0 by the Logoscope authors",
              0, 0, 40, 10, 119, 17},
      Control{Control::Kind::kText, "\u00A9 The Logoscope authors", 0, 0, 40, 32, 119, 8},
      Control{Control::Kind::kDefaultButton, "OK", IDOK, 0, 178, 7, 32, 14},
  };
  return box;
}

ResourceTable MakeResources() {
  ResourceTable table;
  table.menus[IDR_MAINFRAME] = MainMenu();
  table.accelerators[IDR_MAINFRAME] = MainKeys();
  // Seven fields separated by '\n', with the second, fourth and fifth left empty.
  table.strings[IDR_MAINFRAME] =
      "Logoscope\n\nLogoscope\n\n\nLogoscope.Document\nLogoscope Document";
  table.strings[AFX_IDS_APP_TITLE] = "Logoscope";
  table.strings[AFX_IDS_IDLEMESSAGE] = "Ready";
  table.dialogs[IDD_ABOUTBOX] = AboutBox();
  // A ":/" path names a file among the program's embedded Qt resources, not one on disk.
  table.icons[IDR_MAINFRAME] = ":/logoscope.png";
  return table;
}

}  // namespace

const ResourceTable& LumioResources() {
  // A function-local static is initialized once, on first use, even if several threads call at the
  // same time.
  static const ResourceTable table = MakeResources();
  return table;
}
