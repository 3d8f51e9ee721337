/*
 * Lays out the classic pages in vertical columns, turning the page when the next member would not
 * fit. The public entries pick an `OuClassicRoutine`; `Print` walks the generations and calls the
 * routine's generation printer, which builds the same routine again and runs `PrintGeneration`.
 * There `x_` carries the column position from member to member, with 0 standing for a page that
 * holds nothing yet. A run that ends in a page turn leaves `run_.sequence.aborted` set, and the
 * helpers pass this up as false so that the loops stop.
 */
#include "styles/ou/OuClassicDriver.h"

#include <algorithm>
#include <cmath>

#include "booktext/PageMaps.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuClassicPortraits.h"
#include "styles/ou/OuContinuedText.h"
#include "styles/ou/OuNameColumns.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuPictureFrameColumns.h"
#include "styles/ou/OuTitleColumns.h"

OuClassicRoutine OuClassicRoutine::Classic() {
  OuClassicRoutine r;
  r.generation = &OuClassicDriver::PrintGenerationClassic;
  r.nameClearOfRules = true;
  return r;
}

// The entry function has to match the name column, because the room check and the logged places
// both rely on `entryAt` to say where the name will stand. With a reach of 40, a member due to
// start at x = 100 stays on the page only if 60 is not left of `RuleClearX`.
OuClassicRoutine OuClassicRoutine::Customer() {
  OuClassicRoutine r;
  r.generation = &OuClassicDriver::PrintGenerationCustomer;
  r.firstPage = &OuDecorations::customer;
  r.turn = &OuPageRun::NextPageCustomer;
  r.nameColumn = DrawMemberNameColumnCustomer;
  r.entryAt = CustomerEntryAt;
  r.titleShift = 7;
  r.shortLine = false;
  r.entryReach = 40;
  return r;
}

OuClassicRoutine OuClassicRoutine::WithPortraits() {
  OuClassicRoutine r;
  r.generation = &OuClassicDriver::PrintGenerationWithPortraits;
  r.portraits = true;
  r.separatorEndRaise = 5;
  r.overflowStep = 10;
  r.stopMember = false;
  return r;
}

// With `pagePerGeneration` off, neither `Print` nor `PrintGeneration` resets the page or `x_`
// between generations, so the label column is what marks where a new one begins.
OuClassicRoutine OuClassicRoutine::PictureFrame() {
  OuClassicRoutine r;
  r.generation = &OuClassicDriver::PrintGenerationPictureFrame;
  r.firstPage = &OuDecorations::picture;
  r.pagePerGeneration = false;
  r.turn = &OuPageRun::NextPagePicture;
  r.nameColumn = DrawMemberNameColumnTaboo;
  r.entryAt = CustomerEntryAt;
  r.titleColumn = false;
  r.separators = false;
  r.skipHidden = false;
  r.generationLabel = true;
  // The taboo column sets the name at one and a half times its size; the
  // generations run on, so every member is checked against the rules.
  r.nameClearOfRules = true;
  r.nameScale = 1.5;
  return r;
}

bool OuClassicDriver::PrintClassic(const PrintRecordMap& map, int first, int last) {
  const OuLayoutValues& v = run_.values;
  // Portraits give way to spouse pages: with both switches on, the plain classic routine runs.
  return Print(map, first, last,
               v.printPortraits && !v.spousePages ? OuClassicRoutine::WithPortraits() : OuClassicRoutine::Classic());
}

bool OuClassicDriver::PrintCustomer(const PrintRecordMap& map, int first, int last) {
  return Print(map, first, last, OuClassicRoutine::Customer());
}

bool OuClassicDriver::PrintPictureFrame(const PrintRecordMap& map, int first, int last) {
  return Print(map, first, last, OuClassicRoutine::PictureFrame());
}

// `routine` decides the first frame and the turns between generations, but the members are laid
// out by `routine.generation`, which makes its own copy from the factory. A changed copy passed in
// here would therefore not reach the member loop, and a routine without a `generation` printer
// cannot be run.
bool OuClassicDriver::Print(const PrintRecordMap& map, int first, int last, const OuClassicRoutine& routine) {
  stopWalk = false;
  x_ = 0;
  currentGeneration_ = 0;
  bool opened = false;
  // A start after the end prints nothing.
  for (int g = first; g <= last; ++g) {
    if (stopWalk && run_.config.m_nPrintName == 1) break;
    if (run_.sequence.aborted) break;
    const PrintRecordMap::Records& members = map.Generation(g);
    // Skipped before any page is opened or turned, so an empty generation leaves no blank page,
    // and a map with no members in range returns false.
    if (members.empty()) continue;
    // Generations that run on share the frame of the page they begin on:
    // a page is framed once, when it opens.
    if (!opened) {
      run_.OpenFirstPage(run_.decorations.*routine.firstPage, g);
      opened = true;
    } else if (routine.pagePerGeneration && !TurnPage(g, routine)) {
      break;
    }
    // Opening the first page gives no result of its own, so the abort flag is read again before
    // anything is drawn on it.
    if (run_.sequence.aborted) break;
    (this->*routine.generation)(members, g);
  }
  return opened;
}

