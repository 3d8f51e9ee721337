// The A3 Su-style book of the large genealogy on a new folder's keys, read
// back from the layout beside its PDF, on both faces: the bead at the end
// of a connector stands above the member's name, never in its first glyph
// (with and without 短线); the lineage style's ethnicity beside a name stands
// clear of the line running down to his children.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"

namespace {

class A3SuMarksClearOfNames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    made = StressGenealogy::CreateWithNewFolderKeys(folder->path());
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  static std::vector<LaidPage> Print(const QStringList& options) {
    const QString pdf = QDir(folder->path()).filePath(QStringLiteral("a3.pdf"));
    QFile::remove(pdf + QStringLiteral(".layout"));
    const ProcessOutput run =
        RunDriverWithLayoutIn(folder->path(), QStringList{"a3su-book", StressGenealogy::Name(), pdf} + options);
    EXPECT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    QFile file(pdf + QStringLiteral(".layout"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ReadLayoutText(QString::fromUtf8(file.readAll()));
  }
  static QTemporaryDir* folder;
  static bool made;
};

QTemporaryDir* A3SuMarksClearOfNames::folder = nullptr;
bool A3SuMarksClearOfNames::made = false;

// A glyph's ink: its cell a tenth in from every side.
QRectF Ink(const LaidText& t) {
  const double dx = t.box.width() / 10, dy = t.box.height() / 10;
  return t.box.adjusted(dx, dy, -dx, -dy);
}

TEST_F(A3SuMarksClearOfNames, TheBeadStandsAboveTheName) {
  ASSERT_TRUE(made);
  // "ellipse CX,CY RX,RY": a bead round its centre.
  const QRegularExpression ellipse(QStringLiteral("^ellipse ([-0-9.]+),([-0-9.]+) ([-0-9.]+),([-0-9.]+)$"));
  for (const char* face : {"PRINT.PRINT_PDF=1", "PRINT.PRINT_PDF=0"})
    for (const char* shortLines : {"短线=0", "短线=1"}) {
      SCOPED_TRACE(std::string(face) + ", " + shortLines);
      QStringList options{"--mode", "biography", "PRINT.ELLIPSE=1", face, shortLines};
      if (QString::fromUtf8(face).endsWith(u'0')) options << "--printer";
      const std::vector<LaidPage> pages = Print(options);
      ASSERT_FALSE(pages.empty());
      int beads = 0;
      QStringList inNames;
      for (size_t p = 0; p < pages.size(); ++p)
        for (const QString& other : pages[p].others) {
          const QRegularExpressionMatch m = ellipse.match(other);
          if (!m.hasMatch()) continue;
          ++beads;
          const QPointF c(m.captured(1).toDouble(), m.captured(2).toDouble());
          const QRectF bead(c.x() - m.captured(3).toDouble(), c.y() - m.captured(4).toDouble(),
                            2 * m.captured(3).toDouble(), 2 * m.captured(4).toDouble());
          for (const LaidText& t : pages[p].texts)
            if (Ink(t).intersects(bead))
              inNames << QStringLiteral("page %1: the bead at %2,%3 in %4").arg(p + 1).arg(c.x()).arg(c.y()).arg(t.text);
        }
      EXPECT_GT(beads, 0);
      EXPECT_TRUE(inNames.isEmpty()) << inNames.size() << " beads in glyphs:\n  "
                                     << inNames.mid(0, 6).join(QStringLiteral("\n  ")).toStdString();
    }
}

TEST_F(A3SuMarksClearOfNames, TheEthnicityStandsClearOfTheLineDown) {
  ASSERT_TRUE(made);
  for (const char* face : {"PRINT.PRINT_PDF=1", "PRINT.PRINT_PDF=0"}) {
    SCOPED_TRACE(face);
    QStringList options{"--mode", "lineage", face, "typeset", "reopen", "print"};
    if (QString::fromUtf8(face).endsWith(u'0')) options << "--printer";
    const std::vector<LaidPage> pages = Print(options);
    ASSERT_FALSE(pages.empty());
    const QStringList onRules = DocumentFaults(pages).filter(QStringLiteral("on a rule"));
    EXPECT_TRUE(onRules.isEmpty()) << onRules.size() << " glyphs on rules:\n  "
                                   << onRules.mid(0, 6).join(QStringLiteral("\n  ")).toStdString();
  }
}

}  // namespace
