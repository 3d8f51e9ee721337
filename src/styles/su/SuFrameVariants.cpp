// The Su pages told by their differences from the base front and back
// pages: each takes the base frame and changes a few of its elements.
#include "styles/su/SuFrameVariants.h"

#include <algorithm>

#include "vertical/SuColumnGeometry.h"

using namespace book_frame;
using namespace frame_element;
using namespace su_frame;

namespace {

void SetFace(PageFrame& f, std::initializer_list<FrameElementName> names, const QString& face) {
  for (const FrameElementName& name : names)
    if (FrameText* t = f.Get<FrameText>(name)) t->face = face;
}

// The four thin rules that divide the member area into the five label
// bands, from x `from` to x `to`; inserted before `before` (at the end when
// there is no such element).
void AddBandRules(PageFrame& f, const SuFrameValues& v, int from, int to, const FrameElementName& before) {
  const int step = v.BandStep();
  for (int k = 1; k <= 4; ++k) {
    const int y = v.geometry.topMargin - 15 + k * step;
    f.InsertBefore(before, Numbered(kBandRule, k), Thin(v, from, y, to, y));
  }
}

// The band rules among the label boxes: rule k right after the box (and
// label) of band k.
void AddBandRulesAmongLabels(PageFrame& f, const SuFrameValues& v, int from, int to) {
  const int step = v.BandStep();
  for (int k = 1; k <= 4; ++k) {
    const FrameElementName fill = Numbered(kLabelBoxFill, k + 1);
    const FrameElementName before = f.Has(fill) ? fill : Numbered(kLabelBox, k + 1);
    const int y = v.geometry.topMargin - 15 + k * step;
    f.InsertBefore(before, Numbered(kBandRule, k), Thin(v, from, y, to, y));
  }
}

// The first element after the label boxes (where band rules drawn before
// them go).
FrameElementName AfterRules(const PageFrame& f) {
  for (const FrameElementName& name :
       {kLabelColour, Numbered(kLabelBoxFill, 1), Numbered(kLabelBox, 1), kAddress, kBookTitle})
    if (f.Has(name)) return name;
  return {};
}

// The text colour goes back to black after the boxes whatever the fill.
void EndLabelsBlack(PageFrame& f) {
  if (!f.Has(Numbered(kLabelBox, 1)) || f.Has(kLabelColourEnd)) return;
  f.InsertBefore(kAddress, kLabelColourEnd, FrameTextColour{QColor(0, 0, 0)});
}

void EndInDialogFace(PageFrame& f, const SuFrameValues& v) { f.Add(kMainFace, FrameFace{v.fontFace}); }

// Moves the label group (boxes and labels) `dx` points.
void ShiftLabels(PageFrame& f, int dx) {
  for (int k = 1; k <= 5; ++k) {
    for (const FrameElementName& name : {Numbered(kLabelBoxFill, k), Numbered(kLabelBox, k)}) {
      if (FrameBox* b = f.Get<FrameBox>(name)) {
        b->rect.left += dx;
        b->rect.right += dx;
      }
    }
    if (FrameText* t = f.Get<FrameText>(Numbered(kLabel, k))) t->x += dx;
  }
}

// The first page of a 世代 / 资料分支 run: an address column 50 points wide
// beside the right frame, the caption and labels 50 points further left.
void AddAddressColumn(PageFrame& f, const SuFrameValues& v, int ruleX, int top, int bottom, int glyph) {
  // The rule follows the frame's verticals.
  const FrameElementName before = f.Has(kTopCaption) ? kTopCaption : kTopOuterRule;
  f.InsertBefore(before, kAddressStripRule, Thin(v, ruleX, top, ruleX, bottom));
  FrameText address = FoldText(v.address, ruleX, v.geometry.topMargin + v.bookNameOffset - 40, glyph, v.bookNameFont);
  // Centred in the column for a glyph of the book title's size, measured in
  // the face in force before the address's own.
  address.centreSpan = 50;
  address.measureSize = v.bookNameGlyph;
  address.measureBeforeFace = true;
  f.InsertBefore(kUpperFishTail, kAddress, address);
}

void MoveCaption(PageFrame& f, int dx) {
  if (FrameText* t = f.Get<FrameText>(kTopCaption)) t->x += dx;
}

// Where a side's pieces stand: the member area between the inner frame
// lines, the first member column, the address column's rule of a first page.
struct Side {
  int areaLeft;
  int areaRight;
  int columnRight;
  int stripRule;
  QString dateTyped;
};

Side SideOf(const SuFrameValues& v, bool front) {
  if (front) {
    const int x1 = v.geometry.frontMargin + 30, x2 = v.geometry.frontMargin + v.geometry.frameWidth + 20;
    return {x1 + 8, x2 - 8, v.FrontTextRight(), x2 - 58, v.frontDateTyped};
  }
  const int xi = v.geometry.backMargin + v.geometry.frameWidth - 10;
  return {v.geometry.backMargin + 8, xi - 8, v.BackTextRight(), xi - 58, v.backDateTyped};
}

PageFrame BaseFrame(const SuFrameValues& v, const SuFramePage& page) {
  return page.front ? SuFrontFrame(v, page) : SuBackFrame(v, page);
}

}  // namespace

