// The Su pages told by their differences from the base front and back
// pages: each takes the base frame and changes a few of its elements.
#include "styles/su/SuFrameVariants.h"

#include <algorithm>

using namespace su_frame;

namespace {

void SetFace(PageFrame& f, std::initializer_list<const char*> names, const QString& face) {
  for (const char* name : names)
    if (FrameText* t = f.Get<FrameText>(QString::fromUtf8(name))) t->face = face;
}

// The four thin rules that divide the member area into the five label
// bands, from x `from` to x `to`; inserted before `before` (at the end when
// there is no such element).
void AddBandRules(PageFrame& f, const SuFrameValues& v, int from, int to, const QString& before) {
  const int step = v.BandStep();
  for (int k = 1; k <= 4; ++k) {
    const int y = v.top - 15 + k * step;
    f.InsertBefore(before, QStringLiteral("band rule ") + QString::number(k), Thin(v, from, y, to, y));
  }
}

// The band rules among the label boxes: rule k right after the box (and
// label) of band k.
void AddBandRulesAmongLabels(PageFrame& f, const SuFrameValues& v, int from, int to) {
  const int step = v.BandStep();
  for (int k = 1; k <= 4; ++k) {
    const QString next = QString::number(k + 1);
    const QString before = f.Has(QStringLiteral("label box fill ") + next) ? QStringLiteral("label box fill ") + next
                                                                            : QStringLiteral("label box ") + next;
    const int y = v.top - 15 + k * step;
    f.InsertBefore(before, QStringLiteral("band rule ") + QString::number(k), Thin(v, from, y, to, y));
  }
}

// The first element after the label boxes (where band rules drawn before
// them go).
QString AfterRules(const PageFrame& f) {
  for (const char* name : {"label colour", "label box fill 1", "label box 1", "address", "book title"})
    if (f.Has(QString::fromUtf8(name))) return QString::fromUtf8(name);
  return {};
}

// The text colour goes back to black after the boxes whatever the fill.
void EndLabelsBlack(PageFrame& f) {
  if (!f.Has(QStringLiteral("label box 1")) || f.Has(QStringLiteral("label colour end"))) return;
  f.InsertBefore(QStringLiteral("address"), QStringLiteral("label colour end"), FrameTextColour{QColor(0, 0, 0)});
}

void EndInDialogFace(PageFrame& f, const SuFrameValues& v) { f.Add(QStringLiteral("main face"), FrameFace{v.fontFace}); }

// The caption of the data pages: one column at the first column's place,
// in the caption font, on every page something was carried to.
SuFramePage DataPageCaption(SuFramePage page) {
  if (!page.nothingCarried) page.captionMode = 1;
  return page;
}

// Moves the label group (boxes and labels) `dx` points.
void ShiftLabels(PageFrame& f, int dx) {
  for (int k = 1; k <= 5; ++k) {
    const QString n = QString::number(k);
    for (const QString& name : {QStringLiteral("label box fill ") + n, QStringLiteral("label box ") + n}) {
      if (FrameBox* b = f.Get<FrameBox>(name)) {
        b->rect.left += dx;
        b->rect.right += dx;
      }
    }
    if (FrameText* t = f.Get<FrameText>(QStringLiteral("label ") + n)) t->x += dx;
  }
}

// The first page of a 世代 / 资料分支 run: an address column 50 points wide
// beside the right frame, the caption and labels 50 points further left.
void AddAddressColumn(PageFrame& f, const SuFrameValues& v, int ruleX, int top, int bottom, int glyph) {
  // The rule follows the frame's verticals.
  const QString before = f.Has(QStringLiteral("top caption")) ? QStringLiteral("top caption") : QStringLiteral("top outer rule");
  f.InsertBefore(before, QStringLiteral("address strip rule"), Thin(v, ruleX, top, ruleX, bottom));
  FrameText address = FoldText(v.address, ruleX, v.top + v.bookNameOffset - 40, glyph, v.bookNameFont);
  // Centred in the column for a glyph of the book title's size, measured in
  // the face in force before the address's own.
  address.centreSpan = 50;
  address.measureSize = v.bookNameGlyph;
  address.measureBeforeFace = true;
  f.InsertBefore(QStringLiteral("upper fish tail"), QStringLiteral("address"), address);
}

void MoveCaption(PageFrame& f, int dx) {
  if (FrameText* t = f.Get<FrameText>(QStringLiteral("top caption"))) t->x += dx;
}

}  // namespace

