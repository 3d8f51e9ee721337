// The Su tree book end to end: a genealogy of 60 members over 8 generations
// printed by the driver's su-book on the printer face and into a PDF, its
// text read back with poppler and its pages, frames and all, compared with
// blessed pictures and layouts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <optional>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "SuBookFixture.h"
#include "VisualCompare.h"

namespace {

class SuBookVisual : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SuBookFixture::Create(dir.path()));
    members = SuBookFixture::Members();
    ASSERT_EQ(members.size(), 60);
  }

  QTemporaryDir dir;
  QStringList members;
};

// An A4 page as the form is filled in for it (millimetres; font sizes in
// points): 480 points of text, 11 glyphs a column.
QStringList A4Form() {
  return {"TOP=35.3",         "HIGHT=278.7",       "LEFT=14.12",      "RIGHT=17.64",
          "WIDTH=185.21",     "TEXT_DIFFER=4.59",  "TEXT_COUNT=11",   "TEXT_HIGHT=4.24",
          "NAME_DIFFER=7.06", "BROTHER_DIFFER=18.5", "TEXT_WIDTH=12", "TEXT_WIDTH2=14.4",
          "TOP_TITLE_WIDTH=10.8"};
}

// The PDF's text in drawing order without white space: a name drawn as one
// run reads as one.
QString PdfText(const QString& pdf) {
  QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

TEST_F(SuBookVisual, TheGenealogyPrintsAsASuStyleBook) {
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  // An A4 page as the form is filled in for it (millimetres; font sizes in
  // points): 480 points of text, 10 glyphs a column; the headings of the
  // fold strip and the address filled in.
  const ProcessOutput run = RunDriverWithLayoutIn(
      dir.path(), {"su-book", "陈氏", pdf, "--printer", "--layout", "0", "家谱名称=陈氏宗谱", "卷号=卷一",
                   "堂号=颍川堂", "续修日期=甲子年续修", "反面日期=甲子年续修", "地址=福建莆田", "TOP=35.3", "HIGHT=278.7", "LEFT=14.12",
                   "RIGHT=17.64", "WIDTH=185.21", "TEXT_DIFFER=4.59", "TEXT_COUNT=10", "TEXT_HIGHT=4.24",
                   "NAME_DIFFER=7.06", "BROTHER_DIFFER=18.5", "TEXT_WIDTH=12", "TEXT_WIDTH2=14.4",
                   "TOP_TITLE_WIDTH=10.8", "GENE_HIGHT=100", "TANGHIGHT=232", "ADDR_HIGHT=25", "TITLE_WIDTH=10"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  const QStringList lines = run.Lines();
  const QStringList counted = lines.filter(QRegularExpression(QStringLiteral("^pages=")));
  ASSERT_EQ(counted.size(), 1) << run.out.toStdString();
  const int pages = counted.first().mid(6).toInt();
  EXPECT_GE(pages, 4);
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Pages:           %1").arg(pages)));

  // One line per page, numbered 1, 2, 3 ...; every member starts a column
  // on exactly one page.
  QStringList placed;
  int expectedPage = 1;
  for (const QString& line : lines) {
    if (!line.front().isDigit()) continue;
    const QStringList parts = line.split(u' ');
    EXPECT_EQ(parts.first().toInt(), expectedPage++) << line.toStdString();
    placed += parts.mid(1);
  }
  EXPECT_EQ(expectedPage - 1, pages);
  QStringList sortedPlaced = placed, sortedMembers = members;
  sortedPlaced.sort();
  sortedMembers.sort();
  EXPECT_EQ(sortedPlaced, sortedMembers);

  // Every name is on the pages (read in drawing order: a name is drawn as one run),
  // and each page carries its number.
  const QString text = PdfText(pdf);
  for (const QString& name : members) EXPECT_TRUE(text.contains(name.mid(1))) << name.toStdString();
  for (int page = 1; page <= pages; ++page) {
    const QString pageText =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                              QString::number(page), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pageText.split(u'\n').contains(QString::number(page))) << page;
    // The fold strip's headings are on every page.
    QString headings = pageText;
    headings.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const char* heading : {"陈氏宗谱", "卷一", "颍川堂"})
      EXPECT_TRUE(headings.contains(QString::fromUtf8(heading))) << page << " " << heading;
  }

  for (int page = 1; page <= 2; ++page)
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, page, kVisualPageDpi), QStringLiteral("su-book-page-%1").arg(page)));
}

