// clanbook-driver chart-*: the lineage chart opened, expanded and painted
// from the command line.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverChartFixture.h"
#include "VisualCompare.h"
#include "DriverProcess.h"

namespace {

using DriverChart = DriverChartFixture;

// An item line gives x, y, width and height, and "-" stands where an item has no place. The extent
// is the far edge of the outermost boxes: 352 + 20 = 372 across and 550 + 10 = 560 down.
TEST_F(DriverChart, LaysOutTheExpandedChart) {
  EXPECT_EQ(Lines({"chart-layout", "陈氏"}),
            QStringList({"extent=372,560", "item=陈氏|-", "item=陈父T|291|250|20|10",
                         "item=陈甲T李氏|230|400|20|10", "item=陈丙T|230|550|20|10", "item=陈丁T|291|550|20|10",
                         "item=陈乙T|352|400|20|10", "label=一世|50|220", "label=二世|50|370",
                         "label=三世|50|520", "unplaced="}));
}

// Loaded from the member records (the loaders no menu command calls), the
// chart is the one the member view gives, in either order.
TEST_F(DriverChart, TheChartFromTheMemberRecordsIsTheSame) {
  for (const QStringList& options : {QStringList{}, QStringList{"--right-to-left"}}) {
    const QStringList fromView = Lines(QStringList{"chart-layout", "陈氏"} + options);
    EXPECT_EQ(Lines(QStringList{"chart-layout", "陈氏", "--from-info"} + options), fromView)
        << options.join(u' ').toStdString();
  }
}

// One run: the options typed after the defaults, and lines its output must hold. Other lines may
// differ freely, so a case names only what its option changes.
struct OptionCase {
  QStringList options;
  QStringList expected;  // lines that must be among the output
};

TEST_F(DriverChart, OptionsChangeWhatIsLoadedAndHowItIsDrawn) {
  const OptionCase cases[] = {
      {{"--hide-women"}, {"unplaced=陈乙"}},
      {{"--branch", "陈甲"}, {"item=陈父 |-", "item=陈甲T李氏|230|250|20|10", "unplaced=陈乙|陈父"}},
      // Three generations from the genealogy's own node: its grandchildren are leaves.
      {{"WIDTH_GENE_2=2"}, {"item=陈甲T李氏|230|400|20|10", "item=陈丙T|-", "unplaced=陈丁|陈丙"}},
      // Spouses on the left: one spouse (or none) takes two columns.
      {{"WIFE=1", "左边配偶=1"}, {"item=陈甲T李氏|280|400|60|10", "item=陈丙T|230|550|60|10"}},
      {{"CHINESE=0"}, {"label=2世|50|370"}},
      {{"--right-to-left", "从右浏览=1", "WIDTH=1000"}, {"item=陈乙T|1000|400|20|10"}},
  };
  // Typed values stay in key.ini: each case starts from the defaults again.
  const QStringList defaults = {"WIDTH=2000", "WIFE=0", "WIDTH_GENE_2=0", "CHINESE=1"};
  // The defaults come before the case's own options, so the second-last case types CHINESE=1 and
  // then CHINESE=0, and its label holds only if the later value counts. A new case that types
  // another stored key needs that key's default in the list above, or its value carries over into
  // the cases after it.
  for (const OptionCase& c : cases) {
    const QStringList lines = Lines(QStringList{"chart-layout", "陈氏"} + defaults + c.options);
    for (const QString& line : c.expected)
      EXPECT_TRUE(lines.contains(line)) << c.options.join(u' ').toStdString() << ": " << line.toStdString()
                                        << "\n" << lines.join(u'\n').toStdString();
  }
}

TEST_F(DriverChart, TypedSettingsStayInKeyIni) {
  // The second run below types no setting, yet 陈丁 must stand at x 310 instead of the default 291:
  // only the XWIDTH stored by this run can move it.
  Lines({"chart-layout", "陈氏", "XWIDTH=60", "文字横排=1"});
  QFile file(dir.filePath("key.ini"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains("XWIDTH=60")) << text.toStdString();
  EXPECT_FALSE(text.contains("文字横排")) << "a box without a key is not stored";
  // The next run starts from the stored spacing.
  EXPECT_TRUE(Lines({"chart-layout", "陈氏"}).contains("item=陈丁T|310|550|20|10"));
  // An unknown key ends the run with exit code 1 instead of being ignored.
  EXPECT_EQ(Driver({"chart-layout", "陈氏", "NO_SUCH=1"}), 1);
}

TEST_F(DriverChart, ClicksCloseAndReopenABranch) {
  // The clicks act in turn on one chart. The second reopens what the first closed, and only then
  // is 陈丁 back at 291,550 for the last click to hit.
  const QStringList lines = Lines({"chart-click", "陈氏", "230,400", "230,400", "5,5", "291,550"});
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0], "click=230,400|陈甲T李氏|expanded=0");
  EXPECT_EQ(lines[1], "click=230,400|陈甲T李氏|expanded=1");
  EXPECT_EQ(lines[2], "click=5,5|none");
  EXPECT_EQ(lines[3], "click=291,550|陈丁T|expanded=0") << "a leaf does not open";
  // The box starts at 230,400 and measures 20 by 10, so 250,410 is its last point: both far edges
  // count as inside. The closed branch's children then lose their places and are listed as
  // unplaced.
  const QStringList closed = Lines({"chart-click", "陈氏", "250,410"});
  EXPECT_EQ(closed[0], "click=250,410|陈甲T李氏|expanded=0") << "the far corner of the box hits it";
  EXPECT_TRUE(closed.contains("item=陈丙T|-"));
  EXPECT_TRUE(closed.contains("unplaced=陈丁|陈丙"));
}