// ---- Front pages.

PageFrame SuFrontLineageFrame(const SuFrameValues& v, SuFramePage page) {
  page.labelled = true;
  if (page.captionMode == 2) page.captionMode = 0;
  PageFrame f = SuFrontFrame(v, page);
  SetFace(f, {"top caption", "second caption", "top page number"}, v.captionFont);
  SetFace(f, {"address"}, v.dateFont);
  EndInDialogFace(f, v);
  return f;
}

PageFrame SuFrontBriefLineageFrame(const SuFrameValues& v, SuFramePage page) {
  page.captionMode = 0;
  page.labelled = false;
  PageFrame f = SuFrontFrame(v, page);
  f.Remove(QStringLiteral("header rule"));
  // Octagonal label boxes on every page, the bands counted from the top
  // inner rule.
  const int x2 = v.left + v.width + 20;
  page.labelled = true;
  PageFrame labels;
  AddLabelBoxes(labels, v, page, x2 - 40, v.top - 28, ((v.hight - 8) - (v.top - 63)) / 5, true);
  for (const FrameElement& e : labels.Elements()) f.InsertBefore(QStringLiteral("address"), e.name, e.shape);
  // The page number goes into the date line, in Chinese digits.
  f.Remove(QStringLiteral("foot page number"));
  f.Remove(QStringLiteral("fold page number"));
  if (FrameText* date = f.Get<FrameText>(QStringLiteral("date"))) {
    QString line = v.noPageNumber ? v.frontDateTyped : v.frontDateTyped + u' ' + page.pageNumberChinese;
    date->text = v.fan ? v.Script(line) : line;
  }
  return f;
}

PageFrame SuFrontBoxedFrame(const SuFrameValues& v, SuFramePage page) {
  PageFrame f;
  const int top = v.top, hight = v.hight;
  const int x1 = v.left + 30, x2 = v.left + v.width + 20;
  f.Add(QStringLiteral("fold line"), Thick(v, x1, top - 71, x1, hight));
  f.Add(QStringLiteral("inner fold line"), Thin(v, x1 + 8, top - 63, x1 + 8, hight - 8));
  f.Add(QStringLiteral("inner right line"), Thin(v, x2 - 8, top - 63, x2 - 8, hight - 8));
  f.Add(QStringLiteral("outer right line"), Thick(v, x2, top - 71, x2, hight));
  f.Add(QStringLiteral("top outer rule"), Thick(v, x1, top - 71, x2, top - 71));
  f.Add(QStringLiteral("top inner rule"), Thin(v, x1 + 8, top - 63, x2 - 8, top - 63));
  f.Add(QStringLiteral("bottom outer rule"), Thick(v, x1, hight, x2, hight));
  f.Add(QStringLiteral("bottom inner rule"), Thin(v, x1 + 8, hight - 8, x2 - 8, hight - 8));
  page.labelled = true;
  AddLabelBoxes(f, v, page, x2 - 40, top + 20, v.BandStep());
  f.Add(QStringLiteral("address"), FoldText(v.address, x2 + 5, v.addressY, v.addressGlyph, QString()));
  return f;
}

