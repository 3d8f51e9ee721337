// The A4 Su book's fold strip holds the headings a family types, printed
// from the window on a new folder's keys: the strip's pieces move and its
// texts are set smaller until the book name, volume, dates and hall name
// all stand whole and apart; only past the smallest size is a heading cut,
// at a whole glyph (the volume and the dates left out whole), and the run
// names that heading, the one thing the user can shorten to make room.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"
#include "platform/IniFile.h"

namespace {

struct Headings {
  QString bookName;
  QString volume;
  QString hallName;
  QString frontDate;
  QString backDate;

  QStringList Typed() const {
    return {QStringLiteral("家谱名称=") + bookName, QStringLiteral("卷号=") + volume,
            QStringLiteral("堂号=") + hallName, QStringLiteral("续修日期=") + frontDate,
            QStringLiteral("反面日期=") + backDate};
  }
};

// The x of the fold strip's edge towards the page: on a front page the
// leftmost upright rule running most of the page's height (the fold line),
// on a back page the rightmost.
double FoldLineX(const LaidPage& page, bool front) {
  double x = front ? page.paper.width() : 0;
  for (const LaidRule& r : page.rules)
    if (std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) > page.paper.height() / 2)
      x = front ? std::min(x, r.line.x1()) : std::max(x, r.line.x1());
  return x;
}

bool InStrip(const QRectF& box, double foldX, bool front) {
  const double x = box.center().x();
  return front ? x < foldX : x > foldX;
}

// The strip's glyphs in the order they were drawn, the page number under
// the frame left out.
QString StripText(const LaidPage& page, bool front) {
  const double foldX = FoldLineX(page, front);
  double foot = 0;
  for (const LaidRule& r : page.rules) foot = std::max({foot, r.line.y1(), r.line.y2()});
  std::vector<const LaidText*> glyphs;
  for (const LaidText& t : page.texts)
    if (InStrip(t.box, foldX, front) && t.box.top() < foot) glyphs.push_back(&t);
  std::sort(glyphs.begin(), glyphs.end(), [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
  QString text;
  for (const LaidText* t : glyphs) text += t->text;
  return text;
}

// The page's faults that name a glyph of the strip: on a rule or a fish
// tail, on another glyph, off the paper.
QStringList StripFaults(const LaidPage& page, bool front) {
  const double foldX = FoldLineX(page, front);
  static const QRegularExpression glyph(QStringLiteral("\"[^\"]*\" (-?[0-9.]+),(-?[0-9.]+)"));
  QStringList kept;
  for (const QString& fault : LayoutFaults(page)) {
    auto it = glyph.globalMatch(fault);
    while (it.hasNext()) {
      const QRegularExpressionMatch m = it.next();
      const double x = m.captured(1).toDouble();
      if (front ? x < foldX - 2 : x > foldX) {
        kept << fault;
        break;
      }
    }
  }
  return kept;
}

const QString kEightGlyphHall = QStringLiteral("东岩九牧西河世泽");
const Headings kFamily{QStringLiteral("林氏西河世德族谱"), QStringLiteral("第十二卷"), kEightGlyphHall,
                       QStringLiteral("公元2024年续修"), QStringLiteral("甲辰年")};
Headings WithBookName(QString name) {
  Headings h = kFamily;
  h.bookName = std::move(name);
  return h;
}

struct StripCase {
  const char* what;
  Headings headings;
  int layoutChoice = 0;
  bool printer = true;
  // The heading the run cuts and names; nullptr: every heading whole, no
  // message about the strip.
  const char* cut = nullptr;
};

const StripCase kCases[] = {
    {"an eight-glyph hall name", kFamily},
    {"an eight-glyph hall name, 欧式资料", kFamily, 5},
    {"an eight-glyph hall name, PDF face", kFamily, 0, false},
    {"a 19-glyph book name", WithBookName(QStringLiteral("林氏西河堂福建莆田东岩支派第十九世族谱"))},
    {"a 23-glyph book name", WithBookName(QStringLiteral("林氏西河堂福建莆田东岩支派第十九世至二十世族谱"))},
    {"a 23-glyph book name, 欧式资料", WithBookName(QStringLiteral("林氏西河堂福建莆田东岩支派第十九世至二十世族谱")), 5},
    // Brackets turned down the strip beside the glyphs they enclose, and a
    // glyph beyond the Basic Multilingual Plane, on either face.
    {"a book name with turned brackets and an Extension B glyph", WithBookName(QStringLiteral("颍川《陈氏》𠀋（续）谱"))},
    {"a book name with turned brackets and an Extension B glyph, 欧式资料",
     WithBookName(QStringLiteral("颍川《陈氏》𠀋（续）谱")), 5},
    {"a book name with turned brackets and an Extension B glyph, PDF face",
     WithBookName(QStringLiteral("颍川《陈氏》𠀋（续）谱")), 0, false},
    // Longer than the strip holds at the smallest size.
    {"a 184-glyph book name", WithBookName(QStringLiteral("林氏西河堂福建莆田东岩支派第十九世至二十世族谱").repeated(8)), 0,
     true, "家谱名称"},
};

TEST(SuFoldStripFit, TheHeadingsStandWholeOrTheCutOneIsNamed) {
  for (const StripCase& c : kCases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(SuBookFixture::Create(dir.path()));
    ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
    const QString ini = QDir(dir.path()).filePath(QStringLiteral("key.ini"));
    IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), c.printer ? "0" : "1", ini);
    IniFile::WriteString(QStringLiteral("SPRINT"), QStringLiteral("CHECK_RADIO"), QString::number(c.layoutChoice), ini);
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("book.pdf"));
    const ProcessOutput run = RunDriverWithLayoutIn(
        dir.path(), QStringList{"window-print", "普通苏式", "陈氏", "--select", "陈始一", "--file", pdf, "--button", "连续打印"} +
                        c.headings.Typed());
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QStringList boxes = run.out.split(u'\n').filter(QStringLiteral("设置不正确"));
    if (c.cut) {
      EXPECT_EQ(boxes, QStringList{QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(QString::fromUtf8(c.cut))});
    } else {
      EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    }
    QFile dump(c.printer ? pdf + QStringLiteral(".drawn.pdf.layout")
                         : QDir(dir.path()).filePath(QStringLiteral("file/app.pdf.layout")));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_GE(pages.size(), 2u);
    for (size_t k = 0; k < pages.size(); ++k) {
      const bool front = k % 2 == 0;
      const QString strip = StripText(pages[k], front);
      const Headings& h = c.headings;
      const QString date = front ? h.frontDate : h.backDate;
      for (const QString& whole : {h.volume, date, h.hallName})
        EXPECT_TRUE(strip.contains(whole)) << "page " << k + 1 << ": " << whole.toStdString() << " not whole in "
                                           << strip.toStdString();
      if (c.cut) {
        // Cut at a whole glyph: what is left begins the book name.
        const QString shown = strip.left(strip.indexOf(h.volume));
        EXPECT_TRUE(!shown.isEmpty() && shown.size() < h.bookName.size() && h.bookName.startsWith(shown))
            << "page " << k + 1 << ": " << strip.toStdString();
      } else {
        EXPECT_TRUE(strip.startsWith(h.bookName)) << "page " << k + 1 << ": " << strip.toStdString();
      }
      const QStringList faults = StripFaults(pages[k], front);
      EXPECT_TRUE(faults.isEmpty()) << "page " << k + 1 << ":\n  " << faults.mid(0, 6).join(QStringLiteral("\n  ")).toStdString();
    }
  }
}

