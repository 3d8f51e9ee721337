// The exit sequence without a window: the answer decides, the steps run in
// their order, the "file" folder is there before the backup.
#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/MessageService.h"
#include "shell/ExitSequence.h"
#include "TestSupport.h"

namespace {

// Runs the exit sequence on steps that only write to a log, so the returned bool and the order of
// the log show what each answer leads to. IDOK alone lets the later steps run; IDCANCEL and IDNO
// leave the log at "ask".
struct ExitCase {
  const char* label;
  int answer;
  bool closes;
};

TEST(ExitSequence, OnlyAConfirmedExitSavesRemembersAndBacksUpInOrder) {
  const ExitCase cases[] = {
      {"confirmed", IDOK, true},
      {"cancelled", IDCANCEL, false},
      {"any other answer", IDNO, false},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.label);
    TempWorkingFolder folder(false);
    // With the folder gone beforehand, the backup step can log plain "backup" only if the sequence
    // has made the folder by then.
    ASSERT_TRUE(QDir(folder.file("file")).removeRecursively());
    QStringList log;
    ExitSteps steps;
    steps.confirm = [&] {
      log << "ask";
      return c.answer;
    };
    steps.saveMemberPage = [&] { log << "member page"; };
    steps.saveSpousePage = [&] { log << "spouse page"; };
    steps.rememberSelectedMember = [&] { log << "member"; };
    steps.backupDatabase = [&] {
      log << (QDir(folder.file("file")).exists() ? "backup" : "backup without folder");
      return true;
    };
    EXPECT_EQ(RunExitSequence(steps), c.closes);
    const QStringList expected = c.closes ? QStringList{"ask", "member page", "spouse page", "member", "backup"}
                                          : QStringList{"ask"};
    EXPECT_EQ(log, expected);
  }
}

TEST(ExitSequence, WithoutAConfirmationTheProgramStaysAndMissingStepsAreSkipped) {
  TempWorkingFolder folder(false);
  // An unset confirm counts as a refusal; with confirm alone set, the unset steps do not stop IDOK
  // from giving true.
  EXPECT_FALSE(RunExitSequence(ExitSteps{}));
  ExitSteps onlyAsk;
  onlyAsk.confirm = [] { return int(IDOK); };
  EXPECT_TRUE(RunExitSequence(onlyAsk));
}

}  // namespace
