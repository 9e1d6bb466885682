// The picture menu when it holds more entries than an ordinary menu shows well, or more than
// fit its screen as a menu: the same entries in one scrolling list inside the popup, chosen
// with keys and mouse as a menu's.
#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "framework/qt/menu_binding.h"
#include "framework/qt/menu_items_model.h"
#include "framework/standard_ids.h"
#include "res/resource.h"
#include "shell/program_state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/framework_widgets.h"

namespace shell_test {
namespace {

using framework::detail::kLongPopupItems;
using framework::detail::MenuItemsModel;

// Enough pictures that the menu (they and its separator) is a long one.
constexpr int kPictures = kLongPopupItems;

struct Row {
  std::string text;  // as the menu has it, "&&" for a literal '&'
  std::string shown;
  unsigned command;
  bool enabled;
  bool separator;
  friend bool operator==(const Row&, const Row&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << (row.separator ? "separator " : "") << '"' << row.text << "\" shown \""
               << row.shown << "\" " << row.command << (row.enabled ? "" : " disabled");
  }
};

// Picture i is named "p<i>" and has its own pixel, so that each shows differently.
std::vector<NamedPicture> Pictures(int count) {
  std::vector<NamedPicture> pictures;
  pictures.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    pictures.push_back({"p" + std::to_string(i),
                        PictureWith({{i % logo::kPictureHeight,
                                      (i / logo::kPictureHeight) % logo::kPictureWidth}})});
  }
  return pictures;
}

class LongPictureMenuTest : public ShellTest {
 protected:
  void StartWith(std::vector<NamedPicture> pictures) {
    pictures_ = std::move(pictures);
    WriteDatabaseAndSettings(pictures_);
    ASSERT_TRUE(Start());
  }

  QMenu& PictureMenu() { return Popup(1); }

  // Opens the picture menu where a click on its title would; its list, nullptr when the
  // menu shows no list.
  QListView* OpenList() {
    PictureMenu().popup(Window().mapToGlobal(QPoint(0, 0)));
    Settle();
    return PictureMenu().findChild<QListView*>();
  }

  static std::vector<Row> RowsOf(const QListView& list) {
    std::vector<Row> rows;
    const QAbstractItemModel& model = *list.model();
    for (int row = 0; row < model.rowCount(); ++row) {
      const QModelIndex index = model.index(row, 0);
      rows.push_back({index.data(MenuItemsModel::kMenuTextRole).toString().toStdString(),
                      index.data(Qt::DisplayRole).toString().toStdString(),
                      index.data(MenuItemsModel::kCommandRole).toUInt(),
                      (index.flags() & Qt::ItemIsEnabled) != 0,
                      index.data(MenuItemsModel::kSeparatorRole).toBool()});
    }
    return rows;
  }

  // Keys as the user types them: to the open popup's window, which hands them on.
  void Type(const std::vector<Qt::Key>& keys) {
    for (Qt::Key key : keys) {
      QTest::keyClick(PictureMenu().windowHandle(), key);
      Settle();
    }
  }

  // Moves the mouse onto row of list, scrolled into view first; where it is.
  static QPoint Hover(QListView& list, int row) {
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    Settle();
    const QPoint at = list.visualRect(index).center();
    QTest::mouseMove(list.viewport(), at);
    Settle();
    return at;
  }

  static void Click(QListView& list, int row) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, Hover(list, row));
    Settle();
  }

  std::vector<NamedPicture> pictures_;
};

TEST_F(LongPictureMenuTest, ShowsEveryEntryInOrderAfterTheSeparator) {
  std::vector<NamedPicture> pictures = Pictures(kPictures);
  pictures[1].name = "Salt & Pepper";
  pictures[2].name = "Caf\xE9 \x80";
  pictures[3].name = "&Enter";
  StartWith(pictures);
  QListView* list = OpenList();
  ASSERT_NE(list, nullptr);

  std::vector<Row> expected{{"", "", 0, false, true}};
  for (int i = 0; i < kPictures; ++i) {
    const std::string name = "p" + std::to_string(i);
    expected.push_back({name, name, ID_PICTURE_FIRST + static_cast<unsigned>(i),
                        ID_PICTURE_FIRST + i <= ID_PICTURE_LAST, false});
  }
  expected[2].text = "Salt && Pepper";
  expected[2].shown = "Salt & Pepper";
  expected[3].text = expected[3].shown = "Caf\xC3\xA9 \xE2\x82\xAC";
  expected[4].text = "&&Enter";
  expected[4].shown = "&Enter";
  EXPECT_EQ(RowsOf(*list), expected);
  // As in the ordinary picture menu, the separator comes first and takes its room.
  EXPECT_FALSE(list->isRowHidden(0));
  EXPECT_GT(list->visualRect(list->model()->index(0, 0)).height(), 0);
  EXPECT_FALSE(list->isRowHidden(1));
  // The list is all the popup shows: no entry is there twice.
  EXPECT_EQ(PictureMenu().actions().size(), 1);
}

