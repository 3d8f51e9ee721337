// The A3 Su books' fold volume keeps its glyphs apart: a volume of several
// glyphs (第十二卷) is set in cells no shorter than its glyphs, in both books,
// on both faces, at the form's own volume size and at a larger one, rather
// than each glyph reaching into the one below.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "A3SuBookKeys.h"
#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"
#include "platform/IniFile.h"

namespace {

// Where a run of glyphs drawn one after another spells the volume, each
// glyph's cell that reaches into the next one's, named by the two glyphs.
QStringList VolumeOverlaps(const LaidPage& page, const QString& volume) {
  std::vector<const LaidText*> drawn;
  for (const LaidText& t : page.texts) drawn.push_back(&t);
  std::sort(drawn.begin(), drawn.end(), [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
  QStringList found;
  const auto n = size_t(volume.size());
  for (size_t k = 0; k + n <= drawn.size(); ++k) {
    bool spelt = true;
    for (size_t j = 0; j < n && spelt; ++j) spelt = drawn[k + j]->text == volume.at(qsizetype(j));
    if (!spelt) continue;
    for (size_t j = 0; j + 1 < n; ++j) {
      const LaidText& a = *drawn[k + j];
      const LaidText& b = *drawn[k + j + 1];
      if (a.box.bottom() > b.box.top() + 0.01)
        found << QStringLiteral("\"%1\" %2 reaches %3 points into \"%4\" %5")
                     .arg(a.text, LaidPoint(a.box.topLeft()))
                     .arg(a.box.bottom() - b.box.top())
                     .arg(b.text, LaidPoint(b.box.topLeft()));
    }
  }
  return found;
}

struct VolumeCase {
  const char* what;
  QStringList options;  // a3su-book's, or the window's
  bool window = false;  // from the window, on a new folder's keys
  bool printer = false;
};

TEST(A3SuFoldVolume, AVolumeOfSeveralGlyphsKeepsThemApart) {
  const QString volume = QStringLiteral("第十二卷");
  const VolumeCase cases[] = {
      {"苏式带资料, PDF", {"--mode", "biography"}},
      {"苏式带资料, printer", {"--mode", "biography", "--printer"}},
      {"苏式带资料, a larger volume, printer", {"--mode", "biography", "--printer", "卷号高度=60", "卷号宽度=30"}},
      {"苏式小五代, PDF", {"--mode", "five", "typeset", "reopen", "print"}},
      {"苏式小五代, printer", {"--mode", "five", "--printer", "typeset", "reopen", "print"}},
      {"苏式带资料 from the window, PDF", {"--button", "连续打印"}, true, false},
      {"苏式带资料 from the window, printer", {"--button", "连续打印"}, true, true},
      {"苏式小五代 from the window, printer", {"苏式小五代=1", "--button", "连续打印排版", "--button", "连续打印"}, true, true},
  };
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(SuBookFixture::Create(dir.path()));
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("book.pdf"));
    const QStringList headings{"家谱名称=林氏西河世德族谱", "卷号=" + volume, "堂号=东岩九牧西河世泽", "续修日期=公元2024年续修",
                               "反面日期=甲辰年"};
    QStringList args;
    QString layout = pdf + QStringLiteral(".layout");
    if (c.window) {
      ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
      IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), c.printer ? "0" : "1",
                           QDir(dir.path()).filePath(QStringLiteral("key.ini")));
      args << "window-print" << "苏式传统家谱(a3纸张)" << "陈氏" << "--select" << "陈始一" << "--file" << pdf;
      layout = c.printer ? pdf + QStringLiteral(".drawn.pdf.layout")
                         : QDir(dir.path()).filePath(QStringLiteral("file/app.pdf.layout"));
    } else {
      ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
      args << "a3su-book" << "陈氏" << pdf << A3SuFramePrintKeys() << A3SuHeadingPlaces();
    }
    // The options' action words come last.
    args << headings << c.options;
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(layout);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_FALSE(pages.empty());
    for (size_t k = 0; k < pages.size(); ++k) {
      const QStringList overlaps = VolumeOverlaps(pages[k], volume);
      EXPECT_TRUE(overlaps.isEmpty()) << "sheet " << k + 1 << ":\n  " << overlaps.join(QStringLiteral("\n  ")).toStdString();
    }
  }
}

}  // namespace
