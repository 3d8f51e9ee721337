#include "styles/ou/OuTitleColumns.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "booktext/BookText.h"
#include "booktext/MemberTitleText.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/PageDevice.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "oucolumns/OuColumnContext.h"
#include "oucolumns/OuLayoutValues.h"
#include "styles/ou/OuNameBand.h"

namespace {

// Where one kind of top-band column stands.
struct TopBandPlace {
  int startShift;        // at a page start: the side's start x + startShift
  int runningShift;      // elsewhere: x - runningShift
  bool zeroStartsPage;   // x = 0 and -5 count as a page start too, not only 5
  int textShift;         // the text's x right of the column x
  bool glyphCorrection;  // the text further left by the top-band glyph width + 2
  int yShift;            // the text's y below the top margin + SU_TITLE_HEIGHT
  bool inTopBar = true;  // the column stands in the top bar, above its rule at 顶部栏位置
};

constexpr TopBandPlace kTitle{42, 25, true, 15, true, -58};
constexpr TopBandPlace kClassicTitle{42, 20, true, 15, true, -58};
constexpr TopBandPlace kTitle3{57, 10, true, 0, true, -58};
constexpr TopBandPlace kTabooTitle{40, 25, true, 0, false, -28, false};
constexpr TopBandPlace kPlainAB{42, 25, false, 15, true, -58};
constexpr TopBandPlace kPlainCD{42, 25, true, 15, true, -58};

bool StartsPage(int x, bool zeroStartsPage) { return x == 5 || (zeroStartsPage && (x == 0 || x == -5)); }

int DrawTopBandText(const OuColumnContext& c, const QString& text, int x, bool front, const TopBandPlace& place,
                    const OuTitleRoom& room) {
  if (text.isEmpty()) return 0;
  const OuLayoutValues& v = c.values;
  const int columnX = StartsPage(x, place.zeroStartsPage) ? c.StartX(front) + place.startShift : x - place.runningShift;
  const int y = v.geometry.topMargin + c.config.m_nSuTitleHeight + place.yShift;
  // A column ends above the top band's rule: a parent's name longer than
  // the band holds goes on in the next column. A printer column steps 2 x
  // the size in 600-dpi units from y; a PDF one the size's fifth.
  const bool pdf = c.rx.outputMode == 1;
  const auto advanceOf = [pdf](int size) { return pdf ? size / 5 : 2.0 * size * 72 / 600; };
  const double bodyRatio = c.rx.GetBodyRatio(c.config.m_strTitleFont);
  const auto roomAt = [&](int size) { return OuTopBandTitleRoom(y, v.topBarPos, size, pdf, bodyRatio); };
  const auto columnsAt = [&](int size) {
    return FitTitleColumns(text, place.inTopBar ? TitleGlyphsInRoom(roomAt(size), size, pdf) : 0);
  };
  // The columns run leftwards a glyph's advance apart (square cells); a
  // block near the page's left edge, or one whose room ends at a rule left
  // of it, would set its title's last column on the rule, so the title
  // moves right until that column keeps clear. Its first column's x at a
  // size:
  const int leftmost = std::max(c.FlowLimit(front), room.left);
  const auto unmovedX = [&](int size) {
    const int correction = place.glyphCorrection ? c.rx.GlyphSize(size) + 2 : 0;
    return columnX + place.textShift - correction + c.config.m_nTopPos;
  };
  const auto firstColumnX = [&](int size) {
    const int last = unmovedX(size) - int(std::ceil(columnsAt(size).count(u'T') * advanceOf(size)));
    return unmovedX(size) + std::max(0, leftmost - last);
  };
  // Moved or not, its first column ends at or left of the room's right end
  // and of the leftmost column of the title drawn last, where that one
  // stands right of it on this page.
  OuColumnRunState::Title& lastTitle = c.run.lastTitle;
  const bool titleRightOfIt = lastTitle.page == c.run.Page() && lastTitle.front == front &&
                              lastTitle.leftX > unmovedX(c.TopBandSize());
  const int rightmost = titleRightOfIt ? std::min(room.right, lastTitle.leftX) : room.right;
  const auto keepsInRoom = [&](int size) { return firstColumnX(size) + int(std::ceil(advanceOf(size))) <= rightmost; };
  // A title is its own columns (the parent's name, the rank word); one the
  // band breaks into more, wider than a column step, the least a member
  // takes, would run onto the next member's title, and a glyph taller than
  // the band over its rule: its size is set smaller, down to a quarter,
  // until a glyph fits and the title keeps within the step or its own
  // columns, and within its room.
  const qsizetype ownColumns = text.count(u'T') + 1;
  int s = c.TopBandSize();
  for (const int least = OuTopBandLeastTitleSize(s); s > least;) {
    const qsizetype columnCount = columnsAt(s).count(u'T') + 1;
    // ... and, set large in a PDF, its first glyph would rise over the
    // frame's inner top rule.
    const bool glyphFits = (!place.inTopBar || TitleGlyphsInRoom(roomAt(s), s, pdf) > 0) &&
                           OuTopBandTitleClearsFrameTop(y, v.geometry.topMargin - kOuInnerTopRuleAboveTop, s, pdf);
    if (glyphFits && (columnCount <= ownColumns || columnCount * advanceOf(s) <= v.columnSpacing) &&
        keepsInRoom(s))
      break;
    --s;
  }
  const QString columns = columnsAt(s);
  const int x0 = firstColumnX(s);
  lastTitle = {c.run.Page(), front, x0 - int(std::ceil(columns.count(u'T') * advanceOf(s)))};
  c.draws.faceOu(c.rx, x0, y, v.columnSpacing / 2, c.TextColumnCount(columns), c.DisplayForm(columns), s, s,
                 c.config.m_strTitleFont);
  // The lowest its glyphs reach: the longest column's cells from the first
  // one's top (a PDF column's lower than y, a printer glyph taller than its
  // step by what its cell exceeds it).
  qsizetype longest = 0;
  for (const QString& column : columns.split(u'T')) longest = std::max(longest, column.toUcs4().size());
  const double firstTop = pdf ? 5 + OuNameColumnCellTop(s, true) : 0;
  const double overStep = pdf ? 0 : std::max(0, int(bodyRatio * s) - 2 * s) * 72.0 / CPrintRX::kPrinterResolution;
  return int(std::ceil(y + firstTop + longest * advanceOf(s) + overStep));
}

// Which members of the lowest generation get another title.
enum class LowestGeneration {
  Parent,      // as every other member: the parent and the rank word
  NoTitle,     // none (the genealogy's first generation has no father line)
  FatherText,  // the member's father text, none when blank or the genealogy's name
};

// The title text, or nothing for a name the genealogy does not hold.
std::optional<QString> TitleText(const OuColumnContext& c, const QString& name, LowestGeneration lowest) {
  const struInfo* record = c.tree.FindMember(name);
  if (!record) return std::nullopt;
  if (WToI(record->gene) == c.minGeneration) {
    if (lowest == LowestGeneration::NoTitle) return QString();
    if (lowest == LowestGeneration::FatherText) {
      const QString father = record->father.trimmed();
      if (father.isEmpty() || father == c.genealogyName) return QString();
      return EscapeMarkupData(father);
    }
  }
  // A founder stands under the genealogy's name, which is no father.
  if (NamesNoFather(c.tree, record->up)) return QString();
  const CBookText words(c.tree, c.config);
  return ParentRankTitle(EscapeMarkupData(c.tree.GetPrintName(record->up.trimmed())),
                         MemberRankWord(words, name).trimmed());
}

int DrawTitle(const OuColumnContext& c, const QString& name, int x, bool front, LowestGeneration lowest,
              const TopBandPlace& place, const OuTitleRoom& room = {}) {
  if (const auto text = TitleText(c, name, lowest)) return DrawTopBandText(c, *text, x, front, place, room);
  return 0;
}

}  // namespace

