// CLumioView: the preview, CurrentPicture four times enlarged on a light green phone display.
//
// Its first paint loads the backup database, so that any question of the load shows over the
// visible main window. When the load fails the program ends with exit status -1 (the user has
// been told why, or cancelled the first-run dialog).
#pragma once

#include "framework/view.h"

class CLumioView : public CView {
 public:
  static constexpr char kClassName[] = "CLumioView";

  // Only the base's, which gives the view its client edge.
  bool PreCreateWindow(CREATESTRUCT& cs) override;
  // The 298 x 66 field in RGB(128, 255, 128); each set pixel (r, c) a 4 x 4 square at
  // (4c + 5, 4r + 5) in RGB(32, 32, 32).
  void OnDraw(CDC* dc) override;
};
