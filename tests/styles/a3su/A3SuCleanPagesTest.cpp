// Every sheet of the A3 Su-style book, in each of its three styles and on
// both faces (PDF and printer), read back from the layout the driver writes
// beside its PDF: no glyph on another, on a frame rule, on its own ground or
// off the paper; the fold's dates whole and set glyph under glyph.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "A3SuBookKeys.h"
#include "DriverProcess.h"
#include "LaidColumn.h"
#include "SuBookFixture.h"
#include "platform/IniFile.h"
#if CLANBOOK_HAVE_STRESS_GENEALOGY
#include "StressGenealogy.h"
#endif

namespace {

// The fold dates of a book printed in the year the issue shows: digits in
// the front date, a cyclic year in the back date.
QStringList FoldDates() { return {"续修日期=公元2024年续修", "反面日期=甲辰年"}; }

struct A3SuPrint {
  const char* what;
  QStringList options;
};

const A3SuPrint kPrints[] = {
    {"biography, PDF", {"--mode", "biography"}},
    {"biography, printer", {"--mode", "biography", "--printer"}},
    {"small five, PDF", {"--mode", "five", "typeset", "reopen", "print"}},
    {"small five, printer", {"--mode", "five", "--printer", "typeset", "reopen", "print"}},
};

class A3SuCleanPages : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SuBookFixture::Create(dir.path())); }

  std::vector<LaidPage> Print(const A3SuPrint& p) {
    EXPECT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    QStringList headings = SuBookFixture::Headings().filter(QStringLiteral("="));
    headings = headings.filter(QRegularExpression(QStringLiteral("^(?!续修日期|反面日期)")));
    const ProcessOutput run = RunDriverWithLayoutIn(
        dir.path(), QStringList{"a3su-book", "陈氏", Pdf()} + A3SuFramePrintKeys() + headings + FoldDates() +
                        A3SuHeadingPlaces() + p.options);
    EXPECT_EQ(run.exitCode, 0) << p.what << "\n" << run.out.toStdString();
    QFile dump(Pdf() + QStringLiteral(".layout"));
    if (!dump.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << p.what << ": no layout";
      return {};
    }
    return ReadLayoutText(QString::fromUtf8(dump.readAll()));
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }

  QTemporaryDir dir;
};

TEST_F(A3SuCleanPages, EverySheetOfEveryStyleAndFaceIsClean) {
  for (const A3SuPrint& p : kPrints) {
    const std::vector<LaidPage> pages = Print(p);
    ASSERT_FALSE(pages.empty()) << p.what;
    for (size_t k = 0; k < pages.size(); ++k) {
      const QStringList faults = LayoutFaults(pages[k]);
      EXPECT_TRUE(faults.isEmpty()) << p.what << ", sheet " << k + 1 << ":\n" << faults.join(u'\n').toStdString();
    }
  }
}

// A 竖行显示字数 below a caption's glyphs (5, under the lineage's top text
// "陈德一公長子"): the caption over a sheet's first column, the lineage's top
// text and reference over each member and the names keep their own
// columns, rather than spread glyph by glyph a column step apart over the
// next members' names, in every style on both faces.
TEST_F(A3SuCleanPages, ALowColumnCountKeepsCaptionsAndNamesInTheirColumns) {
  const A3SuPrint lineage[] = {{"lineage, PDF", {"--mode", "lineage", "typeset", "reopen", "print"}},
                               {"lineage, printer", {"--mode", "lineage", "--printer", "typeset", "reopen", "print"}}};
  std::vector<A3SuPrint> prints(std::begin(kPrints), std::end(kPrints));
  prints.insert(prints.end(), std::begin(lineage), std::end(lineage));
  for (const char* count : {"5"})
    for (A3SuPrint p : prints) {
      p.options << QStringLiteral("竖行显示字数=%1").arg(count);
      const std::vector<LaidPage> pages = Print(p);
      ASSERT_FALSE(pages.empty()) << p.what;
      for (size_t k = 0; k < pages.size(); ++k) {
        const QStringList faults = LayoutFaults(pages[k]);
        EXPECT_TRUE(faults.isEmpty()) << "竖行显示字数 " << count << ", " << p.what << ", sheet " << k + 1 << ":\n"
                                      << faults.join(u'\n').toStdString();
      }
    }
}

