#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAction>

#include "FormMove.h"
#include "RecordingFormMove.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;

namespace {

using QuietFormMove = omtest::RecordingFormMove;

mode_t ModeOf(const std::string& file) {
  struct stat st {};
  EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
  return st.st_mode & 07777;
}

}  // namespace

// The order file holds the race's password: a new one is readable by its
// owner only, and saving again keeps whatever mode the player gave it.
TEST(FormMoveFile, OrderFileModeIsPrivateAndKept) {
  omtest::TempDir dir;
  const mode_t oldMask = ::umask(022);
  TurnData turn;
  QuietFormMove form(turn);
  form.setGameName("Andromeda");
  form.setRaceName("Humans");
  form.setPassword("s3cret");
  const std::string file = dir.str() + "humans.mov";
  form.saveFile = QString::fromStdString(file);
  form.findChild<QAction*>("menuItemSaveAs")->trigger();
  EXPECT_EQ(ModeOf(file), mode_t{0600});

  form.menuItemSave()->trigger();
  EXPECT_EQ(ModeOf(file), mode_t{0600});
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  form.menuItemSave()->trigger();
  EXPECT_EQ(ModeOf(file), mode_t{0640});
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(file, bytes));
  EXPECT_EQ(bytes.rfind("#GALAXY Andromeda Humans s3cret\r\n", 0), 0u);
  ::umask(oldMask);
}
