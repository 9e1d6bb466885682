// The menu bar and the picture menu: texts, order, command numbers, enabled state, and what
// choosing an entry (or sending a picture command) does.
#include <QAction>
#include <QKeySequence>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "framework/qt/menu_items_model.h"
#include "res/resource.h"
#include "shell/program_state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/framework_widgets.h"

namespace shell_test {
namespace {

using framework::detail::MenuItemsModel;

// Adds nothing to ShellTest; the name only groups the menu cases below.
class PictureMenuTest : public ShellTest {};

// One menu row flattened to text, command number and enabled state, so a whole popup can be
// compared with one EXPECT_EQ. Every separator becomes {"", 0, true}, whatever its own text or
// data.
struct Entry {
  std::string text;  // empty for a separator
  unsigned command;
  bool enabled;
  friend bool operator==(const Entry&, const Entry&) = default;
  // gtest uses this to print an Entry in a failure message; " disabled" is added only for a
  // disabled row, so an enabled row prints as its quoted text and number.
  friend std::ostream& operator<<(std::ostream& out, const Entry& entry) {
    return out << '"' << entry.text << "\" " << entry.command << (entry.enabled ? "" : " disabled");
  }
};

// The command number is read from each action's data as unsigned, so an action carrying no number
// data gives 0.
std::vector<Entry> EntriesOf(const std::vector<QAction*>& actions) {
  std::vector<Entry> entries;
  for (QAction* action : actions) {
    // Separators are normalised here so that they compare equal to {"", 0, true}.
    if (action->isSeparator()) {
      entries.push_back({"", 0, true});
    } else {
      entries.push_back(
          {action->text().toStdString(), action->data().toUInt(), action->isEnabled()});
    }
  }
  return entries;
}

TEST_F(PictureMenuTest, MenuBarHasItsTextsAndCommands) {
  WriteDatabaseAndSettings({{"one", logo::LogoBitmap{}}});
  ASSERT_TRUE(Start());
  std::vector<std::string> titles;
  // text() is the raw text, so the expected titles keep their '&' mnemonic markers.
  for (QAction* popup : Window().menuBar()->actions()) {
    titles.push_back(popup->text().toStdString());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "Pix", "&Help"}));
  // A shortcut appears in the text after a tab, as "\tCtrl+O" does here. Position 1, the picture
  // popup, is checked by the cases below.
  EXPECT_EQ(EntriesOf(OpenPopup(0)), (std::vector<Entry>{{"&Open...\tCtrl+O", ID_FILE_OPEN, true},
                                                         {"Save", ID_DATABASE_SAVE, true},
                                                         {"", 0, true},
                                                         {"E&xit", ID_APP_EXIT, true}}));
  EXPECT_EQ(EntriesOf(OpenPopup(2)),
            (std::vector<Entry>{{"&About Logoscope...", ID_APP_ABOUT, true}}));
}