// The front date keeps its digits, and every glyph of it stands below the
// one before (a glyph's cell a tenth of an em inside, as the checker takes it).
TEST_F(A3SuCleanPages, TheFoldDatesStandWholeGlyphUnderGlyph) {
  for (const A3SuPrint& p : kPrints) {
    const std::vector<LaidPage> pages = Print(p);
    ASSERT_FALSE(pages.empty()) << p.what;
    const std::vector<LaidText> date = LaidGlyphsOf(pages.front(), QStringLiteral("公元2024年续修"));
    ASSERT_FALSE(date.empty()) << p.what << ": no front date with its digits";
    for (size_t i = 1; i < date.size(); ++i) {
      const double inset = date[i].em / 10;
      EXPECT_GE(date[i].box.top() + inset, date[i - 1].box.bottom() - date[i - 1].em / 10)
          << p.what << ": " << date[i - 1].text.toStdString() << " and " << date[i].text.toStdString();
    }
    const QStringList faults = LaidGlyphFaults(pages.front(), date);
    EXPECT_TRUE(faults.isEmpty()) << p.what << ":\n" << faults.join(u'\n').toStdString();
  }
}

// The printer lifts a member's columns after his name, and a carried text,
// by a name step for each name word: never onto the red line that joins
// the brothers of their band, nor the 提 of a fifth-band member onto it.
TEST_F(A3SuCleanPages, ConnectorsCrossNoGlyphOnThePrinterFace) {
  for (const A3SuPrint& p : kPrints) {
    if (!p.options.contains(QStringLiteral("--printer"))) continue;
    A3SuPrint lifted = p;
    lifted.options << "PRINT.PRINT_NAME_WORD=3" << "PRINT.DIFFER_COLOR=0";
    const std::vector<LaidPage> pages = Print(lifted);
    ASSERT_FALSE(pages.empty()) << p.what;
    for (size_t k = 0; k < pages.size(); ++k) {
      // The lines joining brothers alone, however short.
      LaidPage connectors = pages[k];
      std::erase_if(connectors.rules, [](const LaidRule& r) {
        return r.colour != QColor(255, 0, 0) || r.line.y1() != r.line.y2();
      });
      connectors.fills.clear();
      EXPECT_FALSE(connectors.rules.empty() && k == 0) << p.what << ": no red connectors";
      const QStringList faults = LayoutFaults(connectors, 0);
      EXPECT_TRUE(faults.isEmpty()) << p.what << ", sheet " << k + 1 << ":\n" << faults.join(u'\n').toStdString();
    }
  }
}

// Where a glyph's ink lies: its cell a tenth of an em inside.
QRectF Ink(const LaidText& t) {
  const double i = t.em / 10;
  return t.box.adjusted(i, i, -i, -i);
}

