// The member a user selects in the main window's tree, by a click, by 查找
// or by the keyboard, is the member the book forms print: each style's
// continuous and branch prints cover his line and nobody else's. 陈氏 has
// fourteen members over generations 11 to 16, so a member's generation is
// never the first of the genealogy's generation blocks.
#include <QApplication>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "StoredMembers.h"
#include "TestSupport.h"
#include "WindowPrint.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "platform/IniFile.h"
#include "print/PrintSpooler.h"
#include "print/dialog/PrintDialogChooser.h"
#include "shell/CommandIds.h"
#include "store/QXDataBase.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "tree/FindDialog.h"
#include "tree/TreeList.h"

namespace {

QStringList LineNames(std::initializer_list<const char*> names) {
  QStringList out;
  for (const char* n : names) out << QString::fromUtf8(n);
  return out;
}

enum class Way { Click, Find, Keyboard };

const char* WayName(Way way) {
  switch (way) {
    case Way::Click: return "a click";
    case Way::Find: return "查找";
    default: return "the keyboard";
  }
}

class WindowSelectionPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteNewFolderPrintKeys());
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(data.OpenGenealogy(QStringLiteral("陈氏"), data.OpenOptions()));
    AddStoredMembers(data, {{"陈氏", "文华"},
                            {"文华", "德明"},
                            {"文华", "德亮"},
                            {"德明", "光耀"},
                            {"德明", "光宗"},
                            {"光耀", "世荣"},
                            {"光耀", "世华"},
                            {"世荣", "永福"},
                            {"世荣", "永贵"},
                            {"永福", "昌茂"},
                            {"光宗", "世隆"},
                            {"光宗", "世昌"},
                            {"世隆", "永安"},
                            {"世隆", "永康"}});
    // The founder stands in generation 11.
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL(QStringLiteral("update info set gene = gene + 10 where bname = ?"),
                           {SqlValue(QStringLiteral("陈氏"))}));
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    saved_ = CurrentPrintSpooler();
    InstallPrintDialogChooser(Frame());
    tree_->OpenGenealogy(QStringLiteral("陈氏"), tree_->OpenOptions());
    Frame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(), 60000));
    QApplication::processEvents();
    messages_.clear();
  }
  void TearDown() override { SetPrintSpooler(saved_); }

  CMainFrame* Frame() { return app_.MainFrame(); }
  TreeItem* Item(const char* name) {
    return tree_->FindItemByMemberName(tree_->Tree(), tree_->Tree().GetRootItem(), QString::fromUtf8(name));
  }
  QString SelectedName() {
    const TreeItem* selected = tree_->Tree().GetSelectedItem();
    return selected ? tree_->GetItemMemberName(selected->text) : QString();
  }
  void Click(const char* name) {
    TreeItem* item = Item(name);
    ASSERT_NE(item, nullptr) << name;
    QTreeWidgetItem* widget = tree_->WidgetItem(item);
    ASSERT_NE(widget, nullptr) << name;
    tree_->scrollToItem(widget);
    QApplication::processEvents();
    const QRect place = tree_->visualItemRect(widget);
    ASSERT_FALSE(place.isEmpty()) << name;
    QTest::mouseClick(tree_->viewport(), Qt::LeftButton, {}, place.center());
    QApplication::processEvents();
  }
  // Selects `name` as a user does; the selection shown must be the member's.
  void Select(Way way, const char* name) {
    switch (way) {
      case Way::Click: Click(name); break;
      case Way::Find: {
        ASSERT_TRUE(Frame()->SendCommand(ID_FIND_MEMBER));
        CDialogGet* find = tree_->FindDialog();
        ASSERT_NE(find, nullptr);
        find->SetDlgItemText(CDialogGet::kText, QString::fromUtf8(name));
        find->SendCommand(1);
        find->close();
        QApplication::processEvents();
        break;
      }
      case Way::Keyboard: {
        // From the member's father, down the tree one row at a time.
        TreeItem* item = Item(name);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->parent, nullptr);
        Click(qPrintable(tree_->GetItemMemberName(item->parent->text)));
        tree_->setFocus();
        for (int step = 0; step < 20 && SelectedName() != QString::fromUtf8(name); ++step) {
          QTest::keyClick(tree_, Qt::Key_Down);
          QApplication::processEvents();
        }
        break;
      }
    }
    ASSERT_EQ(SelectedName(), QString::fromUtf8(name)) << WayName(way);
    ASSERT_EQ(tree_->currentItem(), tree_->WidgetItem(Item(name))) << WayName(way);
  }
  QString Out() const { return folder_.file(QStringLiteral("out.pdf")); }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeList* tree_ = nullptr;
  CappApp app_;
  PrintSpooler saved_;
};

