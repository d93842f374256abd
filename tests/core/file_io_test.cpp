#include "core/file_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/temp_dir.h"
#if !defined(_WIN32)
#include "support/child_process.h"
#endif

namespace veltaro {
namespace {

namespace fs = std::filesystem;

std::string utf8_of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The names as UTF-8 (TempDir's narrow names are the ANSI code page on Windows).
std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(utf8_of(entry.path().filename()));
  return names;
}

std::string read_utf8(const std::string& path) {
  std::ifstream in(fs_path(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file of the folder by its UTF-8 name, as the program names files.
std::string utf8_file(const test::TempDir& dir, std::string_view name) { return utf8_of(dir.path() / fs_path(name)); }

TEST(SystemErrorText, TheSystemsWordsOrAPlainIoError) {
  EXPECT_EQ(system_error_text(ENOENT), std::strerror(ENOENT));
  EXPECT_EQ(system_error_text(0), "Ошибка ввода-вывода");
}

// The old file is replaced, not written over: a second name of the old file
// (a hard link) still shows the old bytes, which a truncating write would have
// changed. Nothing but the target is left in the folder.
TEST(WriteFileAtomically, ReplacesTheFileInOneStep) {
  test::TempDir dir;
  const std::string path = utf8_file(dir, "карта.txt");
  ASSERT_TRUE(write_file_atomically(path, std::string(1000, 'o')).ok);
  std::error_code ec;
  fs::create_hard_link(fs_path(path), dir.path() / "second-name.txt", ec);
  if (ec) fs::remove(dir.path() / "second-name.txt", ec);

  const WriteResult r = write_file_atomically(path, "new\r\n");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(read_utf8(path), "new\r\n");
  if (fs::exists(dir.path() / "second-name.txt")) {
    EXPECT_EQ(test::read_file(dir.file("second-name.txt")), std::string(1000, 'o'));
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"карта.txt", "second-name.txt"}));
  } else {
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"карта.txt"});
  }

  // A new file, and an empty text.
  const std::string empty = utf8_file(dir, "новая.txt");
  ASSERT_TRUE(write_file_atomically(empty, "").ok);
  EXPECT_TRUE(fs::is_regular_file(fs_path(empty)));
  EXPECT_EQ(fs::file_size(fs_path(empty)), 0u);
}

// A temporary file left by an earlier crash under the name the write would
// take belongs to nobody now, but it is not the write's to overwrite or remove.
TEST(WriteFileAtomically, LeavesAnOldTemporaryFileAlone) {
  test::TempDir dir;
  const std::string path = dir.write("map.txt", "old");
  dir.write("map.txt.tmp", "left over");
  ASSERT_TRUE(write_file_atomically(path, "new").ok);
  EXPECT_EQ(test::read_file(path), "new");
  EXPECT_EQ(test::read_file(dir.file("map.txt.tmp")), "left over");
  EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"map.txt", "map.txt.tmp"}));
}

// Each failure gives the system's own text, leaves whatever was at the path as
// it was and leaves no temporary file.
TEST(WriteFileAtomically, FailuresKeepTheOldAndLeaveNothingBehind) {
  struct Case {
    const char* name;
    const char* target;
    int error;
  };
#if defined(_WIN32)
  const int folder_error = EACCES;
#else
  const int folder_error = EISDIR;
#endif
  const Case cases[] = {
      {"missing folder", "нет/map.txt", ENOENT},
      {"a folder in the file's place", "folder", folder_error},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "folder");
    dir.write("folder/keep.txt", "kept");
    const std::set<std::string> before = names_in(dir.path());

    const WriteResult r = write_file_atomically(utf8_file(dir, c.target), "new");
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.error, std::strerror(c.error)) << c.name;
    EXPECT_EQ(names_in(dir.path()), before) << c.name;
    EXPECT_EQ(names_in(dir.path() / "folder"), std::set<std::string>{"keep.txt"}) << c.name;
    EXPECT_EQ(test::read_file(dir.file("folder/keep.txt")), "kept") << c.name;
  }
}

#if !defined(_WIN32)

TEST(WriteFileAtomically, KeepsThePermissionsAndFollowsLinks) {
  test::TempDir dir;
  const std::string real = dir.write("real.txt", "old");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real.txt", dir.path() / "link.txt");

  ASSERT_TRUE(write_file_atomically(dir.file("link.txt"), "new").ok);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
  EXPECT_EQ(test::read_file(real), "new");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"link.txt", "real.txt"}));
}

// A device is written, never replaced (the tests may run as root, who could
// rename a file over it).
TEST(WriteFileAtomically, DeviceIsWrittenInPlace) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const WriteResult r = write_file_atomically("/dev/full", "new");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, std::strerror(ENOSPC));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_FALSE(fs::exists("/dev/full.tmp"));
}

// A file the user may not write stays as it is although its folder would let
// it be replaced; the failure is the one a plain write gives.
TEST(WriteFileAtomically, ReadOnlyFileIsRefused) {
  test::LockedFile old("map.txt", "old", fs::perms::owner_read | fs::perms::others_read);
  test::in_child(
      [&] {
        const WriteResult r = write_file_atomically(old.path, "new");
        if (r.ok) return std::string("written");
        if (r.error != std::strerror(EACCES)) return "error text " + r.error;
        return std::string();
      },
      true);
  EXPECT_EQ(test::read_file(old.path), "old");
  EXPECT_EQ(names_in(old.dir.path()), std::set<std::string>{"map.txt"});
}

// Where the folder takes no new file but the file may be written, the file is
// written in place rather than not at all.
TEST(WriteFileAtomically, WritableFileInAClosedFolderIsWrittenInPlace) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "closed";
  fs::create_directory(folder);
  const std::string path = dir.write("closed/map.txt", "old");
  fs::permissions(path, fs::perms::all);
  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  test::in_child(
      [&] {
        const WriteResult r = write_file_atomically(path, "new");
        return r.ok ? std::string() : "not written: " + r.error;
      },
      true);
  EXPECT_EQ(test::read_file(path), "new");
  EXPECT_EQ(names_in(folder), std::set<std::string>{"map.txt"});
}

// In a shared folder (the sticky bit) another user's file may be written but
// not replaced: it is written in place, and the temporary file goes.
TEST(WriteFileAtomically, AnotherUsersFileInASharedFolderIsWrittenInPlace) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "shared";
  fs::create_directory(folder);
  const std::string path = dir.write("shared/map.txt", "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
  test::in_child(
      [&] {
        const WriteResult r = write_file_atomically(path, "new");
        return r.ok ? std::string() : "not written: " + r.error;
      },
      true);
  EXPECT_EQ(test::read_file(path), "new");
  EXPECT_EQ(names_in(folder), std::set<std::string>{"map.txt"});
}

#endif

}  // namespace
}  // namespace veltaro