TEST_F(PictureMenuTest, PicturesFollowTheSeparatorInCollectionOrder) {
  // A name is looked at eight bytes at a time, then byte by byte: the '&' and the bytes from
  // 0x80 up are in the first eight bytes of one name and after them in another.
  WriteDatabaseAndSettings({{"home", logo::LogoBitmap{}},
                            {"Salt & Pepper", logo::LogoBitmap{}},
                            {"Caf\xE9 \x80", logo::LogoBitmap{}},
                            {"Cr\xE8me br\xFBl\xE9"
                             "e",
                             logo::LogoBitmap{}},
                            {"Bread and butter &", logo::LogoBitmap{}}});
  ASSERT_TRUE(Start());
  // Names show literally: '&' doubled so that it is no mnemonic; Windows-1252 decoded.
  EXPECT_EQ(EntriesOf(OpenPopup(1)),
            (std::vector<Entry>{{"", 0, true},
                                {"home", ID_PICTURE_FIRST, true},
                                {"Salt && Pepper", ID_PICTURE_FIRST + 1, true},
                                {"Caf\xC3\xA9 \xE2\x82\xAC", ID_PICTURE_FIRST + 2, true},
                                {"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                 "e",
                                 ID_PICTURE_FIRST + 3, true},
                                {"Bread and butter &&", ID_PICTURE_FIRST + 4, true}}));
  // PictureEntry opens popup 1 again and finds the action by its command number.
  QAction* ampersand = PictureEntry(ID_PICTURE_FIRST + 1);
  ASSERT_NE(ampersand, nullptr);
  // "Salt && Pepper" has no mnemonic because a doubled '&' stands for one literal ampersand.
  EXPECT_TRUE(QKeySequence::mnemonic(ampersand->text()).isEmpty());

  // On screen the separator is really there, above the first entry.
  QMenu& menu = Popup(1);
  // The popup opens at the window's top-left corner; Settle lets it show and lay out before any
  // geometry is read.
  menu.popup(Window().mapToGlobal(QPoint(0, 0)));
  Settle();
  ASSERT_TRUE(menu.isVisible());
  const QList<QAction*> actions = menu.actions();
  // Six actions: the leading separator plus the five pictures.
  ASSERT_EQ(actions.size(), 6);
  ASSERT_TRUE(actions[0]->isSeparator());
  // A separator of zero height, or one that overlapped the first entry, would not be visible on
  // screen.
  EXPECT_GT(menu.actionGeometry(actions[0]).height(), 0);
  EXPECT_LE(menu.actionGeometry(actions[0]).bottom(), menu.actionGeometry(actions[1]).top());
  // Hidden and settled so that no popup is still open when the case ends.
  menu.hide();
  Settle();
}

TEST_F(PictureMenuTest, ChoosingAnEntryShowsItsRecord) {
  const logo::LogoBitmap third = PictureWith({{2, 2}, {7, 40}});
  WriteDatabaseAndSettings(
      {{"first", PictureWith({{0, 0}})}, {"second", PictureWith({{1, 1}})}, {"third", third}});
  ASSERT_TRUE(Start());
  QAction* entry = PictureEntry(ID_PICTURE_FIRST + 2);
  ASSERT_NE(entry, nullptr);
  // The paint count is taken just before the trigger, so only paints that the choice caused make
  // it grow.
  const int paints = View().FinishedPaints();
  // trigger() runs the command at once, so current_picture can be checked before Preview settles
  // the repaint.
  entry->trigger();
  EXPECT_EQ(Program().store.current_picture, third);
  EXPECT_EQ(Preview(), ExpectedPreview(third));
  EXPECT_GT(View().FinishedPaints(), paints);
}

TEST_F(PictureMenuTest, APictureCommandWithoutARecordChangesAndRepaintsNothing) {
  const logo::LogoBitmap first = PictureWith({{0, 0}});
  WriteDatabaseAndSettings({{"first", first}, {"second", PictureWith({{1, 1}})}});
  ASSERT_TRUE(Start());
  // Taken before any command is sent, so any change to the preview would show up as a difference.
  const QImage before = Preview();
  const int paints = View().FinishedPaints();
  // With two records, ID_PICTURE_FIRST + 2 is the first number without a record, + 500 lies inside
  // the range, and ID_PICTURE_LAST is its top end. All three are routed to the picture handler.
  for (std::uint16_t command :
       std::vector<std::uint16_t>{ID_PICTURE_FIRST + 2, ID_PICTURE_FIRST + 500, ID_PICTURE_LAST}) {
    EXPECT_TRUE(SendCommand(command)) << command;  // routed to the picture handler...
  }
  EXPECT_EQ(Program().store.current_picture, first);  // ...which finds no record
  EXPECT_EQ(View().FinishedPaints(), paints);
  EXPECT_EQ(Preview(), before);
  // ID_PICTURE_LAST + 1 is the first number past the range, so OnCommand returns false.
  EXPECT_FALSE(SendCommand(ID_PICTURE_LAST + 1)) << "past the range, nobody handles it";
}