// Every other layout choice of the form prints the whole genealogy: each
// member's name is on its pages, and its first page looks as blessed.
TEST_F(SuBookVisual, EveryLayoutChoicePrintsEveryMember) {
  for (const int choice : {1, 2, 4, 5, 6, 7, 8}) {
    // The frame lines a new key.ini gets (the frames of choices 7 and 8 are
    // drawn with them in a PDF too). The simple frame's page number is set
    // back from the fold column by a date glyph: a new key.ini's 80 points
    // would take it off the sheet, where the form refuses the margin.
    QFile ini(dir.filePath(QStringLiteral("key.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(choice == 8 ? "[PRINT]\nLINE_OUT=4\nLINE_INTER=2\nDATE_WIDTH=18\n" : "[PRINT]\nLINE_OUT=4\nLINE_INTER=2\n");
    ini.close();
    const QString pdf = dir.filePath(QStringLiteral("layout-%1.pdf").arg(choice));
    const ProcessOutput run =
        RunDriverWithLayoutIn(dir.path(), QStringList{"su-book", "陈氏", pdf, "--layout", QString::number(choice)} + A4Form());
    ASSERT_EQ(run.exitCode, 0) << choice << run.out.toStdString();
    const QString text = PdfText(pdf);
    for (const QString& name : members) EXPECT_TRUE(text.contains(name.mid(1))) << choice << name.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QStringLiteral("su-book-layout-%1-page-1").arg(choice)))
        << choice;
  }
}

// The brief lineage (print mode 7) has no header band: its bands, bars and
// labels stand higher than the other layouts'. On both faces no bar and no
// rule crosses a name or the title over it, in any band (a bar drawn by the
// raised band height over names set by the plain one ran into the names of
// the lower bands; on the PDF face the first band's names stood on the
// header rule), and the first page looks as blessed.
TEST_F(SuBookVisual, TheBriefLineageHangsEveryNameClearBelowItsBar) {
  for (const bool printer : {false, true}) {
    SCOPED_TRACE(printer ? "printer" : "PDF");
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    QFile ini(dir.filePath(QStringLiteral("key.ini")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("LINE_CONTENT=1.6\n");  // as every preset and a new folder have it
    ini.close();
    const QString pdf = dir.filePath(QStringLiteral("brief.pdf"));
    QStringList args = QStringList{"su-book", "陈氏", pdf, "--mode", "7"} + SuBookFixture::A4Book();
    if (printer) args << "--printer";
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_FALSE(pages.empty());
    int bars = 0;
    for (const LaidPage& page : pages) {
      for (const LaidRule& rule : page.rules) {
        const QLineF& l = rule.line;
        if (l.y1() != l.y2() || l.x1() == l.x2()) continue;
        bars += rule.colour == QColor(255, 0, 0) ? 1 : 0;
        const double left = std::min(l.x1(), l.x2()), right = std::max(l.x1(), l.x2());
        for (const LaidText& t : page.texts) {
          if (t.text.trimmed().isEmpty() || t.box.right() <= left || t.box.left() >= right) continue;
          EXPECT_FALSE(t.box.top() < l.y1() && l.y1() < t.box.bottom())
              << "\"" << t.text.toStdString() << "\" at " << t.box.left() << "," << t.box.top() << " crossed by the rule at y "
              << l.y1();
        }
      }
    }
    EXPECT_GT(bars, 10) << "the brothers' bars were drawn";
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi),
                                      printer ? QStringLiteral("su-brief-lineage-printer-page-1")
                                              : QStringLiteral("su-brief-lineage-pdf-page-1")));
  }
}

