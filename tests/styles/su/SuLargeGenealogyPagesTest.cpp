// Pages of the Su tree book printed from the large genealogy (generations
// 18-25, long numbered biographies, Ext-B names, three wives, an heir):
// the pages whose texts once ran onto the band rules or each other, each
// compared with its blessed picture and layout and read by the page checker.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"
#include "VisualCompare.h"

#if CLANBOOK_HAVE_STRESS_GENEALOGY

#include "StressGenealogy.h"

namespace {

class SuLargeGenealogyPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    made = StressGenealogy::Create(folder->path()) && RunDriverIn(folder->path(), {"init"}).exitCode == 0;
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }

  static QTemporaryDir* folder;
  static bool made;
};

QTemporaryDir* SuLargeGenealogyPages::folder = nullptr;
bool SuLargeGenealogyPages::made = false;

// What the book's fold strip shows, as the driver's KEY=VALUE.
QString Heading(const char* key) {
  for (const QString& h : StressGenealogy::Headings())
    if (h.startsWith(QString::fromUtf8(key) + u'=')) return h.mid(h.indexOf(u'=') + 1);
  return {};
}

// The A4 book's page geometry of the page tests, without the small
// genealogy's headings.
QStringList A4Geometry() { return SuBookFixture::A4Book().mid(SuBookFixture::Headings().size()); }

TEST_F(SuLargeGenealogyPages, MendedPagesLookAsBlessed) {
  ASSERT_TRUE(made);
  struct Case {
    const char* what;
    QStringList options;
    bool printer;
    int page;
    const char* blessed;
  };
  const Case cases[] = {
      // Texts carried to a new page begin below their band's top rule.
      {"资料分支, PDF", {"--layout", "2"}, false, 6, "su-large-layout2-pdf-page-6"},
      {"世代, PDF", {"--layout", "6"}, false, 6, "su-large-layout6-pdf-page-6"},
      // A text longer than its band holds goes on in the band of the next
      // page, clear of the next member's rows.
      {"横排, PDF", {"--layout", "7"}, false, 1, "su-large-layout7-pdf-page-1"},
      {"横排, PDF, the text carried on", {"--layout", "7"}, false, 2, "su-large-layout7-pdf-page-2"},
      // An heir's title (the father's name, 次子*出继) breaks above the
      // title band's rule.
      {"欧式资料, PDF", {"--layout", "5"}, false, 13, "su-large-layout5-pdf-page-13"},
      {"欧式资料, printer", {"--layout", "5"}, true, 15, "su-large-layout5-printer-page-15"},
      // The simple frame: contact, native place and ethnicity stand beside
      // the descent line under the name, one after another, none on the
      // name or each other; a text carried to the next page stops above
      // the band rules and the wave row, its pause marks in the upper right.
      {"简单外框, PDF", {"--layout", "8"}, false, 3, "su-large-layout8-pdf-page-3"},
      {"简单外框, printer", {"--layout", "8"}, true, 3, "su-large-layout8-printer-page-3"},
      {"简单外框, printer, a carried text", {"--layout", "8"}, true, 7, "su-large-layout8-printer-page-7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(folder->path()));
    const QString pdf = QDir(folder->path()).filePath(QStringLiteral("book.pdf"));
    QStringList args = QStringList{"su-book", StressGenealogy::Name(), pdf} + c.options;
    if (c.printer) args << "--printer";
    args += A4Geometry() + StressGenealogy::Headings();
    const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_GE(int(pages.size()), c.page);
    const QStringList faults = PageFaults(pages[size_t(c.page - 1)], 0, {Heading("地址")},
                                          {Heading("堂号"), Heading("续修日期"), Heading("反面日期")});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, c.page, kVisualPageDpi), QString::fromUtf8(c.blessed)));
  }
}

