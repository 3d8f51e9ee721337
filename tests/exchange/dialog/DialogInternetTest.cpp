// The two network dialogs offscreen: edits from config.ini, connect, the
// genealogy combo box, and a download that reaches the tree.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "../NetServerFixture.h"
#include "exchange/dialog/DialogInternet.h"
#include "store/TreeListData.h"

namespace {

using DialogInternetTest = NetServerTest;

// Both dialogs are checked by one loop through their base class. They share the server and
// password expectations, but the name edit differs: the first shows the DSN, the second the
// database name.
TEST_F(DialogInternetTest, EditsComeFromTheSectionAndThePasswordIsHidden) {
  struct Case {
    std::unique_ptr<CDialogInternet> dialog;
    const char* name;
    const char* screenshot;
  };
  Case cases[] = {{std::make_unique<CDialogInternet_1>(), PostgresServer::kDsn, "net-upload-dialog"},
                  {std::make_unique<CDialogInternet_2>(), PostgresServer::kDatabase,
                   "net-download-dialog"}};
  const QString screenshots = QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots");
  // QPixmap::save does not create missing folders, so the path must exist before the loop saves
  // its pictures.
  QDir().mkpath(screenshots);
  // Taken by reference because the unique_ptr makes a Case impossible to copy.
  for (Case& c : cases) {
    CDialogInternet& d = *c.dialog;
    d.show();
    EXPECT_EQ(d.GetDlgItemText(CDialogInternet::kNameEdit), QString::fromLatin1(c.name));
    EXPECT_EQ(d.GetDlgItemText(CDialogInternet::kServerEdit), server->ServerName());
    EXPECT_EQ(d.GetDlgItemText(CDialogInternet::kPasswordEdit),
              QString::fromLatin1(PostgresServer::kPassword));
    EXPECT_EQ(d.Item<QLineEdit>(CDialogInternet::kPasswordEdit)->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(d.Item<QComboBox>(CDialogInternet::kGenealogyCombo)->isEditable());
    EXPECT_TRUE(d.grab().save(screenshots + u'/' + QString::fromLatin1(c.screenshot) + ".png"));
    d.hide();
  }
}

// Read is sent twice: before connecting it yields just the message asking for a connection, and
// after connecting it fills the combo.
TEST_F(DialogInternetTest, ConnectThenReadFillsTheComboInServerOrder) {
  Sql("insert into zp_family values (1, '李氏', '2020-01-01'), (2, '王氏', '2024-01-01');");
  CDialogInternet_1 dialog;
  dialog.show();
  dialog.SendCommand(CDialogInternet::kReadButton);
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请连接数据库！")});
  dialog.SendCommand(CDialogInternet::kConnectButton);
  EXPECT_EQ(dialog.Item<QPushButton>(CDialogInternet::kConnectButton)->text(),
            QStringLiteral("连接数据库成功"));
  dialog.SendCommand(CDialogInternet::kReadButton);
  const auto* combo = dialog.Item<QComboBox>(CDialogInternet::kGenealogyCombo);
  ASSERT_EQ(combo->count(), 2);
  // 李氏 was inserted first with id 1, yet 王氏, with the later date, must lead. The dialog therefore
  // keeps the server's order, and the first entry becomes the current text.
  EXPECT_EQ(combo->itemText(0), QStringLiteral("王氏"));
  EXPECT_EQ(dialog.GenealogyText(), QStringLiteral("王氏"));
}

// Follows the whole sequence of connect, read, pick a name and transfer. The person row belongs to
// 张氏 through gid 5, matching the genealogy's id.
TEST_F(DialogInternetTest, ADownloadOpensTheGenealogyInTheTree) {
  Sql("insert into tb_genealogy values (5, '张氏', '0');"
      "insert into tb_person (pid, parentid, pname, sex, lineage, rank, gid, isdelete) values"
      " (1, 0, '张一', '男', 1, 1, 5, 0);");
  // Declared before the dialog, which holds a plain pointer to it, so the tree outlives the
  // dialog.
  CTreeListData tree;
  CDialogInternet_2 dialog;
  dialog.m_pTreeList = &tree;
  bool told = false;
  // The callback writes to a local by reference, so it must not run after this test body ends.
  dialog.m_onDownloaded = [&told] { told = true; };
  dialog.show();
  dialog.SendCommand(CDialogInternet::kConnectButton);
  dialog.SendCommand(CDialogInternet::kReadButton);
  dialog.SetGenealogyText(QStringLiteral("张氏"));
  dialog.SendCommand(CDialogInternet::kTransferButton);
  EXPECT_TRUE(told);
  EXPECT_EQ(tree.GenealogyName(), QStringLiteral("张氏"));
  EXPECT_NE(tree.FindMember(QStringLiteral("张一")), nullptr);
  // Compares the last message alone, so earlier steps may report messages of their own.
  EXPECT_EQ(messages.texts().last(), QStringLiteral("导进数据库成功！"));
}

}  // namespace
