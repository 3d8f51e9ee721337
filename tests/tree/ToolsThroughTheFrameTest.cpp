// The tools through the main window, offscreen: the overview and chronicle
// tabs follow the open genealogy, each tool's dialog opens from its command,
// and the text window is one at a time.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QTextEdit>
#include <map>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../app/AppTestSupport.h"
#include "app/App.h"
#include "app/FormTxt.h"
#include "app/MainFrame.h"
#include "app/ToolTextPages.h"
#include "shell/CommandIds.h"
#include "store/QXDataBase.h"
#include "store/SyntheticGenealogy.h"
#include "TestSupport.h"
#include "settings/dialog/ChartSettingsOpeners.h"
#include "tools/dialog/RelationsDialog.h"
#include "tools/dialog/TextWindow.h"
#include "tree/TreeList.h"

namespace {

// The fixture starts the application on a genealogy that has an overview text and one chronicle
// entry, but leaves it unopened. Tests call Open themselves, so they can also check what a command
// does before that.
class ToolsThroughTheFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(GenerateSyntheticMembers(QStringLiteral("陈氏"), 20));
    Exec("insert into remark (bname,desc) values ('陈氏','源流')");
    // A chronicle entry has a title in name and its text in desc, while the overview in remark is
    // one text without a title.
    Exec("insert into history (bname,name,desc) values ('陈氏','迁居','自江西迁闽')");
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    messages_.clear();
  }
  // An ASSERT that fails in here leaves this function alone; SetUp goes on, with the failure
  // recorded.
  static void Exec(const char* sql) {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL(QString::fromUtf8(sql)));
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  void Open() {
    tree_->m_strGenealogy = QStringLiteral("陈氏");
    tree_->OpenGenealogy();
  }
  COverviewTab* Overview() { return dynamic_cast<COverviewTab*>(Frame()->Form()->GetPage(CFormTxt::kOverviewPage)); }
  CChronicleTab* Chronicle() {
    return dynamic_cast<CChronicleTab*>(Frame()->Form()->GetPage(CFormTxt::kChroniclePage));
  }
  // The titles are the children of the tree's first top-level item. A tree without such an item
  // gives an empty list, since root is tested in the loop condition.
  QStringList ChronicleTitles() {
    QStringList titles;
    const QTreeWidgetItem* root = Chronicle()->Tree()->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i) titles << root->child(i)->text(0);
    return titles;
  }

  // The folder and the messages are declared before app_, so they outlive the application when the
  // fixture is destroyed.
  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeList* tree_ = nullptr;
  CappApp app_;
};

TEST_F(ToolsThroughTheFrame, BothTextTabsLoadOnOpenAndEmptyOnCreate) {
  ASSERT_TRUE(Overview());
  ASSERT_TRUE(Chronicle());
  Open();
  EXPECT_EQ(Overview()->EditorText(), QStringLiteral("源流"));
  EXPECT_EQ(ChronicleTitles(), QStringList{QStringLiteral("迁居")});
  Chronicle()->SelectEntry(0);
  EXPECT_EQ(Chronicle()->GetDlgItemText(CTitledTextsPage::kEditor), QStringLiteral("自江西迁闽"));

  // The tabs save under the open genealogy.
  Overview()->SetEditorText(QStringLiteral("新源流\n\n"));
  Overview()->SaveOverview();
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("保存成功！")});
  // Replacing the title question supplies 建祠 without a dialog that would wait for an answer.
  Chronicle()->m_askTitle = [](const QString&, const QString&) { return std::optional<QString>(QStringLiteral("建祠")); };
  Chronicle()->OnAddEntry();
  // The stored entry 迁居 has index 0, so the new one is at index 1. It must be chosen before its
  // text is set and saved.
  Chronicle()->SelectEntry(1);
  Chronicle()->SetDlgItemText(CTitledTextsPage::kEditor, QStringLiteral("祠成"));
  Chronicle()->OnSaveEntry();
  // Opening again loads both tabs anew, so the checks see what was stored and not what was typed.
  Open();
  EXPECT_EQ(Overview()->EditorText(), QStringLiteral("新源流"));
  EXPECT_EQ(ChronicleTitles().size(), 2);

  ASSERT_TRUE(tree_->CreateGenealogy(QStringLiteral("李氏")));
  EXPECT_EQ(Overview()->EditorText(), QString());
  EXPECT_TRUE(ChronicleTitles().isEmpty());
  // Empty tabs are not enough: the editor must also have moved to the new genealogy, or its next
  // save would go under 陈氏.
  EXPECT_EQ(Chronicle()->Editor().Genealogy(), QStringLiteral("李氏"));
}