// The pages on which a member's name column stands: the name's glyphs one
// below the other at one x, larger than the texts' (a name in another
// member's text is not his column).
struct NameColumn {
  size_t page;
  QRectF box;
};
std::vector<NameColumn> NameColumns(const std::vector<LaidPage>& pages, const QString& name) {
  std::vector<NameColumn> found;
  QStringList glyphs;
  for (char32_t c : name.toUcs4()) glyphs << QString::fromUcs4(&c, 1);
  for (size_t p = 0; p < pages.size(); ++p) {
    const auto& texts = pages[p].texts;
    for (size_t i = 0; i + size_t(glyphs.size()) <= texts.size(); ++i) {
      QRectF box = texts[i].box;
      bool whole = true;
      for (qsizetype k = 0; k < glyphs.size() && whole; ++k) {
        const LaidText& t = texts[i + size_t(k)];
        whole = t.text == glyphs.at(k) && t.box.height() > 11 && qAbs(t.box.left() - texts[i].box.left()) < 1 &&
                t.box.top() >= box.top();
        box = box.united(t.box);
      }
      if (whole) found.push_back({p, box});
    }
  }
  return found;
}

// Whether a glyph of a member's texts (smaller than his name) stands with
// his name column: right under the name in its column, or in the column
// left of it, level with it.
bool TextWithName(const LaidPage& page, const QRectF& name) {
  return std::any_of(page.texts.begin(), page.texts.end(), [&](const LaidText& t) {
    if (t.box.height() >= 11) return false;
    const bool under = t.box.left() < name.right() && t.box.right() > name.left() && t.box.top() >= name.bottom() - 1 &&
                       t.box.top() < name.bottom() + 30;
    const bool left = t.box.right() <= name.left() + 1 && t.box.right() > name.left() - 2 * name.width() &&
                      t.box.top() < name.bottom() + 100 && t.box.bottom() > name.top() - 40;
    return under || left;
  });
}

// Whether the member has a text to stand with his name in the layout: his
// column text goes on after the name, or (the name-and-spouse form) he has
// a spouse.
bool HasText(const QString& folder, const QString& name, const char* layout, bool spouseForm) {
  if (spouseForm) {
    const ProcessOutput spouses = RunDriverIn(folder, {"spouses", StressGenealogy::Name(), name});
    return spouses.out.contains(u'|');
  }
  const ProcessOutput text = RunDriverIn(folder, {"su-text", StressGenealogy::Name(), name, QString::fromUtf8(layout)});
  const qsizetype close = text.out.indexOf(QStringLiteral("]T"));
  return close >= 0 && !text.out.mid(close + 2).trimmed().isEmpty();
}

// A member whose name column would stand alone in the page's last column,
// every text of his on the next page, starts the next page instead: his
// texts stand with his name, in every layout, whether a line to his column
// is drawn before it (the main layouts, 世代) or not (林永平 of the
// data-branch layout from the nineteenth generation once ended a page
// alone; the main layouts left others so).
// (The PDF face sets names larger than texts, which tells a name column
// from a name in a text; the names of a page's caption above the frame's
// body are not columns.)
TEST_F(SuLargeGenealogyPages, NameColumnNeverStandsAloneAtThePageEdge) {
  ASSERT_TRUE(made);
  struct Case {
    const char* layout;
    QStringList options;
    bool spouseForm;
  };
  // Each with the page width or member spacing that once left a name
  // alone (林世寿 and his son 林永福 on page 38 of layout 0, 林世诚 on page
  // 5 of layout 1, 林振智 on page 17 of layout 3, 林世诚 on page 21 of
  // layout 6).
  const Case cases[] = {
      {"0", {}, false},
      {"0", {"WIDTH=175"}, false},
      {"1", {"普通苏式配偶=1"}, true},
      {"2", {"GENE_START=19", "GENE_END=25"}, false},
      {"2", {}, false},
      {"3", {"--layout-pass", "WIDTH=180"}, false},
      {"4", {}, false},
      {"5", {"普通苏式配偶=1"}, true},
      {"6", {"BROTHER_DIFFER=15"}, false},
      {"8", {}, false},
  };
  // The top of the frame's body (TOP=35.3 mm), in points.
  constexpr double kBodyTop = 35.3 * 72 / 25.4;
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("layout %1 %2").arg(QString::fromUtf8(c.layout), c.options.join(u' ')).toStdString());
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(folder->path()));
    const QString pdf = QDir(folder->path()).filePath(QStringLiteral("alone.pdf"));
    const QStringList args = QStringList{"su-book", StressGenealogy::Name(), pdf, "--layout", c.layout} + A4Geometry() +
                             StressGenealogy::Headings() + c.options;
    const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    int seen = 0;
    for (const QString& name : StressGenealogy::Members()) {
      for (const NameColumn& at : NameColumns(pages, name)) {
        if (at.box.top() < kBodyTop - 8) continue;
        ++seen;
        if (TextWithName(pages[at.page], at.box)) continue;
        EXPECT_FALSE(HasText(folder->path(), name, c.layout, c.spouseForm))
            << name.toStdString() << " stands alone on page " << at.page + 1;
      }
    }
    EXPECT_GT(seen, 50);
  }
}

