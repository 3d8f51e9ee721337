// The chart bitmap: 16-bit bytes, and the export with its messages.
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"
#include "chart/ChartImage.h"
#include "chart/VerticalTree.h"
#include "store/TreeListData.h"

namespace {

// Checks the bytes Bitmap16Bytes makes from an image, and the files and messages the chart exports
// leave behind. Read32 and Read16 decode little-endian fields at a byte offset, so header, size
// and pixel checks can work on the raw bytes. The export tests share a fixture that ties a chart
// to a member tree and gives it a temporary folder and a message recorder. A test first applies
// settings with a canvas size, then runs the export, then compares the return value, the full
// message list and the file on disk.
quint32 Read32(const QByteArray& b, int at) {
  // Each byte goes through quint8 because a plain char may be signed and would spread its sign
  // over the higher bits. The last one is widened to quint32 before the shift, since 128 or more
  // moved up 24 bits does not fit a signed int.
  return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24;
}
quint16 Read16(const QByteArray& b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

struct SizeCase {
  int width, height;
  // The whole file, including the 54 bytes of headers; row is the length of one stored row with
  // its padding.
  qsizetype fileSize;
  int row;
};

TEST(ChartBitmapTest, RowsArePaddedToFourBytes) {
  // At two bytes a pixel, 2000 pixels give 4000 bytes and need no padding; 1001 give 2002, padded
  // to 2004; a single pixel gives 2, padded to 4, so that file is 54 + 4 = 58 bytes.
  const SizeCase cases[] = {{2000, 1000, 4000054, 4000}, {1001, 3, 54 + 2004 * 3, 2004}, {1, 1, 58, 4}};
  for (const SizeCase& c : cases) {
    QImage image(c.width, c.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QByteArray bytes = Bitmap16Bytes(image);
    EXPECT_EQ(bytes.size(), c.fileSize) << c.width;
    EXPECT_EQ(Read32(bytes, 2), quint32(c.fileSize));
    EXPECT_EQ(Read32(bytes, 18), quint32(c.width));
    EXPECT_EQ(Read32(bytes, 22), quint32(c.height));
    EXPECT_EQ((bytes.size() - 54) / c.height, c.row);
  }
}

TEST(ChartBitmapTest, TheHeaderIsAnUncompressedSixteenBitBitmapBottomRowFirst) {
  // Three pixels take 6 bytes, padded to 8, so the second stored row begins at 54 + 8.
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setPixel(0, 1, qRgb(255, 0, 0));  // bottom-left
  image.setPixel(0, 0, qRgb(0, 0, 255));  // top-left
  const QByteArray b = Bitmap16Bytes(image);
  EXPECT_EQ(b.left(2), QByteArray("BM"));
  EXPECT_EQ(Read32(b, 10), 54u);
  EXPECT_EQ(Read32(b, 14), 40u);
  EXPECT_EQ(Read16(b, 26), 1);
  EXPECT_EQ(Read16(b, 28), 16);
  // Compression, image size, both resolutions and both colour counts; zero compression means plain
  // pixels, for which the format allows an image size of zero.
  for (int at : {30, 34, 38, 42, 46, 50}) EXPECT_EQ(Read32(b, at), 0u) << at;
  // Five bits a channel with red highest: full red is 31 << 10 = 0x7c00, full blue is 0x001f, and
  // white sets all fifteen bits, 0x7fff.
  EXPECT_EQ(Read16(b, 54), 0x7c00) << "red, bottom row first";
  EXPECT_EQ(Read16(b, 56), 0x7fff);
  EXPECT_EQ(Read16(b, 54 + 8), 0x001f) << "blue, top row last";
}

class ChartExportTest : public ::testing::Test {
 protected:
  ChartExportTest() {
    // The chart is given the tree's address, so tree is declared before chart and outlives it on
    // destruction.
    tree.Config().m_strGenerationWord = QStringLiteral("世");
    chart.SetMemberTree(&tree);
  }
  void Canvas(int w, int h) {
    // Starts from default settings, not the chart's current ones, so a test that needs other
    // settings kept must copy chart.Settings() instead.
    ChartSettings s;
    s.canvasWidth = w;
    s.canvasHeight = h;
    chart.ApplyExpandSettings(s);
  }
  QString Bmp() const { return folder.file(QStringLiteral("file/宝塔.bmp")); }

  TempWorkingFolder folder{false};
  // Tests compare the complete list of texts, which also proves that no further message followed.
  ScriptedMessages messages;
  CTreeListData tree;
  CVerticalTree chart;
};

TEST_F(ChartExportTest, WritesTheCanvasIntoAMissingFileFolderThenTells) {
  ASSERT_TRUE(QDir(folder.file(QStringLiteral("file"))).removeRecursively());
  Canvas(300, 200);
  EXPECT_TRUE(chart.exportPending());
  ASSERT_TRUE(ExportChartBitmap(chart));
  // 300 pixels make 600 bytes a row, already a multiple of four.
  EXPECT_EQ(QFile(Bmp()).size(), 54 + 600 * 200);
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("输出文件 宝塔.bmp， 文件保存到file目录 ")});
}

TEST_F(ChartExportTest, ACanvasThatCannotBeMadeIsReportedAlone) {
  // A zero width, a zero height, then one past each limit with the other side small, so that each
  // limit is tested by itself.
  for (const QSize& size : {QSize(0, 1000), QSize(2000, 0), QSize(100001, 10), QSize(10, 8001)}) {
    // The texts pile up over the loop, so each size needs an empty list to compare with.
    messages.clear();
    Canvas(size.width(), size.height());
    EXPECT_FALSE(ExportChartBitmap(chart));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("图形未生成， 图形宽度建议小于：100000， 图形高度建议小于：8000 ")});
    EXPECT_FALSE(QFile::exists(Bmp()));
  }
}

