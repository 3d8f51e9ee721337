// The A3 books' fold (A3 Su 苏式带资料, A3 Ou 家族版式) on both faces holds the
// dates a family types, however long: the fold's pieces move and its texts
// are set smaller until the book name, volume, dates and hall name all
// stand whole inside the frame; past the smallest size a date is left out
// whole (never cut to a part that reads as another date), a book name too
// long for even the bare fish tail is cut at a whole glyph, and the run
// names each heading it left out or cut, the one thing the user can
// shorten to make room.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "A3SuBookKeys.h"
#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"
#include "platform/IniFile.h"
#include "print/GlyphWalk.h"

namespace {

const QString kTypedBookName = QStringLiteral("林氏西河世德族谱");
const QString kTypedVolume = QStringLiteral("第十二卷");
const QString kTypedHallName = QStringLiteral("东岩九牧西河世泽");
// Two dates no other heading shares a glyph pair with, the back one with a
// rare Ext-B character (one glyph however it is stored).
const QString kTypedFrontDate = QStringLiteral("公元二〇二四年冬月续修谱牒告成志庆合族敬立");
const QString kTypedBackDate = QStringLiteral("岁次𥘉卯仲冬吉旦裔孙恭录");

// `text` repeated to `glyphs` glyphs.
QString RepeatedGlyphs(const QString& text, int glyphs) {
  QString out;
  while (GlyphCount(out) < glyphs) out += text;
  return LeftGlyphs(out, glyphs);
}

struct A3FoldCase {
  const char* what;
  int bookName;  // glyphs of each heading
  int frontDate;
  int backDate;
  // The page numbers going up the fold beside a lower fish tail.
  bool foldNumbers = false;
  // What the run must name: the headings it leaves out or cuts on some
  // face; nullptr for none (every heading whole on every sheet).
  QStringList named = {};
};

const A3FoldCase kA3FoldCases[] = {
    {"short dates", 8, 12, 6},
    {"dates the fold holds set smaller", 8, 36, 36},
    {"a front date no size holds", 8, 240, 6, false, {"续修日期"}},
    {"a back date no size holds", 8, 6, 240, false, {"反面日期"}},
    {"both dates no size holds, numbers up the fold", 8, 240, 240, true, {"续修日期", "反面日期"}},
    {"a book name too long for the bare fish tail", 160, 12, 6, false, {"家谱名称"}},
};

struct A3Book {
  const char* what;
  QStringList args;  // after the genealogy and the file
};

const A3Book kA3Books[] = {
    {"A3 Su 苏式带资料", QStringList{"--mode", "biography"} + A3SuFramePrintKeys() + A3SuHeadingPlaces()},
    {"A3 Ou 家族版式", {"--preset", "普通设置", "--style", "1"}},
};

// The fold: the two uprights 60 points apart, each running more than half
// the page's height, nearest the paper's middle; its texts in drawing
// order, read as typed; its glyphs past the frame's foot rule; the page's
// faults that name a glyph in it.
struct FoldGlyphs {
  bool found = false;
  QString text;
  QStringList outside;
  QStringList faults;
};

FoldGlyphs A3FoldOf(const LaidPage& page) {
  std::vector<double> uprights;
  const double w = page.paper.width(), h = page.paper.height();
  double foot = 0;
  for (const LaidRule& r : page.rules) {
    if (std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) > h / 2) uprights.push_back(r.line.x1());
    if (std::abs(r.line.dy()) < 0.5 && std::abs(r.line.dx()) > w / 2) foot = std::max(foot, r.line.y1());
  }
  FoldGlyphs fold;
  double left = 0, right = 0;
  for (const double a : uprights)
    for (const double b : uprights)
      if (std::abs(b - a - 60) < 1 && (!fold.found || std::abs(a + b - w) < std::abs(left + right - w))) {
        fold.found = true;
        left = a;
        right = b;
      }
  if (!fold.found) return fold;
  // A strip glyph's box may reach a little past the left rule; a glyph of
  // the page right of it starts at the right rule.
  const auto inFold = [&](double x) { return x >= left - 5 && x <= right - 2; };
  std::vector<const LaidText*> glyphs;
  for (const LaidText& t : page.texts)
    if (inFold(t.box.left())) glyphs.push_back(&t);
  std::sort(glyphs.begin(), glyphs.end(), [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
  for (const LaidText* t : glyphs) {
    fold.text += t->text;
    if (t->box.bottom() > foot) fold.outside << QStringLiteral("\"%1\" %2").arg(t->text, LaidPoint(t->box.topLeft()));
  }
  fold.text = AsTypedText(fold.text);
  static const QRegularExpression glyph(QStringLiteral("\"[^\"]*\" (-?[0-9.]+),"));
  for (const QString& fault : LayoutFaults(page)) {
    auto it = glyph.globalMatch(fault);
    while (it.hasNext())
      if (inFold(it.next().captured(1).toDouble())) {
        fold.faults << fault;
        break;
      }
  }
  return fold;
}

TEST(A3FoldDates, EveryDateStandsWholeOrIsLeftOutAndNamed) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("fold.pdf"));
  for (const A3FoldCase& c : kA3FoldCases)
    for (const A3Book& book : kA3Books)
      for (const bool printer : {false, true}) {
        const std::string what = std::string(c.what) + ", " + book.what + (printer ? ", printer" : ", PDF");
        SCOPED_TRACE(what);
        const QString bookName = RepeatedGlyphs(kTypedBookName, c.bookName);
        const QString frontDate = RepeatedGlyphs(kTypedFrontDate, c.frontDate);
        const QString backDate = RepeatedGlyphs(kTypedBackDate, c.backDate);
        ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
        QStringList args = QStringList{QString::fromUtf8(book.what).startsWith(u"A3 Su") ? "a3su-book" : "a3ou-book",
                                       "陈氏", pdf} +
                           book.args +
                           QStringList{"家谱名称=" + bookName, "卷号=" + kTypedVolume, "堂号=" + kTypedHallName,
                                       "续修日期=" + frontDate, "反面日期=" + backDate};
        if (c.foldNumbers) args << "PRINT.PAGE=1" << "PRINT.FISH=1";
        if (printer) args << "--printer";
        const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
        QStringList named;
        for (const QString& line : run.out.split(u'\n'))
          if (line.startsWith(QStringLiteral("box:")) && line.endsWith(QStringLiteral("设置不正确，请修改！")))
            named << line.section(u'|', 1).section(QStringLiteral("设置不正确"), 0, 0);
        named.sort();
        QStringList expected = c.named;
        expected.sort();
        EXPECT_EQ(named, expected) << run.out.toStdString();

        QFile dump(pdf + QStringLiteral(".layout"));
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
        const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
        ASSERT_FALSE(pages.empty());
        for (size_t k = 0; k < pages.size(); ++k) {
          const FoldGlyphs fold = A3FoldOf(pages[k]);
          ASSERT_TRUE(fold.found) << "sheet " << k + 1;
          const std::string sheet = "sheet " + std::to_string(k + 1) + ": " + fold.text.toStdString();
          // A heading stands whole, or the run names it and no part of it
          // that could read as another is printed.
          const auto wholeOrLeftOut = [&](const QString& text, const char* field) {
            if (fold.text.contains(text)) return;
            EXPECT_TRUE(named.contains(QString::fromUtf8(field))) << field << " not whole and not named, " << sheet;
            EXPECT_FALSE(fold.text.contains(LeftGlyphs(text, 2))) << field << " cut to a part, " << sheet;
          };
          wholeOrLeftOut(frontDate, "续修日期");
          wholeOrLeftOut(backDate, "反面日期");
          wholeOrLeftOut(kTypedVolume, "卷号");
          EXPECT_TRUE(fold.text.contains(kTypedHallName)) << sheet;
          if (!fold.text.contains(bookName)) {
            // Cut at a whole glyph: what is printed of it begins it.
            EXPECT_TRUE(named.contains(QStringLiteral("家谱名称"))) << sheet;
            EXPECT_TRUE(fold.text.contains(LeftGlyphs(bookName, 8))) << sheet;
          }
          EXPECT_TRUE(fold.outside.isEmpty()) << "past the frame's foot: " << fold.outside.join(u' ').toStdString();
          EXPECT_TRUE(fold.faults.isEmpty()) << fold.faults.mid(0, 6).join(QStringLiteral("\n  ")).toStdString();
        }
      }
}