// The same book written into a PDF, where the pages have bodies of their own:
// every layout choice that prints, with and without the generation labels.
TEST_F(SuBookVisual, TheGenealogyPrintsIntoAPdfInEveryLayoutChoice) {
  struct Case {
    const char* what;
    QStringList options;
    const char* blessed;  // the first two pages compared, or none
  };
  const Case cases[] = {
      {"苏式带资料", {"--layout", "0", "取消世系=0"}, "su-pdf-layout0"},
      {"苏式带资料, 取消世系", {"--layout", "0", "取消世系=1"}, nullptr},
      {"普通苏式", {"--layout", "1", "取消世系=0"}, nullptr},
      {"普通苏式, 取消世系", {"--layout", "1", "取消世系=1"}, "su-pdf-layout1-plain"},
      {"small five after its layout pass", {"--layout-pass", "取消世系=0"}, nullptr},
      {"small five after its layout pass, 取消世系", {"--layout-pass", "取消世系=1"}, nullptr},
      {"资料分支", {"--layout", "2", "取消世系=0"}, "su-pdf-layout2"},
      {"资料分支, 取消世系", {"--layout", "2", "取消世系=1"}, nullptr},
      {"资料简单", {"--layout", "4", "取消世系=0"}, nullptr},
      {"资料简单, 取消世系", {"--layout", "4", "取消世系=1"}, nullptr},
      {"欧式资料", {"--layout", "5", "取消世系=0"}, nullptr},
      {"欧式资料, 取消世系", {"--layout", "5", "取消世系=1"}, nullptr},
      {"世代", {"--layout", "6", "取消世系=0"}, "su-pdf-layout6"},
      {"世代, 取消世系", {"--layout", "6", "取消世系=1"}, nullptr},
      {"横排", {"--layout", "7", "取消世系=0"}, "su-pdf-layout7"},
      {"横排, 取消世系", {"--layout", "7", "取消世系=1"}, nullptr},
      {"简单外框", {"--layout", "8", "取消世系=0"}, "su-pdf-layout8"},
      {"简单外框, 取消世系", {"--layout", "8", "取消世系=1"}, nullptr},
  };
  for (const Case& c : cases) {
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    const ProcessOutput run =
        RunDriverWithLayoutIn(dir.path(), QStringList{"su-book", "陈氏", pdf} + SuBookFixture::A4Book() + c.options);
    ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.out.toStdString();
    const QString text = PdfText(pdf);
    for (const QString& name : members) EXPECT_TRUE(text.contains(name.mid(1))) << c.what << " " << name.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("陈氏宗谱"))) << c.what;
    // Every font the pages use is embedded.
    const QStringList fonts = RunTool(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(fonts.isEmpty()) << c.what;
    for (const QString& font : fonts)
      EXPECT_TRUE(font.simplified().split(u' ').contains(QStringLiteral("yes"))) << c.what << " " << font.toStdString();
    if (!c.blessed) continue;
    for (int page = 1; page <= 2; ++page)
      EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, page, kVisualPageDpi), QStringLiteral("%1-page-%2").arg(c.blessed).arg(page)))
          << c.what;
  }
}

// The comparison notices one name: the right half of the first page with
// members of the last generation (the genealogy's leaves), blessed as
// "su-missing-name-probe", fails when one glyph of a name is wiped out of
// it, and fails when one of those members is deleted from the genealogy.
TEST_F(SuBookVisual, AMissingNameFailsTheComparison) {
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  auto print = [&] {
    EXPECT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    return RunDriverWithLayoutIn(dir.path(), QStringList{"su-book", "陈氏", pdf, "--layout", "0"} + SuBookFixture::A4Book());
  };
  const ProcessOutput first = print();
  ASSERT_EQ(first.exitCode, 0) << first.out.toStdString();
  // The page and its leaves, from the driver's list of members by page.
  int pageNumber = 0;
  QStringList leaves;
  for (const QString& line : first.Lines()) {
    leaves = line.split(u' ').filter(QRegularExpression(QStringLiteral("^陈华")));
    if (line.front().isDigit() && !leaves.isEmpty()) {
      pageNumber = line.split(u' ').first().toInt();
      break;
    }
  }
  ASSERT_GT(pageNumber, 0) << first.out.toStdString();

  // The member area right of the middle of the page, in points and pixels.
  const QRectF area(300, 80, 260, 700);
  const double perPoint = kVisualPageDpi / 72.0;
  auto probe = [&] {
    QImage half = RenderPdfPage(pdf, pageNumber, kVisualPageDpi)
                      .copy(QRectF(area.topLeft() * perPoint, area.size() * perPoint).toRect());
    half.setText(QStringLiteral("layout"), QString());  // the pixels alone
    return half;
  };
  const QString name = QStringLiteral("su-missing-name-probe");
  if (!qEnvironmentVariableIsEmpty("CLANBOOK_BLESS_VISUALS")) {
    EXPECT_TRUE(MatchesBlessedPicture(probe(), name));
    GTEST_SKIP() << "blessing";
  }
  const QImage page = probe();
  ASSERT_TRUE(MatchesBlessedPicture(page, name));

  // One glyph of a name wiped out.
  QFile dump(pdf + QStringLiteral(".layout"));
  ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
  const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
  ASSERT_GE(int(pages.size()), pageNumber);
  std::optional<QRectF> glyph;
  for (const LaidText& t : pages[pageNumber - 1].texts)
    if (t.text == u"华" && area.contains(t.box)) glyph = t.box;
  ASSERT_TRUE(glyph.has_value());
  QImage wiped = page;
  QPainter(&wiped).fillRect(QRectF((glyph->topLeft() - area.topLeft()) * perPoint, glyph->size() * perPoint),
                            Qt::white);
  EXPECT_FALSE(MatchesBlessedPicture(wiped, name)) << "a glyph wiped out passed";

  // One of the page's leaves deleted from the genealogy.
  ASSERT_EQ(RunDriverIn(dir.path(), {"delete-member", "陈氏", leaves.first()}).exitCode, 0);
  ASSERT_EQ(print().exitCode, 0);
  EXPECT_FALSE(MatchesBlessedPicture(probe(), name)) << leaves.first().toStdString() << " deleted passed";
}

}  // namespace

