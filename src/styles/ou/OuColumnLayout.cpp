#include "styles/ou/OuColumnLayout.h"

#include <QStringList>
#include <algorithm>

#include "booktext/BookText.h"
#include "booktext/MarriageComposer.h"
#include "booktext/PageMaps.h"
#include "booktext/PortraitFiles.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuBookRun.h"
#include "oucolumns/OuColumnContext.h"
#include "oucolumns/OuColumnServices.h"
#include "styles/ou/OuHeaderColumns.h"
#include "oucolumns/OuLayoutValues.h"
#include "styles/ou/OuNameColumns.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTitleColumns.h"
#include "flows/MemberHelpers.h"

namespace {

// A portrait box, device units: 510 x 680 from its left and top points.
RECT PortraitBox(int leftPoints, int topPoints, int dpi) {
  RECT box;
  box.left = leftPoints * dpi / 72;
  box.top = topPoints * dpi / 72;
  box.right = box.left + 510;
  box.bottom = box.top + 680;
  return box;
}

}  // namespace

void OuColumnPageBreak(OuPageRun& run, int generation, bool* front) { run.NextPageWithRange(generation, front); }

// One column of the skeleton: what the routine flows and titles, and how it
// breaks pages and rules its left edge.
struct OuColumnLayout::Column {
  // A new generation gets its heading column; the page-full limit it tests
  // grows by `generationAllowance` (a portrait's room).
  bool startsGeneration = false;
  int generationAllowance = 0;
  // A column beside a portrait first closes a page whose x stands at or
  // left of this limit.
  std::optional<int> portraitLimit;
  // OuColumnPageBreak, else the page run's plain break.
  bool rangeBreaks = true;
  // The first flow from the slot (with the page record and the portrait),
  // given the x the column started at; the flow of a rest on a fresh page.
  std::function<void(OuColumnSlot&, int xStart)> flow;
  std::function<void(OuColumnSlot&, const QString& rest)> flowRest;
  // The heading over the column, at the x it started at, within `room`.
  std::function<void(int xStart, bool front, const OuTitleRoom& room)> heading;
  // The rule after a column that ended with room left, and after the last
  // page of a text that went on over pages; none: no rule.
  Span endRule;
  Span continuationRule;
  // A page full after the column is closed at once.
  bool breakWhenFull = true;
  // x moves this much further left after the last continuation page.
  int continuationShift = 0;
  // The x a column that ended with room left reaches at least.
  std::function<int(int xStart, bool front)> endMinimum;
};

// One spouse column: the member, the spouse, the member's sex, her place
// among his spouses (index, count) and whether the member is the last of
// his generation.
struct OuColumnLayout::Spouse {
  QString member;
  QString name;
  QString sex;
  int index = 1;
  int count = 1;
  bool last = true;
  bool lastMember = false;
};

OuColumnLayout::OuColumnLayout(OuPageRun& run, const OuColumnContext& columns, const OuBiographies& biographies,
                               BookPageRecords& pages, std::vector<OuMemberPlace>& places)
    : run_(run), columns_(columns), biographies_(biographies), pages_(pages), places_(places) {
  drawPortrait = [this](const QString& key, const RECT& box) {
    // On PDF pages the member's portrait is placed from its file instead.
    if (run_.rx.outputMode == 1) return false;
    return SuLoadMemberPhoto(run_.tree, key, *run_.rx.GetDC(), box);
  };
}

// ---- The skeleton ----

bool OuColumnLayout::Break(const Column& column, OuColumnSlot& slot, int generation) {
  if (column.rangeBreaks)
    OuColumnPageBreak(run_, generation, &slot.front);
  else
    run_.NextPage(generation, &slot.front);
  slot.x = 0;
  slot.more = false;
  slot.remainder.clear();
  return !run_.sequence.aborted;
}

bool OuColumnLayout::NameOnRulesAt(int x, bool front) const {
  return !columns_.NameClearOfRules(ClassicNameColumnX(columns_, OuColumnSlot{x, front, false, {}}), front);
}

bool OuColumnLayout::NoRoomAt(int x, bool front) const { return NoRoomForColumnAt(columns_, x, front); }