PageFrame SuLineageFrame(const SuFrameValues& v, SuFramePage page) {
  page.labelled = true;
  if (page.captionMode == 2) page.captionMode = 0;
  PageFrame f = BaseFrame(v, page);
  SetFace(f, {kTopCaption, kSecondCaption, kTopPageNumber}, v.captionFont);
  SetFace(f, {kAddress}, v.dateFont);
  if (!page.front)
    if (FrameText* hall = f.Get<FrameText>(kHallName)) hall->form = FrameText::Form::VerticalGdi;
  EndInDialogFace(f, v);
  return f;
}

PageFrame SuBriefLineageFrame(const SuFrameValues& v, SuFramePage page) {
  page.captionMode = 0;
  page.labelled = false;
  PageFrame f = BaseFrame(v, page);
  f.Remove(kHeaderRule);
  if (page.front) {
    // Octagonal label boxes on every page, the bands counted from the top
    // inner rule.
    page.labelled = true;
    PageFrame labels;
    AddLabelBoxes(labels, v, page, v.geometry.frontMargin + v.geometry.frameWidth - 20, v.BriefLineageLabelY(0),
                  v.BriefLineageBandStep(), true);
    for (const FrameElement& e : labels.Elements()) f.InsertBefore(kAddress, e.name, e.shape);
  }
  // The page number goes into the date line, in Chinese digits.
  f.Remove(kFootPageNumber);
  f.Remove(kFoldPageNumber);
  if (FrameText* date = f.Get<FrameText>(kDate)) {
    const QString typed = SideOf(v, page.front).dateTyped;
    const QString number = v.noPageNumber ? QString() : page.pageNumberChinese;
    const QString line = number.isEmpty() ? typed : typed + u' ' + number;
    date->text = v.fan ? SuFrameValues::Script(line) : line;
    // A date the strip cannot hold is left out; the page number stays.
    date->keptWhenLeftOut = v.fan ? SuFrameValues::Script(number) : number;
  }
  return f;
}

PageFrame SuBoxedFrame(const SuFrameValues& v, SuFramePage page) {
  // A closed double frame: the fold line is the frame's line on the fold side.
  const bool front = page.front;
  const int top = v.geometry.topMargin, hight = v.geometry.frameBottom;
  const int outerLeft = front ? v.geometry.frontMargin + 30 : v.geometry.backMargin;
  const int outerRight =
      front ? v.geometry.frontMargin + v.geometry.frameWidth + 20 : v.geometry.backMargin + v.geometry.frameWidth - 10;
  const int foldX = front ? outerLeft : outerRight;
  const int otherX = front ? outerRight : outerLeft;
  PageFrame f;
  if (front) {
    f.Add(kFoldLine, Thick(v, foldX, top - 71, foldX, hight));
    f.Add(kInnerFoldLine, Thin(v, foldX + 8, top - 63, foldX + 8, hight - 8));
    f.Add(kInnerRightLine, Thin(v, otherX - 8, top - 63, otherX - 8, hight - 8));
    f.Add(kOuterRightLine, Thick(v, otherX, top - 71, otherX, hight));
  } else {
    f.Add(kOuterLeftLine, Thick(v, otherX, top - 71, otherX, hight));
    f.Add(kInnerLeftLine, Thin(v, otherX + 8, top - 63, otherX + 8, hight - 8));
    f.Add(kFoldLine, Thick(v, foldX, top - 71, foldX, hight));
    f.Add(kInnerFoldLine, Thin(v, foldX - 8, top - 63, foldX - 8, hight - 8));
  }
  f.Add(kTopOuterRule, Thick(v, outerLeft, top - 71, outerRight, top - 71));
  f.Add(kTopInnerRule, Thin(v, outerLeft + 8, top - 63, outerRight - 8, top - 63));
  f.Add(kBottomOuterRule, Thick(v, outerLeft, hight, outerRight, hight));
  f.Add(kBottomInnerRule, Thin(v, outerLeft + 8, hight - 8, outerRight - 8, hight - 8));
  page.labelled = true;
  AddLabelBoxes(f, v, page, front ? outerRight - 40 : v.geometry.backMargin + v.geometry.frameWidth - 50, top + 20,
                v.BandStep());
  // The address as on the base page.
  const PageFrame base = BaseFrame(v, page);
  if (const FrameElement* address = base.Find(kAddress)) f.Add(address->name, address->shape);
  return f;
}

