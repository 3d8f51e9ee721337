// Every page reference of every book that prints them, followed on the
// large genealogy as a reader follows it: a 提 mark (or the lineage book's
// 提) names the page on which the member's line goes on, and that page
// holds the 承 (上見) mark naming the page the 提 stands on; each child's
// ‹※NNNN> link of the horizontal children register names the page of the
// child's own row. The driver prints each book after its layout pass and
// writes the layout beside the PDF; the marks are read from the glyphs.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"

namespace {

// A mark as printed: the book page it stands on, the page it names.
struct PrintedMark {
  int page = 0;
  int names = 0;
};

// The book page of a glyph on document page `index` (from 0) of `pages`.
using BookPageOf = std::function<int(const std::vector<LaidPage>& pages, size_t index, const LaidText& glyph)>;

int PageAPage(const std::vector<LaidPage>&, size_t index, const LaidText&) { return int(index) + 1; }

// Two book pages a sheet, the right half first.
int PageAHalfSheet(const std::vector<LaidPage>& pages, size_t index, const LaidText& glyph) {
  const bool left = glyph.box.center().x() < pages[index].paper.width() / 2;
  return 2 * int(index) + (left ? 2 : 1);
}

bool IsAsciiDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// A Chinese numeral as the lineage book writes its pages (一, 十二, 廿三,
// 一百零五); -1 for anything else.
int ChineseNumeral(const QString& text) {
  static const QString kDigits = QStringLiteral("〇一二三四五六七八九");
  int value = 0, pending = 0;
  bool any = false;
  for (const QChar c : text) {
    any = true;
    if (const qsizetype d = kDigits.indexOf(c); d >= 0) pending = int(d);
    else if (c == u'零') pending = 0;
    else if (c == u'十') value += (pending ? pending : 1) * 10, pending = 0;
    else if (c == u'廿') value += 20, pending = 0;
    else if (c == u'卅') value += 30, pending = 0;
    else if (c == u'卌') value += 40, pending = 0;
    else if (c == u'百') value += (pending ? pending : 1) * 100, pending = 0;
    else return -1;
  }
  return any ? value + pending : -1;
}

// The marks led by the glyphs `lead` (one glyph each, in drawing order):
// the number drawn right after them in the lead's colour, in ASCII digits
// (its own column, below the lead) or as a Chinese numeral.
std::vector<PrintedMark> MarksOf(const std::vector<LaidPage>& pages, const QStringList& lead, const BookPageOf& pageOf,
                                 bool chinese) {
  std::vector<PrintedMark> marks;
  for (size_t p = 0; p < pages.size(); ++p) {
    const std::vector<LaidText>& texts = pages[p].texts;
    for (size_t k = 0; k + size_t(lead.size()) < texts.size(); ++k) {
      bool led = true;
      for (qsizetype i = 0; i < lead.size() && led; ++i) led = texts[k + size_t(i)].text == lead[i];
      if (!led) continue;
      const LaidText& first = texts[k];
      QString number;
      for (size_t j = k + size_t(lead.size()); j < texts.size(); ++j) {
        const LaidText& t = texts[j];
        if (t.colour != first.colour) break;
        if (chinese) {
          if (ChineseNumeral(t.text) < 0) break;
        } else if (!IsAsciiDigits(t.text) || t.box.right() < first.box.left() - 2 || t.box.left() > first.box.right() + 2) {
          break;
        }
        number += t.text;
      }
      const int names = chinese ? ChineseNumeral(number) : number.toInt();
      if (!number.isEmpty() && names > 0) marks.push_back({pageOf(pages, p, first), names});
    }
  }
  return marks;
}

// Each mark of `onward` must find, on the page it names, a mark of `back`
// naming its own page, and each of `back` one of `onward` the same way.
QStringList UnansweredMarks(const std::vector<PrintedMark>& onward, const std::vector<PrintedMark>& back) {
  QStringList faults;
  auto answered = [](const PrintedMark& m, const std::vector<PrintedMark>& others) {
    for (const PrintedMark& o : others)
      if (o.page == m.names && o.names == m.page) return true;
    return false;
  };
  for (const PrintedMark& m : onward)
    if (!answered(m, back)) faults << QStringLiteral("onward mark on page %1 names %2, which does not name it back").arg(m.page).arg(m.names);
  for (const PrintedMark& m : back)
    if (!answered(m, onward)) faults << QStringLiteral("back mark on page %1 names %2, which does not lead to it").arg(m.page).arg(m.names);
  return faults;
}

class PageMarksLead : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    made = StressGenealogy::Create(folder->path());
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(made); }

  // Prints `args` (the book, then its options) into a PDF of the folder;
  // the layout's pages, and the driver's output in `out`.
  std::vector<LaidPage> Print(const QStringList& args, QString* out = nullptr) {
    const QString pdf = QDir(folder->path()).filePath(QStringLiteral("marks.pdf"));
    QFile::remove(pdf + QStringLiteral(".layout"));
    QStringList command{args.first(), StressGenealogy::Name(), pdf};
    command += args.mid(1);
    const ProcessOutput run = RunDriverWithLayoutIn(folder->path(), command);
    EXPECT_EQ(run.exitCode, 0) << run.out.right(800).toStdString();
    if (out) *out = run.out;
    QFile file(pdf + QStringLiteral(".layout"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ReadLayoutText(QString::fromUtf8(file.readAll()));
  }
  // The 提 and 承 marks of a small-five book lead to each other.
  void ExpectMarksLead(const QStringList& args, const BookPageOf& pageOf) {
    const std::vector<LaidPage> pages = Print(args);
    ASSERT_FALSE(pages.empty());
    const auto onward = MarksOf(pages, {QStringLiteral("提")}, pageOf, false);
    const auto back = MarksOf(pages, {QStringLiteral("承")}, pageOf, false);
    // The genealogy's thirteen lines that go on past a block.
    EXPECT_GE(onward.size(), 10u);
    EXPECT_EQ(onward.size(), back.size());
    EXPECT_EQ(UnansweredMarks(onward, back).join(u'\n').toStdString(), "");
  }

  static QTemporaryDir* folder;
  static bool made;
};

QTemporaryDir* PageMarksLead::folder = nullptr;
bool PageMarksLead::made = false;

// The A4 Su book's small-five layout: its layout pass, then the print.
// (On an A4 book's frame: a run refuses the fresh form's, larger than the
// sheet.)
TEST_F(PageMarksLead, TheSmallFiveBookAfterItsLayoutPass) {
  ExpectMarksLead(QStringList{"su-book", "--layout", "3", "--layout-pass"} + SuBookFixture::A4Book(), PageAPage);
}

// The A3 book's 苏式小五代, two pages a sheet: typeset, then printed by the
// form opened again.
TEST_F(PageMarksLead, TheA3SmallFiveBookAfterItsTypeset) {
  ExpectMarksLead({"a3su-book", "--mode", "five", "typeset", "reopen", "print"}, PageAHalfSheet);
}

// The printing-house book's mode 1 on its folded sheets, with 页码正反面显示
// (普通设置): the printer's sheets number both their halves, two pages a
// sheet; a PDF sheet carries one number, on both sides of its fold, and
// its marks name that number.
TEST_F(PageMarksLead, ThePrintingHouseBookAfterItsLayoutPass) {
  const QStringList pass{"house-book", "--mode", "1", "--layout-pass", "--preset", "普通设置"};
  for (const auto& [face, pageOf] : {std::pair<QStringList, BookPageOf>{{}, PageAPage},
                                     std::pair<QStringList, BookPageOf>{{"--printer"}, PageAHalfSheet}}) {
    SCOPED_TRACE(face.isEmpty() ? "PDF" : "printer");
    ExpectMarksLead(pass + face, pageOf);
  }
}

// 世系苏式 numbers its sheets one each on the fold, and its marks and
// page index count them the same way: 提 and the sheet, 上見 and the sheet
// in Chinese numerals.
TEST_F(PageMarksLead, TheLineageBookCountsItsSheetsAsItsFoldsDo) {
  const std::vector<LaidPage> pages = Print({"a3su-book", "--mode", "lineage", "typeset", "print"});
  ASSERT_FALSE(pages.empty());
  const auto onward = MarksOf(pages, {QStringLiteral("提")}, PageAPage, false);
  const auto back = MarksOf(pages, {QStringLiteral("上"), QStringLiteral("見")}, PageAPage, true);
  EXPECT_GE(onward.size(), 10u);
  for (const PrintedMark& m : onward) EXPECT_LE(m.names, int(pages.size())) << m.page << " names " << m.names;
  EXPECT_EQ(UnansweredMarks(onward, back).join(u'\n').toStdString(), "");
}

// The children registers: after the layout pass (9 before 10, 11 before 12)
// the register links each child to the page of his own row, which the
// driver's at= lines give; the horizontal one pads the page to four digits.
struct ChildrenLinkCase {
  const char* style;
  bool layoutPass;
  int digits;  // 0: as many as the page has
  int leastLinks;
  // 底部间距: where a generation's header would end a page, the register
  // once recorded its first member there while his row went to the next.
  const char* bottomSpacing = "65";
};

class ChildrenLinksLead : public PageMarksLead, public ::testing::WithParamInterface<ChildrenLinkCase> {};

TEST_P(ChildrenLinksLead, ToThePageOfTheChildsRow) {
  const ChildrenLinkCase& c = GetParam();
  QString out;
  QStringList args{"ou-book", "--style", c.style, "--preset", "普通设置",
                   QStringLiteral("DIFFER2=") + QString::fromUtf8(c.bottomSpacing)};
  if (c.layoutPass) args << "--layout-pass";
  const std::vector<LaidPage> pages = Print(args, &out);
  ASSERT_FALSE(pages.empty());
  std::map<QString, int> rowPage;  // member -> the page of his row
  for (const QString& line : out.split(u'\n'))
    if (line.startsWith(QStringLiteral("at="))) {
      const QStringList f = line.mid(3).split(u'|');
      if (f.size() >= 2) rowPage.emplace(f[1], f[0].toInt());
    }
  ASSERT_FALSE(rowPage.empty()) << out.right(400).toStdString();
  // The text's glyphs in reading order, page after page (those of the
  // links' size: no frame text, no heading name repeated over a page the
  // text goes on to), so that a link a page break parts from its child's
  // name, or cuts, is read as a reader reads it.
  double em = 0;
  for (const LaidPage& page : pages)
    for (size_t k = 1; k < page.texts.size() && em == 0; ++k)
      if (page.texts[k].text == u"※" && page.texts[k - 1].text == u"<") em = page.texts[k - 1].em;
  if (em == 0) {
    EXPECT_EQ(c.leastLinks, 0) << "no link printed";
    return;
  }
  QStringList read;
  for (const LaidPage& page : pages)
    for (const LaidText& glyph : page.texts)
      if (glyph.em == em) read << glyph.text;
  int links = 0;
  QStringList faults;
  for (qsizetype k = 3; k < read.size(); ++k) {
    if (read[k] != u"※" || read[k - 1] != u"<") continue;
    QString digits;
    qsizetype j = k + 1;
    for (; j < read.size() && IsAsciiDigits(read[j]); ++j) digits += read[j];
    // The child: the name ending in the two glyphs before the link.
    const QString tail = read[k - 3] + read[k - 2];
    QStringList named;
    for (const auto& [member, at] : rowPage)
      if (member.endsWith(tail)) named << member;
    ++links;
    if (j >= read.size() || read[j] != u">") faults << QStringLiteral("the link after %1 is not closed").arg(tail);
    if (c.digits > 0 && digits.size() != c.digits) faults << QStringLiteral("the link after %1 reads %2").arg(tail, digits);
    if (named.size() != 1) {
      faults << QStringLiteral("a link after %1 names no one child").arg(tail);
    } else if (rowPage.at(named.first()) != digits.toInt()) {
      faults << QStringLiteral("%1's link names page %2, his row is on %3").arg(named.first(), digits).arg(rowPage.at(named.first()));
    }
  }
  EXPECT_GE(links, c.leastLinks);
  EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// Every member but the founder is somebody's child: after its pass each
// register links them all; each pass (9, 11) settles its links before it
// prints, so its own pages lead as well. Printed without its pass a
// register has no pages recorded and links nobody rather than leading
// astray.
INSTANTIATE_TEST_SUITE_P(PageMarksLead, ChildrenLinksLead,
                         ::testing::Values(ChildrenLinkCase{"10", true, 0, 100}, ChildrenLinkCase{"12", true, 4, 100},
                                           ChildrenLinkCase{"9", false, 0, 100}, ChildrenLinkCase{"11", false, 4, 100},
                                           ChildrenLinkCase{"10", false, 0, 0},
                                           ChildrenLinkCase{"11", false, 4, 100, "50"},
                                           ChildrenLinkCase{"12", true, 4, 100, "90"}),
                         [](const ::testing::TestParamInfo<ChildrenLinkCase>& info) {
                           const QString spacing = QString::fromLatin1(info.param.bottomSpacing);
                           return QStringLiteral("Style%1%2%3")
                               .arg(QString::fromLatin1(info.param.style),
                                    info.param.layoutPass ? QStringLiteral("AfterItsPass") : QStringLiteral("Alone"),
                                    spacing == u"65" ? QString() : QStringLiteral("BottomSpacing") + spacing)
                               .toStdString();
                         });

}  // namespace
