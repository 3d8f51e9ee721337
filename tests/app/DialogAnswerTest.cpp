// The dialog-answering guard the window tests rely on: it must fail a test
// whose dialog never opened and must never answer a dialog after its scope.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>

#include "app/ConfirmationDialogs.h"
#include "AppTestSupport.h"
#include "platform/MessageService.h"

namespace {

// Counts answers given by guards that ended without their dialog.
int staleAnswers = 0;

TEST(DialogAnswer, FailsTheTestWhenTheDialogNeverOpened) {
  EXPECT_NONFATAL_FAILURE({ const auto answer = AnswerNextDialog(IDOK); }, "never opened");
  EXPECT_NONFATAL_FAILURE(
      { const auto answer = AnswerDialog(181, [](CDialogBase* d) { d->SendCommand(1); }); },
      "dialog template 181");
}

TEST(DialogAnswer, AnEndedGuardLeavesLaterDialogsAlone) {
  staleAnswers = 0;
  EXPECT_NONFATAL_FAILURE(
      { const auto stale = AnswerNextDialog(IDOK, [](QDialog*) { ++staleAnswers; }); }, "never opened");
  CDialog5 dialog;
  const auto answer = AnswerNextDialog(IDCANCEL);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(staleAnswers, 0);
}

TEST(DialogAnswer, WaitsForItsOwnTemplate) {
  CDialog5 dialog;
  static std::optional<DialogAnswer> other;
  other.emplace(AnswerDialog(dialog.TemplateId() + 1, [](CDialogBase* d) { d->SendCommand(1); }));
  {
    const auto own = AnswerDialog(dialog.TemplateId(), [](CDialogBase* d) { d->SendCommand(2); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(own.answered());
  }
  EXPECT_FALSE(other->answered());
  EXPECT_NONFATAL_FAILURE(other.reset(), "never opened");
}

}  // namespace
