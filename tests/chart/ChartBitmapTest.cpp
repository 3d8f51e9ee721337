// The chart bitmap: 16-bit bytes, and the export with its messages.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "chart/ChartImage.h"
#include "chart/VerticalTree.h"
#include "store/TreeListData.h"

namespace {

quint32 Read32(const QByteArray& b, int at) {
  return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24;
}
quint16 Read16(const QByteArray& b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

struct SizeCase {
  int width, height;
  qsizetype fileSize;
  int row;
};

TEST(ChartBitmapTest, RowsArePaddedToFourBytes) {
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
  for (int at : {30, 34, 38, 42, 46, 50}) EXPECT_EQ(Read32(b, at), 0u) << at;
  EXPECT_EQ(Read16(b, 54), 0x7c00) << "red, bottom row first";
  EXPECT_EQ(Read16(b, 56), 0x7fff);
  EXPECT_EQ(Read16(b, 54 + 8), 0x001f) << "blue, top row last";
}

class ChartExportTest : public ::testing::Test {
 protected:
  ChartExportTest() {
    tree.m_strGenerationWord = QStringLiteral("世");
    chart.SetMemberTree(&tree);
  }
  void Canvas(int w, int h) {
    ChartSettings s;
    s.canvasWidth = w;
    s.canvasHeight = h;
    chart.ApplyExpandSettings(s);
  }
  QString Bmp() const { return folder.file(QStringLiteral("file/宝塔.bmp")); }

  TempWorkingFolder folder{false};
  ScriptedMessages messages;
  CTreeListData tree;
  CVerticalTree chart;
};

TEST_F(ChartExportTest, WritesTheCanvasIntoAMissingFileFolderThenTells) {
  ASSERT_TRUE(QDir(folder.file(QStringLiteral("file"))).removeRecursively());
  Canvas(300, 200);
  EXPECT_TRUE(chart.exportPending());
  ASSERT_TRUE(ExportChartBitmap(chart));
  EXPECT_EQ(QFile(Bmp()).size(), 54 + 600 * 200);
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("输出文件 宝塔.bmp， 文件保存到file目录 ")});
}

TEST_F(ChartExportTest, ACanvasThatCannotBeMadeIsReportedAlone) {
  for (const QSize& size : {QSize(0, 1000), QSize(2000, 0), QSize(100001, 10), QSize(10, 8001)}) {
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
  WriteFileBytes(folder.file(QStringLiteral("file")), "not a folder");
  Canvas(100, 100);
  EXPECT_FALSE(ExportChartBitmap(chart));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无法创建输出文件，请关闭正在使用它的程序后重试！")});
}

TEST_F(ChartExportTest, AnExistingBitmapIsReplaced) {
  Canvas(10, 10);
  WriteFileBytes(folder.file(QStringLiteral("file/宝塔.bmp")), QByteArray(5000, 'x'));
  ASSERT_TRUE(ExportChartBitmap(chart));
  EXPECT_EQ(QFile(Bmp()).size(), 54 + 20 * 10);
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
  chart.ApplyExpandSettings(std::nullopt);
  EXPECT_FALSE(chart.exportPending());
  EXPECT_EQ(chart.Settings().xSpacing, 41);
  EXPECT_EQ(chart.Settings().nameDrop, 9) << "the others keep their values";
  EXPECT_EQ(chart.Settings().fontFace, QStringLiteral("宋体"));
}

}  // namespace