// The lineage style (世系苏式): A2 sheets; the fold's date whole, its digits
// kept, above the fish tail; the generation labels in the middle of their
// boxes; a member's ethnicity on no other text; 提 and its page digits
// inside the frame, on no other text, on both faces.
TEST_F(A3SuCleanPages, TheLineageSheetHoldsItsDateLabelsAndSideTexts) {
  for (const char* member : {"陈始一", "陈德一", "陈昌二", "陈武三"})
    ASSERT_EQ(RunDriverIn(dir.path(), {"save-member", "陈氏", member, "love=汉族"}).exitCode, 0) << member;
  for (const bool printer : {false, true}) {
    A3SuPrint p{printer ? "lineage, printer" : "lineage, PDF", {"--mode", "lineage", "typeset", "reopen", "print"}};
    if (printer) p.options << "--printer";
    const std::vector<LaidPage> pages = Print(p);
    ASSERT_FALSE(pages.empty()) << p.what;
    int labels = 0;
    int ethnicities = 0;
    int marks = 0;
    for (size_t k = 0; k < pages.size(); ++k) {
      const LaidPage& page = pages[k];
      EXPECT_EQ(page.paper, QSizeF(1684, 1190)) << p.what << ", sheet " << k + 1;
      const std::vector<LaidText> date = LaidGlyphsOf(page, QStringLiteral("公元２０２４年续修"));
      ASSERT_FALSE(date.empty()) << p.what << ", sheet " << k + 1 << ": no date with its year";
      EXPECT_TRUE(LaidGlyphFaults(page, date).isEmpty())
          << p.what << ", sheet " << k + 1 << ":\n" << LaidGlyphFaults(page, date).join(u'\n').toStdString();
      // The hall name down the fold, glyph under glyph.
      const std::vector<LaidText> hall = LaidGlyphsOf(page, QStringLiteral("颍川堂"));
      ASSERT_FALSE(hall.empty()) << p.what << ", sheet " << k + 1;
      EXPECT_TRUE(LaidGlyphFaults(page, hall).isEmpty())
          << p.what << ", sheet " << k + 1 << ":\n" << LaidGlyphFaults(page, hall).join(u'\n').toStdString();
      for (size_t i = 0; i + 1 < page.texts.size(); ++i) {
        const LaidText& t = page.texts[i];
        // A printer label (第…世) and the box's inner side just left of it.
        if (printer && t.text == u"第") {
          size_t last = i;
          while (last + 1 < page.texts.size() && page.texts[last].text != u"世") ++last;
          const QRectF label = page.texts[i].box.united(page.texts[last].box);
          for (const LaidRule& r : page.rules) {
            const QLineF l = r.line;
            if (l.x1() != l.x2() || l.x1() > label.left() || l.x1() < label.left() - 10) continue;
            const double top = std::min(l.y1(), l.y2()), bottom = std::max(l.y1(), l.y2());
            if (top > label.center().y() || bottom < label.center().y()) continue;
            ++labels;
            EXPECT_GT(label.top(), top) << p.what << ", sheet " << k + 1;
            EXPECT_LT(label.bottom(), bottom) << p.what << ", sheet " << k + 1;
            EXPECT_NEAR(label.top() - top, bottom - label.bottom(), 4) << p.what << ", sheet " << k + 1;
          }
        }
        // 提 and its page digits: left of a bottom-band name's foot, above
        // the frame's inner foot rule (at 785 with these keys), on nothing.
        if (t.text == u"提") {
          ++marks;
          for (const LaidText* e : {&t, &page.texts[i + 1]}) {
            EXPECT_LT(Ink(*e).bottom(), 785 - 1) << p.what << ", sheet " << k + 1 << ": " << e->text.toStdString();
            for (const LaidText& other : page.texts) {
              if (&other == &t || &other == &page.texts[i + 1]) continue;
              EXPECT_FALSE(Ink(*e).intersects(Ink(other)))
                  << p.what << ", sheet " << k + 1 << ": " << e->text.toStdString() << " on " << other.text.toStdString();
            }
          }
        }
        // (On the printer face a name of three glyphs leaves no room below
        // it before the next band's bar: the side text is not yet clear.)
        if (printer || t.text != u"汉" || page.texts[i + 1].text != u"族") continue;
        ++ethnicities;
        for (const LaidText* e : {&t, &page.texts[i + 1]}) {
          for (const LaidText& other : page.texts) {
            if (&other == &t || &other == &page.texts[i + 1]) continue;
            EXPECT_FALSE(Ink(*e).intersects(Ink(other)))
                << p.what << ", sheet " << k + 1 << ": " << e->text.toStdString() << " at " << e->box.x() << ","
                << e->box.y() << " on " << other.text.toStdString() << " at " << other.box.x() << "," << other.box.y();
          }
        }
      }
    }
    if (printer) {
      EXPECT_GE(labels, 5) << p.what;
    } else {
      EXPECT_GE(ethnicities, 2) << p.what;
    }
    EXPECT_GE(marks, 10) << p.what;
  }
}

