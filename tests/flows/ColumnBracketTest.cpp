// A column never ends with an opening bracket: the bracket goes on to the
// next column with the glyph it opens, in the member flows, the column
// flows and the column engine of the short column routines, on the printer
// and in PDF.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "flows/OuFlows.h"
#include "flows/PageIndexFlows.h"
#include "print/PrintRX.h"

namespace {

// How the glyphs drawn part into columns: by y, a glyph that stands no
// lower down the page than the one drawn before it beginning a column (y
// grows down the printer's page and up the PDF's); or by x, a glyph that
// stands more than a few points left of the column's first one.
enum class Parting { PrinterRows, PdfRows, PdfX };

// A glyph as the text held it: the PDF pages set the vertical forms of the
// pause marks and square brackets, some flows turn quotation marks into
// corner brackets, and the page-index flows set parentheses in their
// vertical forms.
QString AsWritten(QString glyph) {
  static const QString vertical = QStringLiteral("︐︑︒︓︔︕︖︵︶﹇﹈");
  static const QString upright = QStringLiteral("，、。：；！？（）［］");
  if (glyph.size() == 1 && vertical.contains(glyph.at(0))) return upright.at(vertical.indexOf(glyph.at(0)));
  if (glyph == u"“") return QStringLiteral("『");
  if (glyph == u"”") return QStringLiteral("』");
  return glyph;
}

// The glyphs drawn, column by column ("甲乙|（丙）").
QString Columns(const std::vector<RecordedCall>& texts, Parting parting) {
  QString out;
  double last = 0, columnX = 0;
  for (size_t k = 0; k < texts.size(); ++k) {
    const QPointF at = texts[k].points[0];
    const bool begins = parting == Parting::PdfX        ? at.x() < columnX - 10
                        : parting == Parting::PdfRows ? at.y() >= last
                                                      : at.y() <= last;
    if (k == 0 || begins) columnX = at.x();
    if (k > 0 && begins) out += u'|';
    out += AsWritten(texts[k].text);
    last = at.y();
  }
  return out;
}

struct BracketCase {
  const char* what;
  const char16_t* text;
  int perColumn;
  const char* word2;  // hanging punctuation "1" on, "0" off
  int limitX;         // points; 85 leaves the first column the only one on the page
  const char* columns;
  const char16_t* remainder;
};

// The member flows and the Ou column flows, with the glyphs counted one a
// row: brackets, glyphs, digits alike.
const BracketCase kFlowCases[] = {
    {"a bracket that would take a column's last place goes on with the glyph it opens",
     u"甲乙（丙）丁", 3, "1", 0, "甲乙|（丙）|丁", u""},
    {"at the foot of the last column of a page the bracket is left over with its glyph",
     u"甲乙（丙）", 3, "1", 85, "甲乙", u"（丙）"},
    {"a bracket goes on with the number it opens when the number goes on whole",
     u"甲乙（1952）", 6, "1", 0, "甲乙|（1952）", u""},
    {"hanging on: an opening bracket never hangs below a full column", u"甲乙丙《丁》", 3, "1", 0,
     "甲乙丙|《丁》", u""},
    {"hanging off: a full column breaks before the bracket", u"甲乙丙《丁》", 3, "0", 0, "甲乙丙|《丁》",
     u""},
    {"hanging off: the bracket goes on with the glyph that takes its pause mark along", u"甲《丁，戊", 3,
     "0", 0, "甲|《丁，|戊", u""},
    {"hanging on: the pause mark hangs and the bracket stays", u"甲《丁，戊", 3, "1", 0, "甲《丁，|戊", u""},
    {"two brackets in a row go on together", u"甲乙“《丙》”", 4, "1", 0, "甲乙|『《丙》』", u""},
    {"a bracket the text ends with stays where it falls", u"甲乙（", 3, "1", 0, "甲乙（", u""},
    {"a bracket with room after it stays", u"甲（乙）丙丁", 4, "1", 0, "甲（乙）|丙丁", u""},
    {"hanging on: a closing bracket and its pause mark past a full column go on with the glyph they close",
     u"甲乙丙』。丁", 3, "1", 0, "甲乙|丙』。|丁", u""},
    {"... the same with 》、 inside the column", u"甲乙丙丁》、戊", 4, "1", 0, "甲乙丙|丁》、戊", u""},
    {"a closing bracket in the column's last place: its pause mark hangs", u"甲乙』。丁", 3, "1", 0, "甲乙』。|丁",
     u""},
    {"hanging off: a closing bracket in the column's last place goes on with its glyph and mark", u"甲乙丙』。丁", 4,
     "0", 0, "甲乙|丙』。丁", u""},
    {"hanging on: a number, its closing bracket and the pause mark after it past a full column go on together",
     u"甲乙1952），丁", 6, "1", 0, "甲乙|1952），|丁", u""},
    {"hanging off: the same number, bracket and mark go on together from the column's last place",
     u"甲乙丙1952），丁", 8, "0", 0, "甲乙丙|1952），丁", u""},
    {"a closing bracket 〕 after a column's last glyph hangs below it", u"甲乙〔丙〕丁", 4, "1", 0, "甲乙〔丙〕|丁", u""},
    {"a square bracket goes on with the glyph it opens", u"甲乙［丙］丁", 3, "1", 0, "甲乙|［丙］|丁", u""},
    {"... after a hanging pause mark", u"甲乙丙，［丁］戊", 3, "1", 0, "甲乙丙，|［丁］|戊", u""},
    {"... a curly bracket alike", u"甲乙｛丙｝丁", 3, "1", 0, "甲乙|｛丙｝|丁", u""},
};

struct NamedFlow {
  const char* name;
  FlowPage::Flow flow;
  bool printerFormInPdf = false;  // draws its printer form on a PDF page too
};

int Ou(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text, int w, int h,
       bool* overflow, QString* remainder, void* reserved, int limitX) {
  return FlowVerticalTextOu(rx, x, y, columnStep, perColumn, std::move(text), w, h, overflow, remainder,
                            reserved, limitX, 0);
}

const NamedFlow kFlows[] = {{"member flow", &FlowVerticalText}, {"Ou column flow", &Ou}};

// The cases on either face.
template <class Face>
class Brackets : public Face {
 protected:
  template <size_t F, size_t C>
  void CheckFlows(const NamedFlow (&flows)[F], const BracketCase (&cases)[C], bool pdf) {
    for (const NamedFlow& flow : flows)
      for (const BracketCase& c : cases) {
        SCOPED_TRACE(std::string(flow.name) + ": " + c.what);
        this->rx().SetPrintWord2(QString::fromUtf8(c.word2));
        this->Run(flow.flow, QString::fromUtf16(c.text), c.perColumn, c.limitX);
        const Parting parting = pdf && !flow.printerFormInPdf ? Parting::PdfRows : Parting::PrinterRows;
        EXPECT_EQ(Columns(this->Texts(), parting).toStdString(), c.columns);
        EXPECT_EQ(this->remainder.toStdString(), QString::fromUtf16(c.remainder).toStdString());
      }
  }
};
using BracketFlows = Brackets<FlowPage>;
using PdfBracketFlows = Brackets<PdfFlowPage>;

TEST_F(BracketFlows, NoColumnEndsWithAnOpeningBracket) { CheckFlows(kFlows, kFlowCases, false); }

TEST_F(PdfBracketFlows, NoColumnEndsWithAnOpeningBracket) { CheckFlows(kFlows, kFlowCases, true); }

// Closing marks in a row (a bracket and a pause mark, two pause marks, a
// bracket and a quotation mark) never leave one at a column's head: where
// more of them would stand past the full column than may hang there, the
// glyph or the number before them goes on with them; where a number is
// longer than a column anyway, its last digit does.
const BracketCase kMarksInRowCases[] = {
    {"hanging on: a number that cannot stand whole with its marks fills the column, the second mark hanging",
     u"甲A-1024），丁", 4, "1", 0, "甲A-1|024），|丁", u""},
    {"hanging off: the last digit of a number cut between columns goes on with its bracket and pause mark",
     u"甲A-1024），丁", 4, "0", 0, "甲A-1|02|4），丁", u""},
    {"a number and the two pause marks after it go on together", u"甲乙1952？！丁", 6, "1", 0, "甲乙|1952？！|丁", u""},
    {"three marks: the glyph goes on where the last two would stand past the column", u"甲乙丁』）。戊", 4, "1", 0,
     "甲乙|丁』）。|戊", u""},
    {"two marks with room for the first: the second hangs", u"甲乙丙』。丁", 4, "1", 0, "甲乙丙』。|丁", u""},
};


int Boxed(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text, int w, int h, bool* overflow,
          QString* remainder, void*, int limitX) {
  int code = 0;
  const int out = FlowVerticalTextIndexBoxed(rx, x, y, columnStep, perColumn, std::move(text), w, h, &code, remainder,
                                             QString(), limitX, 0, 2000, 0, 0, 0);
  *overflow = code != 0;
  return out;
}

const NamedFlow kMarkFlows[] = {
    {"member flow", &FlowVerticalText}, {"Ou column flow", &Ou}, {"boxed index flow", &Boxed, true}};

TEST_F(BracketFlows, NoClosingMarkInARowHeadsAColumn) { CheckFlows(kMarkFlows, kMarksInRowCases, false); }

TEST_F(PdfBracketFlows, NoClosingMarkInARowHeadsAColumn) { CheckFlows(kMarkFlows, kMarksInRowCases, true); }

// A column breaks before a number only where the number then stands whole
// in the next column with the closing marks that must go with it. Where it
// cannot even there, the column is filled and the number cut after a sign
// inside it, or between two digits, as a number longer than a column.
const BracketCase kNumberWithMarksCases[] = {
    {"hanging off: the number and its marks do not fit a column; cut after its hyphen", u"号A-1024），乐", 7, "0", 0,
     "号A-|1024），乐", u""},
    {"hanging off: the same at a column as long as the number", u"号A-1024），乐", 6, "0", 0, "号A-|1024），|乐", u""},
    {"hanging on: the second mark hangs below the number's column", u"号A-1024），乐", 7, "1", 0, "号|A-1024），|乐",
     u""},
    {"hanging off: a number without a sign is cut between digits where the column ends", u"甲乙丙1952），丁", 5, "0",
     0, "甲乙丙19|52），丁", u""},
    {"hanging off: a number that stands whole with its marks goes on whole", u"甲乙丙丁1952），戊", 6, "0", 0,
     "甲乙丙丁|1952），|戊", u""},
};

TEST_F(BracketFlows, ANumberGoesOnOnlyWhereItThenStandsWhole) { CheckFlows(kMarkFlows, kNumberWithMarksCases, false); }

TEST_F(PdfBracketFlows, ANumberGoesOnOnlyWhereItThenStandsWhole) { CheckFlows(kMarkFlows, kNumberWithMarksCases, true); }

// The column engine of the short column routines counts a single-byte
// glyph a place, as it steps a full cell, and lets no mark hang.
struct EngineCase {
  const char* what;
  const char16_t* text;
  int perColumn;
  const char* columns;
};

const EngineCase kEngineCases[] = {
    {"a bracket that would take a column's last place goes on with the glyph it opens", u"甲乙（丙）丁", 3,
     "甲乙|（丙）|丁"},
    {"a bracket goes on with the number it opens when the number goes on whole", u"甲乙（1952）", 6,
     "甲乙|（1952）"},
    {"two brackets in a row go on together", u"甲乙丙『《丁》』", 5, "甲乙丙|『《丁》』"},
    {"a bracket the text ends with stays where it falls", u"甲乙（", 3, "甲乙（"},
    {"a bracket with room after it stays", u"甲（乙）丙丁", 4, "甲（乙）|丙丁"},
};

TEST_F(BracketFlows, TheColumnEngineEndsNoColumnWithAnOpeningBracket) {
  for (const EngineCase& c : kEngineCases) {
    SCOPED_TRACE(c.what);
    rs.Clear();
    rx().DrawVerticalColumns(100, 50, 40, c.perColumn, QString::fromUtf16(c.text), 10, 10);
    EXPECT_EQ(Columns(Texts(), Parting::PrinterRows).toStdString(), c.columns);
  }
}

// The column engine lets no closing mark hang below a column nor head the
// next one: the glyph before it goes on with it.
const EngineCase kEngineMarkCases[] = {
    {"a pause mark after a column's last glyph goes on with it", u"甲乙丙，丁", 3, "甲乙|丙，丁"},
    {"a bracket and a pause mark go on with the glyph they close", u"甲乙丙』。丁", 4, "甲乙|丙』。丁"},
    {"a number goes on whole with its pause mark", u"甲乙1952，丁", 6, "甲乙|1952，丁"},
    {"the last digit of a number longer than a column goes on with its mark", u"甲123456，丁", 3, "甲12|345|6，丁"},
    {"an opening bracket goes on with the glyph it opens and the bracket that closes it", u"甲乙（丙）丁", 4,
     "甲乙|（丙）丁"},
    {"a pause mark with room in its column stays", u"甲乙，丙丁", 3, "甲乙，|丙丁"},
};

TEST_F(BracketFlows, TheColumnEngineStartsNoColumnWithAClosingMark) {
  for (const EngineCase& c : kEngineMarkCases) {
    SCOPED_TRACE(c.what);
    rs.Clear();
    rx().DrawVerticalColumns(100, 50, 40, c.perColumn, QString::fromUtf16(c.text), 10, 10);
    EXPECT_EQ(Columns(Texts(), Parting::PrinterRows).toStdString(), c.columns);
  }
}

TEST_F(PdfBracketFlows, TheColumnEngineStartsNoColumnWithAClosingMark) {
  for (const EngineCase& c : kEngineMarkCases) {
    SCOPED_TRACE(c.what);
    rs.Clear();
    rx().DrawVerticalColumnsPdf(100, 50, 40, c.perColumn, QString::fromUtf16(c.text), 50, 50);
    EXPECT_EQ(Columns(Texts(), Parting::PdfX).toStdString(), c.columns);
  }
}

TEST_F(PdfBracketFlows, TheColumnEngineEndsNoColumnWithAnOpeningBracket) {
  for (const EngineCase& c : kEngineCases) {
    SCOPED_TRACE(c.what);
    rs.Clear();
    rx().DrawVerticalColumnsPdf(100, 50, 40, c.perColumn, QString::fromUtf16(c.text), 50, 50);
    EXPECT_EQ(Columns(Texts(), Parting::PdfX).toStdString(), c.columns);
  }
}

}  // namespace