TEST_F(ToolsThroughTheFrame, EachToolDialogOpensFromItsCommand) {
  Open();
  const struct {
    int command, dialog;
  } cases[] = {{ID_MEMBER_STATISTICS, 234}, {ID_MEMBER_ALBUM, 195}, {ID_FAMILY_ALBUM, 196}, {ID_RELATIONS, 142},
               {ID_BATCH_FIELD_UPDATE, 296}, {ID_MEMBER_PICTURES, 170}};
  // The template id tells which dialog a command opened. It starts at 0 for each case, so a
  // command that opens nothing, or some other kind of dialog, cannot pass on the previous case's
  // id.
  for (const auto& c : cases) {
    int opened = 0;
    {
      // The inner braces end the answer with its own command, before the next case prepares
      // another.
      const auto answer = AnswerNextDialog(2, [&](QDialog* d) {
        if (auto* t = dynamic_cast<CTemplateDialog*>(d)) opened = t->TemplateId();
      });
      EXPECT_TRUE(Frame()->SendCommand(c.command)) << c.command;
    }
    EXPECT_EQ(opened, c.dialog) << c.command;
  }
}

// 字体管理 tells what each of its six fields holds as the mouse rests on it.
TEST_F(ToolsThroughTheFrame, TheFontListEditorTellsWhatEachFieldHolds) {
  Open();
  const std::map<int, QString> expected = {
      {1049, QStringLiteral("字体名称， 需要从word里边拷贝字体名称过来，对于重复使用同一字体，可以用后缀*1，*2区分，宋体*1")},
      {1050, QStringLiteral("编号为数字，只要和其他字体不重复就可以")},
      {1200, QStringLiteral("非加粗字体的高宽比，高宽比越大，字显得瘦高")},
      {1051, QStringLiteral("黑度越大，字越黑")},
      {1052, QStringLiteral("加粗字体的高宽比，高宽比越大，字显得瘦高")},
      {1053, QStringLiteral("加粗字体黑度")}};
  std::map<int, QString> shown;
  {
    const auto answer = AnswerNextDialog(2, [&](QDialog* d) {
      auto* t = dynamic_cast<CTemplateDialog*>(d);
      ASSERT_NE(t, nullptr);
      // A field missing from the dialog gets no entry, so comparing the two whole maps shows a
      // lost field as well as a wrong text.
      for (const auto& [id, tip] : expected)
        if (QWidget* field = t->GetDlgItem(id)) shown[id] = field->toolTip();
    });
    EXPECT_TRUE(Frame()->SendCommand(ID_FONT_LIST));
  }
  EXPECT_EQ(shown, expected);
}