void OuClassicDriver::PrintGenerationClassic(const PrintRecordMap::Records& members, int generation) {
  PrintGeneration(members, generation, OuClassicRoutine::Classic());
}

void OuClassicDriver::PrintGenerationCustomer(const PrintRecordMap::Records& members, int generation) {
  PrintGeneration(members, generation, OuClassicRoutine::Customer());
}

void OuClassicDriver::PrintGenerationWithPortraits(const PrintRecordMap::Records& members, int generation) {
  PrintGeneration(members, generation, OuClassicRoutine::WithPortraits());
}

void OuClassicDriver::PrintGenerationPictureFrame(const PrintRecordMap::Records& members, int generation) {
  PrintGeneration(members, generation, OuClassicRoutine::PictureFrame());
}

// Blanks around "?" are ignored, and 失考 is recognised with its duplicate mark taken off. The
// caller tests the 隐藏失考 setting.
bool OuClassicDriver::Hidden(const QString& name) const {
  return name.trimmed() == u"?" || run_.tree.StripDuplicateMark(name) == u"失考";
}

// Has to run before the member's text can turn the page, or the page references would name the
// page his text ends on instead of the one where it starts.
void OuClassicDriver::RecordPage(const QString& name) {
  if (run_.config.m_nPrintPage != 1) return;
  // counter + 起始页码 - 1 under 正面, - 2 under 反面: the run's first page
  // carries 起始页码 whichever side it is.
  CPageMaps(pages_, run_.tree).RecordMemberPage(name, run_.sequence.PrintedPageNumber());
}

void OuClassicDriver::DrawSeparator(int x, const OuClassicRoutine& routine) {
  if (!routine.separators) return;
  const OuLayoutValues& v = run_.values;
  const int top = routine.shortLine && v.shortLine ? v.geometry.topMargin + 85 : v.topBarPos;
  const CPen pen(10, QColor(0, 0, 0));
  run_.rx.DrawLine(x - kOuSeparatorInset, top, x - kOuSeparatorInset,
                   v.geometry.frameBottom - routine.separatorEndRaise, &pen);
}

// No side is asked for (null), so callers read `run_.FrontPage()` afresh after a turn. They also
// put the column position back to 0 themselves.
bool OuClassicDriver::TurnPage(int generation, const OuClassicRoutine& routine) {
  (run_.*routine.turn)(generation, nullptr);
  return !run_.sequence.aborted;
}

bool OuClassicDriver::PageFull(int x, bool front) const { return x <= columns_.PageFullThreshold(front); }

// Tests run from the general limit to the routine's own. `x` is where the next member would start,
// after any overflow step.
bool OuClassicDriver::NoRoomForNext(int x, bool front, const OuClassicRoutine& routine) const {
  if (PageFull(x, front)) return true;
  if (routine.nameClearOfRules && x != 0) {
    // A larger name's ink reaches its cell's edge: the points the measure
    // leaves for the ink's inset are kept clear as well.
    constexpr int kLargerNameInk = 3;
    // The name is centred in its column, so enlarging it moves its left edge by half the added
    // width. With a half glyph of 9 and a scale of 1.5 this is ceil(4.5) = 5, plus 3 for the ink,
    // so the name is tested 8 further left. At scale 1 nothing is added.
    const int reach = routine.nameScale > 1
                          ? int(std::ceil((routine.nameScale - 1) * columns_.NameHalfGlyph())) + kLargerNameInk
                          : 0;
    if (!columns_.NameClearOfRules(routine.entryAt(columns_, OuColumnSlot{x, front, false, {}}).x - reach, front))
      return true;
  }
  return routine.entryReach > 0 && x - routine.entryReach < columns_.RuleClearX(front);
}

bool OuClassicDriver::ContinueMember(const QString& name, OuColumnSlot& slot, int generation,
                                     const OuClassicRoutine& routine) {
  // `ContinueOuText` drives the loop; the two callbacks supply this routine's page turn and name
  // column, so that the name is set again beside the rest of the text.
  return ContinueOuText(
      run_, slot, [&] { (run_.*routine.turn)(generation, nullptr); },
      [&](const QString& rest, OuColumnSlot& next) { routine.nameColumn(columns_, name, rest, next); });
}

