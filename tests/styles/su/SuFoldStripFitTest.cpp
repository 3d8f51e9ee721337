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

}  // namespace
