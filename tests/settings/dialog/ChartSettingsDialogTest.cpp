// The two chart settings dialogs offscreen: what they show, what OK and the
// hidden 打印图形 button give the opener, the preset list's entries, and a
// screenshot of each for review.
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "settings/dialog/DialogGene2.h"
#include "settings/dialog/DialogGenePrint.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// Runs the screen chart dialog and the print chart dialog offscreen and checks what they show,
// hand on in m_values and write to key.ini. SetUp stores three font faces before a dialog exists.
// Each test sets m_pTreeList before show, then works the window by control number through calls
// such as SetDlgItemText, CheckDlgButton and SendCommand. The tree is a fixture member and the
// dialogs are locals of the tests, so the tree outlives the dialog that points to it.
class ChartSettingsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    for (const char* face : {"黑体", "宋体", "楷体"})
      ASSERT_TRUE(db.ExecSQL("insert into public (bname, type, name) values ('陈氏', 'word', ?)", {face}));
  }
  static void Screenshot(QWidget& dialog, const QString& name) {
    // The pictures go to the build folder rather than the temporary working folder, so they are
    // still there after the test. mkpath also succeeds when the folder already exists.
    const QString folderPath = QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots");
    QDir().mkpath(folderPath);
    EXPECT_TRUE(dialog.grab().save(folderPath + u'/' + name));
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

TEST_F(ChartSettingsDialogTest, ScreenDialogShowsTheStoredValuesAndOkHandsThemOn) {
  // Written before the dialog opens, since the test expects the 33 in control 1228 as soon as it
  // is shown.
  ASSERT_TRUE(IniFile::WriteString("GPRINT2", "XWIDTH", QStringLiteral("33"), folder.file("key.ini")));
  CDialogGene2 dialog;
  dialog.m_pTreeList = &tree;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置图形宽度"));
  EXPECT_EQ(dialog.GetDlgItemText(1228), QStringLiteral("33"));
  EXPECT_EQ(dialog.GetDlgItemText(1224), QStringLiteral("2000"));
  EXPECT_TRUE(dialog.IsDlgButtonChecked(1213));
  EXPECT_FALSE(dialog.GetDlgItem(1367)->isVisible()) << "hidden controls stay hidden";
  EXPECT_FALSE(dialog.GetDlgItem(2)) << "Esc is the only way out without OK";
  EXPECT_EQ(dialog.GetDlgItem(1228)->toolTip(), QStringLiteral("调整同一世代族人的左右距离"));
  EXPECT_EQ(dialog.Item<QComboBox>(CDialogGene2::IDC_PRESETS)->itemText(0), QStringLiteral("普通设置"));
  Screenshot(dialog, QStringLiteral("chart-settings-dialog.png"));

  // 0 is a number and is still refused as the vertical spacing. The dialog stays open after the
  // message, and the same window then accepts 120.
  dialog.SetDlgItemText(1229, QStringLiteral("0"));
  dialog.SendCommand(1);
  EXPECT_EQ(messages.texts(), QStringList{"竖向间距设置不正确，请修改！"});
  EXPECT_TRUE(dialog.isVisible());
  dialog.SetDlgItemText(1229, QStringLiteral("120"));
  dialog.CheckDlgButton(1216, true);
  dialog.SendCommand(1);
  EXPECT_FALSE(dialog.isVisible());
  // OK has to deliver the 120 twice: in m_values for the opener and under YWIDTH in key.ini. The
  // tick in 1216 arrives as spouseLeft 1.
  EXPECT_EQ(dialog.m_values.ySpacing, 120);
  EXPECT_EQ(dialog.m_values.spouseLeft, 1);
  EXPECT_EQ(IniFile::GetString("GPRINT2", "YWIDTH", {}, folder.file("key.ini")), QStringLiteral("120"));
}

TEST_F(ChartSettingsDialogTest, PrintDialogSideListAndThePrintGraphicEnding) {
  CDialogGenePrint dialog;
  dialog.m_pTreeList = &tree;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("世系打印设置"));
  auto* side = dialog.Item<QComboBox>(1445);
  ASSERT_TRUE(side);
  EXPECT_FALSE(side->isEditable()) << "only 正面 and 反面 can be chosen";
  EXPECT_EQ(side->count(), 2);
  EXPECT_EQ(side->currentText(), QStringLiteral("正面"));
  EXPECT_FALSE(dialog.GetDlgItem(CDialogGenePrint::IDC_PRINT_GRAPHIC)->isVisible());
  EXPECT_TRUE(dialog.GetDlgItem(2)->isVisible());
  Screenshot(dialog, QStringLiteral("chart-print-settings-dialog.png"));

  // Entry 1 is 反面, which comes out as front 0, and the tick in 1214 comes out as printFrame 1.
  side->setCurrentIndex(1);
  dialog.CheckDlgButton(1214, true);
  dialog.SendCommand(CDialogGenePrint::IDC_PRINT_GRAPHIC);
  EXPECT_FALSE(dialog.isVisible());
  // The 2 tells the opener that the dialog ended through the print graphic button. This ending
  // fills m_values but leaves the GPRINT section without keys.
  EXPECT_EQ(dialog.m_values.printKind, 2);
  EXPECT_EQ(dialog.m_values.front, 0);
  EXPECT_EQ(dialog.m_values.printFrame, 1);
  EXPECT_EQ(dialog.m_values.top, 55);
  EXPECT_TRUE(IniFile::Keys("GPRINT", folder.file("key.ini")).isEmpty()) << "nothing written";
}

