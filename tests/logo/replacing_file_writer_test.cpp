// The writer keeps what the file is: a file with another hard link, in a folder that takes no
// new file, owned by someone else or carrying extended attributes is written in place, keeping
// its inode, names, owner, group and attributes; any other file is replaced by rename. The
// check sees the old file before anything is written, and a refusal writes nothing.
#include "logo/replacing_file_writer.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "logo/contents_checksum.h"
#include "tests/logo/scratch_file_system.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace logo {
namespace {

namespace fs = std::filesystem;
using logo_test::Bytes;
using logo_test::BytesOf;
using logo_test::NamesIn;
using logo_test::ReadFile;
using logo_test::WriteFile;

const Bytes kOld = BytesOf("the old contents of the database");
const Bytes kNew = BytesOf("new");
const Bytes kLonger = BytesOf("new contents, longer than the old contents were");

struct stat StatusOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

class ReplacingFileWriter : public ::testing::Test {
 protected:
  [[nodiscard]] fs::path DatabasePath() const { return dir_ / "LogoferryDB.PDB"; }
  logo_test::ScratchFolder dir_;
};

TEST_F(ReplacingFileWriter, LoneFileIsReplacedByANewOneAndTheCheckSeesTheOld) {
  WriteFile(DatabasePath(), kOld);
  const struct stat before = StatusOf(DatabasePath());
  FileIdentity seen{};
  const ReplaceFileOutcome outcome = ReplaceFileContents(
      DatabasePath(), kNew, [&](const FileIdentity* old, std::span<const std::uint8_t>) {
        EXPECT_NE(old, nullptr);
        if (old != nullptr) {
          seen = *old;
        }
        return true;
      });
  EXPECT_EQ(outcome.result, ReplaceFileResult::kReplaced);
  EXPECT_EQ(ReadFile(DatabasePath()), kNew);
  const struct stat after = StatusOf(DatabasePath());
  EXPECT_NE(after.st_ino, before.st_ino) << "a replacement is a new file";
  EXPECT_EQ(seen, IdentityOf(before, ChecksumOf(kOld)));
  EXPECT_EQ(outcome.written, IdentityOf(after, ChecksumOf(kNew)));
  EXPECT_EQ(NamesIn(dir_.Path()), std::vector<std::string>{"LogoferryDB.PDB"});
}

// The old file is read in pieces: one larger than several of them, and not a whole number of
// them, reaches the check whole, with the checksum of all its bytes.
TEST_F(ReplacingFileWriter, LargeOldFileReachesTheCheckWholeWithTheChecksumOfAllItsBytes) {
  Bytes old(600 * 1024 + 7);
  for (std::size_t i = 0; i < old.size(); ++i) {
    old[i] = static_cast<std::uint8_t>(i * 131 + i / 4096);
  }
  WriteFile(DatabasePath(), old);
  const struct stat before = StatusOf(DatabasePath());
  FileIdentity seen{};
  Bytes seen_contents;
  EXPECT_EQ(ReplaceFileContents(
                DatabasePath(), kNew,
                [&](const FileIdentity* old_file, std::span<const std::uint8_t> old_contents) {
                  if (old_file != nullptr) {
                    seen = *old_file;
                  }
                  seen_contents.assign(old_contents.begin(), old_contents.end());
                  return true;
                })
                .result,
            ReplaceFileResult::kReplaced);
  EXPECT_EQ(seen_contents, old);
  EXPECT_EQ(seen, IdentityOf(before, ChecksumOf(old)));
}

TEST_F(ReplacingFileWriter, RefusedByTheCheckWritesNothing) {
  WriteFile(DatabasePath(), kOld);
  const struct stat before = StatusOf(DatabasePath());
  EXPECT_EQ(
      ReplaceFileContents(DatabasePath(), kNew,
                          [](const FileIdentity*, std::span<const std::uint8_t>) { return false; })
          .result,
      ReplaceFileResult::kDeclined);
  EXPECT_EQ(ReadFile(DatabasePath()), kOld);
  const struct stat after = StatusOf(DatabasePath());
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  // A file not there yet is shown to the check as none.
  bool asked_about_none = false;
  EXPECT_EQ(ReplaceFileContents(dir_ / "new.PDB", kNew,
                                [&](const FileIdentity* old, std::span<const std::uint8_t>) {
                                  asked_about_none = old == nullptr;
                                  return true;
                                })
                .result,
            ReplaceFileResult::kReplaced);
  EXPECT_TRUE(asked_about_none);
  EXPECT_EQ(ReadFile(dir_ / "new.PDB"), kNew);
}

// Both names show the new contents, shorter or longer than the old, in the same file.
TEST_F(ReplacingFileWriter, FileWithASecondHardLinkIsWrittenInPlace) {
  for (const Bytes& contents : {kNew, kLonger}) {
    SCOPED_TRACE(contents.size());
    fs::remove(dir_ / "second");
    WriteFile(DatabasePath(), kOld);
    fs::create_hard_link(DatabasePath(), dir_ / "second");
    const struct stat before = StatusOf(DatabasePath());
    const ReplaceFileOutcome outcome = ReplaceFileContents(DatabasePath(), contents);
    EXPECT_EQ(outcome.result, ReplaceFileResult::kReplaced);
    EXPECT_EQ(ReadFile(DatabasePath()), contents);
    EXPECT_EQ(ReadFile(dir_ / "second"), contents);
    const struct stat after = StatusOf(DatabasePath());
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(outcome.written, IdentityOf(after, ChecksumOf(contents)));
    EXPECT_EQ(NamesIn(dir_.Path()), (std::vector<std::string>{"LogoferryDB.PDB", "second"}));
  }
}

// A file system with room for one file only: the database is there and writable, but no
// temporary file can be made beside it.
TEST_F(ReplacingFileWriter, WritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
  const fs::path folder = dir_ / "full";
  fs::create_directory(folder);
  logo_test::ScratchFileSystem disk(folder, "64k", 2);
  if (!disk.Mounted()) {
    GTEST_SKIP() << disk.Error();
  }
  WriteFile(folder / "LogoferryDB.PDB", kOld);
  ASSERT_LT(::open((folder / "another").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644), 0)
      << "the folder must take no new file";
  EXPECT_EQ(ReplaceFileContents(folder / "LogoferryDB.PDB", kLonger).result,
            ReplaceFileResult::kReplaced);
  EXPECT_EQ(ReadFile(folder / "LogoferryDB.PDB"), kLonger);
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"LogoferryDB.PDB"});
}