// The A3 Ou column layout (分栏版式) sets its one date under the fish tail
// smaller where its room is short, down to the smallest size a fold text is
// set at; a date that does not fit even then is left out whole and named,
// rather than set ever smaller, down to glyphs a fraction of a point tall.
TEST(A3FoldDates, TheColumnLayoutsDateStandsWholeOrIsLeftOutAndNamed) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("fold.pdf"));
  for (const int glyphs : {12, 1000})
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::to_string(glyphs) + " glyphs" + (printer ? ", printer" : ", PDF"));
      const QString date = RepeatedGlyphs(kTypedFrontDate, glyphs);
      QStringList args{"a3ou-book", "陈氏", pdf, "--preset", "普通设置", "--style", "2", "--branch", "陈氏", "分栏版式=1",
                       "家谱名称=" + kTypedBookName, "卷号=" + kTypedVolume, "堂号=" + kTypedHallName,
                       "续修日期=" + date, "反面日期=" + kTypedBackDate};
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      const QStringList named = run.out.split(u'\n').filter(QStringLiteral("设置不正确"));
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty());
      bool whole = true;
      for (size_t k = 0; k < pages.size(); ++k) {
        const FoldGlyphs fold = A3FoldOf(pages[k]);
        ASSERT_TRUE(fold.found) << "sheet " << k + 1;
        whole = whole && fold.text.contains(date);
        if (!fold.text.contains(date)) {
          EXPECT_FALSE(fold.text.contains(LeftGlyphs(date, 2))) << "sheet " << k + 1 << ": " << fold.text.toStdString();
        }
        EXPECT_TRUE(fold.outside.isEmpty()) << "sheet " << k + 1 << ": " << fold.outside.join(u' ').toStdString();
        EXPECT_TRUE(fold.faults.isEmpty()) << fold.faults.mid(0, 6).join(QStringLiteral("\n  ")).toStdString();
      }
      EXPECT_EQ(named, whole ? QStringList{} : QStringList{QStringLiteral("box: 族谱编印|续修日期设置不正确，请修改！")})
          << run.out.toStdString();
      EXPECT_EQ(whole, glyphs == 12);
    }
}