PageFrame SuFrontDataFrame(const SuFrameValues& v, SuFramePage page, SuFrameKind kind) {
  const bool lineage = kind == SuFrameKind::OuDataLineage || kind == SuFrameKind::DataSimpleLineage;
  const bool simple = kind == SuFrameKind::DataSimple || kind == SuFrameKind::DataSimpleLineage;
  if (lineage) page.labelled = true;
  page.topPageNumber.clear();
  PageFrame f = SuFrontFrame(v, DataPageCaption(page));
  // The caption stands at the first column's place whatever the page's
  // opening, in the caption font.
  if (FrameText* t = f.Get<FrameText>(QStringLiteral("top caption"))) t->x = v.FrontTextRight() + v.topShift - 10;
  SetFace(f, {"top caption"}, v.captionFont);
  f.Remove(QStringLiteral("second caption"));
  f.Remove(QStringLiteral("top page number"));
  EndLabelsBlack(f);
  const int x1 = v.left + 30, x2 = v.left + v.width + 20;
  if (simple) {
    // The outer rules of the data-simple page are ordinary pen lines.
    for (const char* name : {"top outer rule", "bottom outer rule"})
      if (FrameLine* l = f.Get<FrameLine>(QString::fromUtf8(name))) l->stroke = FrameLine::Stroke::Pen;
    if (lineage) AddBandRulesAmongLabels(f, v, x1 + 8, x2 - 8);
    else AddBandRules(f, v, x1 + 8, x2 - 8, AfterRules(f));
  } else if (FrameLine* stroke = f.Get<FrameLine>(QStringLiteral("lower fish tail stroke 2"))) {
    stroke->to.y -= 1;
  }
  if (kind != SuFrameKind::DataSimple) EndInDialogFace(f, v);
  return f;
}

PageFrame SuFrontStyleFrame(const SuFrameValues& v, SuFramePage page, SuFrameKind kind) {
  const bool first = kind == SuFrameKind::GenerationFirst || kind == SuFrameKind::DataBranchFirst;
  const bool branch = kind == SuFrameKind::DataBranch || kind == SuFrameKind::DataBranchFirst;
  page.topPageNumber.clear();
  page.secondCaption.clear();
  if (first && page.captionMode != 1) page.captionMode = 0;
  PageFrame f = SuFrontFrame(v, page);
  SetFace(f, {"top caption"}, v.captionFont);
  f.Remove(QStringLiteral("address"));
  const int x1 = v.left + 30, x2 = v.left + v.width + 20;
  const int right = first ? x2 - 58 : x2 - 8;
  if (first) {
    MoveCaption(f, -50);
    ShiftLabels(f, -50);
    if (FrameLine* l = f.Get<FrameLine>(QStringLiteral("header rule"))) l->to.x = right;
    AddAddressColumn(f, v, x2 - 58, v.top - 63, v.hight - 8, v.addressGlyph);
  }
  if (branch) AddBandRules(f, v, x1 + 8, right, AfterRules(f));
  EndInDialogFace(f, v);
  return f;
}

// ---- Back pages.

PageFrame SuBackLineageFrame(const SuFrameValues& v, SuFramePage page) {
  page.labelled = true;
  if (page.captionMode == 2) page.captionMode = 0;
  PageFrame f = SuBackFrame(v, page);
  SetFace(f, {"top caption", "second caption", "top page number"}, v.captionFont);
  SetFace(f, {"address"}, v.dateFont);
  if (FrameText* hall = f.Get<FrameText>(QStringLiteral("hall name"))) hall->form = FrameText::Form::VerticalGdi;
  EndInDialogFace(f, v);
  return f;
}

PageFrame SuBackBriefLineageFrame(const SuFrameValues& v, SuFramePage page) {
  page.captionMode = 0;
  page.labelled = false;
  PageFrame f = SuBackFrame(v, page);
  f.Remove(QStringLiteral("header rule"));
  f.Remove(QStringLiteral("foot page number"));
  f.Remove(QStringLiteral("fold page number"));
  if (FrameText* date = f.Get<FrameText>(QStringLiteral("date"))) {
    const QString line = v.noPageNumber ? v.backDateTyped : v.backDateTyped + u' ' + page.pageNumberChinese;
    date->text = v.fan ? v.Script(line) : line;
  }
  return f;
}