TEST_F(ChartExportTest, AnUnwritableFileIsReportedAndNoCompletionFollows) {
  ASSERT_TRUE(QDir(folder.file(QStringLiteral("file"))).removeRecursively());
  // A plain file now holds the folder's name, so the bitmap cannot be created beneath it.
  WriteFileBytes(folder.file(QStringLiteral("file")), "not a folder");
  Canvas(100, 100);
  EXPECT_FALSE(ExportChartBitmap(chart));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无法创建输出文件，请关闭正在使用它的程序后重试！")});
}

TEST_F(ChartExportTest, AnExistingBitmapIsReplaced) {
  Canvas(10, 10);
  // The old file is longer than the new one, 5000 bytes against 54 + 200 = 254, so a tail left
  // over from it would show in the size.
  WriteFileBytes(folder.file(QStringLiteral("file/宝塔.bmp")), QByteArray(5000, 'x'));
  ASSERT_TRUE(ExportChartBitmap(chart));
  EXPECT_EQ(QFile(Bmp()).size(), 54 + 20 * 10);
}

TEST_F(ChartExportTest, TheBitmapHoldsTheWholeChartBeyondTheCanvas) {
  // 陈父 over ten sons, each with a son: wider and deeper than the canvas,
  // and scrolled as the window left it.
  const auto add = [this](const QString& name, TreeItem* parent, int gene) {
    struInfo r;
    r.name = name;
    r.gene = QString::number(gene);
    r.sex = QStringLiteral("男");
    chart.theChartMemberMap.emplace(name, r);
    return chart.InsertItem(name + u'T', parent);
  };
  TreeItem* father = add(QStringLiteral("陈父"), nullptr, 1);
  for (int i = 0; i < 10; ++i)
    add(QStringLiteral("陈孙%1").arg(i), add(QStringLiteral("陈子%1").arg(i), father, 2), 3);
  // Closed branches draw no children, so without this only the father would be in the picture.
  chart.ExpandAll(father);
  for (const bool rightToLeft : {false, true}) {
    SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
    ChartSettings s = chart.Settings();
    s.canvasWidth = 300;
    s.canvasHeight = 200;
    s.rightToLeft = rightToLeft ? 1 : 0;
    chart.ApplyExpandSettings(s);
    // A bar scrolled to 40: the picture must hold the whole chart all the same, and the position
    // must survive the export.
    chart.Scroll().vertical = ChartScrollBar{true, 40, 500, 200};
    ASSERT_TRUE(ExportChartBitmap(chart));
    QImage image;
    ASSERT_TRUE(image.load(Bmp(), "BMP"));
    EXPECT_GT(image.width(), 300);
    EXPECT_GT(image.height(), 200);
    EXPECT_EQ(chart.Scroll().vertical.pos, 40) << "the window's scrolling is left as it was";
    // Nothing cut at an edge: a white margin all round the chart.
    const auto white = [&](const QRect& strip) {
      for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
          if (qGray(image.pixel(x, y)) < 200) return false;
      return true;
    };
    EXPECT_TRUE(white(QRect(0, 0, 5, image.height())));
    EXPECT_TRUE(white(QRect(image.width() - 5, 0, 5, image.height())));
    EXPECT_TRUE(white(QRect(0, image.height() - 5, image.width(), 5)));
    // The check below takes layout positions directly as picture pixels, which is done only for
    // the left-to-right chart.
    if (rightToLeft) continue;
    // Every box of the unscrolled chart inside the picture, with ink on it.
    chart.Scroll() = ChartScroll{};
    const ChartLayout layout = chart.LayoutWith(chart.ViewSize({}), 500);
    // One father, ten sons and ten grandsons.
    ASSERT_EQ(layout.boxes.size(), 21u);
    for (const ChartBox& box : layout.boxes) {
      // The drawing reaches above the box's y, so the cell starts 30 higher and spans 30 by 60
      // pixels.
      const QRect cell(box.x, box.y - 30, 2 * 15, 2 * 2 * 15);
      EXPECT_TRUE(image.rect().contains(cell)) << box.label.toStdString();
      // Counts dark pixels only; the bounds test comes before the pixel read, so a cell partly
      // outside the picture is never read out of range.
      int ink = 0;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) ink += image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
      EXPECT_GT(ink, 20) << box.label.toStdString();
    }
  }
}

