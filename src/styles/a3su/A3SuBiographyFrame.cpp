#include "styles/a3su/A3SuBiographyFrame.h"

#include "pages/BookFrameSettings.h"
#include "pages/PageNumber.h"
#include "pages/SpreadFramePdf.h"
#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuOutputSettings.h"
#include "print/GlyphWalk.h"
#include "vertical/SuCaptionSize.h"

using namespace frame_element;
using namespace spread_frame;

A3SuFrameValues A3SuFrameValuesOf(const A3SuOutputSettings& out, const GenealogyData& tree) {
  const A3SuLayoutValues& l = out.layout;
  const PrintSettingsForm& form = out.form;
  const PrintConfig& config = tree.Config();
  A3SuFrameValues v;
  SuFrameValues& su = v.su;
  su.geometry = l.geometry;
  su.fishTailY = l.fishTailPos;
  su.hallNameY = l.hallNamePos;
  su.bookNameOffset = l.bookNamePos;
  su.charsPerColumn = l.charsPerColumn;
  su.columnStep = l.columnStep;
  // The header stands over a page's first column, set in by the edge spacing.
  su.memberSpacing = l.EdgeSpacing();
  su.topTextGlyph = l.topTextSize;
  su.bodyGlyph = l.bodySize;
  su.nameGlyph = l.nameSize;
  su.startPage = l.startPageNumber;
  su.pageNumberLeft = l.leftPageNumber;
  su.firstGeneration = out.lowestGeneration;
  v.bookTitle = form.Text(kA3SuBookName).trimmed().isEmpty() ? out.genealogyName : form.Text(kA3SuBookName);
  su.bookTitle = BookHeadingText(config, v.bookTitle);
  su.volume = BookHeadingText(config, form.Text(kA3SuVolume));
  su.hallName = BookHeadingText(config, form.Text(kA3SuHallName));
  su.frontDate = BookHeadingText(config, form.Text(kA3SuFrontDate));
  su.backDate = BookHeadingText(config, form.Text(kA3SuBackDate));
  su.volumeGlyphs = int(GlyphCount(form.Text(kA3SuVolume)));
  su.fontFace = form.Text(kA3SuFontCombo);
  FillBookFrameSettings(su, config);
  su.geneWidth = WToI(config.m_strGeneWidth);
  su.geneHeight = WToI(config.m_strGeneHeight);
  su.geneFontWidth = WToI(config.m_strGeneFontWidth);
  su.topShift = config.m_nTopPos;
  su.titleHeight = config.m_nSuTitleHeight;
  su.titleCount = config.m_nTitleCount;
  su.plainLabels = config.m_nPrintGene == 1;
  su.hideGenerations = tree.OpenOptions().m_nHideGeneration == 1;
  su.fan = config.m_nFan == 1;
  su.pdf = config.m_nPrintPdf == 1;
  su.captionFont = config.m_strTitleFont;

  SheetValues& s = v.sheet;
  s.frame = su;
  s.volumeWidth = l.volumeWidth;
  s.volumeHeight = l.volumeHeight;
  s.bookNameStep = WToI(config.m_strBenameWordDiffer);
  s.bookNameHeight = WToI(config.m_strBenameHeight);
  s.volumeTyped = form.Text(kA3SuVolume);
  s.fish = config.m_strFish;
  s.foldFlowWidth = l.geometry.frameWidth;
  v.pagesBothSides = l.pagesBothSides;
  s.backDate = v.pagesBothSides;
  v.pdf = su.pdf;
  return v;
}

A3SuSheetNumbers A3SuSheetNumbersOf(const A3SuFrameValues& v, int sheet) {
  const BookFrameValues& f = v.sheet.frame;
  if (f.noPageNumber) return {};
  const int p = v.su.startPage;
  const PageDigits digits = f.chineseDigits ? PageDigits::Chinese : PageDigits::Decimal;
  // One number a sheet without 页码正反面显示, else one a book page.
  if (!v.pagesBothSides) return {PageNumberText(p + sheet - 1, digits), QString()};
  return {PageNumberText(p + 2 * sheet - 2, digits), PageNumberText(p + 2 * sheet - 1, digits)};
}