bool OuClassicDriver::LookAhead(const PrintRecord& next, int x0, int indent, OuColumnSlot& slot, int generation,
                                const OuClassicRoutine& routine) {
  // A member who began the page has x0 = 0, which is no real position; his actual start is worked
  // out before the portrait width is taken from it.
  if (x0 == 0) x0 = columns_.StartX(slot.front) + run_.values.itemSpacing + 37;
  const int room = PortraitIndent(columns_, next.name);
  // Both edges of this member count, the end of his text and the left side of his portraits: the
  // page turns if either leaves no more than the next member's portraits need.
  if (slot.x <= room || x0 - indent <= room) {
    slot.x = 0;
    return TurnPage(generation, routine);
  }
  // The line stays clear of this member's portraits.
  const int m = std::min(slot.x, x0 - indent - 30);
  DrawSeparator(m, routine);
  slot.x = m;
  return true;
}

bool OuClassicDriver::LabelGeneration(int generation, const OuClassicRoutine& routine) {
  // A fresh page always has room for the label; elsewhere the page turns
  // before it unless the member after it (a label column further left)
  // has room too, so that the label stays with its generation.
  if (x_ != 0 && (PageFull(x_, run_.FrontPage()) || NoRoomForNext(x_ - kOuLabelColumnStep, run_.FrontPage(), routine))) {
    x_ = 0;
    if (!TurnPage(generation, routine)) return false;
  }
  // Built after the possible turn, since both `x_` and the page side may have changed.
  OuColumnSlot slot{x_, run_.FrontPage(), false, {}};
  DrawGenerationLabelColumn(columns_, slot, generation);
  x_ = slot.x;
  if (PageFull(x_, slot.front)) {
    x_ = 0;
    if (!TurnPage(generation, routine)) return false;
  }
  // Set only once the label stands, so the next members of this generation do not draw it again.
  currentGeneration_ = generation;
  return true;
}

void OuClassicDriver::PrintGeneration(const PrintRecordMap::Records& members, int generation,
                                      const OuClassicRoutine& routine) {
  const OuLayoutValues& v = run_.values;
  // `Print` has just opened or turned the page for this generation, so the columns start afresh.
  if (routine.pagePerGeneration) x_ = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    const QString& name = members[i]->name;
    if (routine.skipHidden && v.hideLost && Hidden(name)) continue;
    if (routine.generationLabel && generation != currentGeneration_ && !LabelGeneration(generation, routine)) return;
    const bool last = i + 1 == members.size();
    const QString text = biographies_.ComposeBiography(name);
    const bool front = run_.FrontPage();
    // Kept because drawing moves `slot.x`, while the title and the portrait look-ahead still need
    // the place where the member started.
    const int x0 = x_;
    // Page, log entry and place are all taken before `ContinueMember` can turn the page, so they
    // refer to the page his entry begins on.
    RecordPage(name);
    run_.sequence.LogMember(name);
    OuColumnSlot slot{x_, front, false, {}};
    const OuPortraitRoom portraits =
        routine.portraits ? DrawClassicPortraits(columns_, name, x0, front) : OuPortraitRoom{};
    const bool beside = portraits.columnOffset > 0;
    // Worked out before the name column is drawn, because that call receives `slot` for writing
    // and may move it.
    const OuEntryAt at = beside ? SpacedEntryAt(columns_, slot) : routine.entryAt(columns_, slot);
    places_.push_back({run_.sequence.PageIndex(), name, at.x, at.y});
    if (beside) DrawMemberNameColumnSpaced(columns_, name, text, slot, portraits.columnOffset);
    else routine.nameColumn(columns_, name, text, slot);
    // The title stands on the member's first page.
    if (routine.titleColumn) DrawMemberTitleColumn(columns_, name, x0 == 0 ? 0 : x0 + routine.titleShift, front);
    // Text that ran over has its own spacing step and takes no portrait look-ahead; a text that
    // ended on its page goes to the branch below.
    if (slot.more && !slot.remainder.isEmpty()) {
      if (!ContinueMember(name, slot, generation, routine)) return;
      // A text carried over may end near the page's left edge, where the
      // next member's title and name would stand on the frame.
      if (!last && NoRoomForNext(slot.x - routine.overflowStep, slot.front, routine)) {
        slot.x = 0;
        if (!TurnPage(generation, routine)) return;
      } else {
        if (!last) DrawSeparator(slot.x, routine);
        slot.x -= routine.overflowStep;
      }
    } else if (!last) {
      if (NoRoomForNext(slot.x, slot.front, routine)) {
        slot.x = 0;
        if (!TurnPage(generation, routine)) return;
      } else if (routine.portraits) {
        // Draws the separator itself, or turns the page, in which case `slot.x` comes back as 0.
        if (!LookAhead(*members[i + 1], x0, portraits.indent, slot, generation, routine)) return;
      } else {
        DrawSeparator(slot.x, routine);
      }
    }
    x_ = slot.x;
    // The stop member is the last one printed.
    if (routine.stopMember && run_.config.m_nPrintName == 1 && name == run_.config.m_strMemberNameLabel) {
      // The return drops the rest of this generation, and the flag makes `Print` break before the
      // next one.
      stopWalk = true;
      return;
    }
  }
}
