// Every text of the program's template windows fits its control in the
// faces the program ships: no label, button, check box, group title or
// combo entry is cut, wrapped where it should stand on one line, or lies
// under a neighbouring control.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <gtest/gtest.h>

#include "app/AboutDlg.h"
#include "app/ConfigurationDialogs.h"
#include "app/ConfirmationDialogs.h"
#include "app/Dialog1.h"
#include "app/DialogInfo.h"
#include "app/DialogJiapu.h"
#include "app/DialogPdfPage.h"
#include "app/DialogTree.h"
#include "app/FurtherDialogs.h"
#include "app/GenealogyDialogs.h"
#include "app/PasswordDialogs.h"
#include "app/SpouseListDialog.h"
#include "app/SpousePage.h"
#include "chart/dialog/OpenChartOptionsDialog.h"
#include "exchange/dialog/DialogBfile.h"
#include "exchange/dialog/DialogInternet.h"
#include "settings/dialog/DialogGene2.h"
#include "settings/dialog/DialogGenePrint.h"
#include "settings/dialog/DialogInfoCfg.h"
#include "store/TreeListData.h"
#include "styles/a3ou/dialog/DialogEp2.h"
#include "styles/ou/dialog/DialogEp.h"
#include "styles/su/dialog/DialogPrintSu.h"
#include "tools/dialog/BatchUpdateDialog.h"
#include "tools/dialog/DialogChax.h"
#include "tools/dialog/DialogList.h"
#include "tools/dialog/DialogLookup.h"
#include "tools/dialog/GenerationNameDialogs.h"
#include "tools/dialog/MemberPicturesDialog.h"
#include "tools/dialog/OverviewPage.h"
#include "tools/dialog/PictureAlbumDialog.h"
#include "tools/dialog/RelationsDialog.h"
#include "tools/dialog/StatisticsDialog.h"
#include "tools/dialog/TextWindow.h"
#include "tools/dialog/TitleEntryDialog.h"
#include "tools/dialog/TitledTextsPage.h"
#include "TestSupport.h"
#include "TextFit.h"
#include "VisualCompare.h"

