// The lineage page's windows: the open-chart options and the chart view
// offscreen (painted, scrolled, clicked), compared with blessed pictures.
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "VisualCompare.h"
#include "chart/dialog/ChartView.h"
#include "chart/dialog/DialogGene_2.h"
#include "chart/dialog/DialogPic.h"
#include "store/TreeListData.h"

namespace {

struct OptionsCase {
  bool rightToLeft, hideWomen, branch;
  int messages;
};

TEST(DialogGene2Test, OkReadsTheBoxesAndWarnsOnlyForBranchAndRightToLeft) {
  const OptionsCase cases[] = {{true, false, true, 1}, {false, false, true, 0}, {true, true, false, 0},
                               {false, false, false, 0}};
  for (const OptionsCase& c : cases) {
    ScriptedMessages messages;
    CDialogGene_2 dialog;
    dialog.show();
    dialog.CheckDlgButton(CDialogGene_2::IDC_RIGHT_TO_LEFT, c.rightToLeft);
    dialog.CheckDlgButton(CDialogGene_2::IDC_HIDE_WOMEN, c.hideWomen);
    dialog.CheckDlgButton(CDialogGene_2::IDC_BROWSE_BRANCH, c.branch);
    dialog.SendCommand(1);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.m_rightToLeft, c.rightToLeft ? 1 : 0);
    EXPECT_EQ(dialog.m_hideWomen, c.hideWomen ? 1 : 0);
    EXPECT_EQ(dialog.m_browseBranch, c.branch ? 1 : 0);
    EXPECT_EQ(int(messages.shown().size()), c.messages);
  }
}

TEST(DialogGene2Test, EscapeCancelsAndEveryOpeningStartsUnticked) {
  CDialogGene_2 dialog;
  dialog.show();
  EXPECT_FALSE(dialog.IsDlgButtonChecked(CDialogGene_2::IDC_BROWSE_BRANCH));
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), 2);
}

// A fixed chart: two generations below a father, expanded, in a small page.
class ChartPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareVisualTest();
    tree.m_strGenerationWord = QStringLiteral("世");
    CVerticalTree& chart = page.Chart();
    chart.SetMemberTree(&tree);
    ChartSettings s;
    s.canvasWidth = 0;  // the window's own size
    s.printSpouses = 1;
    s.printRank = 1;
    chart.SetSettings(s);
    father = Add(QStringLiteral("陈父"), nullptr, 1, {QStringLiteral("李氏")});
    for (const QString& name : {QStringLiteral("陈甲"), QStringLiteral("陈乙"), QStringLiteral("陈丙")}) {
      TreeItem* son = Add(name, father, 2, {});
      Add(name + QStringLiteral("子"), son, 3, {QStringLiteral("王氏")});
    }
    chart.ExpandAll(father);
  }
  TreeItem* Add(const QString& name, TreeItem* parent, int gene, const QStringList& spouses) {
    struInfo r;
    r.name = name;
    r.gene = QString::number(gene);
    r.sex = QStringLiteral("男");
    page.Chart().theChartMemberMap.emplace(name, r);
    return page.Chart().InsertItem(name + u'T' + spouses.join(u'T'), parent);
  }
  QImage Render() {
    const QImage image = RenderWindow(&page, QSize(420, 360));
    QCoreApplication::processEvents();  // the bars follow the paint
    return RenderWindow(&page, QSize(420, 360));
  }
  void Save(const QImage& image, const QString& name) {
    const QString folder = QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    image.save(folder + u'/' + name + QStringLiteral(".png"));
  }

  CTreeListData tree;
  CDialogPic page;
  TreeItem* father = nullptr;
};

TEST_F(ChartPageTest, VisualExpandedChartScrolledAndNot) {
  const QImage shown = Render();
  Save(shown, QStringLiteral("chart-view"));
  EXPECT_TRUE(MatchesBlessedPicture(shown, QStringLiteral("chart-view")));
  const int layouts = page.Chart().layoutCount();
  QScrollBar* bar = page.View()->horizontalScrollBar();
  ASSERT_TRUE(page.Chart().Scroll().horizontal.visible);
  bar->setValue(120);
  const QImage scrolled = Render();
  Save(scrolled, QStringLiteral("chart-view-scrolled"));
  EXPECT_TRUE(MatchesBlessedPicture(scrolled, QStringLiteral("chart-view-scrolled")));
  EXPECT_EQ(page.Chart().layoutCount(), layouts) << "scrolling repaints from the same layout";
}

TEST_F(ChartPageTest, AClickClosesAndReopensABranch) {
  // The father's box where the window shows it now.
  const auto fatherAt = [&] {
    const CVerticalTree::ItemViewport* box = page.Chart().FindItemViewport(father);
    const ChartScroll& scroll = page.Chart().Scroll();
    return box ? QPoint(box->x + scroll.HorizontalOffset() + 2, box->y + scroll.VerticalOffset() + 2) : QPoint();
  };
  Render();
  QTest::mouseClick(page.View()->viewport(), Qt::LeftButton, {}, fatherAt());
  EXPECT_FALSE(father->expanded);
  Render();
  EXPECT_EQ(page.Chart().boxesPainted(), 1) << "only the father is left";
  QTest::mouseClick(page.View()->viewport(), Qt::LeftButton, {}, fatherAt());
  EXPECT_TRUE(father->expanded);
  Render();
  EXPECT_EQ(page.Chart().boxesPainted(), 7);
}

}  // namespace

namespace {

// A daughter and a son with a name from beyond the basic plane, drawn in
// the chart's bold: the rare glyph keeps its strokes apart and the female
// mark stands clear below the name.
TEST_F(ChartPageTest, VisualRareNameAndFemaleMark) {
  ChartSettings s = page.Chart().Settings();
  s.printRank = 0;
  s.fontSize = 20;
  page.Chart().SetSettings(s);
  page.Chart().DeleteAllItems();
  TreeItem* top = Add(QStringLiteral("陈父"), nullptr, 1, {});
  TreeItem* daughter = Add(QStringLiteral("陈淑"), top, 2, {});
  page.Chart().theChartMemberMap[QStringLiteral("陈淑")].sex = QStringLiteral("女");
  (void)daughter;
  Add(QStringLiteral("陈𪚥"), top, 2, {});
  page.Chart().ExpandAll(top);
  const QImage shown = Render();
  Save(shown, QStringLiteral("chart-view-rare-and-female"));
  EXPECT_TRUE(MatchesBlessedPicture(shown, QStringLiteral("chart-view-rare-and-female")));
}

}  // namespace
