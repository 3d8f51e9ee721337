// The lineage page's windows: the open-chart options and the chart view
// offscreen (painted, scrolled, clicked), compared with blessed pictures.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "PictureBytes.h"
#include "TestSupport.h"
#include "VisualCompare.h"
#include "chart/ChartScroll.h"
#include "chart/dialog/ChartView.h"
#include "chart/dialog/OpenChartOptionsDialog.h"
#include "chart/dialog/DialogPic.h"
#include "store/QXDataBase.h"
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
    tree.Config().m_strGenerationWord = QStringLiteral("世");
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

// The page's name labels, name list, own scroll position and gallery.
TEST(LineagePageParts, NameLabelsTakeTheirPlacesIdsAndFont) {
  CDialogPic page;
  CTreeListData tree;
  TreeModel& members = tree.Tree();
  TreeItem* father = members.InsertItem(QStringLiteral("陈父"), 0, 0, nullptr);
  TreeItem* first = members.InsertItem(QStringLiteral("陈甲"), 0, 0, father);
  members.InsertItem(QStringLiteral("陈乙"), 0, 0, father);
  members.InsertItem(QStringLiteral("陈丙"), 0, 0, father);
  TreeItem* child = members.InsertItem(QStringLiteral("陈丁"), 0, 0, first);
  members.InsertItem(QStringLiteral("陈戊"), 0, 0, child);
  members.SelectItem(first);
  page.SetMemberTree(&tree);

  page.ClearNameLabels();
  const QLabel* one = page.AddNameLabel(QStringLiteral("陈某"), 5, 7);
  EXPECT_EQ(one->objectName(), QStringLiteral("5001"));
  EXPECT_EQ(one->geometry(), QRect(5, 117, 150, 20));
  EXPECT_EQ(one->font().pixelSize(), 14);
  EXPECT_EQ(one->font().weight(), QFont::Thin);
  page.AddSiblingLabels(30);      // 陈乙, 陈丙: ids 5002 and 5005, each followed by 2 more
  page.AddGrandchildLabels(300);  // 陈戊, below the first child 陈丁: id 5008
  const std::vector<QLabel*>& labels = page.NameLabels();
  ASSERT_EQ(labels.size(), 4u);
  const struct {
    const char* text;
    QRect at;
    const char* id;
  } expected[] = {{"陈某", {5, 117, 150, 20}, "5001"},
                  {"陈乙", {20, 140, 150, 20}, "5002"},
                  {"陈丙", {220, 140, 150, 20}, "5005"},
                  {"陈戊", {20, 410, 150, 20}, "5008"}};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->text(), QString::fromUtf8(expected[i].text));
    EXPECT_EQ(labels[i]->geometry(), expected[i].at) << expected[i].text;
    EXPECT_EQ(labels[i]->objectName(), QString::fromUtf8(expected[i].id));
  }
  EXPECT_EQ(page.LabelIdCounter(), 5010);
  page.ClearNameLabels();
  EXPECT_TRUE(page.NameLabels().empty());
  EXPECT_TRUE(page.findChildren<QLabel*>(QStringLiteral("5001")).isEmpty());
  EXPECT_EQ(page.LabelIdCounter(), 5000);
}