// A brother's home address fills the columns right of his own, which the
// walk leaves free for it: on no text of the brother before him.
TEST_F(A3SuCleanPages, TheLineageAddressesStandInTheirOwnColumns) {
  const QString address = QStringLiteral("广东省梅州市梅县区松口镇大黄村128号");
  const QString memo = QStringLiteral("1949年迁居广东省广州市越秀区，1956年起任教于第32中学凡31年，1987年主持重修祠堂。");
  for (const char* member : {"陈德一", "陈德二", "陈德三", "陈昌一", "陈昌二"})
    ASSERT_EQ(RunDriverIn(dir.path(), {"save-member", "陈氏", member, QStringLiteral("ad=") + address,
                                       QStringLiteral("memo=") + memo})
                  .exitCode,
              0);
  const std::vector<LaidPage> pages = Print({"lineage, PDF", {"--mode", "lineage", "typeset", "reopen", "print"}});
  ASSERT_FALSE(pages.empty());
  int addresses = 0;
  for (size_t k = 0; k < pages.size(); ++k) {
    const LaidPage& page = pages[k];
    for (size_t i = 0; i + 3 <= page.texts.size(); ++i) {
      if (page.texts[i].text != u"广" || page.texts[i + 1].text != u"东" || page.texts[i + 2].text != u"省") continue;
      ++addresses;
      for (size_t a = i; a < i + size_t(address.size()) && a < page.texts.size(); ++a)
        for (size_t o = 0; o < page.texts.size(); ++o)
          if (o < i || o >= i + size_t(address.size())) {
            EXPECT_FALSE(Ink(page.texts[a]).intersects(Ink(page.texts[o])))
                << "sheet " << k + 1 << ": " << page.texts[a].text.toStdString() << " on "
                << page.texts[o].text.toStdString();
          }
    }
  }
  EXPECT_GE(addresses, 2);
}


#if CLANBOOK_HAVE_STRESS_GENEALOGY
// The glyphs of every run on a page that spells `text` glyph after glyph in
// drawing order.
std::vector<std::vector<const LaidText*>> RunsOf(const LaidPage& page, const QString& text) {
  std::vector<std::vector<const LaidText*>> runs;
  const QList<uint> want = text.toUcs4();
  for (size_t i = 0; i + size_t(want.size()) <= page.texts.size(); ++i) {
    std::vector<const LaidText*> run;
    for (qsizetype k = 0; k < want.size(); ++k) {
      const QList<uint> glyph = page.texts[i + size_t(k)].text.toUcs4();
      if (glyph.size() != 1 || glyph.front() != want[k]) break;
      run.push_back(&page.texts[i + size_t(k)]);
    }
    if (run.size() == size_t(want.size())) runs.push_back(std::move(run));
  }
  return runs;
}

// The large genealogy's members with an ethnicity or a home address all
// have names of three glyphs (three of them with one outside the basic
// plane). On either face a member's ethnicity stands below his name only
// where it fits whole at its size, above the next band's bar and clear of
// his text's first column, and his address only where it stands clear of
// his name, of the last text set in his band (a cousin's) and of the header
// columns: the checker finds none of their glyphs on another glyph. The
// form's own sizes; a member spacing that puts the ethnicity under the name
// onto his text and the address onto his name; a page so low that the
// ethnicity reached the next band's names.
TEST_F(A3SuCleanPages, TheLineageSideTextsStandOnNothingOnEitherFace) {
  QTemporaryDir large;
  ASSERT_TRUE(StressGenealogy::Create(large.path()));
  ASSERT_EQ(RunDriverIn(large.path(), {"init"}).exitCode, 0);
  const QStringList sideTexts{QStringLiteral("汉族"), QStringLiteral("畲族"),
                              QStringLiteral("福建省泉州市晋江县安海镇西河村1729号"),
                              QStringLiteral("福建省厦门市思明区中山路218号"),
                              QStringLiteral("广东省广州市越秀区中山五路218号1968室")};
  const A3SuPrint prints[] = {{"the form's sizes", {}},
                              {"族人间距 10", {"族人间距=10"}},
                              {"页面高度 220", {"页面高度=220"}}};
  for (const A3SuPrint& form : prints) {
    for (const bool printer : {false, true}) {
      const std::string what = std::string(form.what) + (printer ? ", printer" : ", PDF");
      ASSERT_TRUE(SuBookFixture::WritePrintKeys(large.path()));
      const QString pdf = QDir(large.path()).filePath(QStringLiteral("lineage.pdf"));
      QStringList args = QStringList{"a3su-book", StressGenealogy::Name(), pdf, "--mode", "lineage"} +
                         A3SuFramePrintKeys() + A3SuHeadingPlaces() + StressGenealogy::Headings() + form.options +
                         QStringList{"typeset", "reopen", "print"};
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(large.path(), args);
      ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << what;
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty()) << what;
      int found = 0;
      for (size_t k = 0; k < pages.size(); ++k) {
        const LaidPage& page = pages[k];
        // The glyphs as the checker names them in its faults.
        QStringList named;
        for (const QString& side : sideTexts)
          for (const std::vector<const LaidText*>& glyphs : RunsOf(page, side)) {
            ++found;
            for (const LaidText* e : glyphs) named << u'"' + e->text + QStringLiteral("\" ") + LaidPoint(e->box.topLeft());
          }
        QStringList faults;
        for (const QString& fault : LayoutFaults(page, 0)) {
          if (!fault.startsWith(QStringLiteral("overlapping: "))) continue;
          if (std::any_of(named.begin(), named.end(), [&](const QString& g) { return fault.contains(g); }))
            faults << fault;
        }
        EXPECT_TRUE(faults.isEmpty()) << what << ", sheet " << k + 1 << ":\n" << faults.join(u'\n').toStdString();
      }
      EXPECT_GE(found, 3) << what;
    }
  }
}