TEST_F(LongPictureMenuTest, IsNoTallerThanTheScreenAndScrolls) {
  StartWith(Pictures(kPictures));
  QListView* list = OpenList();
  ASSERT_NE(list, nullptr);
  const QRect screen = PictureMenu().screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(PictureMenu().geometry()))
      << "menu " << PictureMenu().height() << " high on a screen of " << screen.height();
  EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
  // Every entry is wide enough for its text: the longest name is not cut.
  const QRect widest = list->visualRect(list->model()->index(kPictures, 0));
  EXPECT_GT(widest.width(),
            list->fontMetrics().horizontalAdvance("p" + QString::number(kPictures - 1)));
}

TEST_F(LongPictureMenuTest, DisabledEntriesAreGreyedAndTheHighlightShows) {
  // Entries 1,023 to 1,025 have the same name; the last of them has no command.
  std::vector<NamedPicture> pictures = Pictures(kPictures);
  pictures[1023].name = pictures[1024].name = pictures[1025].name = "same";
  StartWith(pictures);
  QListView* list = OpenList();
  ASSERT_NE(list, nullptr);
  list->scrollTo(list->model()->index(1026, 0));
  list->setCurrentIndex(list->model()->index(1024, 0));
  Settle();
  const auto row_image = [list](int row) {
    return list->viewport()->grab(list->visualRect(list->model()->index(row, 0))).toImage();
  };
  const QImage highlighted = row_image(1024);  // entry 1,023
  const QImage enabled = row_image(1025);      // entry 1,024
  const QImage disabled = row_image(1026);     // entry 1,025
  ASSERT_FALSE(enabled.isNull());
  EXPECT_TRUE(enabled != disabled) << "a disabled entry looks like one that can be chosen";
  EXPECT_TRUE(enabled != highlighted) << "the highlighted entry does not stand out";
}

struct KeysCase {
  const char* name;
  std::vector<Qt::Key> keys;  // typed after the menu opens, Enter after them
  int record;                 // shown afterwards
};
void PrintTo(const KeysCase& value, std::ostream* out) {
  *out << value.name;
}

class LongPictureMenuKeysTest : public LongPictureMenuTest,
                                public ::testing::WithParamInterface<KeysCase> {};

TEST_P(LongPictureMenuKeysTest, KeysMoveAndEnterChooses) {
  StartWith(Pictures(kPictures));
  QListView* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(PictureMenu().focusWidget(), list);
  std::vector<Qt::Key> keys = GetParam().keys;
  keys.push_back(Qt::Key_Return);
  const int paints = View().FinishedPaints();
  Type(keys);
  EXPECT_FALSE(PictureMenu().isVisible());
  EXPECT_EQ(Program().store.current_picture,
            pictures_[static_cast<std::size_t>(GetParam().record)].picture);
  EXPECT_EQ(Preview(),
            ExpectedPreview(pictures_[static_cast<std::size_t>(GetParam().record)].picture));
  EXPECT_GT(View().FinishedPaints(), paints);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LongPictureMenuKeysTest,
    ::testing::Values(KeysCase{"FirstEntryHighlightedOnOpening", {}, 0},
                      KeysCase{"DownTwice", {Qt::Key_Down, Qt::Key_Down}, 2},
                      KeysCase{"UpStopsAtTheFirstEntry", {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}, 0},
                      // The last entry with a command; later ones cannot be reached.
                      KeysCase{"EndIsTheLastEntryThatCanBeChosen", {Qt::Key_End}, 1024},
                      KeysCase{"DownStopsThere", {Qt::Key_End, Qt::Key_Down}, 1024},
                      KeysCase{"UpFromThere", {Qt::Key_End, Qt::Key_Up}, 1023},
                      KeysCase{"HomeSkipsTheSeparator", {Qt::Key_End, Qt::Key_Home}, 0},
                      KeysCase{"PageDownAndBack", {Qt::Key_PageDown, Qt::Key_PageUp}, 0}),
    [](const ::testing::TestParamInfo<KeysCase>& keys_case) {
      return std::string(keys_case.param.name);
    });

