#include "styles/ou/OuFamilyDriver.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "booktext/MarriageComposer.h"
#include "booktext/PageMaps.h"
#include "booktext/PortraitFiles.h"
#include "flows/MemberPortraits.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuContinuedText.h"
#include "styles/ou/OuHeaderColumns.h"
#include "styles/ou/OuNameColumns.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTitleColumns.h"
#include "flows/MemberHelpers.h"

namespace {

// The columns set shorter beside a portrait.
constexpr int kPortraitColumns = 3;

// The spouse-order word of a man's wife: the wife word for a single spouse,
// else the genealogy's word for the order, the wife word when it has none.
QString FamilyWifeWord(const GenealogyData& tree, int order, int count) {
  if (count == 1) return EscapeMarkupData(tree.m_strWifeWord);
  const auto found = tree.m_spouseOrderWords.find(order);
  return EscapeMarkupData(found == tree.m_spouseOrderWords.end() ? tree.m_strWifeWord : found->second);
}

// The spouse-order word of a woman's husband: the husband word for the
// first (or unordered) one, else the word for the order, the wife word
// when the list has none.
QString FamilyHusbandWord(const GenealogyData& tree, int order) {
  if (order == 0 || order == 1) return EscapeMarkupData(tree.m_strHusbandWord);
  const auto found = tree.m_spouseOrderWords.find(order);
  return EscapeMarkupData(found == tree.m_spouseOrderWords.end() ? tree.m_strWifeWord : found->second);
}

// The member's spouses as their blocks follow his: the names of his spouse
// records, else his wife field, split at ","; an empty part names no one.
QStringList SpouseBlocks(const GenealogyData& tree, const QString& member) {
  QStringList names;
  for (const QString& name : tree.GetSpouseNames(member).split(u','))
    if (!name.isEmpty()) names << name;
  return names;
}

}  // namespace

bool OuFamilyDriver::PrintFamily(const TreeItem* start) {
  stopWalk = false;
  opened_ = false;
  x_ = 0;
  generation_ = 0;
  Walk(start);
  const int style = columns_.style;
  if (opened_ && !run_.sequence.aborted && style != 9 && style != 10) DrawLastPageRange();
  return opened_;
}

// Pre-order with a stack of its own: a deep genealogy never deepens the
// call stack. The stop member ends the walk at once, so his descendants and
// every sibling still waiting on the way back up are left out.
void OuFamilyDriver::Walk(const TreeItem* start) {
  std::vector<const TreeItem*> next;
  auto pushChildren = [&next](const TreeItem* last) {
    for (const TreeItem* child = last; child; child = child->prevSibling) next.push_back(child);
  };
  if (start) {
    next.push_back(start);
  } else {
    const std::vector<TreeItem*> top = run_.tree.Tree().TopLevelItems();
    pushChildren(top.empty() ? nullptr : top.back());
  }
  const PrintConfig& config = run_.config;
  while (!next.empty() && !stopWalk && !run_.sequence.aborted) {
    const TreeItem* item = next.back();
    next.pop_back();
    const QString name = run_.tree.GetItemMemberName(item->text);
    DrawFamilyMember(name);
    if (config.m_nPrintName == 1 && name == config.m_strMemberNameLabel) stopWalk = true;
    pushChildren(item->lastChild);
  }
}

bool OuFamilyDriver::Hidden(const QString& name) const {
  return name.trimmed() == u"?" || run_.tree.StripDuplicateMark(name) == u"失考";
}

void OuFamilyDriver::RecordPage(const QString& name) {
  if (run_.config.m_nPrintPage != 1) return;
  // The page being laid; the first page of the run carries 起始页码
  // whichever side it is.
  CPageMaps maps(pages_, run_.tree);
  const int page = run_.sequence.PrintedPageNumber();
  // Style 9 keeps a member's first page; the portrait pages record every one.
  if (columns_.style == 9 && !run_.values.printPortraits)
    maps.RecordMemberFirstPage(name, page);
  else
    maps.RecordMemberPage(name, page);
}