void DrawMemberTitleColumn(const OuColumnContext& c, const QString& name, int x, bool front) {
  DrawTitle(c, name, x, front, LowestGeneration::NoTitle, kClassicTitle);
}

void DrawMemberTitleColumnFamily(const OuColumnContext& c, const QString& name, int x, bool front) {
  DrawMemberTitleColumnFamily(c, name, x, front, {});
}

void DrawMemberTitleColumnFamily(const OuColumnContext& c, const QString& name, int x, bool front,
                                 const OuTitleRoom& room) {
  DrawTitle(c, name, x, front, c.style == 10 ? LowestGeneration::Parent : LowestGeneration::FatherText, kTitle, room);
}

void DrawMemberTitleColumnFamily2(const OuColumnContext& c, const QString& name, int x, bool front) {
  DrawTitle(c, name, x, front, LowestGeneration::Parent, kTitle);
}

void DrawMemberTitleColumn2(const OuColumnContext& c, const QString& name, int x, bool front) {
  DrawMemberTitleColumn2(c, name, x, front, {});
}

void DrawMemberTitleColumn2(const OuColumnContext& c, const QString& name, int x, bool front,
                            const OuTitleRoom& room) {
  if (c.values.spousePages) return DrawMemberTitleColumn3(c, name, x, front, room);
  DrawTitle(c, name, x, front, LowestGeneration::Parent, kTitle, room);
}

