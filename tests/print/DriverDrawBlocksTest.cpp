// clanbook-driver draw: the horizontal text block routines from the command line.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "DriverProcess.h"

namespace {

// Each test starts the driver in its own temporary folder, so a PDF written there goes away with
// the fixture.
class DriverDrawBlocks : public ::testing::Test {
 protected:
  // Puts "draw" in front of the arguments and returns the exit code, so that a caller can stop on
  // a refusal before reading the output. `out` is written without a null check and must point to a
  // string.
  int Draw(const QStringList& args, QString* out) {
    const ProcessOutput run =
        RunDriver(QStringList{QStringLiteral("draw")} + args, ProcessOptions{dir.path(), {}});
    *out = run.out;
    return run.exitCode;
  }
  // The recorded glyphs of the output, in order.
  static QString Glyphs(const QString& out) {
    // The first quote on a text line opens the glyph, so section 1 is what stands between the
    // first two quotes: a line ending in "孙" gives 孙. Other recorded calls and the result lines
    // are skipped by their prefix.
    QString glyphs;
    for (const QString& line : out.split(u'\n'))
      if (line.startsWith(QStringLiteral("text ")))
        glyphs += line.section(u'"', 1, 1);
    return glyphs;
  }
  QTemporaryDir dir;
};

TEST_F(DriverDrawBlocks, ListsEveryBlockRoutine) {
  QString out;
  ASSERT_EQ(Draw({QStringLiteral("--list")}, &out), 0);
  for (const char* name : {"FlowTextBlock", "FlowTextBlockGua", "FlowTextBlockPdf",
                           "FlowTextBlockBold", "FlowTextBlockSpaced", "FlowTextBlockSu",
                           "FlowTextBlockSu2", "FlowTextBlockSu2B", "FlowTextBlockPage",
                           "FlowTextBlockPage2", "FlowTextBlockSuJp", "FlowTextBlockEp2",
                           "FlowTextBlockWide", "PdfFlowTextBlock", "PdfFlowTextBlockSu"})
    EXPECT_TRUE(out.split(u'\n').contains(QString::fromLatin1(name))) << name;
}

TEST_F(DriverDrawBlocks, PrintsTheGlyphsAndWhatTheBlockHandsBack) {
  QString out;
  // Four of the six glyphs find room; the other two come back as the remainder with overflow=1.
  // The three result lines must close the output, since endsWith lets nothing follow them.
  ASSERT_EQ(Draw({"FlowTextBlock", "72", "72", "30", "60", "一二三四五六", "108", "2", "40", "120"},
                 &out),
            0);
  EXPECT_EQ(Glyphs(out), QStringLiteral("一二三四"));
  EXPECT_TRUE(out.endsWith(QStringLiteral("overflow=1\nremainder=五六\nresult=108\n"))) << out.toStdString();

  ASSERT_EQ(Draw({"--pdf", "PdfFlowTextBlockSu", "100", "50", "50", "60", "孙文", "800", "10",
                  "60", "80", "0"},
                 &out),
            0);
  // With the whole text placed, the remainder line is still printed, only empty.
  EXPECT_EQ(Glyphs(out), QStringLiteral("孙文"));
  EXPECT_TRUE(out.endsWith(QStringLiteral("overflow=0\nremainder=\nresult=50\n"))) << out.toStdString();
}

TEST_F(DriverDrawBlocks, ShowsTheLengthMessage) {
  QString out;
  const QString text(6001, QChar(u'甲'));
  ASSERT_EQ(Draw({"FlowTextBlockPage", "72", "72", "30", "60", text, "800", "10", "40", "120"},
                 &out),
            0);
  // Text that is too long is no driver failure: the exit code stays 0, nothing is drawn, and the
  // reason appears on the box line. Only the first three glyphs quoted there are checked.
  EXPECT_TRUE(Glyphs(out).isEmpty());
  EXPECT_TRUE(out.contains(QStringLiteral("result=0\n")));
  EXPECT_TRUE(out.contains(QStringLiteral("box: 族谱编印|该族人信息资料超长,甲甲甲")));
}

TEST_F(DriverDrawBlocks, WritesThePdfForm) {
  QString out;
  const QString pdf = dir.filePath(QStringLiteral("bold.pdf"));
  ASSERT_EQ(Draw({"--pdf", "--out", pdf, "FlowTextBlockBold", "72", "100", "60", "60",
                  "族谱编印T陈氏", "800", "8", "60", "60"},
                 &out),
            0)
      << out.toStdString();
  const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  // The T is not printed but ends the first line. Blank lines are dropped and only the first two
  // lines compared, so whatever pdftotext puts after them, such as its form feed, does not matter.
  EXPECT_EQ(text.split(u'\n', Qt::SkipEmptyParts).mid(0, 2),
            (QStringList{QStringLiteral("族谱编印"), QStringLiteral("陈氏")}))
      << text.toStdString();
}

}  // namespace
