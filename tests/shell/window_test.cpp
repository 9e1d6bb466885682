// The main window: fixed size, no minimize or maximize, the view's 298 x 66 drawing area inside
// a 2-pixel sunken edge, nothing else around it but the menu bar; the About box; the keys.
#include <gmock/gmock.h>
#include <QAction>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include "framework/qt/accelerators.h"
#include "res/lumio_resources.h"
#include "res/resource.h"
#include "shell/program_state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/framework_widgets.h"

namespace shell_test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

// Each test starts the program on a written database and settings holding one picture entry, so
// the window always opens on the same known document.
class WindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The preview check in the drawing-area test builds its expected image from these same points,
    // so a change here must be made there too.
    WriteDatabaseAndSettings({{"base", PictureWith({{0, 0}, {13, 71}})}});
    // An ASSERT in SetUp ends the test before its body runs, so no test inspects a window that
    // never started.
    ASSERT_TRUE(Start());
  }
};

TEST_F(WindowTest, HasAFixedSizeAndNoMinimizeOrMaximize) {
  QMainWindow& window = Window();
  EXPECT_TRUE(window.isVisible());
  // Equal minimum and maximum sizes are what fix the size; the next check makes sure the window
  // actually sits at that size and not at some other one.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.size(), window.minimumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  // A null pixmap at 32 x 32 would mean the window has no icon at all.
  EXPECT_FALSE(window.windowIcon().pixmap(32, 32).isNull());
  // The caption is read right after start, before any file is opened or saved.
  EXPECT_EQ(Caption(), "Untitled - Logoscope");
}

TEST_F(WindowTest, TheViewDrawsIn298By66InsideATwoPixelSunkenEdge) {
  framework::detail::ViewWidget& view = View();
  EXPECT_EQ(Window().centralWidget(), &view);
  // The contents start at (2, 2) because the frame takes 2 pixels on each side, so the widget is
  // 298 + 2 + 2 = 302 wide and 66 + 2 + 2 = 70 high.
  EXPECT_EQ(view.contentsRect(), QRect(2, 2, 298, 66));
  EXPECT_EQ(view.size(), QSize(302, 70));
  EXPECT_EQ(view.frameWidth(), 2);
  EXPECT_EQ(view.frameShadow(), QFrame::Sunken);
  // Only the menu bar and the view: no toolbar, no status bar.
  EXPECT_TRUE(Window().findChildren<QToolBar*>().isEmpty());
  EXPECT_TRUE(Window().findChildren<QStatusBar*>().isEmpty());
  // The height adds up to the menu bar plus the view's 70 only because no toolbar or status bar
  // takes room, which the two checks above make sure of.
  EXPECT_EQ(Window().height(), Window().menuBar()->height() + 70);
  // The width equals the view's 302, so nothing beside the view widens the window.
  EXPECT_EQ(Window().width(), 302);
  // The edge is drawn around the field, not over it.
  const QImage whole = view.grab().toImage();
  EXPECT_NE(whole.pixel(0, 0), kField);
  // The last field pixel is at 2 + 298 - 1 = 299 across and 2 + 66 - 1 = 67 down; (301, 69) is the
  // frame's bottom-right corner.
  EXPECT_NE(whole.pixel(301, 69), kField);
  EXPECT_EQ(whole.pixel(2, 2), kField);
  EXPECT_EQ(whole.pixel(299, 67), kField);
  EXPECT_EQ(Preview(), ExpectedPreview(PictureWith({{0, 0}, {13, 71}})));
}

TEST_F(WindowTest, TheAboutBoxIsLaidOutFromItsDialogUnits) {
  struct Seen {
    QString caption;
    QSize size;
    std::vector<std::pair<std::string, QRect>> texts;
    QRect icon;
    bool icon_shown = false;
    QRect button;
    std::string button_text;
    bool button_default = false;
    bool texts_fit = true;
  } seen;
  // The About box is modal, so the answer is queued before it opens: the lambda records its layout
  // while it is shown, then OK closes it.
  answerer_.Then(ModalAnswerer::Inspect(
      [&seen](QWidget& dialog) {
        seen.caption = dialog.windowTitle();
        seen.size = dialog.size();
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
          // A label that holds a pixmap is taken as the icon; every other label counts as text.
          if (!label->pixmap().isNull()) {
            seen.icon = label->geometry();
            seen.icon_shown = true;
            continue;
          }
          seen.texts.emplace_back(label->text().toStdString(), label->geometry());
          // Measuring with word wrap inside the label's own size gives the room the text needs; if
          // that exceeds the label, part of the text would be clipped.
          const QRect needed = QFontMetrics(label->font())
                                   .boundingRect(QRect(QPoint(0, 0), label->size()),
                                                 Qt::TextWordWrap | Qt::AlignLeft, label->text());
          seen.texts_fit = seen.texts_fit && needed.width() <= label->width() &&
                           needed.height() <= label->height();
        }
        auto* button = dialog.findChild<QPushButton*>();
        // An ASSERT here returns only from the lambda, so a missing button leaves the button
        // fields at their defaults and the checks on them fail.
        ASSERT_NE(button, nullptr);
        seen.button = button->geometry();
        seen.button_text = button->text().toStdString();
        seen.button_default = button->isDefault();
      },
      ModalAnswerer::PressOk()));
  for (QAction* action : OpenPopup(2)) {
    // The About action is found by the command id stored in its data, not by its menu text.
    if (action->data().toUInt() == ID_APP_ABOUT) {
      action->trigger();
    }
  }
  // Settling lets the queued dialog open, be inspected and close before the recorded values are
  // read.
  Settle();
  ASSERT_THAT(answerer_.Seen(), ElementsAre("dialog [About Logoscope]"));
  // 6 x 13 pixels for every 4 x 8 dialog units.
  EXPECT_EQ(seen.size, QSize(326, 89));
  EXPECT_TRUE(seen.icon_shown);
  EXPECT_EQ(seen.icon, QRect(17, 28, 32, 33));
  ASSERT_EQ(seen.texts.size(), 2u);
  EXPECT_TRUE(seen.texts[0].first.starts_with("Logoscope for Logoferry Version 1.0"));
  // The first text must go on past the name and version, so it cannot be that line alone.
  EXPECT_GT(seen.texts[0].first.size(), std::string("Logoscope for Logoferry Version 1.0").size());
  EXPECT_EQ(seen.texts[0].second, QRect(60, 16, 179, 28));
  EXPECT_FALSE(seen.texts[1].first.empty());
  EXPECT_EQ(seen.texts[1].second, QRect(60, 52, 179, 13));
  EXPECT_TRUE(seen.texts_fit) << "a text of the About box is cut off";
  EXPECT_EQ(seen.button_text, "OK");
  // Being the default button lets Enter close the box.
  EXPECT_TRUE(seen.button_default);
  EXPECT_EQ(seen.button, QRect(267, 11, 48, 23));
}