TEST_F(ChartSettingsDialogTest, DeletingAPresetRemovesTheEntryOfItsName) {
  CDialogGenePrint dialog;
  dialog.m_pTreeList = &tree;
  dialog.show();
  auto* presets = dialog.Item<QComboBox>(CDialogGenePrint::IDC_PRESETS);
  // Command 1419 stores a preset under the typed name. The second 甲 replaces the first, so the
  // list holds the built-in entry, 甲 and 乙, three in all.
  for (const char* name : {"甲", "乙", "甲"}) {
    presets->setEditText(QString::fromUtf8(name));
    dialog.SendCommand(1419);
  }
  EXPECT_EQ(presets->count(), 3) << "a replaced name is listed once";
  presets->setCurrentIndex(1);  // 甲 chosen, 乙 typed over it
  // setEditText changes the text but not the current index, which still points at 甲. Deleting by
  // index would therefore remove the wrong entry.
  presets->setEditText(QStringLiteral("乙"));
  messages.clear();
  dialog.SendCommand(1418);
  EXPECT_EQ(messages.texts(), QStringList{"删除设置成功！"});
  EXPECT_EQ(presets->findText(QStringLiteral("乙")), -1);
  EXPECT_EQ(presets->findText(QStringLiteral("甲")), 1);
}

// The print dialog's three group boxes are drawn: each frames exactly its
// own controls, below the ungrouped ones, and no two frames overlap.
TEST_F(ChartSettingsDialogTest, PrintDialogFramesItsGroupsAroundTheirControls) {
  CDialogGenePrint dialog;
  dialog.m_pTreeList = &tree;
  dialog.show();
  const struct {
    int id;
    const char* caption;
    std::vector<int> members;
  } groups[] = {{1446, "间距设置", {1228, 1229, 1232, 1247, 1226, 1234, 1241}},
                {1447, "配偶排行设置", {1237, 1236, 1218, 1238, 1211, 1239, 1213}},
                {1448, "打印边框", {1214, 1445, 1216}}};
  std::vector<QRect> frames;
  for (const auto& group : groups) {
    auto* box = dialog.Item<QGroupBox>(group.id);
    ASSERT_NE(box, nullptr) << group.id;
    EXPECT_TRUE(box->isVisible()) << group.id;
    EXPECT_EQ(box->title(), QString::fromUtf8(group.caption));
    const QRect frame = box->geometry();
    // Each new frame is tested against those before it, so every pair is compared once.
    for (const QRect& other : frames) EXPECT_FALSE(frame.intersects(other)) << group.id;
    frames.push_back(frame);
    for (int member : group.members) {
      // geometry() is relative to the parent widget. The comparison holds only while boxes and
      // controls are children of the same parent, not controls placed inside their box.
      const QRect control = dialog.GetDlgItem(member)->geometry();
      EXPECT_TRUE(frame.contains(control)) << group.id << " " << member;
      // Below the caption, which stands on the frame's top edge.
      EXPECT_GT(control.top(), frame.top() + box->fontMetrics().height() / 2) << member;
    }
  }
  for (int outside : {1248, 1224, 1225, 1235, 1242, 1212, 1, 2})
    for (const QRect& frame : frames)
      EXPECT_FALSE(frame.intersects(dialog.GetDlgItem(outside)->geometry())) << outside;
  // Only the last frame, 打印边框, is measured against the OK button and the window's width.
  EXPECT_LE(frames.back().bottom(), dialog.GetDlgItem(1)->geometry().top());
  EXPECT_LE(frames.back().right(), dialog.width());
  Screenshot(dialog, QStringLiteral("chart-print-settings-groups.png"));
}

}  // namespace