void DrawMemberTitleColumn3(const OuColumnContext& c, const QString& name, int x, bool front) {
  DrawMemberTitleColumn3(c, name, x, front, {});
}

void DrawMemberTitleColumn3(const OuColumnContext& c, const QString& name, int x, bool front,
                            const OuTitleRoom& room) {
  DrawTitle(c, name, x, front, LowestGeneration::Parent, kTitle3, room);
}

void DrawMemberTitleColumnSideBySide(const OuColumnContext& c, const QString& name, int x, bool front) {
  DrawMemberTitleColumnSideBySide(c, name, x, front, {});
}

void DrawMemberTitleColumnSideBySide(const OuColumnContext& c, const QString& name, int x, bool front,
                                     const OuTitleRoom& room) {
  DrawTitle(c, name, x, front, LowestGeneration::Parent, kClassicTitle, room);
}

void DrawMemberTitleColumnFamilyPhoto(const OuColumnContext& c, const QString& name, int x, bool front) {
  DrawMemberTitleColumnFamilyPhoto(c, name, x, front, {});
}

void DrawMemberTitleColumnFamilyPhoto(const OuColumnContext& c, const QString& name, int x, bool front,
                                      const OuTitleRoom& room) {
  DrawTitle(c, name, x, front, LowestGeneration::FatherText, kClassicTitle, room);
}

int DrawMemberTitleColumnTaboo(const OuColumnContext& c, const QString& name, int x, bool front) {
  return DrawTitle(c, name, x, front, LowestGeneration::NoTitle, kTabooTitle);
}

void DrawPlainColumnA(const OuColumnContext& c, const QString& text, int x, bool front) {
  DrawPlainColumnA(c, text, x, front, {});
}

void DrawPlainColumnA(const OuColumnContext& c, const QString& text, int x, bool front, const OuTitleRoom& room) {
  DrawTopBandText(c, text, x, front, kPlainAB, room);
}

void DrawPlainColumnB(const OuColumnContext& c, const QString& text, int x, bool front) {
  DrawPlainColumnA(c, text, x, front, {});
}

void DrawPlainColumnB(const OuColumnContext& c, const QString& text, int x, bool front, const OuTitleRoom& room) {
  DrawPlainColumnA(c, text, x, front, room);
}

void DrawPlainColumnC(const OuColumnContext& c, const QString& text, int x, bool front) {
  DrawPlainColumnC(c, text, x, front, {});
}

void DrawPlainColumnC(const OuColumnContext& c, const QString& text, int x, bool front, const OuTitleRoom& room) {
  DrawTopBandText(c, text, x, front, kPlainCD, room);
}

void DrawPlainColumnD(const OuColumnContext& c, const QString& text, int x, bool front) {
  DrawPlainColumnC(c, text, x, front);
}