TEST_F(WindowTest, KeysWithoutAHandlerDoNothing) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::uint16_t command;
  };
  // Keys whose commands have handlers; Ctrl+O from this list is pressed at the end to show that
  // such keys do reach a handler.
  const std::vector<Key> with_handler = {
      {Qt::Key_N, Qt::ControlModifier, ID_FILE_NEW},
      {Qt::Key_O, Qt::ControlModifier, ID_FILE_OPEN},
      {Qt::Key_S, Qt::ControlModifier, ID_FILE_SAVE},
  };
  // Insert and F6 each appear twice, with different modifiers and different commands, so the
  // checks below tell these combinations apart.
  const std::vector<Key> without_handler = {
      {Qt::Key_Z, Qt::ControlModifier, ID_EDIT_UNDO},
      {Qt::Key_Backspace, Qt::AltModifier, ID_EDIT_UNDO},
      {Qt::Key_X, Qt::ControlModifier, ID_EDIT_CUT},
      {Qt::Key_Delete, Qt::ShiftModifier, ID_EDIT_CUT},
      {Qt::Key_C, Qt::ControlModifier, ID_EDIT_COPY},
      {Qt::Key_Insert, Qt::ControlModifier, ID_EDIT_COPY},
      {Qt::Key_V, Qt::ControlModifier, ID_EDIT_PASTE},
      {Qt::Key_Insert, Qt::ShiftModifier, ID_EDIT_PASTE},
      {Qt::Key_F6, Qt::NoModifier, ID_NEXT_PANE},
      {Qt::Key_F6, Qt::ShiftModifier, ID_PREV_PANE},
  };
  // PortableText gives one fixed spelling of a combination, so names from this list, from the key
  // table and from the shortcuts can be compared as plain strings.
  const auto name = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return QKeySequence(QKeyCombination(modifiers, key))
        .toString(QKeySequence::PortableText)
        .toStdString();
  };
  // Pressing a key that is missing would prove nothing: all 13 are in the key table, with
  // their commands, and the window has a shortcut for each.
  std::vector<std::pair<std::string, unsigned>> expected;
  std::vector<std::string> expected_keys;
  // expected pairs each key name with its command; expected_keys keeps only the names, because a
  // shortcut carries no command.
  for (const std::vector<Key>* keys : {&with_handler, &without_handler}) {
    for (const Key& key : *keys) {
      expected.emplace_back(name(key.key, key.modifiers), key.command);
      expected_keys.push_back(name(key.key, key.modifiers));
    }
  }
  std::vector<std::pair<std::string, unsigned>> in_table;
  // at() throws if the table has no IDR_MAINFRAME entry, rather than comparing against an empty
  // list.
  for (const AcceleratorResource& key : LumioResources().accelerators.at(IDR_MAINFRAME)) {
    in_table.emplace_back(
        framework::detail::KeySequenceOf(key).toString(QKeySequence::PortableText).toStdString(),
        key.command);
  }
  // The match is unordered but complete, so an extra key in the table fails just as a missing one
  // does.
  EXPECT_THAT(in_table, UnorderedElementsAreArray(expected));
  std::vector<std::string> shortcuts;
  for (const QShortcut* shortcut : Window().findChildren<QShortcut*>()) {
    shortcuts.push_back(shortcut->key().toString(QKeySequence::PortableText).toStdString());
  }
  EXPECT_THAT(shortcuts, UnorderedElementsAreArray(expected_keys));

  // The preview is taken before any key is pressed, so any drawing caused by those keys shows up
  // as a difference.
  const QImage before = Preview();
  for (const Key& key : without_handler) {
    PressKey(key.key, key.modifiers);
  }
  EXPECT_TRUE(answerer_.Seen().empty()) << answerer_.SeenAsOneLine();
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Caption(), "Untitled - Logoscope");
  // The count stays at the single entry written in SetUp, so no key added or removed an entry.
  EXPECT_EQ(Program().store.collection.Count(), 1);
  EXPECT_EQ(Preview(), before);
  for (const Key& key : without_handler) {
    EXPECT_FALSE(Frame().IsCommandHandled(key.command)) << key.command;
  }

  // The keys that have handlers do reach them the same way.
  answerer_.Then(ModalAnswerer::Cancel());
  PressKey(Qt::Key_O, Qt::ControlModifier);
  EXPECT_THAT(answerer_.Seen(), ElementsAre("file dialog [Open] All Files (*.*)"));
}

}  // namespace
}  // namespace shell_test