bool OuColumnLayout::Lay(const Column& column, int& x, int generation) {
  OuColumnSlot slot{x, run_.FrontPage(), false, {}};
  // The column before filled its page: the page turns now that a column
  // comes to stand on the next, so the run's last column leaves no empty
  // page behind it.
  if (fullPageDue_) {
    fullPageDue_ = false;
    // Unless the driver has turned it since (a page a generation).
    if (run_.sequence.PageIndex() == fullPage_ && !Break(column, slot, generation)) return false;
  }
  if (column.portraitLimit && slot.x > 0 && slot.x <= *column.portraitLimit && !Break(column, slot, generation))
    return false;
  int xStart = slot.x;
  if (column.startsGeneration && generation != lastGeneration) {
    // The limit of the side the generation starts on: a page break before
    // the heading does not move it.
    const int limit = columns_.PageFullThreshold(slot.front) + column.generationAllowance;
    if (slot.x != 0 && slot.x <= limit && !Break(column, slot, generation)) return false;
    DrawGenerationHeaderColumn(columns_, slot, generation);
    // The member's name follows the heading on its page.
    if ((slot.x <= limit || NameOnRulesAt(slot.x, slot.front)) && !Break(column, slot, generation)) return false;
    xStart = slot.x;
    lastGeneration = generation;
  }
  column.flow(slot, xStart);
  // The page's generation range reaches the generation laid on it.
  run_.NoteGenerationLaid(generation);
  if (slot.more && !slot.remainder.isEmpty()) {
    // The heading stands once, on the page where the text began, which the
    // text fills to its end.
    column.heading(xStart, slot.front, {});
    while (slot.more && !slot.remainder.isEmpty()) {
      const QString rest = slot.remainder;
      if (!Break(column, slot, generation)) return false;
      column.flowRest(slot, rest);
      run_.NoteGenerationLaid(generation);
      // A rest that a fresh page does not shorten would turn pages for ever.
      if (slot.more && slot.remainder == rest) {
        run_.sequence.AbortCannotFit();
        return false;
      }
    }
    // A text carried over pages ends with the page-full test of one that
    // fitted: the next column would start left of the frame.
    if (column.breakWhenFull && NoRoomAt(slot.x - column.continuationShift, slot.front)) {
      fullPageDue_ = true;
      fullPage_ = run_.sequence.PageIndex();
    } else {
      DrawRule(column.continuationRule, slot.x);
      slot.x -= column.continuationShift;
    }
  } else {
    const bool full = NoRoomAt(slot.x, slot.front);
    if (!full && column.endMinimum) slot.x = std::min(slot.x, column.endMinimum(xStart, slot.front));
    // The heading stands between the rules that close the column: the one
    // right of it (the last column's or a generation header's) and its own
    // (where a generation header's rule stands too). A title is moved right
    // off its own rule, or set smaller, rather than set across one. A rule
    // is a point wide: cells a point from its line keep clear of it, as a
    // title's first column has always stood.
    constexpr int kClearOfRule = 1;
    OuTitleRoom room;
    if (!full) room.left = slot.x - kOuSeparatorInset + kClearOfRule;
    if (xStart != 0) room.right = xStart - kOuSeparatorInset - kClearOfRule;
    column.heading(xStart, slot.front, room);
    if (full) {
      // A full page gets no rule: the next column starts the next page.
      if (column.breakWhenFull) {
        fullPageDue_ = true;
        fullPage_ = run_.sequence.PageIndex();
      }
    } else {
      DrawRule(column.endRule, slot.x);
    }
  }
  x = slot.x;
  return true;
}

// ---- Rules, records, texts ----

OuColumnLayout::Span OuColumnLayout::RuleSpan(Rule rule, bool memberHasSpouses, bool lastSpouse) const {
  const OuLayoutValues& v = columns_.values;
  const bool memberRule = rule == Rule::A || rule == Rule::C;
  const bool spouseRule = rule == Rule::D || rule == Rule::E;
  // 取消配偶竖线 leaves the rules inside a member's group of columns out:
  // after the member when spouse columns follow, after each spouse but the
  // last.
  const bool leftOut = v.noSpouseRule && WifeList() &&
                       ((memberRule && memberHasSpouses) || (spouseRule && !lastSpouse));
  const Span full{{v.geometry.topMargin - 63, v.geometry.frameBottom - 8}};
  if (v.shortLine) return leftOut ? Span() : Span{{v.topBarPos, v.geometry.frameBottom - 8}};
  const bool paged = columns_.style == 9 || columns_.style == 10;
  if (paged && rule == Rule::A)
    return Span{{memberHasSpouses ? v.geometry.topMargin + v.nameBarPos : v.geometry.topMargin - 63,
                 v.geometry.frameBottom - 5}};
  if (paged && rule == Rule::D && !lastSpouse)
    return Span{{v.geometry.topMargin + v.nameBarPos, v.geometry.frameBottom - 8}};
  return leftOut ? Span() : full;
}