void OuFamilyDriver::DrawFamilyMember(const QString& name) {
  if (run_.values.hideLost && Hidden(name)) return;
  const struInfo* record = run_.tree.FindMember(name);
  // The genealogy's own item (nothing selected) has no generation: its
  // children are walked, it draws nothing itself.
  if (!record) return;
  if (!opened_) {
    run_.OpenFirstPage(run_.decorations.family, WToI(record->gene));
    opened_ = true;
    if (run_.sequence.aborted) return;
  }
  if (!TurnFullPage()) return;
  const bool listed = run_.config.m_strWifeList == u"1";
  const QStringList spouses = listed ? SpouseBlocks(run_.tree, name) : QStringList();
  DrawFamilyBlock(name, QString(), listed && spouses.isEmpty() ? kLastOfGroup : kOwnBeforeSpouses);
  for (qsizetype i = 0; i < spouses.size() && !run_.sequence.aborted; ++i)
    DrawFamilyBlock(name, spouses[i], i + 1 == spouses.size() ? kLastOfGroup : kSpouseNotLast);
}

QString OuFamilyDriver::OwnBlockText(const QString& member) const {
  QString text = biographies_.ComposeBiography(member);
  const struInfo* record = run_.tree.FindMember(member);
  const QString spouses = record && !record->wife.isEmpty() ? record->wife : run_.tree.GetSpouseNames(member);
  if (spouses.isEmpty() && run_.config.m_strWifeList == u"1") {
    // No spouse block to carry the children: the member's own text does.
    if (run_.config.m_strSon == u"1") text += CBookText(run_.tree, run_.config).ComposeChildrenText2(member, QString());
    CBookText::CloseSentence(text);
  }
  return text;
}

void OuFamilyDriver::DrawFamilyBlock(const QString& member, const QString& spouse, int place) {
  if (!TurnFullPage()) return;
  const bool own = spouse.isEmpty();
  const QString text = own ? OwnBlockText(member)
                           : CMarriageComposer(run_.tree, run_.config).ComposeOuParagraph(member, spouse);
  const bool portraits = run_.values.printPortraits;
  // A spouse's portrait is stored under the member's name and hers joined.
  const QString portraitKey = own ? member : member + spouse;
  const bool hasPortrait = portraits && SuMemberHasPortrait(run_.tree, portraitKey);
  const int portraitRoom = hasPortrait ? WToI(run_.config.m_strLeftDifferPic) : 0;
  if (portraits && (!own || hasPortrait) && x_ > 0 &&
      NoRoomForColumnAt(columns_, x_ - portraitRoom, run_.FrontPage())) {
    // No room left for the portrait beside the block on this page.
    NextFamilyPage(generation_);
    if (run_.sequence.aborted) return;
    x_ = 0;
  }
  if (own) {
    const int generation = WToI(run_.tree.FindMember(member)->gene);
    if (generation != generation_ && !OpenGeneration(generation, portraitRoom)) return;
    // Recorded once the portrait's room and the generation header have
    // turned what pages they turn: the page his name column stands on.
    RecordPage(member);
  }
  const bool front = run_.FrontPage();
  const int x0 = x_;
  const QString& name = own ? member : spouse;
  run_.sequence.LogMember(name);
  const bool portraitDrawn = portraits && PlacePortrait(portraitKey, own, hasPortrait, front);
  OuColumnSlot slot{x_, front, false, {}};
  places_.push_back({run_.sequence.PageIndex(), name, portraitDrawn ? x_ - 25 : ClassicNameColumnX(columns_, slot),
                     run_.values.geometry.topMargin + run_.values.nameBarPos + (portraitDrawn ? 90 : 5)});
  if (portraitDrawn) {
    if (own)
      DrawMemberNameColumnSpaced(columns_, name, text, slot, kPortraitColumns);
    else
      DrawMemberNameColumnSpacedStripped(columns_, name, text, slot, kPortraitColumns);
    // The block is at least as wide as its portrait.
    slot.x = std::min(slot.x, x_ - 80);
  } else {
    DrawBlockColumn(name, own, text, slot);
  }
  // The page's generation range reaches the generation laid on it.
  run_.NoteGenerationLaid(generation_);
  // The title stands on the block's first page, whatever pages follow.
  if (own && portraits)
    DrawMemberTitleColumnFamilyPhoto(columns_, member, x0, front);
  else if (own)
    DrawMemberTitleColumnFamily(columns_, member, x0 + 5, front);
  else
    DrawSpouseTitle(member, spouse, x0 + 5, front);
  if (slot.more && !slot.remainder.isEmpty()) {
    if (!ContinueBlock(name, own, slot)) return;
    x_ = slot.x;
    DrawSeparator(x_, place);
    return;
  }
  x_ = slot.x;
  // A full page is turned when the next block comes (TurnFullPage), so the
  // book never ends on a page that holds only its frame.
  if (!NoRoomForColumnAt(columns_, x_, slot.front)) DrawSeparator(x_, place);
}