// On the PDF face a date no place leaves room for, not even with the
// strip's texts set at their smallest share, is left out whole, not cut to
// its first glyphs, and the run names the date's field, not the hall
// name's place the run has already moved as far as it goes.
TEST(SuFoldStripFit, APdfDateTheStripCannotHoldIsLeftOutAndNamed) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const QString ini = QDir(dir.path()).filePath(QStringLiteral("key.ini"));
  IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), "1", ini);
  Headings h = kFamily;
  h.frontDate = QStringLiteral("公元二〇二四年甲辰岁冬月吉日重修").repeated(12);
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("book.pdf"));
  const ProcessOutput run = RunDriverWithLayoutIn(
      dir.path(),
      QStringList{"window-print", "普通苏式", "陈氏", "--select", "陈始一", "--file", pdf, "--button", "连续打印"} + h.Typed());
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_EQ(run.out.split(u'\n').filter(QStringLiteral("设置不正确")),
            QStringList{QStringLiteral("box: 族谱编印|续修日期设置不正确，请修改！")});
  QFile dump(QDir(dir.path()).filePath(QStringLiteral("file/app.pdf.layout")));
  ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
  const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
  ASSERT_FALSE(pages.empty());
  const QString strip = StripText(pages.front(), true);
  EXPECT_TRUE(strip.contains(h.volume)) << strip.toStdString();
  EXPECT_FALSE(strip.contains(h.frontDate.left(2))) << strip.toStdString();
}