void OuColumnLayout::DrawRule(const Span& span, int x) {
  if (!span) return;
  const CPen pen(10, QColor(0, 0, 0));
  run_.rx.DrawLine(x - kOuSeparatorInset, span->first, x - kOuSeparatorInset, span->second, &pen);
}

void OuColumnLayout::RecordPage(const QString& name, bool firstPageOnly) {
  if (run_.config.m_nPrintPage != 1) return;
  CPageMaps maps(pages_, run_.tree);
  const int page = run_.sequence.PrintedPageNumber();
  if (firstPageOnly)
    maps.RecordMemberFirstPage(name, page);
  else
    maps.RecordMemberPage(name, page);
}

void OuColumnLayout::NoteMember(const QString& name, const OuColumnSlot& slot) {
  run_.sequence.LogMember(name);
  const OuLayoutValues& v = columns_.values;
  places_.push_back(
      {run_.sequence.PageIndex(), name, ClassicNameColumnX(columns_, slot), v.geometry.topMargin + v.nameBarPos + 5});
}

QString OuColumnLayout::SpouseText(const QString& name) const {
  const struInfo* record = run_.tree.FindMember(name);
  if (!record) return {};
  return record->wife.isEmpty() ? run_.tree.GetSpouseNames(name) : record->wife;
}

int OuColumnLayout::Style() const { return columns_.style; }

bool OuColumnLayout::WifeList() const { return run_.config.m_strWifeList == u"1"; }

// ---- Member columns ----

bool OuColumnLayout::LayoutClassicColumn(const PrintRecordMap::Records& records, size_t index, int& x,
                                         int generation) {
  const QString name = records[index]->name;
  const QString spouses = SpouseText(name);
  QString text = biographies_.ComposeBiography(name);
  if (spouses.isEmpty() && WifeList()) {
    // No spouse column follows to carry the children: the member's own text does.
    if (run_.config.m_strSon == u"1") {
      const bool paged = columns_.style == 9 || columns_.style == 10;
      CBookText words(run_.tree, run_.config, biographies_.LinkPages());
      words.SetLinkStandIns(biographies_.LinkStandIns());
      // A child's mark names the page the register pass recorded for it; a
      // child without one (not laid out yet, or left out) gets no mark.
      text += words.ComposeChildrenText2(name, {},
                                         paged ? CBookText::ChildrenLinks::RecordedPage : CBookText::ChildrenLinks::None);
    }
    CBookText::CloseSentence(text);
  }
  Column column;
  column.startsGeneration = true;
  column.flow = [&](OuColumnSlot& slot, int) {
    // Style 9 keeps a member's first page for the register that follows.
    RecordPage(name, columns_.style == 9);
    NoteMember(name, slot);
    DrawMemberNameColumn(columns_, name, text, slot);
  };
  column.flowRest = [&](OuColumnSlot& slot, const QString& rest) { DrawMemberNameColumn(columns_, name, rest, slot); };
  column.heading = [&](int xStart, bool front, const OuTitleRoom& room) {
    DrawMemberTitleColumn2(columns_, name, xStart + 5, front, room);
  };
  column.endRule = column.continuationRule = RuleSpan(Rule::A, !spouses.isEmpty(), false);
  return Lay(column, x, generation);
}

bool OuColumnLayout::LayoutClassicColumnSideBySide(const PrintRecordMap::Records& records, size_t index, int& x,
                                                   int generation) {
  const QString name = records[index]->name;
  const QString spouses = SpouseText(name);
  const QString text = biographies_.ComposeBiography(name);
  Column column;
  column.rangeBreaks = false;
  column.flow = [&](OuColumnSlot& slot, int) {
    // The number the page prints, on 正面 and 反面 runs alike.
    RecordPage(name, false);
    NoteMember(name, slot);
    DrawMemberNameColumn(columns_, name, text, slot);
  };
  column.flowRest = [&](OuColumnSlot& slot, const QString& rest) { DrawMemberNameColumn(columns_, name, rest, slot); };
  column.heading = [&](int xStart, bool front, const OuTitleRoom& room) {
    DrawMemberTitleColumnSideBySide(columns_, name, xStart, front, room);
  };
  // The generation's last column needs neither a rule nor a fresh page: the
  // next generation starts one anyway.
  const bool closesGeneration = index + 1 == records.size() && spouses.isEmpty();
  if (!closesGeneration) column.endRule = column.continuationRule = RuleSpan(Rule::B, false, false);
  column.breakWhenFull = !closesGeneration;
  return Lay(column, x, generation);
}