// A father over `sons` sons in one row, on a small canvas: the chart
// reaches about 42 pixels a son to the right.
void AddFatherOfSons(CVerticalTree& chart, int sons) {
  const auto add = [&chart](const QString& name, TreeItem* parent, int gene) {
    struInfo r;
    r.name = name;
    r.gene = QString::number(gene);
    r.sex = QStringLiteral("男");
    chart.theChartMemberMap.emplace(name, r);
    return chart.InsertItem(name + u'T', parent);
  };
  TreeItem* father = add(QStringLiteral("陈父"), nullptr, 1);
  for (int i = 0; i < sons; ++i) add(QStringLiteral("陈子%1").arg(i), father, 2);
  chart.ExpandAll(father);
  ChartSettings s = chart.Settings();
  // Kept small so that the size of the picture comes from the chart and not from the canvas.
  s.canvasWidth = 300;
  s.canvasHeight = 200;
  chart.ApplyExpandSettings(s);
}

// A chart wider than one painted surface may be (cairo makes none past
// 32767 pixels a side) is painted in tiles: the file holds all of it, to
// its right end and across the seam of the tiles.
TEST_F(ChartExportTest, AChartWiderThanOneSurfaceIsPaintedWhole) {
  // 850 sons at about 42 pixels reach some 35700 pixels: past one surface of 32767, yet under the
  // 100000 the message advises.
  AddFatherOfSons(chart, 850);
  ASSERT_TRUE(ExportChartBitmap(chart));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("输出文件 宝塔.bmp， 文件保存到file目录 ")});
  QFile file(Bmp());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray b = file.readAll();
  // The header fields below are read without a bounds check, so a short file has to stop the test
  // here.
  ASSERT_GE(b.size(), 54);
  const int w = int(Read32(b, 18)), h = int(Read32(b, 22));
  EXPECT_GT(w, kMaxSurfaceSide);
  EXPECT_LE(w, kMaxBitmapWidth);
  // Rounds the row's bits up to whole 32-bit words: 3 pixels are 48 bits, (48 + 31) / 32 = 2
  // words, 8 bytes.
  const qsizetype row = ((qsizetype(w) * 16 + 31) / 32) * 4;
  ASSERT_EQ(b.size(), 54 + row * h);
  EXPECT_EQ(Read32(b, 2), quint32(b.size()));
  // Drawn pixels (not white) between two columns, over every row.
  const auto ink = [&](int from, int to) {
    // The column range is clipped to the picture. Rows are walked in stored order, bottom first,
    // which makes no difference to a count.
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = std::max(0, from); x < std::min(w, to); ++x) n += Read16(b, int(54 + row * y + 2 * x)) != 0x7fff;
    return n;
  };
  EXPECT_GT(ink(0, 1000), 100);
  EXPECT_GT(ink(kMaxSurfaceSide - 1000, kMaxSurfaceSide + 1000), 100) << "across the tiles' seam";
  EXPECT_GT(ink(w - 1000, w), 100) << "the far right";
  EXPECT_EQ(ink(w - 5, w), 0) << "a white margin at the right";
}

// Past the largest size the message advises, nothing is painted and the
// file stays as it was.
TEST_F(ChartExportTest, AChartPastTheAdvisedSizeLeavesTheFileAlone) {
  // 2500 sons at about 42 pixels come to some 105000, past the advised width of 100000.
  AddFatherOfSons(chart, 2500);
  WriteFileBytes(Bmp(), QByteArray("an earlier chart"));
  EXPECT_FALSE(ExportChartBitmap(chart));
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("图形未生成， 图形宽度建议小于：100000， 图形高度建议小于：8000 ")});
  QFile file(Bmp());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("an earlier chart"));
}

TEST_F(ChartExportTest, TheImageExportWritesIntoTheFileFolder) {
  ASSERT_TRUE(SaveChartImage(chart));
  EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("file/1.bmp"))));
  EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("file/1.jpg"))));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("OK!!")});
}

TEST_F(ChartExportTest, CancelSetsTheFixedValuesAndNoExport) {
  ChartSettings s;
  s.xSpacing = 7;
  s.nameDrop = 9;
  chart.ApplyExpandSettings(s);
  // An empty optional stands for cancel. The call before it left an export pending, so this one
  // has to clear that as well as put xSpacing back from 7 to 41.
  chart.ApplyExpandSettings(std::nullopt);
  EXPECT_FALSE(chart.exportPending());
  EXPECT_EQ(chart.Settings().xSpacing, 41);
  EXPECT_EQ(chart.Settings().nameDrop, 9) << "the others keep their values";
  EXPECT_EQ(chart.Settings().fontFace, QStringLiteral("宋体"));
}

}  // namespace