// A file of another user that a group may write, saved by a member of that group in a folder
// anyone may write: a replacement would belong to the saver, so the file is written in place
// and keeps its owner and group. The save runs in a child that has become that member.
TEST_F(ReplacingFileWriter, FileOfAnotherUserSavedByAGroupMemberKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root can make a file of another user and become a third one";
  }
  constexpr uid_t kOwner = 61'001;
  constexpr gid_t kSharedGroup = 61'002;
  constexpr gid_t kSaversGroup = 61'003;
  constexpr uid_t kSaver = 61'004;
  const fs::path folder = dir_ / "shared";
  fs::create_directory(folder);
  fs::permissions(dir_.Path(), fs::perms(0755));
  fs::permissions(folder, fs::perms(0777));
  WriteFile(folder / "LogoferryDB.PDB", kOld);
  ASSERT_EQ(::chown((folder / "LogoferryDB.PDB").c_str(), kOwner, kSharedGroup), 0);
  ASSERT_EQ(::chmod((folder / "LogoferryDB.PDB").c_str(), 0664), 0);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const gid_t groups[] = {kSharedGroup};
    if (::setgroups(1, groups) != 0 || ::setgid(kSaversGroup) != 0 || ::setuid(kSaver) != 0) {
      ::_exit(2);
    }
    const bool replaced = ReplaceFileContents(folder / "LogoferryDB.PDB", kNew).result ==
                          ReplaceFileResult::kReplaced;
    ::_exit(replaced ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 2) << "the child could not become the group member";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed";
  EXPECT_EQ(ReadFile(folder / "LogoferryDB.PDB"), kNew);
  const struct stat after = StatusOf(folder / "LogoferryDB.PDB");
  EXPECT_EQ(after.st_uid, kOwner);
  EXPECT_EQ(after.st_gid, kSharedGroup);
  EXPECT_EQ(after.st_mode & 07777, 0664u);
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"LogoferryDB.PDB"});
}

TEST_F(ReplacingFileWriter, FileWithExtendedAttributesKeepsThem) {
  WriteFile(DatabasePath(), kOld);
  constexpr char kValue[] = "kept";
  if (::setxattr(DatabasePath().c_str(), "user.logoscope-test", kValue, sizeof kValue, 0) != 0) {
    GTEST_SKIP() << "no user attributes here: " << std::strerror(errno);
  }
  const ino_t inode = StatusOf(DatabasePath()).st_ino;
  EXPECT_EQ(ReplaceFileContents(DatabasePath(), kNew).result, ReplaceFileResult::kReplaced);
  EXPECT_EQ(ReadFile(DatabasePath()), kNew);
  EXPECT_EQ(StatusOf(DatabasePath()).st_ino, inode);
  char value[sizeof kValue] = {};
  EXPECT_EQ(::getxattr(DatabasePath().c_str(), "user.logoscope-test", value, sizeof value),
            static_cast<ssize_t>(sizeof kValue));
  EXPECT_STREQ(value, kValue);
}

}  // namespace
}  // namespace logo