namespace {

// A strip of a rendered page from x0 to x1 and y0 to y1 (points), carrying
// the layout of the whole page, so that the comparison also holds every text
// and rule of the page exactly where it was.
QImage PageStrip(const QImage& page, double x0, double x1, double y0, double y1) {
  const double scale = kVisualPageDpi / 72.0;
  QImage strip = page.copy(QRectF(x0 * scale, y0 * scale, (x1 - x0) * scale, (y1 - y0) * scale).toRect());
  strip.setText(QStringLiteral("layout"), page.text(QStringLiteral("layout")));
  return strip;
}

}  // namespace

// The member columns nearest the left of the text area, on a front page
// against the fold strip's inner rule and on a back page against the frame's
// inner rule, stand clear of them; and a book title of six glyphs heads the
// fold strip under its top rules.
TEST_F(SuBookVisual, TheLeftmostColumnsAndTheFoldTitleStandClearOfTheRules) {
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
  const ProcessOutput run = RunDriverWithLayoutIn(
      dir.path(), QStringList{"su-book", "陈氏", pdf, "--layout", "0"} + SuBookFixture::A4Book() + QStringList{"家谱名称=石潭王氏族谱"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  QFile dump(pdf + QStringLiteral(".layout"));
  ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
  const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
  ASSERT_GE(pages.size(), 4u);

  // The rules the columns keep clear of (LEFT 40 and RIGHT 50 points): the
  // inner fold line at LEFT + 38 on a front page, the inner frame line at
  // RIGHT + 8 on a back page. On each side the page whose leftmost member
  // glyph comes nearest its rule is shown.
  struct Side {
    const char* blessed;
    double rule;
    bool front;
    int page = 0;
    double gap = 1e9;
  };
  Side sides[] = {{"su-pdf-column-at-the-fold", 78, true}, {"su-pdf-column-at-the-frame", 58, false}};
  for (Side& side : sides) {
    for (size_t n = 0; n < pages.size(); ++n) {
      if ((n % 2 == 0) != side.front) continue;
      for (const LaidText& t : pages[n].texts) {
        if (t.box.left() < side.rule || t.text.trimmed().isEmpty()) continue;
        if (t.box.left() - side.rule < side.gap) {
          side.gap = t.box.left() - side.rule;
          side.page = int(n) + 1;
        }
      }
    }
    ASSERT_GT(side.page, 0) << side.blessed;
    EXPECT_GE(side.gap, 1) << side.blessed << ", page " << side.page;
    const QImage page = RenderPdfPage(pdf, side.page, kVisualPageDpi);
    EXPECT_TRUE(MatchesBlessedPicture(PageStrip(page, side.rule - 40, side.rule + 140, 0, 842), side.blessed))
        << "page " << side.page;
  }

  // The fold strip of the first page from the paper's top to below the title.
  const QImage first = RenderPdfPage(pdf, 1, kVisualPageDpi);
  EXPECT_TRUE(MatchesBlessedPicture(PageStrip(first, 0, 120, 0, 260), QStringLiteral("su-pdf-fold-title")));
  const LaidPage& page = pages.front();
  double titleTop = 1e9;
  for (const LaidText& t : page.texts)
    if (t.text == QStringLiteral("石")) titleTop = std::min(titleTop, t.box.top());
  ASSERT_LT(titleTop, 1e9) << "no title on the first page";
  // The inner top rule is 2 points wide at TOP - 63 (TOP 100 points).
  EXPECT_GE(titleTop, 38.0);
}

// The horizontal page (layout 7) sets its title and its range of
// generations down the narrow column left of the names: at the preset's
// sizes, at larger ones and at those a key.ini without them falls back to,
// each glyph stays left of the rule that parts that column from the names
// (a range set at its size stood twice as wide as its column, over the
// names of the first column), and the pages hold no fault: on a low page
// the title and the range are set smaller rather than the range running
// across the frame's foot (a 页面高度 of 141 set its last glyphs below it),
// and the last band's rows end above the foot rule's pen.
TEST_F(SuBookVisual, TheHorizontalTitleColumnKeepsLeftOfTheNames) {
  struct Case {
    const char* what;
    const char* keys;  // key.ini's [PRINT] lines besides the frame lines
    const char* form = nullptr;  // the form's fields changed after the A4 form's, parted by spaces
  };
  const Case cases[] = {
      {"preset sizes", "BENAME_WIDTH=28\nDATE_WIDTH=18\n"},
      {"larger sizes", "BENAME_WIDTH=40\nDATE_WIDTH=40\n"},
      {"sizes left to the fallback", ""},
      {"preset sizes on a low page", "BENAME_WIDTH=28\nDATE_WIDTH=18\n", "HIGHT=150 家谱名称=林氏大宗族谱 续修日期=元2024年续修"},
      // Lower still, the last band's fourth line of text ended inside the
      // upper half of the frame's thick foot rule.
      {"preset sizes on a lower page", "BENAME_WIDTH=28\nDATE_WIDTH=18\n", "HIGHT=141 家谱名称=林氏大宗族谱 续修日期=元2024年续修"},
  };
  for (const Case& c : cases) {
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (printer ? ", printer" : ", PDF"));
      QFile ini(dir.filePath(QStringLiteral("key.ini")));
      ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ini.write(QByteArray("[PRINT]\nLINE_OUT=4\nLINE_INTER=2\n") + c.keys);
      ini.close();
      const QString pdf = dir.filePath(QStringLiteral("horizontal.pdf"));
      QStringList args = QStringList{"su-book", "陈氏", pdf, "--layout", "7", "家谱名称=陈氏宗谱"} + A4Form();
      if (c.form) args << QString::fromUtf8(c.form).split(u' ');
      if (printer) args << QStringLiteral("--printer");
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty());
      const LaidPage& page = pages.front();
      // The column's rule: the leftmost thin rule down the whole frame.
      std::optional<double> rule;
      for (const LaidRule& r : page.rules)
        if (r.width < 2 && r.line.dx() == 0 && std::abs(r.line.dy()) > page.paper.height() / 4 &&
            (!rule || r.line.x1() < *rule))
          rule = r.line.x1();
      ASSERT_TRUE(rule.has_value());
      bool rangeInColumn = false;
      for (const LaidText& t : page.texts) {
        if (t.box.left() >= *rule) continue;
        rangeInColumn = rangeInColumn || t.text == QStringLiteral("至");
        EXPECT_LE(t.box.right(), *rule - 1) << '"' << t.text.toStdString() << "\" " << t.box.left() << ".."
                                            << t.box.right() << ", the rule at " << *rule;
      }
      EXPECT_TRUE(rangeInColumn);
      const QStringList faults = DocumentFaults(pages);
      EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
    }
  }
}

// With a key.ini that holds only the frame lines (an older folder's), the
// fold strip's sizes fall back to the loader's: a volume of small glyphs
// and a date of large ones. The date starts below the volume's last glyph
// on either face: no two texts of any layout's pages overlap (the date's
// larger first glyph reached up over the volume's end).
TEST_F(SuBookVisual, TheFallbackSizesKeepTheDateBelowTheVolume) {
  QFile ini(dir.filePath(QStringLiteral("key.ini")));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ini.write("[PRINT]\nLINE_OUT=4\nLINE_INTER=2\n");
  ini.close();
  for (const char* layout : {"0", "2", "4", "6"}) {
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string("layout ") + layout + (printer ? ", printer" : ", PDF"));
      const QString pdf = dir.filePath(QStringLiteral("fallback.pdf"));
      QStringList args = QStringList{"su-book", "陈氏", pdf, "--layout", layout} + SuBookFixture::A4Book();
      if (printer) args << QStringLiteral("--printer");
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty());
      const QStringList faults = DocumentFaults(pages).filter(QStringLiteral(": overlapping: "));
      EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
    }
  }
}
