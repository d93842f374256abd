// Where the window keeps its settings file: the current folder while the
// program may write there, the user's configuration folder otherwise.
#include "gui/settings_location.h"

#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

#include <gtest/gtest.h>

#include "shell/state.h"
#include "shell/main_form.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the test in a folder of its own and returns to the previous one after.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

QString qpath(const fs::path& path) { return QString::fromStdString(path.string()); }

TEST(SettingsLocation, WritableCurrentFolderKeepsTheBareFileName) {
  veltaro::test::TempDir dir;
  InFolder in(dir.path());
  EXPECT_EQ(settings_file_path(), "veltaro.bcfg");
  EXPECT_EQ(settings_file_path(true, qpath(dir.path() / "config")), "veltaro.bcfg");
  EXPECT_FALSE(fs::exists(dir.path() / "config"));  // nothing created when it is not used
}

TEST(SettingsLocation, ReadOnlyCurrentFolderUsesTheConfigFolderAndCreatesIt) {
  veltaro::test::TempDir dir;
  const fs::path config = dir.path() / "config" / "veltaro";
  EXPECT_EQ(settings_file_path(false, qpath(config)), (config / "veltaro.bcfg").string());
  EXPECT_TRUE(fs::is_directory(config));
}

TEST(SettingsLocation, WithoutAConfigFolderTheCurrentFolderIsAllThereIs) {
  EXPECT_EQ(settings_file_path(false, QString()), "veltaro.bcfg");
}

// What one session saves in the configuration folder, the next one finds there,
// and nothing lands in the current folder.
TEST(SettingsLocation, SettingsSurviveARestartThroughTheConfigFolder) {
  veltaro::test::TempDir dir;
  InFolder in(dir.path());
  const QString config = qpath(dir.path() / "config" / "veltaro");
  const std::string path = settings_file_path(false, config);

  veltaro::State first;
  veltaro::FormShow(first, path);
  first.fields.ob_min = "700";
  veltaro::FormHide(first, path);
  EXPECT_TRUE(fs::exists(dir.path() / "config" / "veltaro" / "veltaro.bcfg"));
  EXPECT_FALSE(fs::exists(dir.path() / "veltaro.bcfg"));

  veltaro::State second;
  veltaro::FormShow(second, settings_file_path(false, config));
  EXPECT_EQ(second.fields.ob_min, "700");
}

// The program itself finds out that it may not write the current folder.
TEST(SettingsLocation, ReadOnlyCurrentFolderIsNoticed) {
  veltaro::test::TempDir dir;
  const fs::path read_only = dir.path() / "read_only";
  fs::create_directory(read_only);
  fs::permissions(read_only, fs::perms::owner_read | fs::perms::owner_exec);
  const bool privileged = ::access(read_only.c_str(), W_OK) == 0;
  std::string path;
  if (!privileged) {
    QStandardPaths::setTestModeEnabled(true);  // ~/.qttest/config, not the user's own folder
    InFolder in(read_only);
    path = settings_file_path();
    EXPECT_EQ(path, QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                        .filePath(QStringLiteral("veltaro.bcfg"))
                        .toStdString());
    QStandardPaths::setTestModeEnabled(false);
  }
  fs::permissions(read_only, fs::perms::owner_all);
  if (privileged) GTEST_SKIP() << "a privileged user may write into any folder; the choice itself is tested above";
}

}  // namespace