// A low page in a PDF (页面高度 180): the strip of a frame shorter than its book name,
// two fish tails, volume, date and hall name at their sizes sets them
// smaller together, each whole and on nothing else, as the printer face's
// strip does, in every layout the low frame prints.
TEST(SuFoldStripFit, ALowPdfPageSetsItsStripTextsSmallerTogether) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const QStringList modes[] = {{"--mode", "5"}, {"--layout", "1"}, {"--layout", "6"}};
  for (const QStringList& mode : modes) {
    SCOPED_TRACE(mode.join(u' ').toStdString());
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("low.pdf"));
    QFile::remove(pdf);
    QFile::remove(pdf + QStringLiteral(".layout"));
    const ProcessOutput run = RunDriverWithLayoutIn(
        dir.path(), QStringList{"su-book", "陈氏", pdf} + mode + kFamily.Typed() + QStringList{"HIGHT=180"});
    ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    QFile layout(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
    ASSERT_GE(pages.size(), 2u);
    for (size_t k = 0; k < pages.size(); ++k) {
      const bool front = k % 2 == 0;
      const QString strip = StripText(pages[k], front);
      const QString date = front ? kFamily.frontDate : kFamily.backDate;
      for (const QString& whole : {kFamily.bookName, kFamily.volume, date, kFamily.hallName})
        EXPECT_TRUE(strip.contains(whole)) << "page " << k + 1 << ": " << whole.toStdString() << " not whole in "
                                           << strip.toStdString();
      const QStringList faults = StripFaults(pages[k], front);
      EXPECT_TRUE(faults.isEmpty()) << "page " << k + 1 << ":\n  " << faults.mid(0, 6).join(QStringLiteral("\n  ")).toStdString();
    }
  }
}

// Where a page's fold strip lies across: the fold line (the long upright
// rule FoldLineX finds) and its width, and the frame's edge beyond the
// strip, where its long black rules across the page end (on a front page
// their left ends, on a back page their right ends).
struct StripAcross {
  double foldX = 0;
  double foldWidth = 0;
  double edge = 0;
  double foot = 0;
};

StripAcross StripAcrossOf(const LaidPage& page, bool front) {
  StripAcross s;
  s.foldX = FoldLineX(page, front);
  s.edge = front ? page.paper.width() : 0;
  for (const LaidRule& r : page.rules) {
    const QLineF& l = r.line;
    if (std::abs(l.dx()) < 0.5 && std::abs(l.x1() - s.foldX) < 0.01 && std::abs(l.dy()) > page.paper.height() / 2)
      s.foldWidth = std::max(s.foldWidth, r.width);
    if (r.colour != QColor(0, 0, 0) || std::abs(l.dy()) > 0.5 || std::abs(l.dx()) < page.paper.width() / 2) continue;
    s.edge = front ? std::min({s.edge, l.x1(), l.x2()}) : std::max({s.edge, l.x1(), l.x2()});
    s.foot = std::max(s.foot, l.y1());
  }
  return s;
}

// Glyph sizes wider than the strip: a folder whose key.ini holds only the
// frame's line widths (an older folder's) leaves them to the loader's
// fallbacks, the date's and names' 80 points, which set a book name, date
// and hall name some 50 points wide in a PDF strip of 30, past the frame's
// edge; sizes of 100 points with headings short enough for the strip's
// length went off the paper on the printer's face. In every layout with a
// fold strip (欧式资料 with its pages of the frame alone), on either face,
// the strip's texts are set smaller together: every glyph of the strip
// stands between the frame's edge and the fold line (the page number under
// the frame left out), the headings whole, and the run prints. (横排 has no
// fold strip; the simple frame's strip stands outside its frame, its reach
// refused with the margin that cannot hold it.)
TEST(SuFoldStripFit, GlyphsWiderThanTheStripAreSetSmallerInsideIt) {
  struct Case {
    const char* what;
    const char* keys;  // key.ini's [PRINT] lines besides the frame lines
    QStringList headings;
    std::vector<const char*> layouts;
  };
  const QStringList shortHeadings{"家谱名称=陈谱", "卷号=一", "堂号=颍川", "续修日期=甲子", "反面日期=甲子"};
  const Case cases[] = {
      {"sizes left to the fallback", "", {}, {"0", "1", "2", "4", "5", "6"}},
      {"100-point sizes, short headings", "BENAME_WIDTH=100\nTANG_WIDTH=100\nDATE_WIDTH=100\n", shortHeadings, {"0", "5"}},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  for (const Case& c : cases) {
    QStringList wholes;
    for (const QString& h : c.headings.isEmpty() ? SuBookFixture::Headings() : c.headings)
      if (!h.startsWith(QStringLiteral("卷号=")) && !h.startsWith(QStringLiteral("地址=")) &&
          !h.startsWith(QStringLiteral("反面日期=")))
        wholes << h.mid(h.indexOf(u'=') + 1);
    for (const char* layout : c.layouts) {
      for (const bool printer : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + ", layout " + layout + (printer ? ", printer" : ", PDF"));
        QFile ini(QDir(dir.path()).filePath(QStringLiteral("key.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[PRINT]\nLINE_OUT=4\nLINE_INTER=2\n") + c.keys);
        ini.close();
        const QString pdf = QDir(dir.path()).filePath(QStringLiteral("wide.pdf"));
        QStringList args = QStringList{"su-book", "陈氏", pdf, "--layout", layout} + SuBookFixture::A4Book() + c.headings;
        if (printer) args << QStringLiteral("--printer");
        const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
        QFile dump(pdf + QStringLiteral(".layout"));
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
        const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
        ASSERT_GE(pages.size(), 2u);
        int stripGlyphs = 0;
        for (size_t k = 0; k < pages.size(); ++k) {
          const bool front = k % 2 == 0;
          const StripAcross s = StripAcrossOf(pages[k], front);
          const double inner = front ? s.foldX - s.foldWidth / 2 : s.foldX + s.foldWidth / 2;
          const double left = front ? s.edge : inner, right = front ? inner : s.edge;
          for (const LaidText& t : pages[k].texts) {
            if (t.text.trimmed().isEmpty() || !InStrip(t.box, s.foldX, front) || t.box.top() >= s.foot) continue;
            ++stripGlyphs;
            EXPECT_TRUE(t.box.left() >= left - 0.01 && t.box.right() <= right + 0.01)
                << "page " << k + 1 << ": \"" << t.text.toStdString() << "\" " << t.box.left() << ".."
                << t.box.right() << " outside the strip " << left << ".." << right;
          }
          const QString strip = StripText(pages[k], front);
          for (const QString& whole : wholes)
            EXPECT_TRUE(strip.contains(whole)) << "page " << k + 1 << ": " << whole.toStdString() << " not whole in "
                                               << strip.toStdString();
        }
        EXPECT_GT(stripGlyphs, 0);
      }
    }
  }
}

}  // namespace