PageFrame SuBackBoxedFrame(const SuFrameValues& v, SuFramePage page) {
  PageFrame f;
  const int t = v.top, b = v.hight;
  const int x0 = v.right, xr = x0 + v.width + 20, xi = xr - 30;
  f.Add(QStringLiteral("outer left line"), Thick(v, x0, t - 71, x0, b));
  f.Add(QStringLiteral("inner left line"), Thin(v, x0 + 8, t - 63, x0 + 8, b - 8));
  f.Add(QStringLiteral("fold line"), Thick(v, xi, t - 71, xi, b));
  f.Add(QStringLiteral("inner fold line"), Thin(v, xi - 8, t - 63, xi - 8, b - 8));
  f.Add(QStringLiteral("top outer rule"), Thick(v, x0, t - 71, xi, t - 71));
  f.Add(QStringLiteral("top inner rule"), Thin(v, x0 + 8, t - 63, xi - 8, t - 63));
  f.Add(QStringLiteral("bottom outer rule"), Thick(v, x0, b, xi, b));
  f.Add(QStringLiteral("bottom inner rule"), Thin(v, x0 + 8, b - 8, xi - 8, b - 8));
  page.labelled = true;
  AddLabelBoxes(f, v, page, xr - 70, t + 20, v.BandStep());
  FrameText address = FoldText(v.address, x0 - 5, v.addressY, v.addressGlyph, QString());
  address.glyphsBack = 1;
  address.measureSize = v.addressGlyph;
  f.Add(QStringLiteral("address"), address);
  return f;
}

PageFrame SuBackDataFrame(const SuFrameValues& v, SuFramePage page, SuFrameKind kind) {
  const bool lineage = kind == SuFrameKind::OuDataLineage || kind == SuFrameKind::DataSimpleLineage;
  const bool simple = kind == SuFrameKind::DataSimple || kind == SuFrameKind::DataSimpleLineage;
  if (lineage) page.labelled = true;
  page.topPageNumber.clear();
  PageFrame f = SuBackFrame(v, DataPageCaption(page));
  if (FrameText* t = f.Get<FrameText>(QStringLiteral("top caption"))) t->x = v.BackTextRight() + v.topShift - 10;
  SetFace(f, {"top caption"}, v.captionFont);
  f.Remove(QStringLiteral("second caption"));
  f.Remove(QStringLiteral("top page number"));
  EndLabelsBlack(f);
  const int x0 = v.right, xi = x0 + v.width - 10;
  if (simple) {
    if (lineage) AddBandRulesAmongLabels(f, v, x0 + 8, xi - 8);
    else AddBandRules(f, v, x0 + 8, xi - 8, AfterRules(f));
  } else if (FrameLine* l = f.Get<FrameLine>(QStringLiteral("bottom outer rule"))) {
    l->stroke = FrameLine::Stroke::Pen;
  }
  EndInDialogFace(f, v);
  return f;
}

PageFrame SuBackStyleFrame(const SuFrameValues& v, SuFramePage page, SuFrameKind kind) {
  const bool first = kind == SuFrameKind::GenerationFirst || kind == SuFrameKind::DataBranchFirst;
  const bool branch = kind == SuFrameKind::DataBranch || kind == SuFrameKind::DataBranchFirst;
  page.topPageNumber.clear();
  page.secondCaption.clear();
  if (first && page.captionMode != 1) page.captionMode = 0;
  PageFrame f = SuBackFrame(v, page);
  SetFace(f, {"top caption"}, v.captionFont);
  f.Remove(QStringLiteral("address"));
  const int x0 = v.right, xi = x0 + v.width - 10;
  const int right = first ? xi - 58 : xi - 8;
  if (first) {
    MoveCaption(f, -50);
    ShiftLabels(f, -50);
    if (FrameLine* l = f.Get<FrameLine>(QStringLiteral("header rule"))) l->to.x = right;
    AddAddressColumn(f, v, xi - 58, v.top - 63, v.hight - 8, v.addressGlyph);
  }
  if (branch) AddBandRules(f, v, x0 + 8, right, AfterRules(f));
  EndInDialogFace(f, v);
  return f;
}