namespace {

// The heading over the sheet's first column, in the heading's face, and the
// rule under the member area's top on both halves.
void AddHeading(PageFrame& f, const A3SuFrameValues& v, const SuFramePage& page) {
  const SuFrameValues& su = v.su;
  const Fold fold = v.sheet.SheetFold();
  const int y = su.geometry.topMargin - 10, r = v.sheet.Right();
  PageFrame heading;
  if (!page.nothingCarried && !page.caption.isEmpty()) {
    FrameText t;
    t.form = v.pdf ? FrameText::Form::ColumnsPhoto : FrameText::Form::Columns;
    t.text = page.caption;
    t.face = v.pdf ? QString() : su.captionFont;
    t.x = su.geometry.frontMargin + su.geometry.frameWidth - 35 + su.topShift;
    t.y = su.geometry.topMargin + su.titleHeight - 55;
    t.step = su.columnStep;
    t.count = SuCaptionColumnCount(page.caption, su.charsPerColumn);
    // The caption hangs over the heading rule: a size whose longest column
    // would reach the rule is set smaller, as the Su book sets it.
    t.w = t.h = SuCaptionFittedSize(page.caption, su.topTextGlyph, t.y, y);
    heading.Add(kTopCaption, t);
  }
  f.InsertBefore(kTopOuterRule, heading);
  PageFrame rules;
  rules.Add(kA3SuHeadingRule,
            StrokeLine(FrameLine::Stroke::Pen, su.lineInter, su.geometry.frontMargin + 8, y, fold.Left(), y));
  rules.Add(kA3SuHeadingRule, StrokeLine(FrameLine::Stroke::Pen, su.lineInter, fold.Right(), y, r - 8, y));
  f.InsertBefore(kBottomOuterRule, rules);
}

// The five generation bands the labels stand in, each a fifth of the frame
// from ten points above its top margin to eight above its foot.
int LabelBandStep(const SuFrameValues& su) {
  return ((su.geometry.frameBottom - 8) - (su.geometry.topMargin - 10)) / 5;
}

// The printer outlines the label boxes 3 points outside them.
constexpr int kBiographyLabelOutline = 3;

// The five generation labels at the right edge: the Su pages' boxes, or on
// a PDF page reverse-video boxes 15 points wide.
void AddLabels(PageFrame& f, const A3SuFrameValues& v, const SuFramePage& page) {
  const SuFrameValues& su = v.su;
  const int r = v.sheet.Right();
  const int step = LabelBandStep(su);
  PageFrame labels;
  if (!v.pdf) {
    su_frame::AddLabelBoxes(labels, su, page, r - 40, su.geometry.topMargin + 20, step);
  } else {
    const int gw = su_frame::LabelBoxRaise(su.geneWidth);
    for (int k = 0; k < 5; ++k) {
      const int y = A3SuBiographyLabelBoxOf(su, k).top + gw;
      const int y2 = A3SuBiographyLabelBoxOf(su, k).bottom;
      FrameLabelBox box;
      box.points = {{r - 40, y - gw}, {r - 25, y - gw}, {r - 25, y2}, {r - 40, y2}, {r - 40, y - gw}, {r - 25, y - gw}};
      // The label as large as the 15-point box allows (the configured size
      // at most), centred in it, clear of its sides and the frame's rules.
      const QString label = page.labels[size_t(k)].trimmed();
      const su_frame::PdfLabelSetting fit = su_frame::CentredPdfLabel(su.geneFontWidth, RECT{r - 40, y - gw, r - 25, y2}, label);
      box.size = fit.size;
      box.textAt = fit.at;
      box.text = label;
      labels.Add(Numbered(kLabelBox, k + 1), box);
    }
  }
  f.InsertBefore(kUpperFishTail, labels);
}

// The PDF form: the border as two polylines, the fish tails 55 points deep
// with the volume and the dates below them moved clear.
void BiographyPdfForm(PageFrame& f, const A3SuFrameValues& v) {
  const BookFrameValues& b = v.sheet.frame;
  spread_frame::PdfForm form;
  form.border = spread_frame::PdfForm::Border{b.geometry.frontMargin, v.sheet.Right(), b.geometry.topMargin,
                                              b.geometry.frameBottom};
  form.fishTails = spread_frame::PdfForm::FishTails{v.sheet.SheetFold(), b.fishTailY, b.hallNameY, {55, 25, 25}, 30};
  ApplyPdfForm(f, form);
}

// The values with the fold's fish tail and hall name placed, and its texts
// sized, for the headings the run prints: the stored places where they
// leave every text room, else moved, else the texts set smaller. The PDF
// form's fish tails are 55 points deep and drop the volume and dates 30.
A3SuFrameValues WithFoldFitted(const A3SuFrameValues& in, const A3SuSheetNumbers& numbers) {
  const SheetFoldFace face = in.pdf ? SheetFoldFace{55, 65, FoldTextSetting::PdfFromBaseline}
                                    : SheetFoldFace{36, 35, FoldTextSetting::PrinterFlow};
  A3SuFrameValues v = in;
  v.sheet = WithSheetFoldFitted(in.sheet, face, numbers.right, numbers.left);
  return v;
}

}  // namespace

PageFrame A3SuBiographyFrame(const A3SuFrameValues& stored, const SuFramePage& page, int sheet) {
  const A3SuSheetNumbers numbers = A3SuSheetNumbersOf(stored, sheet);
  const A3SuFrameValues v = WithFoldFitted(stored, numbers);
  PageFrame f = SheetFrame(v.sheet, numbers.right, numbers.left);
  AddHeading(f, v, page);
  AddLabels(f, v, page);
  if (v.pdf) BiographyPdfForm(f, v);
  else FlowFoldDates(f, v.sheet.foldFlowWidth);
  return f;
}

A3SuBiographyLabelBox A3SuBiographyLabelBoxOf(const SuFrameValues& su, int band) {
  // As the Su pages draw them (su_frame::AddLabelBoxes): 95 points and the
  // GENE_HEIGHT tall.
  return su_frame::LabelBoxSpanAt(su.geometry.topMargin + band * LabelBandStep(su), su.geneWidth, su.geneHeight, 95);
}

bool A3SuBiographyLabelBoxesOverrunBands(const SuFrameValues& su, bool pdf) {
  return su_frame::LabelBoxesOverrunBands([&](int band) { return A3SuBiographyLabelBoxOf(su, band); },
                                          su.geometry.frameBottom, pdf ? 1 : kBiographyLabelOutline + 1);
}