bool OuFamilyDriver::TurnFullPage() {
  if (x_ == 0 || !NoRoomForColumnAt(columns_, x_, run_.FrontPage())) return true;
  NextFamilyPage(generation_);
  x_ = 0;
  return !run_.sequence.aborted;
}

bool OuFamilyDriver::PlacePortrait(const QString& key, bool own, bool stored, bool front) {
  // The portrait heads the block below the name bar, 60 points in from the
  // page's start x on a fresh page.
  if (x_ == 0) x_ = columns_.StartX(front) + 60;
  if (!stored) return false;
  CPrintRX& rx = run_.rx;
  const OuLayoutValues& v = run_.values;
  if (rx.outputMode == 1) {
    if (!ExportPortraitFile(run_.tree, key)) return false;
    rx.PdfPlacePhoto(key, x_ - 75, v.geometry.topMargin + v.nameBarPos + 83);
    return true;
  }
  RECT box;
  box.left = (x_ - 75) * rx.dpi / 72;
  box.top = (v.geometry.topMargin + v.nameBarPos + 3) * rx.dpi / 72;
  box.right = box.left + 500;
  box.bottom = box.top + 680;
  return own ? DrawMemberPortrait(run_.tree, key, *rx.GetDC(), box)
             : DrawSpousePortrait(run_.tree, key, *rx.GetDC(), box);
}

bool OuFamilyDriver::OpenGeneration(int generation, int portraitRoom) {
  if (x_ != 0 && x_ <= columns_.PageFullThreshold(run_.FrontPage()) + portraitRoom) {
    // The page closes before the header: its range ends at the generation
    // laid on it.
    NextFamilyPage(generation_);
    if (run_.sequence.aborted) return false;
    x_ = 0;
  }
  OuColumnSlot header{x_, run_.FrontPage(), false, {}};
  DrawGenerationHeaderColumn(columns_, header, generation);
  x_ = header.x;
  if (NoRoomForColumnAt(columns_, x_ - portraitRoom, run_.FrontPage())) {
    // The header stays; its first block starts the next page.
    NextFamilyPage(generation_);
    if (run_.sequence.aborted) return false;
    x_ = 0;
  }
  generation_ = generation;
  return true;
}

void OuFamilyDriver::DrawBlockColumn(const QString& name, bool own, const QString& text, OuColumnSlot& slot) {
  if (own)
    DrawMemberNameColumn(columns_, name, text, slot);
  else
    DrawMemberNameColumnStripped(columns_, name, text, slot);
}

bool OuFamilyDriver::ContinueBlock(const QString& name, bool own, OuColumnSlot& slot) {
  return ContinueOuText(
      run_, slot, [this] { NextFamilyPage(generation_); },
      [&](const QString& rest, OuColumnSlot& next) { DrawBlockColumn(name, own, rest, next); });
}

void OuFamilyDriver::DrawSpouseTitle(const QString& member, const QString& spouse, int x, bool front) {
  const GenealogyData& tree = run_.tree;
  QString title = CBookText(tree, run_.config).GetSpouseAppellation(member, spouse);
  if (title.isEmpty()) {
    const int order = WToI(tree.GetSpouseOrder(member, spouse));
    title = tree.GetMemberSex(member) == tree.m_strMale ? FamilyWifeWord(tree, order, tree.CountSpouses(member))
                                                        : FamilyHusbandWord(tree, order);
  }
  DrawPlainColumnC(columns_, title, x, front);
}

void OuFamilyDriver::DrawSeparator(int x, int place) {
  const OuLayoutValues& v = run_.values;
  // 取消配偶竖线: one rule after the member's whole group only.
  if (v.noSpouseRule && place != kLastOfGroup) return;
  const int top = v.shortLine ? v.topBarPos : v.geometry.topMargin - 63;
  const CPen pen(10, QColor(0, 0, 0));
  run_.rx.DrawLine(x - kOuSeparatorInset, top, x - kOuSeparatorInset, v.geometry.frameBottom - 8, &pen);
}

void OuFamilyDriver::NextFamilyPage(int generation) { run_.NextPageWithRange(generation, nullptr); }

void OuFamilyDriver::DrawLastPageRange() { run_.DrawLastPageRange(generation_); }