// 苏式小五代 and 苏式带资料页码 set each page's number in Chinese digits after
// the date in the fold strip. A date the strip cannot hold is left out and
// named; the number after it stays on every page, as the run's page
// listing counts it.
TEST(SuFoldStripFit, ADateLeftOutOfTheBriefStripKeepsThePageNumberAfterIt) {
  const struct {
    const char* what;
    QStringList mode;
    bool printer;
  } cases[] = {{"苏式小五代 on paper", {"--mode", "7"}, true},
               {"苏式带资料页码 on paper", {"--mode", "8", "--layout-pass"}, true}};
  const QStringList numerals = QStringLiteral("一 二 三 四 五 六 七 八 九 十 十一 十二 十三 十四 十五 十六").split(u' ');
  const QString volume = QStringLiteral("卷一之上二三四五"), hall = QStringLiteral("西河敦本颍川世德堂");
  const QString dates[] = {QStringLiteral("公元二〇二四年甲辰岁冬月吉日续修").repeated(2),
                           QStringLiteral("甲辰年冬月吉日重修").repeated(3)};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(SuBookFixture::Create(dir.path()));
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    const QString ini = QDir(dir.path()).filePath(QStringLiteral("key.ini"));
    IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("LINE_CONTENT"), QStringLiteral("1.6"), ini);
    // The page numbers in Chinese digits on either face.
    IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PAGE"), QStringLiteral("1"), ini);
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("book.pdf"));
    QStringList args = QStringList{"su-book", "陈氏", pdf} + c.mode + SuBookFixture::A4Book();
    if (c.printer) args << "--printer";
    // A long volume and hall name leave the dates little room.
    args << QStringLiteral("卷号=") + volume << QStringLiteral("堂号=") + hall
         << QStringLiteral("续修日期=") + dates[0] << QStringLiteral("反面日期=") + dates[1];
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_GE(pages.size(), 2u);
    ASSERT_LE(pages.size(), size_t(numerals.size()));
    bool leftOut = false;
    for (size_t k = 0; k < pages.size(); ++k) {
      // Between the volume and the hall name: the date and the number, or
      // the number alone.
      const QString strip = StripText(pages[k], k % 2 == 0).remove(u' ');
      const qsizetype from = strip.indexOf(volume) + volume.size();
      const qsizetype to = strip.indexOf(hall, from);
      ASSERT_TRUE(from >= volume.size() && to >= from) << "page " << k + 1 << ": " << strip.toStdString();
      const QString between = strip.mid(from, to - from), number = numerals.at(qsizetype(k));
      leftOut = leftOut || between == number;
      EXPECT_TRUE(between == number || between == dates[k % 2] + number)
          << "page " << k + 1 << " (" << number.toStdString() << "): " << strip.toStdString();
    }
    EXPECT_TRUE(leftOut) << "no date left out: the case shows nothing";
    EXPECT_FALSE(run.out.split(u'\n').filter(QStringLiteral("日期设置不正确")).isEmpty()) << run.out.toStdString();
  }
}