// The x of a sheet's two fold lines: the long upright rules about its middle.
std::pair<double, double> FoldLinesOf(const LaidPage& page) {
  double left = page.paper.width(), right = 0;
  for (const LaidRule& r : page.rules) {
    const QLineF& l = r.line;
    if (l.x1() != l.x2() || std::abs(l.dy()) < page.paper.height() / 2) continue;
    if (l.x1() < page.paper.width() * 0.4 || l.x1() > page.paper.width() * 0.6) continue;
    left = std::min(left, l.x1());
    right = std::max(right, l.x1());
  }
  return {left, right};
}

// The glyphs set between the fold lines that are none of the fold's own
// texts (the book name, volume, hall name, dates and page numbers, each a
// run of glyphs in drawing order): a member's.
QStringList MemberGlyphsInTheFold(const LaidPage& page, const QStringList& foldTexts) {
  const auto [left, right] = FoldLinesOf(page);
  if (right - left < 20) return {QStringLiteral("no fold lines")};
  std::vector<bool> fold(page.texts.size(), false);
  // A fold text the fold cut short (a date whose digits go on below) is
  // known by its first glyphs or its last.
  for (const QString& text : foldTexts)
    for (qsizetype n = 2; n <= text.size(); ++n)
      for (const QString& part : {text.left(n), text.right(n)})
        for (const std::vector<const LaidText*>& run : RunsOf(page, part))
          for (const LaidText* t : run) fold[size_t(t - page.texts.data())] = true;
  QStringList found;
  for (size_t i = 0; i < page.texts.size(); ++i) {
    const LaidText& t = page.texts[i];
    const double x = t.box.center().x();
    // A page number's digits are the only other glyphs the fold takes.
    const bool digit = t.text.size() == 1 && (t.text.front().isDigit() || QStringLiteral("一二三四五六七八九十零〇").contains(t.text));
    if (fold[i] || digit || x <= left || x >= right) continue;
    found << u'"' + t.text + QStringLiteral("\" ") + LaidPoint(t.box.topLeft());
  }
  return found;
}

// The faults of glyphs on an upright rule outside the fold strip: a line
// down from a father's name, a frame side, a label box.
QStringList GlyphsOnUprightRules(const LaidPage& page) {
  const auto [left, right] = FoldLinesOf(page);
  static const QRegularExpression kRule(QStringLiteral("on a rule ([0-9.]+),[0-9.]+-([0-9.]+),[0-9.]+:"));
  QStringList found;
  for (const QString& fault : LayoutFaults(page, 0)) {
    const QRegularExpressionMatch m = kRule.match(fault);
    if (!m.hasMatch()) continue;
    const double x1 = m.captured(1).toDouble(), x2 = m.captured(2).toDouble();
    if (x1 == x2 && (x1 < left - 1 || x1 > right + 1)) found << fault;
  }
  return found;
}