// From the window too, on a new folder's keys: the A3 Su form's 连续打印 and
// the A3 Ou 普通欧式 form (whose fold sets the generation beside the back
// date) leave out the date no size holds and name it, on both faces.
TEST(A3FoldDates, TheWindowRunNamesTheDateItLeavesOut) {
  const struct {
    const char* what;
    const char* command;
    QStringList options;
    const char* field;
  } cases[] = {
      {"A3 Su", "苏式传统家谱(a3纸张)", {"--button", "连续打印"}, "续修日期"},
      {"A3 Ou 普通欧式", "欧式传统家谱(a3纸张)/普通欧式", {}, "反面日期"},
  };
  for (const auto& c : cases)
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (printer ? ", printer" : ", PDF"));
      QTemporaryDir dir;
      ASSERT_TRUE(SuBookFixture::Create(dir.path()));
      ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
      IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), printer ? "0" : "1",
                           QDir(dir.path()).filePath(QStringLiteral("key.ini")));
      const QString pdf = QDir(dir.path()).filePath(QStringLiteral("book.pdf"));
      const QString field = QString::fromUtf8(c.field);
      const QString date = RepeatedGlyphs(field == u"续修日期" ? kTypedFrontDate : kTypedBackDate, 240);
      const QString shortDate = QStringLiteral("甲辰年");
      const QStringList headings{"家谱名称=" + kTypedBookName, "卷号=" + kTypedVolume, "堂号=" + kTypedHallName,
                                 (field == u"续修日期" ? "续修日期=" : "反面日期=") + date,
                                 (field == u"续修日期" ? "反面日期=" : "续修日期=") + shortDate};
      const ProcessOutput run = RunDriverWithLayoutIn(
          dir.path(), QStringList{"window-print", c.command, "陈氏", "--select", "陈始一", "--file", pdf} + headings +
                          c.options);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      EXPECT_EQ(run.out.split(u'\n').filter(QStringLiteral("设置不正确")),
                QStringList{QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(field)})
          << run.out.toStdString();
      QFile dump(printer ? pdf + QStringLiteral(".drawn.pdf.layout")
                         : QDir(dir.path()).filePath(QStringLiteral("file/app.pdf.layout")));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty());
      for (size_t k = 0; k < pages.size(); ++k) {
        const FoldGlyphs fold = A3FoldOf(pages[k]);
        ASSERT_TRUE(fold.found) << "sheet " << k + 1;
        const std::string sheet = "sheet " + std::to_string(k + 1) + ": " + fold.text.toStdString();
        EXPECT_FALSE(fold.text.contains(LeftGlyphs(date, 2))) << sheet;
        for (const QString& whole : {kTypedBookName, kTypedVolume, kTypedHallName})
          EXPECT_TRUE(fold.text.contains(whole)) << sheet;
        EXPECT_TRUE(fold.outside.isEmpty()) << sheet;
        EXPECT_TRUE(fold.faults.isEmpty()) << fold.faults.mid(0, 6).join(QStringLiteral("\n  ")).toStdString();
      }
    }
}

}  // namespace
