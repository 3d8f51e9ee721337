// The merge dialog: the chosen files' genealogies and the merge of OK.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>

#include "TestSupport.h"
#include "exchange/dialog/DialogBfile.h"
#include "store/QXDataBase.h"

namespace {

// The constructor seeds the default database with genealogy 陈氏 and a separate file with the empty
// genealogies 王氏 and 李氏, and the tests then drive the dialog by control id. Members are destroyed
// in reverse order, so the dialog goes before the folder and the messages.
class MergeDialog : public ::testing::Test {
 protected:
  MergeDialog() {
    QDir().mkpath(folder.file("其他"));
    target = folder.file("其他/target.db");
    EXPECT_TRUE(CQXDataBase::CreateDatabase(target));
    Exec(QString(), "insert into tre (bname,name,sex,up,id,upsex,upid,flag) values "
                    "('陈氏','陈氏','男','陈氏',-1,'男',-1,1),('陈氏','陈甲','男','陈氏',1,'男',-1,0)");
    Exec(QString(), "insert into info (bname,name,sex,up,gene,listnum) values ('陈氏','陈甲','男','陈氏',1,1)");
    Exec(QString(), "insert into public (type,name,v,bname) values ('listnum','长子',1,'陈氏')");
    Exec(target, "insert into tre (bname,name,sex,up,id,upsex,upid,flag) values "
                 "('王氏','王氏','男','王氏',-1,'男',-1,0),('李氏','李氏','男','李氏',-1,'男',-1,0)");
    // Stands in for the file chooser, so command 1236 gets this path without user input.
    dialog.m_chooseDatabase = [this] { return target; };
    dialog.show();
  }
  // An empty file name means the default connection. The ASSERTs need a void function, so the
  // constructor calls this instead of asserting itself; a failure ends this call but not the
  // constructor.
  void Exec(const QString& file, const QString& sql) {
    CQXDataBase db;
    ASSERT_TRUE(file.isEmpty() ? db.Connection() : db.Connection(file));
    ASSERT_TRUE(db.ExecSQL(sql)) << db.LastError().toStdString();
  }
  QStringList Entries(int id) {
    QStringList names;
    auto* combo = dialog.Item<QComboBox>(id);
    for (int i = 0; combo && i < combo->count(); ++i) names << combo->itemText(i);
    return names;
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  QString target;
  CDialogBfile dialog;
};

TEST_F(MergeDialog, AChosenDatabaseShowsItsFolderAndItsGenealogiesSorted) {
  dialog.SendCommand(1236);
  EXPECT_EQ(dialog.GetDlgItemText(1239), folder.file("其他"));
  // The fixture inserts 王氏 before 李氏, so this order shows sorting, not insertion order.
  EXPECT_EQ(Entries(1234), QStringList({"李氏", "王氏"}));
  EXPECT_EQ(Entries(1238), QStringList());
  EXPECT_TRUE(dialog.IsDlgButtonChecked(1266));
}

TEST_F(MergeDialog, OkMergesTheWorkingDatabasesGenealogyIntoTheChosenTarget) {
  dialog.SendCommand(1236);
  dialog.SetDlgItemText(1238, "陈氏");
  dialog.SetDlgItemText(1234, "王氏");
  dialog.SendCommand(1);
  EXPECT_TRUE(dialog.m_merged);
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(dialog.GetDlgItemText(1000).left(6), "族人详细信息");
  CQXDataBase db;
  ASSERT_TRUE(db.Connection(target));
  // The fixture puts no info rows in the target, so a count of 1 under 王氏 can come only from the
  // merge.
  ASSERT_TRUE(db.Open("select count(*) as n from info where bname='王氏' and name='陈甲'"));
  EXPECT_EQ(db.GetIntValue("n"), 1);
}

// Command 1236 is not sent here; both names are typed straight in, and the target name matches no
// seeded genealogy.
TEST_F(MergeDialog, AMissingTargetGenealogyIsRefusedAndNothingMerges) {
  dialog.SetDlgItemText(1238, "陈氏");
  dialog.SetDlgItemText(1234, "无此谱");
  dialog.SendCommand(1);
  EXPECT_FALSE(dialog.m_merged);
  EXPECT_EQ(messages.texts(), QStringList({"原家谱不存在，请重新填写"}));
}

}  // namespace