PageFrame SuDataFrame(const SuFrameValues& v, SuFramePage page, SuFrameKind kind) {
  const bool lineage = kind == SuFrameKind::OuDataLineage || kind == SuFrameKind::DataSimpleLineage;
  const bool simple = kind == SuFrameKind::DataSimple || kind == SuFrameKind::DataSimpleLineage;
  const Side side = SideOf(v, page.front);
  if (lineage) page.labelled = true;
  page.topPageNumber.clear();
  // One caption at the first column's place on every page something was
  // carried to, whatever the page's opening, in the caption font.
  if (!page.nothingCarried) page.captionMode = 1;
  PageFrame f = BaseFrame(v, page);
  SetFace(f, {kTopCaption}, v.captionFont);
  f.Remove(kSecondCaption);
  f.Remove(kTopPageNumber);
  EndLabelsBlack(f);
  if (simple) {
    // The data-simple front page draws its outer rules as ordinary pen lines.
    if (page.front)
      for (const FrameElementName& name : {kTopOuterRule, kBottomOuterRule})
        if (FrameLine* l = f.Get<FrameLine>(name)) l->stroke = FrameLine::Stroke::Pen;
    if (lineage) AddBandRulesAmongLabels(f, v, side.areaLeft, side.areaRight);
    else AddBandRules(f, v, side.areaLeft, side.areaRight, AfterRules(f));
  } else if (page.front) {
    if (FrameLine* stroke = f.Get<FrameLine>(FishTailStroke(kLowerFishTail, 2))) stroke->to.y -= 1;
  } else if (FrameLine* l = f.Get<FrameLine>(kBottomOuterRule)) {
    l->stroke = FrameLine::Stroke::Pen;
  }
  if (!(page.front && kind == SuFrameKind::DataSimple)) EndInDialogFace(f, v);
  return f;
}

PageFrame SuStyleFrame(const SuFrameValues& v, SuFramePage page, SuFrameKind kind) {
  const bool first = kind == SuFrameKind::GenerationFirst || kind == SuFrameKind::DataBranchFirst;
  const bool branch = kind == SuFrameKind::DataBranch || kind == SuFrameKind::DataBranchFirst;
  const Side side = SideOf(v, page.front);
  page.topPageNumber.clear();
  page.secondCaption.clear();
  if (first && page.captionMode != 1) page.captionMode = 0;
  PageFrame f = BaseFrame(v, page);
  SetFace(f, {kTopCaption}, v.captionFont);
  f.Remove(kAddress);
  const int right = first ? side.stripRule : side.areaRight;
  if (first) {
    MoveCaption(f, -SuColumnGeometry::kBranchAddressStrip);
    ShiftLabels(f, -SuColumnGeometry::kBranchAddressStrip);
    if (FrameLine* l = f.Get<FrameLine>(kHeaderRule)) l->to.x = right;
    AddAddressColumn(f, v, side.stripRule, v.geometry.topMargin - 63, v.geometry.frameBottom - 8, v.addressGlyph);
  }
  if (branch) AddBandRules(f, v, side.areaLeft, right, AfterRules(f));
  EndInDialogFace(f, v);
  return f;
}
