// The information form: tabs, page placement and the saves on tab switches.
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/ColorTab.h"
#include "app/FormTxt.h"
#include "TestDoubles.h"

namespace {

// The tests switch the tabs of the information form by mouse, keyboard and direct calls, and check
// which page shows and which pages were saved. Six recording pages write their names to one shared
// log when they are saved, so the log gives both the saves and their order. A parameterised test
// runs through pairs of tabs, and a last test checks where the form places its pages before and
// after a resize.
const char* const kPageNames[] = {"member", "spouse", "list", "overview", "chronicle", "lineage"};

class InformationFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.resize(600, 400);
    // The names are taken by page index, so kPageNames needs an entry for every index below
    // kPageCount.
    for (int i = 0; i < CFormTxt::kPageCount; ++i)
      form_.SetPage(i, new RecordingPage(QString::fromLatin1(kPageNames[i]), &log_));
    form_.OnInitialUpdate();
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_, 60000));
  }
  // Sends a real click to the middle of the tab, so the switch takes the same path as a user's.
  void ClickTab(int index) {
    QTabBar* bar = form_.TabControl()->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }
  // Returns the index of the page that shows, or -1 if none does; a second visible page fails the
  // test.
  int VisiblePage() {
    int visible = -1;
    for (int i = 0; i < CFormTxt::kPageCount; ++i) {
      // isHidden() reads the page's own state, whereas isVisible() would also depend on its
      // parents being shown.
      if (!form_.GetPage(i)->PageWidget()->isHidden()) {
        EXPECT_EQ(visible, -1) << "two pages visible";
        visible = i;
      }
    }
    return visible;
  }

  QStringList log_;
  // Declared after the log and so destroyed first, as the pages hold a pointer to it.
  CFormTxt form_;
};

TEST_F(InformationFormTest, StartsOnTheMemberTabWithOnlyItsPage) {
  QTabBar* bar = form_.TabControl()->Bar();
  ASSERT_EQ(bar->count(), 6);
  const char* texts[] = {"族人详细信息", "配偶信息", "族人列表", "族谱概况", "家族纪事", "族人世系图"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(bar->tabText(i), QString::fromUtf8(texts[i]));
    EXPECT_FALSE(bar->tabIcon(i).isNull());
  }
  EXPECT_EQ(form_.TabControl()->GetCurSel(), 0);
  EXPECT_EQ(VisiblePage(), 0);
  EXPECT_TRUE(log_.isEmpty());
}

struct SwitchCase {
  int from;
  int to;
  QStringList saves;
};

// GoogleTest finds this overload by its argument type and uses it to name the case in its output.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << "tab " << c.from << " to " << c.to; }

class TabSwitchTest : public InformationFormTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TabSwitchTest, SavesTheMemberAndSpousePagesAfterShowingTheChosenOne) {
  const SwitchCase c = GetParam();
  if (c.from != 0) ClickTab(c.from);
  // Drops the saves made while reaching the starting tab, such as those of 0 to 3 before the case
  // 3 to 2.
  log_.clear();
  ClickTab(c.to);
  EXPECT_EQ(VisiblePage(), c.to);
  // From tab 3 to 0 only the spouse page is saved, because the member page is the one being shown;
  // from 3 to 2 both are.
  EXPECT_EQ(log_, c.saves);
}

// A page being saved is hidden by then (the chosen page shows first), and
// the page shown is never saved on the way in.
INSTANTIATE_TEST_SUITE_P(
    Tabs, TabSwitchTest,
    ::testing::Values(SwitchCase{0, 1, {"member"}}, SwitchCase{1, 0, {"spouse"}},
                      SwitchCase{0, 2, {"member", "spouse"}}, SwitchCase{0, 4, {"member", "spouse"}},
                      SwitchCase{1, 5, {"member", "spouse"}}, SwitchCase{3, 0, {"spouse"}},
                      SwitchCase{3, 2, {"member", "spouse"}}));

TEST_F(InformationFormTest, SwitchingWithTheKeyboardSavesAlike) {
  form_.TabControl()->Bar()->setFocus();
  QTest::keyClick(form_.TabControl()->Bar(), Qt::Key_Right);
  EXPECT_EQ(VisiblePage(), 1);
  EXPECT_EQ(log_, QStringList{"member"});
}

TEST_F(InformationFormTest, AnIndexOutsideThePagesChangesNothing) {
  // With six pages the valid indexes are 0 to 5, so 6 and -1 lie just outside at either end.
  form_.OnSelchangeTab(6);
  form_.OnSelchangeTab(-1);
  EXPECT_EQ(VisiblePage(), 0);
  EXPECT_TRUE(log_.isEmpty());
}

TEST_F(InformationFormTest, ShowingAPageDirectlyKeepsTheTabAndSavesNothing) {
  form_.ShowOnlyPage(CFormTxt::kLineagePage);
  EXPECT_EQ(VisiblePage(), 5);
  EXPECT_EQ(form_.TabControl()->GetCurSel(), 0);
  EXPECT_TRUE(log_.isEmpty());
}

TEST(InformationFormPlacement, PagesSit30PixelsDownFirstAnd25AfterAResize) {
  CFormTxt form;
  form.resize(500, 300);
  const QRect before = form.GetPage(0)->PageWidget()->geometry();
  form.resize(520, 320);  // before the initial update: nothing is placed
  EXPECT_EQ(form.GetPage(0)->PageWidget()->geometry(), before);
  // The first placement happens here. A form of 520 by 320 gives pages at (1, 30) with width 520 -
  // 1 = 519 and height 320 - 30 - 1 = 289.
  form.OnInitialUpdate();
  for (int i = 0; i < CFormTxt::kPageCount; ++i)
    EXPECT_EQ(form.GetPage(i)->PageWidget()->geometry(), QRect(1, 30, 519, 289)) << i;
  form.show();
  // The form is shown first because Qt holds back the resize event of a hidden widget. The pages
  // now start at 25, with width 600 - 1 = 599 and height 400 - 25 = 375.
  form.resize(600, 400);
  for (int i = 0; i < CFormTxt::kPageCount; ++i)
    EXPECT_EQ(form.GetPage(i)->PageWidget()->geometry(), QRect(1, 25, 599, 375)) << i;
}

}  // namespace