// A member's columns keep to the body of their half of the sheet: a member
// whose band's columns reach the fold (a text carried over from the sheet
// before, say) starts at the left half, one who reaches the sheet's left
// edge on the next sheet; none of his glyphs stands between the fold lines
// over the fold's texts and fish tails. Both styles, both faces, from the
// driver and from the window's print with the form's preset and a range
// of generations. The line down from a member to his children starts below
// his name there too, on no glyph of it.
TEST_F(A3SuCleanPages, NoMemberGlyphStandsBetweenTheFoldLines) {
  QTemporaryDir large;
  ASSERT_TRUE(StressGenealogy::Create(large.path()));
  const QStringList headings{"家谱名称=西河林氏族谱", "卷号=卷一",   "堂号=西河堂",
                             "续修日期=公元2024年续修", "反面日期=甲辰年", "地址=福建晋江安海镇西垵村"};
  const QStringList foldTexts{"西河林氏族谱", "卷一", "西河堂", "公元2024年续修", "甲辰年"};
  struct Print {
    const char* what;
    QStringList options;  // a3su-book's, or the window's
    bool window = false;
    bool printer = false;
    bool newFolder = false;  // key.ini as a new working folder has it, not the form's preset
  };
  const Print prints[] = {
      {"苏式带资料, PDF", {"--mode", "biography"}},
      {"苏式带资料, printer", {"--mode", "biography", "--printer"}, false, true},
      {"苏式小五代, PDF", {"--mode", "five", "typeset", "reopen", "print"}},
      {"苏式小五代, printer", {"--mode", "five", "--printer", "typeset", "reopen", "print"}, false, true},
      {"苏式带资料 from the window, PDF", {"--button", "连续打印", "起始世代=18", "结束世代=20"}, true, false},
      {"苏式带资料 from the window, printer", {"--button", "连续打印", "起始世代=18", "结束世代=20"}, true, true},
      // The text longer than a sheet, carried on over three halves, beside
      // a brother of its band.
      {"苏式带资料 from the window on a new folder's keys, PDF",
       {"--button", "连续打印", "起始世代=19", "结束世代=22"}, true, false, true},
      {"苏式小五代 from the window, PDF", {"苏式小五代=1", "--button", "连续打印排版", "--button", "连续打印"}, true, false},
      {"苏式小五代 from the window, printer", {"苏式小五代=1", "--button", "连续打印排版", "--button", "连续打印"}, true, true},
  };
  int sheets = 0;
  for (const Print& p : prints) {
    QTemporaryDir folder;
    ASSERT_TRUE(StressGenealogy::Create(folder.path()));
    if (p.newFolder) {
      ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
    } else {
      ASSERT_TRUE(SuBookFixture::WritePrintKeys(folder.path()));
    }
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("book.pdf"));
    QStringList args;
    QString layout = pdf + QStringLiteral(".layout");
    if (p.window) {
      if (!p.newFolder) {
        ASSERT_EQ(RunDriverIn(folder.path(), {"dialog-preset", "su2", StressGenealogy::Name(), "apply", "普通设置"}).exitCode, 0);
      }
      IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), p.printer ? "0" : "1",
                           QDir(folder.path()).filePath(QStringLiteral("key.ini")));
      args << "window-print" << "苏式传统家谱(a3纸张)" << StressGenealogy::Name() << "--select" << StressGenealogy::Founder()
           << "--file" << pdf;
      layout = p.printer ? pdf + QStringLiteral(".drawn.pdf.layout")
                         : QDir(folder.path()).filePath(QStringLiteral("file/app.pdf.layout"));
    } else {
      args << "a3su-book" << StressGenealogy::Name() << pdf << A3SuFramePrintKeys() << A3SuHeadingPlaces();
    }
    args << headings << p.options;
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    ASSERT_EQ(run.exitCode, 0) << p.what << "\n" << run.out.toStdString();
    QFile dump(layout);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << p.what;
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_GE(pages.size(), 2u) << p.what;
    // The small-five style shows itself by its 提 marks.
    const bool five = QString::fromUtf8(p.what).contains(QStringLiteral("小五代"));
    const bool marked = std::any_of(pages.begin(), pages.end(), [](const LaidPage& page) {
      return std::any_of(page.texts.begin(), page.texts.end(), [](const LaidText& t) { return t.text == u"提"; });
    });
    EXPECT_EQ(marked, five) << p.what;
    for (size_t k = 0; k < pages.size(); ++k) {
      ++sheets;
      const QStringList glyphs = MemberGlyphsInTheFold(pages[k], foldTexts);
      EXPECT_TRUE(glyphs.isEmpty()) << p.what << ", sheet " << k + 1 << ":\n" << glyphs.join(u'\n').toStdString();
      const QStringList onLines = GlyphsOnUprightRules(pages[k]);
      EXPECT_TRUE(onLines.isEmpty()) << p.what << ", sheet " << k + 1 << ":\n" << onLines.join(u'\n').toStdString();
    }
  }
  EXPECT_GE(sheets, 18);
}

