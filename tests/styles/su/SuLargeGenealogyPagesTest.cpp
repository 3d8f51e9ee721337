// Pages of the Su tree book printed from the large genealogy (generations
// 18-25, long numbered biographies, Ext-B names, three wives, an heir):
// the pages whose texts once ran onto the band rules or each other, each
// compared with its blessed picture and layout and read by the page checker.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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
  for (size_t p = 0; p < pages.size(); ++p) {
    const auto& texts = pages[p].texts;
    for (size_t i = 0; i + size_t(name.size()) <= texts.size(); ++i) {
      QRectF box = texts[i].box;
      bool whole = true;
      for (qsizetype k = 0; k < name.size() && whole; ++k) {
        const LaidText& t = texts[i + size_t(k)];
        whole = t.text == name.at(k) && t.box.height() > 11 && qAbs(t.box.left() - texts[i].box.left()) < 1 && t.box.top() >= box.top();
        box = box.united(t.box);
      }
      if (whole) found.push_back({p, box});
    }
  }
  return found;
}

// A member whose name column would stand alone in the page's last column,
// every text of his on the next page, starts the next page instead: his
// texts stand beside his name (林永平 of the data-branch layout from the
// nineteenth generation once ended a page alone).
// (The PDF face sets names larger than texts, which tells a name column
// from a name in a text.)
TEST_F(SuLargeGenealogyPages, NameColumnNeverStandsAloneAtThePageEdge) {
  ASSERT_TRUE(made);
  {
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(folder->path()));
    const QString pdf = QDir(folder->path()).filePath(QStringLiteral("alone.pdf"));
    QStringList args = QStringList{"su-book", StressGenealogy::Name(), pdf, "--layout", "2", "GENE_START=19", "GENE_END=25"};
    args += A4Geometry() + StressGenealogy::Headings();
    const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    for (const QString& name : {QStringLiteral("林永平"), QStringLiteral("林永礼"), QStringLiteral("林永强")}) {
      const std::vector<NameColumn> columns = NameColumns(pages, name);
      ASSERT_FALSE(columns.empty()) << name.toStdString();
      for (const NameColumn& at : columns) {
        // A glyph of his texts (smaller than his name) in the column left of
        // the name, level with it.
        const auto& texts = pages[at.page].texts;
        const bool beside = std::any_of(texts.begin(), texts.end(), [&](const LaidText& t) {
          return t.box.height() < 11 && t.box.right() <= at.box.left() + 1 && t.box.right() > at.box.left() - 2 * at.box.width() &&
                 t.box.top() < at.box.bottom() + 100 && t.box.bottom() > at.box.top() - 40;
        });
        EXPECT_TRUE(beside) << name.toStdString() << " stands alone on page " << at.page + 1;
      }
    }
  }
}

}  // namespace

#endif
