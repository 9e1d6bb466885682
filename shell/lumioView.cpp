/*
 * Paints the preview. The first paint loads the backup database; every paint then fills the
 * display field and draws each set picture pixel as an enlarged square in the display's pixel
 * colour.
 */
#include "shell/lumioView.h"

#include "framework/dc.h"
#include "framework/win_app.h"
#include "logo/backup_database.h"
#include "logo/display_colors.h"
#include "logo/logo_bitmap.h"
#include "shell/program_state.h"
#include "shell/shell_user_interface.h"

namespace {

constexpr int kFieldWidth = 298;
constexpr int kFieldHeight = 66;
constexpr int kMargin = 5;
constexpr int kScale = 4;
constexpr COLORREF ColorOf(logo::DisplayColor color) {
  return RGB(color.red, color.green, color.blue);
}
constexpr COLORREF kFieldColor = ColorOf(logo::kDisplayFieldColor);
constexpr COLORREF kPixelColor = ColorOf(logo::kDisplayPixelColor);

}  // namespace

bool CLumioView::PreCreateWindow(CREATESTRUCT& cs) {
  return CView::PreCreateWindow(cs);
}

void CLumioView::OnDraw(CDC* dc) {
  ProgramState& program = Program();
  if (program.first_paint_pending) {
    // Cleared before the load: the load's dialogs let the view paint again meanwhile, and
    // those paints must not load a second time.
    program.first_paint_pending = false;
    if (!logo::LoadDatabase(program.database, program.store, ShellUi())) {
      // When the load fails, the process ends at once and nothing is drawn.
      AfxEndProcess(-1);
      return;
    }
  }

  // The whole field is filled first, because only set pixels are drawn afterwards; without the
  // fill, pixels left from a previously shown picture would stay on screen.
  dc->FillSolidRect(0, 0, kFieldWidth, kFieldHeight, kFieldColor);
  const logo::LogoBitmap& picture = program.store.current_picture;
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      if (picture.PixelAt(row, column)) {
        // For example, the pixel at row 2, column 3 becomes a 4 x 4 square at x 17, y 13.
        dc->FillSolidRect(kScale * column + kMargin, kScale * row + kMargin, kScale, kScale,
                          kPixelColor);
      }
    }
  }
}