// Each style's continuous print and branch print of the member selected in
// the tree, selected in each of the three ways: his own line is printed,
// his uncle's line is not.
TEST_F(WindowSelectionPrint, EachStylePrintsTheLineOfTheSelectedMember) {
  IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), QStringLiteral("0"),
                       QStringLiteral(".\\key.ini"));
  tree_->Config().m_nPrintPdf = 0;
  const QList<std::pair<QString, QString>> ouWidth{{QStringLiteral("页面宽度"), QStringLiteral("185")}};
  const struct Print {
    const char* what;
    const char* command;  // the menu entry; empty: the command id
    QStringList buttons;  // empty: the form's print button
    QList<std::pair<QString, QString>> fields;
    int commandId = 0;
  } prints[] = {
      {"Su book, 连续打印", "普通苏式", {"连续打印"}, {}},
      {"Su book, 世系分支打印", "普通苏式", {"世系分支打印"}, {}},
      // (苏式小五代's continuous print always takes the whole genealogy.)
      {"Su small five, typeset and 世系分支打印", "苏式小五代", {"世系分支排版", "世系分支打印"}, {}},
      {"Ou book", "普通欧式", {}, ouWidth},
      {"A3 Su book, 连续打印", "苏式传统家谱(a3纸张)", {"连续打印"}, {}},
      {"A3 Su book, 世系分支打印", "苏式传统家谱(a3纸张)", {"世系分支打印"}, {}},
      {"A3 Su small five, typeset and 连续打印", "苏式传统家谱(a3纸张)", {"连续打印排版", "连续打印"},
       {{QStringLiteral("苏式小五代"), QStringLiteral("1")}}},
      {"A3 Ou book", "欧式传统家谱(a3纸张)/普通欧式", {}, {}},
      {"Gua book", "瓜迭家谱输出(a4纸张)", {}, {}},
      // The printing-house book has no menu entry: its command opens it.
      {"printing-house book, 连续打印", "", {"连续打印"}, {}, ID_SU_JIAPU_CUSTOMER},
      {"printing-house book, 世系分支打印", "", {"世系分支打印"}, {}, ID_SU_JIAPU_CUSTOMER},
  };
  const struct Line {
    const char* member;
    QStringList printed;
    QStringList left;
  } lines[] = {
      {"光宗", LineNames({"光宗", "世隆", "世昌", "永安", "永康"}), LineNames({"永福", "昌茂", "世荣"})},
      {"光耀", LineNames({"光耀", "世荣", "世华", "永福", "永贵", "昌茂"}), LineNames({"世隆", "永安", "永康"})},
  };
  for (Way way : {Way::Click, Way::Find, Way::Keyboard}) {
    for (const Line& line : lines) {
      for (const Print& print : prints) {
        SCOPED_TRACE(std::string(print.what) + " of " + line.member + " selected by " + WayName(way));
        Select(way, line.member);
        QFile::remove(Out());
        messages_.clear();
        WindowPrintRequest request;
        request.command = QString::fromUtf8(print.command);
        request.commandId = print.commandId;
        request.buttons = print.buttons;
        request.fields = print.fields;
        request.file = Out();
        const WindowPrintResult r = RunWindowPrint(*Frame(), request);
        EXPECT_TRUE(r.buttonFound);
        EXPECT_TRUE(r.missingFields.isEmpty());
        // A typeset pass is a job of its own; the file holds the print's.
        EXPECT_EQ(r.jobs, std::max<int>(1, int(print.buttons.size()))) << messages_.texts().join(u'|').toStdString();
        EXPECT_EQ(SelectedName(), QString::fromUtf8(line.member)) << "the print keeps the selection";
        const QString text = PdfText(Out());
        for (const QString& name : line.printed) EXPECT_TRUE(text.contains(name)) << name.toStdString();
        for (const QString& name : line.left) EXPECT_FALSE(text.contains(name)) << name.toStdString();
      }
    }
  }
}

}  // namespace
