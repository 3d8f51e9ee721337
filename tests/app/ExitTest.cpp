// Closing the main window: the confirmation and what is saved before the end.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "app/App.h"
#include "AppTestSupport.h"
#include "shell/CommandIds.h"
#include "app/FormTxt.h"
#include "app/MainFrame.h"
#include "platform/MessageService.h"
#include "TestDoubles.h"
#include "TestSupport.h"

namespace {

// These tests close the main window and check what happens before it goes. The two recording
// pages, the fake tree pane and the backup hook share one log, so the order of its entries shows
// the order of the exit steps. Each test sets the answer to the confirmation first, because the
// dialog is answered while the closing call is still running, and reads the log and the window
// state afterwards.
class ExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app_.InitInstance(new FakeTreePane(&log_)));
    Frame()->Form()->SetPage(CFormTxt::kMemberPage, new RecordingPage("member page", &log_));
    Frame()->Form()->SetPage(CFormTxt::kSpousePage, new RecordingPage("spouse page", &log_));
    // The hook looks for the folder at the moment it is called, so its log entry tells whether the
    // folder was there before the backup began.
    Frame()->SetExitBackup([this] {
      log_ << (QDir(folder_.file("file")).exists() ? "backup" : "backup without folder");
      return true;
    });
    Frame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(), 60000));
  }
  CMainFrame* Frame() { return app_.MainFrame(); }

  TempWorkingFolder folder_{false};
  QStringList log_;
  // Declared last and so destroyed first, while the log its pages point to still exists.
  CappApp app_;
};

TEST_F(ExitTest, CancelKeepsEverythingAsItWas) {
  QString caption, question;
  // Caption and label texts are copied inside the callback, while the dialog is still open.
  const auto answer = AnswerNextDialog(IDCANCEL, [&](QDialog* dialog) {
    caption = dialog->windowTitle();
    for (QLabel* label : dialog->findChildren<QLabel*>()) question += label->text();
  });
  Frame()->close();
  EXPECT_EQ(caption, QStringLiteral("程序退出"));
  EXPECT_TRUE(question.contains(QStringLiteral("退出程序 ")));
  EXPECT_TRUE(question.contains(QStringLiteral("请定期删除file目录下的数据库备份文件 ")));
  EXPECT_TRUE(Frame()->isVisible());
  EXPECT_TRUE(log_.isEmpty());
}

TEST_F(ExitTest, ConfirmedExitSavesBothPagesRemembersTheMemberAndBacksUp) {
  // Through the menu command as through the close box.
  const auto answer = AnswerNextDialog(IDOK);
  Frame()->SendCommand(ID_APP_EXIT);
  EXPECT_FALSE(Frame()->isVisible());
  // The member page is still shown when it is saved; the backup comes after both pages and the
  // tree name.
  EXPECT_EQ(log_, (QStringList{"member page (shown)", "spouse page", "tree name", "backup"}));
}

TEST_F(ExitTest, TheFileFolderIsMadeBeforeTheBackup) {
  ASSERT_TRUE(QDir(folder_.file("file")).removeRecursively());
  const auto answer = AnswerNextDialog(IDOK);
  Frame()->close();
  EXPECT_TRUE(QDir(folder_.file("file")).exists());
  EXPECT_EQ(log_.last(), QStringLiteral("backup"));
}

TEST_F(ExitTest, AFileFolderThatCannotBeMadeIsReportedAndTheExitGoesOn) {
  ASSERT_TRUE(QDir(folder_.file("file")).removeRecursively());
  // A plain file named "file" takes the path, so no folder can be made there. QDir::exists() is
  // false for a plain file, hence "backup without folder".
  QFile blocker(folder_.file("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ScriptedMessages messages;
  const auto answer = AnswerNextDialog(IDOK);
  Frame()->close();
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("file 文件夹不存在， 家谱程序目录下请手工创建file 文件夹！")});
  EXPECT_FALSE(Frame()->isVisible());
  EXPECT_EQ(log_.last(), QStringLiteral("backup without folder"));
}

}  // namespace
