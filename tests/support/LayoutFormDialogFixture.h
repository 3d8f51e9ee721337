#pragma once
// What the tests of a book's layout form stand on: the form opened offscreen
// over a fresh genealogy, and the form opened from the real main window.
// (The window part uses the windowprint library; a test that uses it links it.)
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

#include "../app/AppTestSupport.h"
#include "TestSupport.h"
#include "WindowPrint.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "platform/IniFile.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "tree/TreeList.h"

// The headings the forms open on: 陈氏宗谱 of 颍川堂, 卷一, set in 宋体.
inline PrintHeadings ChenHeadings() {
  PrintHeadings headings;
  headings.bookName = QStringLiteral("陈氏宗谱");
  headings.hallName = QStringLiteral("颍川堂");
  headings.volume = QStringLiteral("卷一");
  headings.bodyFont = QStringLiteral("宋体");
  return headings;
}

// What a style's form opens on: the genealogy's stored headings, whether the
// genealogy has its member 文华, and the values already in the style's
// key.ini section.
struct LayoutFormSetup {
  PrintHeadings headings = ChenHeadings();
  bool withMember = false;
  const char* section = "";
  QString (*keyIni)() = nullptr;
  std::vector<std::pair<const char*, const char*>> keys;
};

// A temporary working folder whose font list holds 黑体 and 宋体, the
// genealogy 陈氏 open, and scripted message boxes (none shown yet).
class LayoutFormDialogFixture : public ::testing::Test {
 protected:
  // Call from SetUp: a fatal failure stops the test there.
  void PrepareForm(const LayoutFormSetup& setup) {
    section_ = setup.section;
    keyIni_ = setup.keyIni;
    {
      CQXDataBase db;
      ASSERT_TRUE(db.Connection());
      for (const char* face : {"黑体", "宋体"})
        ASSERT_TRUE(db.ExecSQL("insert into public (bname, type, name) values ('字体', 'word', ?)", {face}));
    }
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), {}));
    if (setup.withMember) {
      ASSERT_TRUE(tree.AddMember(QStringLiteral("文华"), 0));
    }
    ASSERT_TRUE(tree.SavePrintHeadings(setup.headings));
    for (const auto& [key, value] : setup.keys)
      ASSERT_TRUE(IniFile::WriteString(section_, key, QString::fromUtf8(value), keyIni_()));
    messages.clear();
  }

  // The form of the genealogy over the generations `lowest` to `highest`,
  // shown; the style's own settings are set before.
  template <class Dialog>
  void Open(Dialog& dialog, int lowest, int highest) {
    dialog.m_settings.tree = &tree;
    dialog.m_settings.genealogyName = QStringLiteral("陈氏");
    dialog.m_settings.lowestGeneration = lowest;
    dialog.m_settings.highestGeneration = highest;
    dialog.show();
  }

  // A key of the style's section as key.ini now holds it; "<none>" when missing.
  QString Ini(const char* key) const { return IniFile::GetString(section_, key, "<none>", keyIni_()); }

  // Saves the window's picture under the build folder's screenshots/ for
  // review (not compared).
  static bool SaveScreenshot(QWidget& window, const char* name) {
    const QString folderPath = QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots");
    QDir().mkpath(folderPath);
    return window.grab().save(folderPath + u'/' + QString::fromUtf8(name) + QStringLiteral(".png"));
  }

  // The genealogy's book name as stored.
  QString StoredBookName() {
    PrintHeadings stored;
    tree.LoadPrintHeadings(&stored);
    return stored.bookName;
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;

 private:
  QString section_;
  QString (*keyIni_)() = nullptr;
};

// The main window over the genealogy 王氏: 王德 and his sons `sons`, not yet
// open in the window.
class LayoutFormMenuFixture : public ::testing::Test {
 protected:
  // Call from SetUp: a fatal failure stops the test there.
  void StartWindow(std::initializer_list<const char*> sons) {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("王氏")));
    ASSERT_TRUE(data.OpenGenealogy(QStringLiteral("王氏"), data.OpenOptions()));
    data.Tree().SelectItem(data.Tree().GetRootItem());
    ASSERT_TRUE(data.AddMember(QStringLiteral("王德"), 0));
    for (const char* son : sons) {
      data.Tree().SelectItem(data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), QStringLiteral("王德")));
      ASSERT_TRUE(data.AddMember(QString::fromUtf8(son), 0));
    }
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    messages_.clear();
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  void OpenGenealogy() {
    tree_->OpenGenealogy(QStringLiteral("王氏"), tree_->OpenOptions());
    QApplication::processEvents();
  }
  // Without an open genealogy the command only warns.
  void ExpectOnlyAWarningWithoutAGenealogy(int command) {
    messages_.clear();
    EXPECT_TRUE(Frame()->SendCommand(command));
    ASSERT_EQ(messages_.shown().size(), 1u) << command;
    EXPECT_EQ(messages_.shown()[0].text, QStringLiteral("请打开家谱   !"));
    EXPECT_EQ(messages_.shown()[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(messages_.shown()[0].icon, MessageIcon::Warning);
  }

  // The menu entry `entry` opens its form as a user opens it: on the
  // genealogy's generations 1 to 2 (the edits `startId` and `endId`),
  // `inspect` looks at it, 页面宽度 is typed, then 退出; nothing is printed.
  template <class Dialog>
  void ExpectTheEntryOpensTheForm(const char* entry, int startId, int endId,
                                  const std::function<void(Dialog&)>& inspect) {
    QString start, end;
    WindowPrintRequest request;
    request.command = QString::fromUtf8(entry);
    request.genealogy = QStringLiteral("王氏");
    request.fields = {{QStringLiteral("页面宽度"), QStringLiteral("340")}};
    request.cancelDialog = true;
    request.inspect = [&](QDialog* d) {
      auto* dialog = qobject_cast<Dialog*>(d);
      ASSERT_NE(dialog, nullptr);
      start = dialog->GetDlgItemText(startId);
      end = dialog->GetDlgItemText(endId);
      inspect(*dialog);
    };
    const WindowPrintResult r = RunWindowPrint(*Frame(), request);
    EXPECT_TRUE(r.commandFound);
    EXPECT_TRUE(r.dialogOpened);
    EXPECT_TRUE(r.missingFields.isEmpty()) << r.missingFields.join(u'|').toStdString();
    EXPECT_EQ(start, "1");
    EXPECT_EQ(end, "2");
    EXPECT_EQ(r.jobs, 0);
  }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeList* tree_ = nullptr;
  CappApp app_;
};
