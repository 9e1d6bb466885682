// The recent-file list: newest first, no entry twice, never longer than its size, and the
// profile's stored list read back within those rules.
#include "framework/recent_file_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace framework_test {
namespace {

using Entries = std::vector<std::string>;

TEST(RecentFileListTest, PutsTheNewestFirstMovesARepeatAndDropsTheOldest) {
  CRecentFileList list(3);
  for (const char* path : {"/a", "/b", "/c", "/b", "/d"}) {
    list.Add(path);
  }
  EXPECT_EQ(list.Entries(), (Entries{"/d", "/b", "/c"}));
}

TEST(RecentFileListTest, KeepsNothingEmptyAndNothingWhenItHasNoRoom) {
  CRecentFileList list(2);
  list.Add("");
  EXPECT_TRUE(list.Entries().empty());

  CRecentFileList none;
  none.Add("/a");
  none.Assign({"/b"});
  EXPECT_TRUE(none.Entries().empty());
}

TEST(RecentFileListTest, AssignedEntriesLoseTheirGapsAndWhatIsPastTheSize) {
  // As read from the profile: File1..File4, where a missing key reads as an empty entry.
  CRecentFileList list(3);
  list.Assign({"/a", "", "/b", "/c", "/d"});
  EXPECT_EQ(list.Entries(), (Entries{"/a", "/b", "/c"}));
  list.Add("/c");
  EXPECT_EQ(list.Entries(), (Entries{"/c", "/a", "/b"}));
}

}  // namespace
}  // namespace framework_test
