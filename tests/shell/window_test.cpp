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
#include <QStatusBar>
#include <QToolBar>

#include "framework/qt_access.h"
#include "shell/program_state.h"
#include "tests/shell/shell_fixture.h"

namespace shell_testing {
namespace {

using ::testing::ElementsAre;

class WindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    WriteDatabaseAndSettings({{"base", PictureWith({{0, 0}, {13, 71}})}});
    ASSERT_TRUE(Start());
  }
};

TEST_F(WindowTest, HasAFixedSizeAndNoMinimizeOrMaximize) {
  QMainWindow& window = Window();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.size(), window.minimumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window.windowIcon().pixmap(32, 32).isNull());
  EXPECT_EQ(Caption(), "Untitled - Logoscope");
}

TEST_F(WindowTest, TheViewDrawsIn298By66InsideATwoPixelSunkenEdge) {
  framework::detail::ViewWidget& view = View();
  EXPECT_EQ(Window().centralWidget(), &view);
  EXPECT_EQ(view.contentsRect(), QRect(2, 2, 298, 66));
  EXPECT_EQ(view.size(), QSize(302, 70));
  EXPECT_EQ(view.frameWidth(), 2);
  EXPECT_EQ(view.frameShadow(), QFrame::Sunken);
  // Only the menu bar and the view: no toolbar, no status bar.
  EXPECT_TRUE(Window().findChildren<QToolBar*>().isEmpty());
  EXPECT_TRUE(Window().findChildren<QStatusBar*>().isEmpty());
  EXPECT_EQ(Window().height(), Window().menuBar()->height() + 70);
  EXPECT_EQ(Window().width(), 302);
  // The edge is drawn around the field, not over it.
  const QImage whole = view.grab().toImage();
  EXPECT_NE(whole.pixel(0, 0), kField);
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
  answerer_.Then(ModalAnswerer::Inspect(
      [&seen](QWidget& dialog) {
        seen.caption = dialog.windowTitle();
        seen.size = dialog.size();
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
          if (!label->pixmap().isNull()) {
            seen.icon = label->geometry();
            seen.icon_shown = true;
            continue;
          }
          seen.texts.emplace_back(label->text().toStdString(), label->geometry());
          const QRect needed = QFontMetrics(label->font())
                                   .boundingRect(QRect(QPoint(0, 0), label->size()),
                                                 Qt::TextWordWrap | Qt::AlignLeft, label->text());
          seen.texts_fit = seen.texts_fit && needed.width() <= label->width() &&
                           needed.height() <= label->height();
        }
        auto* button = dialog.findChild<QPushButton*>();
        ASSERT_NE(button, nullptr);
        seen.button = button->geometry();
        seen.button_text = button->text().toStdString();
        seen.button_default = button->isDefault();
      },
      ModalAnswerer::PressOk()));
  for (QAction* action : OpenPopup(2)) {
    if (action->data().toUInt() == ID_APP_ABOUT) {
      action->trigger();
    }
  }
  Settle();
  ASSERT_THAT(answerer_.Seen(), ElementsAre("dialog [About Logoscope]"));
  // 6 x 13 pixels for every 4 x 8 dialog units.
  EXPECT_EQ(seen.size, QSize(326, 89));
  EXPECT_TRUE(seen.icon_shown);
  EXPECT_EQ(seen.icon, QRect(17, 28, 32, 33));
  ASSERT_EQ(seen.texts.size(), 2u);
  EXPECT_TRUE(seen.texts[0].first.starts_with("Logoscope for Logoferry Version 1.0"));
  EXPECT_GT(seen.texts[0].first.size(), std::string("Logoscope for Logoferry Version 1.0").size());
  EXPECT_EQ(seen.texts[0].second, QRect(60, 16, 179, 28));
  EXPECT_FALSE(seen.texts[1].first.empty());
  EXPECT_EQ(seen.texts[1].second, QRect(60, 52, 179, 13));
  EXPECT_TRUE(seen.texts_fit) << "a text of the About box is cut off";
  EXPECT_EQ(seen.button_text, "OK");
  EXPECT_TRUE(seen.button_default);
  EXPECT_EQ(seen.button, QRect(267, 11, 48, 23));
}

TEST_F(WindowTest, KeysWithoutAHandlerDoNothing) {
  const QImage before = Preview();
  const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
      {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Backspace, Qt::AltModifier},
      {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
      {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ControlModifier},
      {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
      {Qt::Key_F6, Qt::NoModifier},     {Qt::Key_F6, Qt::ShiftModifier},
  };
  for (const auto& [key, modifiers] : keys) {
    PressKey(key, modifiers);
  }
  EXPECT_TRUE(answerer_.Seen().empty()) << answerer_.SeenAsOneLine();
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Caption(), "Untitled - Logoscope");
  EXPECT_EQ(Program().store.collection.Count(), 1);
  EXPECT_EQ(Preview(), before);
  for (std::uint16_t command : std::vector<std::uint16_t>{
           ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE}) {
    EXPECT_FALSE(Frame().IsCommandHandled(command)) << command;
  }

  // The keys that have handlers do reach them the same way.
  answerer_.Then(ModalAnswerer::Cancel());
  PressKey(Qt::Key_O, Qt::ControlModifier);
  EXPECT_THAT(answerer_.Seen(), ElementsAre("file dialog [Open] All Files (*.*)"));
}

}  // namespace
}  // namespace shell_testing