bool OuColumnLayout::LayoutClassicColumnWithPhoto(const PrintRecordMap::Records& records, size_t index, int& x,
                                                  int generation) {
  const QString name = records[index]->name;
  if (const struInfo* record = run_.tree.FindMember(name)) generation = WToI(record->gene);
  const QString spouses = SpouseText(name);
  const QString text = biographies_.ComposeBiography(name);
  const bool hasPortrait = OuHasPortrait(run_.tree, name);
  const int allowance = OuPortraitAllowance(run_.config);
  const OuLayoutValues& v = columns_.values;
  Column column;
  column.startsGeneration = true;
  if (hasPortrait) {
    // The front page's limit on either side.
    column.portraitLimit = columns_.PageFullThreshold(true) + allowance;
    column.generationAllowance = allowance;
  }
  column.flow = [&](OuColumnSlot& slot, int) {
    NoteMember(name, slot);
    if (slot.x == 0) slot.x = columns_.StartX(slot.front) + 60;
    bool placed = false;
    CPrintRX& rx = run_.rx;
    if (rx.outputMode == 1) {
      placed = ExportPortraitFile(run_.tree, name);
      if (placed) rx.PdfPlacePhoto(name, slot.x - 75, v.geometry.topMargin + v.nameBarPos + 83);
    } else {
      placed = drawPortrait(name, PortraitBox(slot.x - 75, v.geometry.topMargin + v.nameBarPos + 3, rx.dpi));
    }
    const int before = slot.x;
    if (placed) {
      DrawMemberNameColumnSpaced(columns_, name, text, slot, 3);
      // The column is at least the portrait's width.
      slot.x = std::min(slot.x, before - 80);
    } else {
      DrawMemberNameColumn(columns_, name, text, slot);
    }
  };
  column.flowRest = [&](OuColumnSlot& slot, const QString& rest) { DrawMemberNameColumn(columns_, name, rest, slot); };
  column.heading = [&](int xStart, bool front, const OuTitleRoom& room) {
    DrawMemberTitleColumnFamilyPhoto(columns_, name, xStart, front, room);
  };
  column.endRule = column.continuationRule = RuleSpan(Rule::C, !spouses.isEmpty(), false);
  return Lay(column, x, generation);
}

// ---- Spouse columns ----

bool OuColumnLayout::LayoutClassicSpouseColumns(const PrintRecordMap::Records& records, size_t index, int& x,
                                                int generation) {
  return LaySpouses(records, index, x, generation, false);
}

bool OuColumnLayout::LayoutSideBySideSpouseColumns(const PrintRecordMap::Records& records, size_t index, int& x,
                                                   int generation) {
  return LaySpouses(records, index, x, generation, true);
}

bool OuColumnLayout::LaySpouses(const PrintRecordMap::Records& records, size_t index, int& x, int generation,
                                bool sideBySide) {
  Spouse spouse;
  spouse.member = records[index]->name;
  const QString list = run_.tree.GetSpouseNames(spouse.member);
  if (list.isEmpty()) return true;
  if (const struInfo* record = run_.tree.FindMember(spouse.member)) spouse.sex = record->sex;
  spouse.lastMember = index + 1 == records.size();
  const QStringList names = list.split(u',');
  const int n = static_cast<int>(names.size());
  for (int k = 1; k <= n; ++k) {
    // Every spouse but the last counts the one that follows her: (1, 2),
    // (2, 3), (3, 3); a single spouse (1, 1).
    spouse.name = names.at(k - 1);
    spouse.index = k;
    spouse.count = k < n ? k + 1 : n;
    spouse.last = k == n;
    const bool laid = columns_.values.printPortraits ? LaySpouseWithPortrait(spouse, x, generation)
                                                     : LaySpouse(spouse, x, generation, sideBySide);
    if (!laid) return false;
  }
  return true;
}