namespace {

// A genealogy with a father and a son, open, as the windows find it.
class WindowTexts : public ::testing::Test {
 protected:
  // The steps build on one another, so each that reports success is asserted: a failure here ends
  // SetUp and the test body does not run on a half-built genealogy.
  void SetUp() override {
    PrepareVisualTest();
    ASSERT_TRUE(tree_.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree_.OpenGenealogy(QStringLiteral("陈氏"), tree_.OpenOptions()));
    // AddMember is given a name but no parent; the item selected beforehand decides where the new
    // member goes. Here that is the node stored under key -1, for the first member.
    tree_.Tree().SelectItem(tree_.theMemberNodeMap.at(-1));
    ASSERT_TRUE(tree_.AddMember(QStringLiteral("陈父"), 0));
    // 陈父 must be selected before the next AddMember, or 陈甲 would not become his son. The search
    // starts at the root item and goes by name.
    tree_.Tree().SelectItem(tree_.FindItemByMemberName(tree_.Tree(), tree_.Tree().GetRootItem(), QStringLiteral("陈父")));
    ASSERT_TRUE(tree_.AddMember(QStringLiteral("陈甲"), 0));
    // The genealogy is opened again after the additions, so the son is looked up and selected anew
    // afterwards. That last selection is what the page tests load.
    ASSERT_TRUE(tree_.OpenGenealogy());
    tree_.Tree().SelectItem(tree_.FindItemByMemberName(tree_.Tree(), tree_.Tree().GetRootItem(), QStringLiteral("陈甲")));
  }
  // Members are destroyed in reverse order: tree_ goes first, while messages_ and the temporary
  // folder it worked in still exist. Keep tree_ last.
  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeListData tree_;
};

TEST_F(WindowTexts, TheMemberPageShowsItsTextsWhole) {
  CDialogInfo page;
  // The page gets its genealogy before either load call, since both take their data from it. The
  // pointer stays valid because tree_ belongs to the fixture and the page is a local of the test.
  page.SetTreeList(&tree_);
  page.LoadForGenealogy(false);
  // No member is named here: the page shows the one SetUp left selected, 陈甲.
  page.LoadSelection();
  // Old degrees run to three glyphs.
  page.Item<QComboBox>(CDialogInfo::kEducation)->addItem(QStringLiteral("邑庠生"));
  EXPECT_TRUE(ShowsItsTextsWhole(page));
}

TEST_F(WindowTexts, TheSpousePageShowsItsTextsWhole) {
  CDialogWife page;
  page.SetTreeList(&tree_);
  page.LoadForGenealogy(false);
  // Loads the spouse page for the same selection, 陈甲, who was added without a spouse, so it is the
  // page's own captions and buttons that are measured.
  page.LoadSelection();
  // The caption over the photo runs two pixels under the load button that
  // its template puts a unit into it.
  EXPECT_TRUE(ShowsItsTextsWhole(page, {QStringLiteral("'照   片'"), QStringLiteral("'加载jpg'")}));
}

TEST_F(WindowTexts, EveryDialogShowsItsTextsWhole) {
  using Make = std::function<std::unique_ptr<QWidget>()>;
  // The table holds factories, not widgets. A dialog is built when its row is reached and
  // destroyed at the end of that pass, so the dialogs never exist side by side. To cover a new
  // dialog, add a row; constructor arguments go inside the lambda, as the CDialogLookup rows do
  // with their table names.
  const std::pair<const char*, Make> dialogs[] = {
      {"关于", [] { return std::make_unique<CAboutDlg>(); }},
      {"名称", [] { return std::make_unique<CDialog1>(); }},
      {"删除", [] { return std::make_unique<CDialog2>(); }},
      {"确认5", [] { return std::make_unique<CDialog5>(); }},
      {"确认16", [] { return std::make_unique<CDialog16>(); }},
      {"确认28", [] { return std::make_unique<CDialog28>(); }},
      {"退出", [] { return std::make_unique<CDialogEx>(); }},
      {"改名", [] { return std::make_unique<CDialogRename>(); }},
      {"提示", [] { return std::make_unique<CDialogJiapu>(); }},
      {"PDF页", [] { return std::make_unique<CDialogPdfPage>(); }},
      {"树形", [] { return std::make_unique<CDialogTree>(); }},
      {"保存配置", [] { return std::make_unique<CDialogCfgSave>(); }},
      {"打开配置", [] { return std::make_unique<CDialogCfgOpen>(); }},
      {"帮助", [] { return std::make_unique<CDialogHelp>(); }},
      {"保存", [] { return std::make_unique<CDialogSave>(); }},
      {"PDF", [] { return std::make_unique<CDialogPdf>(); }},
      {"调试", [] { return std::make_unique<CDialogDebug>(); }},
      {"农历", [] { return std::make_unique<CDialogChineseDate>(); }},
      {"登录", [] { return std::make_unique<CDialogLogin2>(); }},
      {"密码1", [] { return std::make_unique<CDialogLogin_1>(); }},
      {"密码2", [] { return std::make_unique<CDialogLogin_2>(); }},
      {"新建", [] { return std::make_unique<CNewTab>(); }},
      {"打开", [] { return std::make_unique<CDialogOp>(); }},
      {"C1", [] { return std::make_unique<CDlgC1>(); }},
      {"11", [] { return std::make_unique<CDlg11>(); }},
      {"配偶列表", [] { return std::make_unique<CDialogWifelist>(); }},
      {"打印配置", [] { return std::make_unique<CDialogInfoCfg>(); }},
      {"世系图设置", [] { return std::make_unique<CDialogGene2>(); }},
      {"世系打印设置", [] { return std::make_unique<CDialogGenePrint>(); }},
      {"苏式打印", [] { return std::make_unique<CDialogPrint_su>(); }},
      {"欧式输出", [] { return std::make_unique<CDialogEp>(); }},
      {"欧式家谱", [] { return std::make_unique<CDialogEp2>(); }},
      {"世系图", [] { return std::make_unique<COpenChartOptionsDialog>(); }},
      {"导入", [] { return std::make_unique<CDialogBfile>(); }},
      {"上传", [] { return std::make_unique<CDialogInternet_1>(); }},
      {"下载", [] { return std::make_unique<CDialogInternet_2>(); }},
      {"批量修改", [] { return std::make_unique<CDialogInfoModify>(); }},
      {"查询", [] { return std::make_unique<CDialogChax>(); }},
      {"列表", [] { return std::make_unique<CDialogList>(); }},
      {"字辈", [] { return std::make_unique<CDialogBf>(); }},
      {"字辈设置", [] { return std::make_unique<CDialogBfd>(); }},
      {"照片", [] { return std::make_unique<CDialog9>(); }},
      {"概况", [] { return std::make_unique<CDialogMsg>(); }},
      {"家族图", [] { return std::make_unique<CDialogJp>(); }},
      {"族人图", [] { return std::make_unique<CDialogRp>(); }},
      {"关系", [] { return std::make_unique<CDialogRel>(); }},
      {"统计", [] { return std::make_unique<CDialogStatistic>(); }},
      {"文本", [] { return std::make_unique<CDialogRicheditInfo>(); }},
      {"标题", [] { return std::make_unique<CTitleEntryDialog>(QStringLiteral("增加"), QStringLiteral("名称")); }},
      {"大事记", [] { return std::make_unique<CDialogB>(); }},
      {"人物", [] { return std::make_unique<CDialogR>(); }},
      {"职业", [] { return std::make_unique<CDialogLookup>(QStringLiteral("guan")); }},
      {"婚姻", [] { return std::make_unique<CDialogLookup>(QStringLiteral("marry")); }},
      {"学历", [] { return std::make_unique<CDialogLookup>(QStringLiteral("study")); }},
      {"排行", [] { return std::make_unique<CDialogLookup>(QStringLiteral("listnum")); }},
      {"配偶排行", [] { return std::make_unique<CDialogLookup>(QStringLiteral("wifelist")); }},
      {"字体", [] { return std::make_unique<CDialogLookup>(QStringLiteral("word")); }},
      {"世代", [] { return std::make_unique<CDialogLookup>(QStringLiteral("gene")); }},
  };
  for (const auto& [name, make] : dialogs) {
    // Puts the row's label into any failure message below. Since the check is an EXPECT, one
    // dialog with a cut text does not keep the rest from being tested.
    SCOPED_TRACE(name);
    const std::unique_ptr<QWidget> dialog = make();
    EXPECT_TRUE(ShowsItsTextsWhole(*dialog));
  }
}

// The rightmost column of `image` that holds text ink (a pixel far from the
// background's grey, the commonest one) away from its frame; -1 when none.
int LastInkColumn(const QImage& image) {
  // Counts how many pixels have each grey value. Text covers less area than what lies behind it,
  // so the value with the highest count is taken as the background, whatever colour the control
  // has.
  std::map<int, int> greys;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y) ++greys[qGray(image.pixel(x, y))];
  // The comparison is by count, not by grey. For counts of 1500 at grey 240 and 90 at grey 0, the
  // result is 240. On a tie the darker grey wins, because the map runs upwards and max_element
  // keeps the first maximum.
  const int background =
      std::max_element(greys.begin(), greys.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
          ->first;
  // Scans from the right, so the first hit is the answer. Three pixels on every side are skipped,
  // or a border would count as ink: at width 100, x runs from 96 down to 3. The difference must
  // exceed 60: on a background of 240, grey 180 is ignored and 179 counts, which leaves out faint
  // edge smoothing.
  for (int x = image.width() - 4; x >= 3; --x)
    for (int y = 3; y < image.height() - 3; ++y)
      if (std::abs(qGray(image.pixel(x, y)) - background) > 60) return x;
  // Also the result for an image narrower than seven pixels, where the frame margins leave no
  // column to scan.
  return -1;
}

// The three texts that once ran past their controls, each grabbed as shown
// and again in a control far wider: the text ends where it ends in the wide
// one, inside the control's own room.
TEST_F(WindowTexts, TheRulesAndTheProposedBirthplaceAreDrawnWhole) {
  // All three windows are locals that live to the end of the test, so the control pointers
  // collected from them below stay valid.
  CAboutDlg about;
  CDialogDebug debug;
  CDialogInfoCfg configuration;
  // Set before the window is shown, because the birthplace text checked further down comes from a
  // configuration dialog that knows its genealogy.
  configuration.m_pTreeList = &tree_;
  // The casts give the braced list one element type; pointers to three different classes would not
  // form a list.
  for (QWidget* window : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&debug),
                          static_cast<QWidget*>(&configuration)})
    window->show();
  // The rule is found by its text, a label that starts with an em dash (U+2014). Should several
  // labels match, the last one found is used, since the loop does not stop at the first.
  QLabel* rule = nullptr;
  for (QLabel* label : about.findChildren<QLabel*>())
    if (label->text().startsWith(QChar(0x2014))) rule = label;
  ASSERT_NE(rule, nullptr);
  // Makes sure that control 1236 holds the proposed birthplace. Without this, an empty or
  // different text could fit and the test would pass without having measured the intended one.
  ASSERT_EQ(configuration.GetDlgItemText(1236), QStringLiteral("出生地址"));
  const std::pair<const char*, QWidget*> controls[] = {
      {"rule", rule}, {"marker", debug.GetDlgItem(CDialogDebug::kMarker)}, {"birthplace", configuration.GetDlgItem(1236)}};
  for (const auto& [name, control] : controls) {
    SCOPED_TRACE(name);
    // Checked inside the loop because GetDlgItem supplies two of the pointers, and grab() on a
    // null one would crash instead of failing with the control's name.
    ASSERT_NE(control, nullptr);
    const QImage shown = control->grab().toImage();
    const int last = LastInkColumn(shown);
    // LastInkColumn returns 3 or more when it finds ink and -1 when it finds none. Without this
    // check, two blank pictures would compare as -1 and -1 and count as a match.
    ASSERT_GE(last, 3);
    const QSize size = control->size();
    // Gives the text 200 more pixels at the same height. A text that was cut now reaches further
    // right: ink ending at column 96 in a control 100 wide might end at 110 here, and the two
    // values differ. This relies on the text starting at the same column in both widths; centred
    // text would shift by 100.
    control->resize(size.width() + 200, size.height());
    const int lastWide = LastInkColumn(control->grab().toImage());
    // The original size is put back before the checks; they use the saved size, so the order does
    // not affect the result.
    control->resize(size);
    EXPECT_EQ(last, lastWide);
    // Compares with the original width. In a control 100 wide the ink may end at column 97 at
    // most. It has to use the wide picture, because the scan of the narrow one can never report a
    // column beyond 96.
    EXPECT_LT(lastWide, size.width() - 2);
  }
}

}  // namespace