TEST_F(LongPictureMenuTest, OpensFromTheMenuBarByKeyboardAndChoosesAsAMenuDoes) {
  StartWith(Pictures(kPictures));
  PressKey(Qt::Key_F, Qt::AltModifier);  // the File menu...
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Right);
  Settle();  // ...then on to the picture menu
  ASSERT_TRUE(PictureMenu().isVisible());
  QListView* list = PictureMenu().findChild<QListView*>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(PictureMenu().focusWidget(), list);  // the popup hands its keys to the list
  Type({Qt::Key_Down, Qt::Key_Return});
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Program().store.current_picture, pictures_[1].picture);
}

TEST_F(LongPictureMenuTest, PageDownMovesByAScreenfulAndKeepsTheEntryInView) {
  StartWith(Pictures(kPictures));
  QListView* list = OpenList();
  ASSERT_NE(list, nullptr);
  const int shown =
      list->viewport()->height() / list->visualRect(list->model()->index(1, 0)).height();
  Type({Qt::Key_PageDown, Qt::Key_PageDown});
  EXPECT_EQ(list->currentIndex().row(), 1 + 2 * shown);
  EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
}

TEST_F(LongPictureMenuTest, EscapeClosesWithoutChoosing) {
  StartWith(Pictures(kPictures));
  ASSERT_NE(OpenList(), nullptr);
  const int paints = View().FinishedPaints();
  Type({Qt::Key_Down, Qt::Key_Escape});
  EXPECT_FALSE(PictureMenu().isVisible());
  EXPECT_EQ(Program().store.current_picture, pictures_[0].picture);
  EXPECT_EQ(View().FinishedPaints(), paints);
}

TEST_F(LongPictureMenuTest, AClickChoosesTheEntryUnderTheMouse) {
  StartWith(Pictures(kPictures));
  QListView* list = OpenList();
  ASSERT_NE(list, nullptr);
  Hover(*list, 1 + 699);
  EXPECT_EQ(list->currentIndex().row(), 1 + 699) << "the entry under the mouse is highlighted";
  Click(*list, 1 + 700);
  EXPECT_FALSE(PictureMenu().isVisible());
  EXPECT_EQ(Program().store.current_picture, pictures_[700].picture);
  EXPECT_EQ(Preview(), ExpectedPreview(pictures_[700].picture));
}

TEST_F(LongPictureMenuTest, ADisabledEntryIsNeitherHighlightedNorChosen) {
  StartWith(Pictures(kPictures));
  QListView* list = OpenList();
  ASSERT_NE(list, nullptr);
  const int paints = View().FinishedPaints();
  for (int row : {1 + 1025, 1 + kPictures - 1}) {
    Click(*list, row);
    EXPECT_TRUE(PictureMenu().isVisible()) << row;
    EXPECT_NE(list->currentIndex().row(), row);
  }
  EXPECT_EQ(Program().store.current_picture, pictures_[0].picture);
  EXPECT_EQ(View().FinishedPaints(), paints);
}

TEST_F(LongPictureMenuTest, EntriesWhoseNumbersMeetOtherCommandsStayDisabled) {
  // Entry 19,600 would get 57600, the number of File > New, 19,601 File > Open, 19,664 About
  // and 19,665 File > Exit.
  constexpr int kEntries = ID_APP_EXIT - ID_PICTURE_FIRST + 1;  // 19,666
  StartWith(std::vector<NamedPicture>(kEntries, NamedPicture{"x", logo::LogoBitmap{}}));
  QListView* list = OpenList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->model()->rowCount(), kEntries + 1);
  for (std::uint16_t command : {ID_FILE_NEW, ID_FILE_OPEN, ID_APP_ABOUT, ID_APP_EXIT}) {
    const int entry = command - ID_PICTURE_FIRST;
    const QModelIndex index = list->model()->index(entry + 1, 0);
    EXPECT_EQ(index.data(MenuItemsModel::kCommandRole).toUInt(), command);
    EXPECT_FALSE(index.flags() & Qt::ItemIsEnabled) << entry;
    Click(*list, entry + 1);
  }
  Type({Qt::Key_End, Qt::Key_Return});  // the last that can be chosen is entry 1,024
  Settle();
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Caption(), "Untitled - Logoscope");
  EXPECT_TRUE(answerer_.Seen().empty()) << answerer_.SeenAsOneLine();
}