TEST_F(PictureMenuTest, HomeAndEndMoveToTheFirstAndLastEntry) {
  const std::vector<NamedPicture> pictures{{"first", PictureWith({{0, 0}})},
                                           {"second", PictureWith({{1, 1}})},
                                           {"third", PictureWith({{2, 2}})}};
  WriteDatabaseAndSettings(pictures);
  ASSERT_TRUE(Start());
  // keys are pressed in order in the open popup, then Return; record is the index of the picture
  // that must become current.
  struct Case {
    std::vector<Qt::Key> keys;
    std::size_t record;
  };
  // End goes to the last entry (record 2); End then Home comes back to record 0; End then Up lands
  // on record 1.
  for (const Case& keys_case : {Case{{Qt::Key_End}, 2}, Case{{Qt::Key_End, Qt::Key_Home}, 0},
                                Case{{Qt::Key_End, Qt::Key_Up}, 1}}) {
    // Return closes the popup, so each case opens it again.
    QMenu& menu = Popup(1);
    menu.popup(Window().mapToGlobal(QPoint(0, 0)));
    Settle();
    // Large menus are shown as a list view inside the popup (see the next case); these keys are
    // checked on a plain menu.
    ASSERT_EQ(menu.findChild<QListView*>(), nullptr) << "three entries fit as a menu";
    std::vector<Qt::Key> keys = keys_case.keys;
    keys.push_back(Qt::Key_Return);
    for (Qt::Key key : keys) {
      // Keys go to the popup's own window handle, because the popup is a top-level window separate
      // from the main window.
      QTest::keyClick(menu.windowHandle(), key);
      Settle();
    }
    // Return chose the highlighted entry, which both closes the menu and sets current_picture.
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(Program().store.current_picture, pictures[keys_case.record].picture)
        << "after " << keys_case.keys.size() << " keys ending " << keys_case.keys.back();
  }
}

TEST_F(PictureMenuTest, EntriesPastTheRangeAreDisabled) {
  // 1,027 pictures: entries 0..1,024 have commands 38000..39024, the last two none. As a menu
  // they would not fit this screen, so the popup shows them in its list.
  std::vector<NamedPicture> pictures;
  // Taking index modulo the picture's height and width keeps each pixel inside the picture for
  // every index.
  for (int index = 0; index < 1027; ++index) {
    pictures.push_back({"p" + std::to_string(index), PictureWith({{index % logo::kPictureHeight,
                                                                   index % logo::kPictureWidth}})});
  }
  WriteDatabaseAndSettings(pictures);
  ASSERT_TRUE(Start());
  QMenu& menu = Popup(1);
  menu.popup(Window().mapToGlobal(QPoint(0, 0)));
  Settle();
  const QListView* list = menu.findChild<QListView*>();
  ASSERT_NE(list, nullptr);
  const QAbstractItemModel& rows = *list->model();
  // 1028 rows are the separator row plus 1027 pictures, so picture i is at row i + 1.
  ASSERT_EQ(rows.rowCount(), 1028);
  // Reads the same three fields as EntriesOf, but from the list model's roles and item flags,
  // because the list shows rows and not actions.
  const auto entry = [&rows](int row) {
    const QModelIndex index = rows.index(row, 0);
    return Entry{index.data(MenuItemsModel::kMenuTextRole).toString().toStdString(),
                 index.data(MenuItemsModel::kCommandRole).toUInt(),
                 (index.flags() & Qt::ItemIsEnabled) != 0};
  };
  EXPECT_EQ(entry(1), (Entry{"p0", ID_PICTURE_FIRST, true}));
  // p1024 carries ID_PICTURE_LAST, so ID_PICTURE_LAST is ID_PICTURE_FIRST + 1024 and is the last
  // number that is enabled.
  EXPECT_EQ(entry(1025), (Entry{"p1024", ID_PICTURE_LAST, true}));
  // The rows after it still get the next numbers, but they are disabled.
  EXPECT_EQ(entry(1026), (Entry{"p1025", ID_PICTURE_LAST + 1, false}));
  EXPECT_EQ(entry(1027), (Entry{"p1026", ID_PICTURE_LAST + 2, false}));
  menu.hide();
  Settle();

  // A disabled entry cannot be chosen; were its number sent anyway, nobody would handle it.
  EXPECT_FALSE(SendCommand(ID_PICTURE_LAST + 1));
  // The failed send left the first picture, the one current since the start, unchanged.
  EXPECT_EQ(Program().store.current_picture, pictures[0].picture);
  // The top number of the range still works and shows p1024.
  EXPECT_TRUE(SendCommand(ID_PICTURE_LAST));
  EXPECT_EQ(Program().store.current_picture, pictures[1024].picture);
}

}  // namespace
}  // namespace shell_test