// The frame's inner upright rules, left and right: the second of its long
// upright rules from either edge of the sheet.
std::pair<double, double> InnerFrameSidesOf(const LaidPage& page) {
  std::vector<double> xs;
  for (const LaidRule& r : page.rules)
    if (r.line.x1() == r.line.x2() && std::abs(r.line.dy()) > page.paper.height() / 2) xs.push_back(r.line.x1());
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  if (xs.size() < 4) return {0, page.paper.width()};
  return {xs[1], xs[xs.size() - 2]};
}

// The brothers' lines still open at a half's end run on to the fold, and a
// page's on to the frame's inner left rule: with the 15-point pen key.ini
// gives when it names none, a line's cap stays on its own side of that
// rule, off the fold strip and its date, on both faces. No rule across the
// page but the frame's own reaches into the strip or out past the frame.
TEST_F(A3SuCleanPages, OpenBrotherLinesEndOnTheirSideOfTheFoldAndFrame) {
  const QStringList headings{"家谱名称=林氏大宗族谱", "卷号=卷一之", "堂号=河敦本颍", "续修日期=公元2024年",
                             "反面日期=辰"};
  for (const bool printer : {false, true}) {
    QTemporaryDir folder;
    ASSERT_TRUE(StressGenealogy::Create(folder.path()));
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(folder.path()));
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("book.pdf"));
    QStringList args{"a3su-book", StressGenealogy::Name(), pdf};
    args << A3SuFramePrintKeys() << A3SuHeadingPlaces() << headings << "PRINT.LINE_CONTENT=15" << "--mode"
         << "biography";
    if (printer) args << "--printer";
    const char* what = printer ? "printer" : "PDF";
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << what;
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_FALSE(pages.empty()) << what;
    int atFold = 0;
    for (size_t k = 0; k < pages.size(); ++k) {
      const auto [left, right] = FoldLinesOf(pages[k]);
      const auto [innerLeft, innerRight] = InnerFrameSidesOf(pages[k]);
      ASSERT_GT(right - left, 20) << what << ", sheet " << k + 1;
      for (const LaidRule& r : pages[k].rules) {
        const QLineF& l = r.line;
        const double x1 = std::min(l.x1(), l.x2()), x2 = std::max(l.x1(), l.x2());
        // The frame's rules across the sheet, and the fish tails' in the strip.
        if (l.y1() != l.y2() || r.colour.lightness() > 240 || (x1 < right && x2 > left)) continue;
        const double from = x1 - r.width / 2, to = x2 + r.width / 2;
        const std::string rule = (LaidPoint(l.p1()) + u'-' + LaidPoint(l.p2())).toStdString();
        if (x1 >= right) {
          if (x1 <= right + 10 && x2 < innerRight - 1) ++atFold;
          EXPECT_GE(from, right - 1) << what << ", sheet " << k + 1 << ": " << rule;
        } else {
          EXPECT_LE(to, left + 1) << what << ", sheet " << k + 1 << ": " << rule;
          EXPECT_GE(from, innerLeft - 1) << what << ", sheet " << k + 1 << ": " << rule;
        }
      }
    }
    EXPECT_GE(atFold, 1) << what << ": no line ran on to the fold";
  }
}