TEST_F(LongPictureMenuTest, AMenuTooWideForItsScreenIsTheListWhereEveryEntryIsReached) {
  // Far fewer entries than a long menu has, but as columns they would run off the screen.
  constexpr int kEntries = 1100;
  StartWith(Pictures(kEntries));
  QListView* list = OpenList();
  ASSERT_NE(list, nullptr) << "a menu of " << kEntries << " entries is shown as columns";
  EXPECT_EQ(RowsOf(*list).size(), static_cast<std::size_t>(kEntries + 1));
  const QRect screen = PictureMenu().screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(PictureMenu().geometry()))
      << "menu at " << PictureMenu().x() << ", " << PictureMenu().y() << ", "
      << PictureMenu().width() << " x " << PictureMenu().height() << " on a screen of "
      << screen.width() << " x " << screen.height();
  // The last entry that can be chosen, by keyboard and by mouse.
  Type({Qt::Key_End, Qt::Key_Return});
  EXPECT_EQ(Preview(), ExpectedPreview(pictures_[1024].picture));
  ASSERT_TRUE(SendCommand(ID_PICTURE_FIRST));
  ASSERT_EQ(Program().store.current_picture, pictures_[0].picture);
  list = OpenList();
  ASSERT_NE(list, nullptr);
  Click(*list, 1 + 1024);
  EXPECT_FALSE(PictureMenu().isVisible());
  EXPECT_EQ(Program().store.current_picture, pictures_[1024].picture);
  EXPECT_EQ(Preview(), ExpectedPreview(pictures_[1024].picture));
}

TEST_F(LongPictureMenuTest, AMenuThatOutgrowsItsScreenTurnsIntoTheListAndKeepsGrowing) {
  // A menu that fits its screen, as columns: the ordinary menu, one action per entry and the
  // separator.
  constexpr int kPicturesThatFit = 80;
  StartWith(Pictures(kPicturesThatFit));
  EXPECT_EQ(OpenPopup(1).size(), static_cast<std::size_t>(kPicturesThatFit + 1));
  EXPECT_EQ(PictureMenu().findChild<QListView*>(), nullptr);

  // The first import still fits. The second name, far wider than the others, widens every
  // column past the screen's edge, so the menu turns into the list; the third, wider still,
  // must widen the list and the menu. The euro sign is no Latin-1 character.
  const logo::LogoBitmap imported = PictureWith({{5, 5}, {6, 6}});
  const std::vector<std::string> names{"first", "WWWWWWWWWWWWWWWWWWWW\xE2\x82\xAC",
                                       "WWWWWWWWWWWWWWWWWWWWWWWWWWWW\xE2\x82\xAC"};
  for (std::size_t import = 0; import < names.size(); ++import) {
    const std::string& name = names[import];
    answerer_.Then(ModalAnswerer::OpenFile(WriteNolFile(name + ".nol", imported)));
    ASSERT_TRUE(SendCommand(ID_FILE_OPEN));
    QListView* list = OpenList();
    if (import == 0) {
      EXPECT_EQ(list, nullptr) << "a menu that fits its screen is shown as a list";
      EXPECT_EQ(PictureMenu().actions().size(), kPicturesThatFit + 2);
      PictureMenu().hide();
      Settle();
      continue;
    }
    ASSERT_NE(list, nullptr) << name;
    const std::vector<Row> rows = RowsOf(*list);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(Program().store.collection.Count() + 1));
    EXPECT_TRUE(rows.front().separator);
    EXPECT_EQ(rows[1].text, "p0");
    EXPECT_EQ(rows.back().text, name);
    EXPECT_EQ(rows.back().command, ID_PICTURE_FIRST + static_cast<unsigned>(rows.size() - 2));
    EXPECT_EQ(PictureMenu().actions().size(), 1);
    const int text_width = list->fontMetrics().horizontalAdvance(QString::fromStdString(name));
    EXPECT_GT(list->visualRect(list->model()->index(1, 0)).width(), text_width) << name;
    EXPECT_GT(PictureMenu().width(), text_width) << name;
    EXPECT_TRUE(PictureMenu().screen()->availableGeometry().contains(PictureMenu().geometry()));
    PictureMenu().hide();
    Settle();
  }
  ASSERT_NE(OpenList(), nullptr);
  Type({Qt::Key_Down, Qt::Key_Return});
  EXPECT_EQ(Program().store.current_picture, pictures_[1].picture);
}

}  // namespace
}  // namespace shell_test