TEST(LineagePageParts, NameListIsACopyAndScrollStepsMoveThePage) {
  CDialogPic page;
  QStringList names{QStringLiteral("甲"), QStringLiteral("乙")};
  page.SetNameList(names);
  names << QStringLiteral("丙");
  EXPECT_EQ(page.NameList(), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
  page.OnVScroll(kPageDown, 0);
  page.OnVScroll(kLineUp, 0);
  page.OnVScroll(kBottom, 0);
  EXPECT_EQ(page.VerticalScrollPosition(), 14);
  page.OnVScroll(kThumbTrack, 3);
  page.OnVScroll(99, 40);
  EXPECT_EQ(page.VerticalScrollPosition(), 3);
}

// An 8 x 8 JPEG of one colour, as a member's stored picture.
static QByteArray LineagePageJpeg(QColor colour) { return PictureBytes(colour, "JPG"); }

// The colour in the middle of a box's picture; invalid when it shows none.
static QColor LineagePageBoxColour(const CDialogPic& page, int id) {
  const QPixmap pixmap = page.Box(id)->pixmap();
  if (pixmap.isNull()) return {};
  const QImage image = pixmap.toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Pictures go to the gallery boxes the page holds, in their order; a box the
// page lacks is skipped.
TEST(LineagePageParts, GalleryAndPhotoBoxesShowThePictures) {
  TempWorkingFolder folder;
  auto jpeg = LineagePageJpeg;
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    for (int i = 0; i < 7; ++i)
      ASSERT_TRUE(db.ExecSQL("insert into listinfo values ('陈氏','陈甲',?,'0',?)",
                             {QStringLiteral("%1.jpg").arg(i), SqlValue::FromBlob(jpeg(QColor(30 * i, 0, 0)))}));
  }
  QDir(folder.path()).mkpath(QStringLiteral("res"));
  QImage fallback(8, 8, QImage::Format_RGB32);
  fallback.fill(Qt::blue);
  ASSERT_TRUE(fallback.save(folder.file(QStringLiteral("res/default.jpg"))));

  CDialogPic page;
  CTreeListData tree;
  tree.m_strGenealogy = QStringLiteral("陈氏");
  TreeItem* member = tree.Tree().InsertItem(QStringLiteral("陈甲"), 0, 0, nullptr);
  tree.Tree().SelectItem(member);
  page.SetMemberTree(&tree);
  // The page holds three of the six gallery boxes.
  for (int id : {1068, 1070, 1071}) {
    auto* box = new QLabel(&page);
    box->setObjectName(QString::number(id));
    box->resize(8, 8);
  }
  page.ClearNameLabels();
  page.DrawMemberPictures();
  // 1068 takes the first picture, 1070 the third, 1071 the sixth; the seventh is never read.
  const std::pair<int, int> shown[] = {{1068, 0}, {1070, 60}, {1071, 150}};
  for (const auto& [id, red] : shown) {
    const QPixmap pixmap = page.Box(id)->pixmap();
    ASSERT_FALSE(pixmap.isNull()) << id;
    EXPECT_NEAR(pixmap.toImage().pixelColor(4, 4).red(), red, 12) << id;
  }
  EXPECT_EQ(page.LabelIdCounter(), 5003);
}

// Four generations: 陈祖's portrait does not decode, 陈父 has none, 陈甲
// (selected, without children) has his own. Every box without a portrait to
// show gets res/default.jpg; with that file missing, such boxes keep what
// they showed.
TEST(LineagePageParts, PhotoBoxesShowPortraitsElseTheDefaultPicture) {
  TempWorkingFolder folder;
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    const char* insert = "insert into listinfo values ('陈氏',?,'default.jpg','0',?)";
    ASSERT_TRUE(db.ExecSQL(insert, {QStringLiteral("陈甲"), SqlValue::FromBlob(LineagePageJpeg(Qt::green))}));
    ASSERT_TRUE(db.ExecSQL(insert, {QStringLiteral("陈祖"), SqlValue::FromBlob(QByteArray("not a picture"))}));
  }
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("res")));
  ASSERT_TRUE(QImage::fromData(LineagePageJpeg(Qt::blue)).save(folder.file(QStringLiteral("res/default.jpg"))));

  CDialogPic page;
  CTreeListData tree;
  tree.m_strGenealogy = QStringLiteral("陈氏");
  TreeModel& members = tree.Tree();
  TreeItem* grandfather = members.InsertItem(QStringLiteral("陈祖"), 0, 0, nullptr);
  TreeItem* father = members.InsertItem(QStringLiteral("陈父"), 0, 0, grandfather);
  members.SelectItem(members.InsertItem(QStringLiteral("陈甲"), 0, 0, father));
  page.SetMemberTree(&tree);

  auto isColour = [](QColor shown, QColor expected) {
    return shown.isValid() && std::abs(shown.red() - expected.red()) < 40 &&
           std::abs(shown.green() - expected.green()) < 40 && std::abs(shown.blue() - expected.blue()) < 40;
  };
  const QColor yellow(Qt::yellow);
  for (const bool defaultPictureThere : {true, false}) {
    SCOPED_TRACE(defaultPictureThere ? "default picture there" : "default picture missing");
    if (!defaultPictureThere) {
      ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("res/default.jpg"))));
      for (int id : CDialogPic::kPhotoBoxes) {
        QPixmap before(8, 8);
        before.fill(yellow);
        page.Box(id)->setPixmap(before);
      }
    }
    page.DrawAncestorPhotos();
    const QColor fallback = defaultPictureThere ? QColor(Qt::blue) : yellow;
    // 1117 and 1118: no member that far up; 1120: 陈祖; 1122: 陈父; 1124: 陈甲; 1126: no child.
    const std::pair<int, QColor> expected[] = {{1117, fallback}, {1118, fallback}, {1120, fallback},
                                               {1122, fallback}, {1124, QColor(Qt::green)}, {1126, fallback}};
    for (const auto& [id, colour] : expected)
      EXPECT_TRUE(isColour(LineagePageBoxColour(page, id), colour))
          << id << " shows " << LineagePageBoxColour(page, id).name().toStdString();
  }
}