// The pictures the program ships stand in their dialogs: the chart's layout
// in the chart print settings, a generation-name row in 字辈显示, the bow of
// the relations dialog, still and moving.
TEST_F(ToolsThroughTheFrame, TheDialogsShowTheShippedPictures) {
  Open();
  // The working folder's res holds them as init puts them there.
  ASSERT_TRUE(QDir().mkpath(folder_.file("res")));
  // The files are copied from the source tree's res under the same names, and have to be in place
  // before the dialogs open.
  for (const char* name : {"世系图示.png", "字辈图示.png", "磕头.jpg", "磕头.gif"}) {
    const QString shipped = QStringLiteral(CLANBOOK_SOURCE_DIR "/res/") + QString::fromUtf8(name);
    ASSERT_TRUE(QFile::copy(shipped, folder_.file(QStringLiteral("res/") + QString::fromUtf8(name)))) << name;
  }
  // A missing dialog or label gives a null image, whose size of 0 by 0 differs from that of any
  // real picture.
  const auto shown = [](CTemplateDialog* dialog, int id) {
    const auto* label = dialog ? dialog->Item<QLabel>(id) : nullptr;
    return label ? label->pixmap().toImage() : QImage();
  };
  // Returns the object names of visible widgets whose rectangles cut into the picture's. Direct
  // children alone are compared, because their geometry is measured in the same dialog
  // coordinates. It has to run while the dialog is open, since isVisible is false for the children
  // of a hidden one.
  const auto overlapped = [](CTemplateDialog* dialog, int id) {
    const QRect picture = dialog->GetDlgItem(id)->geometry();
    QStringList others;
    for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w != dialog->GetDlgItem(id) && w->isVisible() && w->geometry().intersects(picture)) others << w->objectName();
    return others;
  };

  QImage generationNames;
  QStringList besideGenerationNames;
  {
    const auto answer = AnswerNextDialog(2, [&](QDialog* d) {
      auto* t = dynamic_cast<CTemplateDialog*>(d);
      generationNames = shown(t, 206);
      besideGenerationNames = overlapped(t, 206);
    });
    EXPECT_TRUE(Frame()->SendCommand(ID_SHOW_GENERATION_NAMES));
  }
  // Equal sizes mean that the label holds the picture unscaled.
  EXPECT_EQ(generationNames.size(), QImage(folder_.file("res/字辈图示.png")).size());
  EXPECT_TRUE(besideGenerationNames.isEmpty()) << besideGenerationNames.join(u',').toStdString();

  QImage layout;
  QStringList besideLayout;
  {
    const auto answer = AnswerNextDialog(2, [&](QDialog* d) {
      auto* t = dynamic_cast<CTemplateDialog*>(d);
      layout = shown(t, 241);
      besideLayout = overlapped(t, 241);
    });
    // The chart print settings are opened through their function instead of a frame command; the
    // prepared answer works them just the same.
    RunChartPrintSettingsDialog(Frame(), tree_->TreeData());
  }
  EXPECT_EQ(layout.size(), QImage(folder_.file("res/世系图示.png")).size());
  EXPECT_TRUE(besideLayout.isEmpty()) << besideLayout.join(u',').toStdString();

  QImage still, again;
  int frames = 0;
  {
    const auto answer = AnswerNextDialog(2, [&](QDialog* d) {
      auto* t = dynamic_cast<CTemplateDialog*>(d);
      still = shown(t, CDialogRel::kKowtowFrame);
      // The first command sets a movie on the label and the second returns it to the still
      // picture. A QLabel holds either a movie or a pixmap, so again would be a null image if the
      // movie had stayed.
      t->SendCommand(CDialogRel::kKowtow);
      if (const QMovie* movie = t->Item<QLabel>(CDialogRel::kKowtowFrame)->movie()) frames = movie->frameCount();
      t->SendCommand(CDialogRel::kKowtow);
      again = shown(t, CDialogRel::kKowtowFrame);
    });
    EXPECT_TRUE(Frame()->SendCommand(ID_RELATIONS));
  }
  EXPECT_EQ(still.size(), QImage(folder_.file("res/磕头.jpg")).size());
  EXPECT_GT(frames, 1) << "the bow moves";
  EXPECT_EQ(again.size(), still.size());
}

TEST_F(ToolsThroughTheFrame, TheTextWindowNeedsAGenealogyAndStartsEmptyEachTime) {
  Frame()->SendCommand(ID_TEXT_WINDOW);
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("请先新建或打开族谱   !")});
  // The text windows are children of the frame, so an empty search shows that the refused command
  // left none behind.
  EXPECT_TRUE(Frame()->findChildren<CDialogRicheditInfo*>().isEmpty());
  Open();
  Frame()->SendCommand(ID_TEXT_WINDOW);
  auto windows = Frame()->findChildren<CDialogRicheditInfo*>();
  ASSERT_EQ(windows.size(), 1);
  windows[0]->Item<QTextEdit>(CDialogRicheditInfo::kEditor)->setPlainText(QStringLiteral("草稿"));
  EXPECT_TRUE(windows[0]->isVisible());
  Frame()->SendCommand(ID_TEXT_WINDOW);
  // The search is repeated because the second command may have replaced the window, which would
  // make the earlier pointer stale. The draft must be gone and the count still 1.
  windows = Frame()->findChildren<CDialogRicheditInfo*>();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(windows[0]->GetDlgItemText(CDialogRicheditInfo::kEditor), QString());
  // The editor keeps 10 pixels inside the window's left, right and bottom edges.
  windows[0]->resize(400, 300);
  // From 400 by 300 the width is 400 - 10 - 10 = 380 and the height 300 - 30 - 10 = 260, as the
  // editor starts 30 pixels from the top.
  EXPECT_EQ(windows[0]->GetDlgItem(CDialogRicheditInfo::kEditor)->geometry(), QRect(10, 30, 380, 260));
}

}  // namespace
