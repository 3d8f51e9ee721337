// clanbook-driver draw: the A3 Ou-style blocks on the driver's page (600
// dpi: a point is 600 / 72 device units) over the block tests' genealogy and
// spread (text right limit 1032, names from y 85, the top band at 72).
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverDrawA3OuBlocks : public ::testing::Test {
 protected:
  ProcessOutput Draw(const QStringList& args) { return RunDriverIn(dir.path(), QStringList{"draw"} + args); }
  // The glyphs drawn at a y (device units), "x glyph" each, in order.
  static QStringList GlyphsAt(const ProcessOutput& run, int y) {
    QStringList glyphs;
    for (const QString& line : run.Lines()) {
      if (!line.startsWith(QStringLiteral("text "))) continue;
      const QString at = line.section(u' ', 2, 2);
      if (at.section(u',', 1, 1).toInt() == y) glyphs << at.section(u',', 0, 0) + u' ' + line.section(u'"', 1, 1);
    }
    return glyphs;
  }
  // The glyphs drawn in a face, joined.
  static QString InFace(const ProcessOutput& run, const QString& face) {
    QString glyphs;
    for (const QString& line : run.Lines())
      if (line.startsWith(QStringLiteral("text ")) && line.contains(QStringLiteral("font(") + face + u' '))
        glyphs += line.section(u'"', 1, 1);
    return glyphs;
  }
  static QString Result(const ProcessOutput& run, const QString& name) {
    for (const QString& line : run.Lines())
      if (line.startsWith(name + u'=')) return line.mid(name.size() + 1);
    return QStringLiteral("(none)");
  }
  QTemporaryDir dir;
};

TEST_F(DriverDrawA3OuBlocks, TheRoutinesAreListed) {
  const ProcessOutput run = Draw({"--list"});
  for (const char* routine : {"A3OuMemberBlock", "A3OuSpouseBlock", "A3OuBlockContinued", "A3OuMemberSlot", "A3OuMemberColumns"})
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(routine))) << routine;
}

// A six-character name stands in two columns, its first four at the name
// column's top (y 85: 708) and the last two one column left; the parent of
// five characters and the rank at the top band (y 72: 600), broken after his
// fourth character, in the heading face.
TEST_F(DriverDrawA3OuBlocks, TheMemberBlockSetsNameTopBandAndBody) {
  const ProcessOutput run = Draw({"A3OuMemberBlock", "Normal", "上官司马德一", "生于某年", "0"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  const QStringList first = GlyphsAt(run, 708);
  ASSERT_EQ(first.size(), 2) << run.out.toStdString();
  EXPECT_EQ(first[0].section(u' ', 1), QStringLiteral("上"));
  EXPECT_EQ(first[1].section(u' ', 1), QStringLiteral("德"));
  EXPECT_GT(first[0].section(u' ', 0, 0).toInt(), first[1].section(u' ', 0, 0).toInt());
  const QStringList top = GlyphsAt(run, 600);
  ASSERT_EQ(top.size(), 2) << run.out.toStdString();
  EXPECT_EQ(top[0].section(u' ', 1), QStringLiteral("欧"));
  EXPECT_EQ(top[1].section(u' ', 1), QStringLiteral("公"));
  EXPECT_EQ(InFace(run, QStringLiteral("黑体")), QStringLiteral("欧阳德一公次子"));
  EXPECT_EQ(Result(run, QStringLiteral("overflow")), QStringLiteral("0"));
  EXPECT_EQ(Result(run, QStringLiteral("remainder")), QString());
  EXPECT_LT(Result(run, QStringLiteral("x")).toInt(), 1032 + 37);
}

TEST_F(DriverDrawA3OuBlocks, TheSpouseBlockCarriesHerTitle) {
  const ProcessOutput run = Draw({"A3OuSpouseBlock", "ShortLine", "司马文", "李氏", "生于某年", "0"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_EQ(InFace(run, QStringLiteral("黑体")), QStringLiteral("继配"));
  EXPECT_EQ(InFace(run, QStringLiteral("楷体")), QStringLiteral("李氏"));
}

// A spouse text too long for the left half runs on over a new page; every
// glyph of it is drawn.
TEST_F(DriverDrawA3OuBlocks, AContinuedSpouseBlockLosesNoText) {
  const QString text(400, QChar(u'甲'));
  const ProcessOutput run = Draw({"A3OuBlockContinued", "Normal", "司马文", "王氏", text, "300"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_EQ(Result(run, QStringLiteral("end")), QStringLiteral("placed"));
  EXPECT_GE(Result(run, QStringLiteral("parts")).toInt(), 2);
  EXPECT_EQ(run.out.count(QStringLiteral("\"甲\"")), 400);
}

// Slot 9, the right half's last: the member fits and the next starts at 10.
TEST_F(DriverDrawA3OuBlocks, TheMemberSlotReportsTheNextSlot) {
  const ProcessOutput run = Draw({"A3OuMemberSlot", "司马文", "生于某年", "司马德一", "东村支", "9"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_EQ(Result(run, QStringLiteral("slot")), QStringLiteral("10"));
  EXPECT_EQ(Result(run, QStringLiteral("overflow")), QStringLiteral("0"));
  EXPECT_EQ(run.out.count(QStringLiteral("line @600")), 1);
}

TEST_F(DriverDrawA3OuBlocks, TheNormalStyleColumnsCarryNameAndHeading) {
  const ProcessOutput run = Draw({"A3OuMemberColumns", "司马文", "生于某年", "0"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_EQ(InFace(run, QStringLiteral("楷体")), QStringLiteral("司马文"));
  EXPECT_EQ(InFace(run, QStringLiteral("黑体")), QStringLiteral("司马德一长子"));
  EXPECT_EQ(InFace(run, QStringLiteral("宋体")), QStringLiteral("生于某年"));
  EXPECT_EQ(Result(run, QStringLiteral("overflow")), QStringLiteral("0"));
}

TEST_F(DriverDrawA3OuBlocks, AnUnknownFormIsNamed) {
  const ProcessOutput run = Draw({"A3OuMemberBlock", "Wide", "司马文", "文", "0"});
  EXPECT_TRUE(run.out.contains(QStringLiteral("error=FORM is Normal, ShortLine or BesidePortrait")))
      << run.out.toStdString();
}

}  // namespace