TEST_F(DriverChart, WritesTheBitmapOfTheCanvas) {
  EXPECT_EQ(Lines({"chart-bmp", "陈氏", "WIDTH=1001", "HEIGHT=700"}),
            QStringList{"box: 族谱编印|输出文件 宝塔.bmp， 文件保存到file目录 "});
  // A 54-byte header, then 700 rows of 16-bit pixels: 1001 x 2 = 2002 bytes, padded to 2004
  // because BMP rows end on a multiple of four. The odd width is what makes the padding show.
  EXPECT_EQ(QFile(dir.filePath("file/宝塔.bmp")).size(), 54 + 2004 * 700);
  // A canvas lower than the chart: the bitmap grows to hold its last row.
  EXPECT_EQ(Lines({"chart-bmp", "陈氏", "WIDTH=1001", "HEIGHT=30"}),
            QStringList{"box: 族谱编印|输出文件 宝塔.bmp， 文件保存到file目录 "});
  // Both runs write the same file name, so this reads the second picture. The width stays as
  // typed; only the height may grow.
  QImage grown(dir.filePath("file/宝塔.bmp"), "BMP");
  EXPECT_EQ(grown.width(), 1001);
  EXPECT_GT(grown.height(), 30);
  EXPECT_TRUE(MatchesBlessedPicture(grown, QStringLiteral("chart-bitmap-grown")));
  // A zero width gives a message with the suggested limits in place of a picture.
  EXPECT_EQ(Lines({"chart-bmp", "陈氏", "WIDTH=0"}),
            QStringList{"box: 族谱编印|图形未生成， 图形宽度建议小于：100000， 图形高度建议小于：8000 "});
}

TEST_F(DriverChart, PaintsAPicture) {
  const QString png = dir.filePath("chart.png");
  EXPECT_EQ(Lines({"chart-png", "陈氏", png, "WIDTH=500", "HEIGHT=700"}), QStringList{"size=500x700"});
  QImage image(png);
  ASSERT_FALSE(image.isNull());
  int dark = 0;
  // The window spans x 280 to 329 and y 240 to 319, around 陈父's place at 291,250 and on below its
  // box, which is only 10 high. More than 40 of its 4000 pixels must be dark.
  for (int y = 240; y < 320; ++y)
    for (int x = 280; x < 330; ++x) dark += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(dark, 40) << "陈父 is drawn in its column";
}

TEST_F(DriverChart, ListsThePhotoStrip) {
  // Nothing after the bar means the box has no member. The filled ones run down the line from 陈氏
  // to the chosen 陈甲, then to his child 陈丙.
  EXPECT_EQ(Lines({"chart-strip", "陈氏", "陈甲"}),
            QStringList({"strip=1117|", "strip=1118|", "strip=1120|陈氏", "strip=1122|陈父", "strip=1124|陈甲",
                         "strip=1126|陈丙"}));
}

TEST_F(DriverChart, WritesTheBranchTextChartInsideTheFileFolder) {
  QString out;
  ASSERT_EQ(Driver({"branch-chart-text", "陈氏", "陈甲"}, &out), 0);
  const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], "box: 提示|支系图填写完毕!");
  ASSERT_TRUE(lines[1].startsWith("file=file/"));
  // Dropping the five characters of "file=" leaves a path relative to the working folder, which is
  // why it is looked up under dir.
  EXPECT_TRUE(QFile::exists(dir.filePath(lines[1].mid(5))));
}

}  // namespace
