// StoreWatchingInterface: a recording user interface that notes, at each notification of an
// import, the store's record count and current picture, so that the order of picture,
// notifications and record shows.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "logo/logo_bitmap.h"
#include "logo/logo_store.h"
#include "tests/support/recording_user_interface.h"

namespace logo_test {

class StoreWatchingInterface : public RecordingUserInterface {
 public:
  explicit StoreWatchingInterface(const logo::LogoStore& store) : store_(store) {}
  void AddPictureMenuItem(std::string_view name) override {
    RecordingUserInterface::AddPictureMenuItem(name);
    Note();
  }
  void RefreshMenuBar() override {
    RecordingUserInterface::RefreshMenuBar();
    Note();
  }
  std::vector<std::int32_t> counts_seen;
  std::vector<logo::LogoBitmap> pictures_seen;

 private:
  void Note() {
    counts_seen.push_back(store_.collection.Count());
    pictures_seen.push_back(store_.current_picture);
  }
  const logo::LogoStore& store_;
};

}  // namespace logo_test