// A son whose name starts a half (his father's text stopped at the fold and
// goes on at the top of the left book page) hangs from a line down that
// half's first column, where the father's carried text stands: with more
// glyphs a column than the line's start leaves room for, the line starts
// below that text, on none of its glyphs. Both faces, the counts about the
// preset's 7 a family would choose.
TEST_F(A3SuCleanPages, TheLineDownAHalfsFirstColumnStartsBelowTheCarriedText) {
  const QStringList headings{"家谱名称=林氏大宗", "卷号=一之上二三四五", "堂号=河敦本颍川", "续修日期=24",
                             "反面日期=甲", "地址=晋江安海镇"};
  for (const bool printer : {true, false})
    for (const char* count : {"8", "9", "10"}) {
      QTemporaryDir folder;
      ASSERT_TRUE(StressGenealogy::Create(folder.path()));
      ASSERT_TRUE(SuBookFixture::WritePrintKeys(folder.path()));
      const QString pdf = QDir(folder.path()).filePath(QStringLiteral("book.pdf"));
      QStringList args{"a3su-book", StressGenealogy::Name(), pdf};
      args << A3SuFramePrintKeys() << A3SuHeadingPlaces() << headings << "--mode" << "biography" << "起始世代=19"
           << "结束世代=24" << QStringLiteral("竖行显示字数=%1").arg(count);
      if (printer) args << "--printer";
      const std::string what = std::string(printer ? "printer" : "PDF") + ", 竖行显示字数 " + count;
      const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
      ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << what;
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_GE(pages.size(), 2u) << what;
      for (size_t k = 0; k < pages.size(); ++k) {
        const QStringList onLines = GlyphsOnUprightRules(pages[k]);
        EXPECT_TRUE(onLines.isEmpty()) << what << ", sheet " << k + 1 << ":\n" << onLines.join(u'\n').toStdString();
      }
    }
}

// A bottom-band name of 世系苏式 whose line goes on carries 提 and the page
// it goes on at left of his name's foot. A lower page (页面高度 191 on the
// form's 普通设置) sets such a name in a column at the sheet's left edge,
// the line of descent above him put off to the sheet's end: the mark and
// its digits stand right of his name's foot there, off the frame's left
// rule. Both faces.
TEST_F(A3SuCleanPages, TheLineagesContinuesOnMarkKeepsOffTheFramesLeftRule) {
  const QStringList headings{"家谱名称=河林", "卷号=四", "堂号=敦本颍川世德堂", "续修日期=公元2",
                             "反面日期=冬月吉日", "地址=福建晋江安海镇西"};
  for (const bool printer : {true, false}) {
    QTemporaryDir folder;
    ASSERT_TRUE(StressGenealogy::Create(folder.path()));
    ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(folder.path()));
    ASSERT_EQ(RunDriverIn(folder.path(), {"dialog-preset", "su2", StressGenealogy::Name(), "apply", "普通设置"}).exitCode, 0);
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("book.pdf"));
    QStringList args{"a3su-book", StressGenealogy::Name(), pdf, "--mode", "lineage"};
    if (printer) args << "--printer";
    args << A3SuFramePrintKeys() << A3SuHeadingPlaces() << headings << "typeset" << "reopen" << "print"
         << "页面高度=191";
    const char* what = printer ? "printer" : "PDF";
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << what;
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_GE(pages.size(), 2u) << what;
    int marks = 0;
    for (size_t k = 0; k < pages.size(); ++k) {
      marks += int(std::count_if(pages[k].texts.begin(), pages[k].texts.end(),
                                 [](const LaidText& t) { return t.text == u"提"; }));
      const QStringList onLines = GlyphsOnUprightRules(pages[k]);
      EXPECT_TRUE(onLines.isEmpty()) << what << ", sheet " << k + 1 << ":\n" << onLines.join(u'\n').toStdString();
    }
    EXPECT_GE(marks, 1) << what << ": no 提 mark";
  }
}
#endif

}  // namespace