// The data layout (欧式资料) on a folder's own keys: a block whose last
// entry fills its page leaves no empty framed page before the next block's,
// and the pages are numbered one after another, never the same number twice
// (the run's page log is what the page records are made of).
TEST_F(SuLargeGenealogyPages, TheDataLayoutNumbersEveryPageOnceAndLeavesNoneEmpty) {
  ASSERT_TRUE(made);
  QTemporaryDir own;
  ASSERT_TRUE(StressGenealogy::Create(own.path()));
  ASSERT_EQ(RunDriverIn(own.path(), {"init"}).exitCode, 0);
  for (const bool printer : {false, true}) {
    SCOPED_TRACE(printer ? "printer" : "PDF");
    const QString pdf = QDir(own.path()).filePath(QStringLiteral("data.pdf"));
    QStringList args = QStringList{"su-book", StressGenealogy::Name(), pdf, "--layout", "5"} + StressGenealogy::Headings();
    if (printer) args << "--printer";
    const ProcessOutput run = RunDriverWithLayoutIn(own.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QStringList numbers;
    int expected = 0;
    bool inOrder = true;
    for (const QString& line : run.out.split(u'\n')) {
      static const QRegularExpression kPageLine(QStringLiteral("^(\\d+)( |$)"));
      const QRegularExpressionMatch m = kPageLine.match(line);
      if (!m.hasMatch()) continue;
      numbers << m.captured(1);
      inOrder = inOrder && m.captured(1).toInt() == ++expected;
    }
    EXPECT_GT(expected, 50);
    EXPECT_TRUE(inOrder) << numbers.join(u' ').toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    EXPECT_EQ(int(pages.size()), expected);
    for (const QString& fault : DocumentFaults(pages))
      EXPECT_FALSE(fault.contains(QStringLiteral("frame without text"))) << fault.toStdString();
  }
}

// The horizontal rows on a folder's own keys with the print configuration's
// 苏氏普通设置 and the form's 普通设置: a lead member whose row would start
// right of a row carried over the page, with no room for his name column
// before the frame's right rule, starts the next page instead of standing
// on the rule or past it (林世明's family once stood at x 517, the rule at
// 510). Every page holds no fault the page checker knows, on both faces.
TEST_F(SuLargeGenealogyPages, HorizontalRowsStayInsideTheFrameOnThePresetKeys) {
  ASSERT_TRUE(made);
  QTemporaryDir own;
  ASSERT_TRUE(StressGenealogy::Create(own.path()));
  ASSERT_EQ(RunDriverIn(own.path(), {"init"}).exitCode, 0);
  ASSERT_EQ(RunDriverIn(own.path(), {"print-preset", "苏氏普通设置"}).exitCode, 0);
  ASSERT_EQ(RunDriverIn(own.path(), {"dialog-preset", "su", StressGenealogy::Name(), "apply", "普通设置"}).exitCode, 0);
  for (const bool printer : {false, true}) {
    SCOPED_TRACE(printer ? "printer" : "PDF");
    const QString pdf = QDir(own.path()).filePath(QStringLiteral("rows.pdf"));
    QStringList args = QStringList{"su-book", StressGenealogy::Name(), pdf, "--layout", "7"} + StressGenealogy::Headings();
    if (printer) args << "--printer";
    const ProcessOutput run = RunDriverWithLayoutIn(own.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_GT(pages.size(), 20u);
    const QStringList faults = DocumentFaults(pages, 0, {Heading("地址")},
                                              {Heading("堂号"), Heading("续修日期"), Heading("反面日期")});
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.mid(0, 8).join(u'\n').toStdString();
  }
}

}  // namespace

#endif
