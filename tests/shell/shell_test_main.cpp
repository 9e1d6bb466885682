// The shell tests run Qt on its offscreen platform, in-process, with one QApplication for all
// cases. Death tests start the test program afresh for their one case.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QApplication>
#include <QString>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
  // Before any Qt code looks at them: no display needed, and no settings of the real user
  // touched even before the first case sets its own folders.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                     ("logoscope-shell-tests-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home / "config");
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  std::filesystem::create_directories(home / "runtime");
  ::chmod((home / "runtime").c_str(), 0700);
  ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
  // The offscreen platform says so each time a popup or window asks for what it has not got
  // (keyboard grabs, raising); that is expected here and would only bury real warnings.
  qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith(QStringLiteral("This plugin does not support"))) {
          return;
        }
        static const QtMessageHandler fallback = qInstallMessageHandler(nullptr);
        (void)fallback;
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
      });

  ::testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QApplication application(argc, argv);
  const int status = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return status;
}
