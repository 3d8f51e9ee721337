// The member list tab of the information form: 删除信息 asks in dialog 151
// "删除信息", and its 取消 leaves every member's field alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QLabel>
#include <QUrl>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "app/MemberListTab.h"
#include "app/UrlOpener.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "tools/MemberListModel.h"

TEST(MemberListTab, ClearingAFieldAsksInDialog151AndItsCancelStops) {
  ScriptedMessages messages;
  CMemberListTab tab;
  tab.m_genealogyName = QStringLiteral("陈氏");
  QString caption, prompt;
  {
    const auto answer = AnswerDialog(151, [&](CDialogBase* d) {
      caption = d->windowTitle();
      for (const QLabel* label : d->findChildren<QLabel*>()) prompt += label->text();
      d->SendCommand(2);
    });
    tab.SendCommand(CDialogList::kClearField);
    EXPECT_TRUE(answer.answered());
  }
  EXPECT_EQ(caption, QStringLiteral("删除信息"));
  EXPECT_TRUE(prompt.contains(QStringLiteral("删除信息吗?"))) << prompt.toStdString();
  // No message box asked, and nothing was emptied or reported.
  EXPECT_TRUE(messages.shown().empty()) << messages.texts().join(u'|').toStdString();
}

// Command 1051, sent by its id: the genealogy's text output in the folder of
// the working folder's tree, opened with the desktop.
TEST(MemberListTab, TheTextOutputCommandOpensTheOutputFile) {
  TempWorkingFolder folder(false);
  QList<QUrl> opened;
  const UrlOpenerFunction previous = SetUrlOpener([&](const QUrl& url) {
    opened << url;
    return true;
  });
  CMemberListTab tab;
  tab.SendCommand(CMemberListTab::kOpenTextOutput);
  SetUrlOpener(previous);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).absoluteFilePath(),
            QFileInfo(folder.file(QStringLiteral("家谱输出.txt"))).absoluteFilePath());
}

// A double click on a row writes the picture its columns 0, 2 and 1 name
// (genealogy, member, file) into bmp and opens it; a row that names no
// stored picture writes and opens nothing.
TEST(MemberListTab, ADoubleClickOpensThePictureTheRowNames) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    for (const char* name : {"陈甲", "陈乙"}) {
      ASSERT_TRUE(db.ExecSQL("insert into tre (bname,name,sex,up,id,upsex,upid,flag) "
                             "values ('陈氏',?,'男','陈氏',1,'男',-1,0)", {QString::fromUtf8(name)}));
      ASSERT_TRUE(db.ExecSQL("insert into info (bname,name,sex,up,gene,listnum) "
                             "values ('陈氏',?,'男','陈氏',1,1)", {QString::fromUtf8(name)}));
    }
    // A picture whose genealogy, file and member read like 陈甲's row.
    ASSERT_TRUE(db.ExecSQL("insert into listinfo values ('陈甲',?,'男','0',?)",
                           {QString(), SqlValue::FromBlob("JPEG")}));
  }
  QList<QUrl> opened;
  const UrlOpenerFunction previous = SetUrlOpener([&](const QUrl& url) {
    opened << url;
    return true;
  });
  CMemberListTab tab;
  tab.SetTreeList(&tree);
  tab.resize(760, 480);
  tab.show();
  tab.SendCommand(CDialogList::kQueryMembers);
  ASSERT_EQ(tab.Model().rowCount(), 2);
  for (const char* name : {"陈乙", "陈甲"}) {
    int row = 0;
    while (row < tab.Model().rowCount() &&
           tab.Model().data(tab.Model().index(row, 0)).toString() != QString::fromUtf8(name))
      ++row;
    tab.Table()->selectRow(row);
    emit tab.Table()->doubleClicked(tab.Model().index(row, 0));
  }
  SetUrlOpener(previous);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).fileName(), QStringLiteral("男"));
  QFile written(opened[0].toLocalFile());
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray("JPEG"));
}