QString OuColumnLayout::SpouseTitle(const Spouse& spouse, bool bySex) const {
  const CBookText words(run_.tree, run_.config);
  const QString appellation = words.GetSpouseAppellation(spouse.member, spouse.name);
  if (!appellation.isEmpty()) return appellation;
  if (!bySex) return OuWifeTitle(run_.tree, spouse.index, spouse.count);
  const QString recorded = OuRecordedSpouseTitle(run_.tree, run_.config, spouse.member, spouse.name);
  if (!recorded.isEmpty()) return recorded;
  return spouse.sex == u"男" ? OuWifeTitle(run_.tree, spouse.index, spouse.count)
                            : OuHusbandTitle(run_.tree, spouse.index);
}

QString OuColumnLayout::SpouseParagraph(const Spouse& spouse) const {
  // The register styles link each child to the page its pass recorded.
  const bool paged = columns_.style == 9 || columns_.style == 10;
  CMarriageComposer marriages(run_.tree, run_.config, biographies_.LinkPages());
  marriages.SetLinkStandIns(biographies_.LinkStandIns());
  return marriages.ComposeOuParagraph(spouse.member, spouse.name, false,
                                      paged ? CBookText::ChildrenLinks::RecordedPage : CBookText::ChildrenLinks::None);
}

bool OuColumnLayout::LaySpouse(const Spouse& spouse, int& x, int generation, bool sideBySide) {
  const QString text = SpouseParagraph(spouse);
  const QString title = SpouseTitle(spouse, true);
  Column column;
  column.rangeBreaks = !sideBySide;
  column.flow = [&](OuColumnSlot& slot, int) {
    run_.sequence.LogMember(spouse.name);
    DrawMemberNameColumnStripped(columns_, spouse.name, text, slot);
  };
  column.flowRest = [&](OuColumnSlot& slot, const QString& rest) {
    DrawMemberNameColumnStripped(columns_, spouse.name, rest, slot);
  };
  column.heading = [&](int xStart, bool front, const OuTitleRoom& room) {
    if (sideBySide)
      DrawPlainColumnB(columns_, title, xStart + 5, front, room);
    else
      DrawPlainColumnA(columns_, title, xStart + 5, front, room);
  };
  if (sideBySide) {
    // The generation ends with its last member's last spouse: no rule after
    // her, and no page break (the next generation starts a page anyway).
    if (!(spouse.lastMember && spouse.last)) column.endRule = column.continuationRule = RuleSpan(Rule::B, true, false);
    column.breakWhenFull = !(spouse.lastMember && spouse.index == run_.tree.CountSpouses(spouse.member));
  } else {
    column.endRule = column.continuationRule = RuleSpan(Rule::D, true, spouse.index == spouse.count);
  }
  return Lay(column, x, generation);
}

bool OuColumnLayout::LaySpouseWithPortrait(const Spouse& spouse, int& x, int generation) {
  const QString text = SpouseParagraph(spouse);
  const QString title = SpouseTitle(spouse, false);
  const QString key = spouse.member + spouse.name;
  const OuLayoutValues& v = columns_.values;
  int extra = 0;
  Column column;
  // Both layouts close these pages through the column break: under 并列配偶
  // it is the classic one.
  if (OuHasPortrait(run_.tree, key))
    column.portraitLimit = columns_.PageFullThreshold(true) + OuPortraitAllowance(run_.config);
  column.flow = [&](OuColumnSlot& slot, int xStart) {
    run_.sequence.LogMember(spouse.name);
    const int left = xStart == 0 ? columns_.StartX(slot.front) + 30 - 45 : slot.x - 75;
    if (drawPortrait(key, PortraitBox(left, v.geometry.topMargin + v.nameBarPos + 5, run_.rx.dpi))) {
      extra = 60;
      DrawMemberNameColumnSpacedStripped(columns_, spouse.name, text, slot, 3);
    } else {
      DrawMemberNameColumnStripped(columns_, spouse.name, text, slot);
    }
  };
  // The rest flows beside no portrait.
  column.flowRest = [&](OuColumnSlot& slot, const QString& rest) {
    DrawMemberNameColumnStripped(columns_, spouse.name, rest, slot);
  };
  column.heading = [&](int xStart, bool front, const OuTitleRoom& room) {
    DrawPlainColumnC(columns_, title, xStart + 5, front, room);
  };
  column.endRule = RuleSpan(Rule::E, true, spouse.index == spouse.count);
  if (!spouse.lastMember) column.continuationRule = column.endRule;
  column.continuationShift = 10;
  // The column is at least the portrait's width and 30 points.
  column.endMinimum = [&](int xStart, bool front) {
    return xStart == 0 ? columns_.StartX(front) + 30 - extra : xStart - extra - 30;
  };
  return Lay(column, x, generation);
}
