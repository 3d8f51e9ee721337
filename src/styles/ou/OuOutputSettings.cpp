#include "styles/ou/OuOutputSettings.h"

#include <algorithm>
#include <utility>

#include "booktext/FormGenerations.h"
#include "pages/BookFrame.h"
#include "pages/BookGeometry.h"
#include "pages/LayoutRefusal.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "settings/LayoutFormSteps.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "store/PrintConfigKeys.h"
#include "styles/ou/OuFamilyFrames.h"
#include "styles/ou/OuFoldPlaces.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuLayoutFromForm.h"
#include "styles/ou/OuLineageLayout.h"
#include "settings/FormNumberRanges.h"
#include "styles/ou/OuPresets.h"
#include "styles/ou/OuStamps.h"
#include "styles/ou/OuTableFrames.h"

namespace {

const QString kFront = QStringLiteral("正面");
// Half the width of the book frame's outer side rule, points.
constexpr int kOuterSideRuleHalf = 2;

constexpr HeadingControls kHeadings{kOuBookName, kOuHallName, kOuFrontDate, kOuBackDate,
                                    kOuAddress,  kOuVolume,   kOuFontCombo};

// The hidden layout box each style ticks; 0 for none.
int LayoutBoxOf(int style) {
  switch (style) {
    case 1: return kOuSideBySide;
    case 2: return kOuModernLayout;
    case 3: return kOuTableLayout;
    case 4:
    case 11:
    case 12:
    case 13:
    case 14: return kOuColourTableLayout;
    case 5: return kOuLineageLayout;
    case 6: return kOuFamilyLayout;
    case 7:
    case 9:
    case 10: return kOuSpousePages;
    default: return 0;
  }
}

// Where the address beside a plain style's frame, `width` points of glyphs
// (0: none), reaches past a front and a back page's frame. The classic
// pages set it 5 points beside the frame, running outwards; a PDF family
// page (家族版式, the 配偶打印 styles) sets a back page's from a fixed place
// outside the frame, running in, or further out for glyphs wider than that
// leaves them (its PDF glyphs, of the size the run sets). The lineage pages
// print none beside the frame.
std::pair<FrameSideReach, FrameSideReach> AddressBeside(const OuLayoutValues& values, bool pdf, int width,
                                                        int foldReach) {
  if (width <= 0 || values.lineageLayout) return {};
  const int beside = AddressSideReach(kAddressBesideFrame + width);
  const bool familyPages = pdf && (values.familyLayout || values.spousePages);
  const int back =
      familyPages ? AddressSideReach(PdfFamilyBackAddressOut(book_frame::PdfGlyphWidth(values.addressFontSize))) : beside;
  // The fold strip's rules reach past the frame on the side away from it.
  return {{foldReach, beside}, {back, foldReach}};
}

}  // namespace

QString OuKeyIni() { return QStringLiteral(".\\key.ini"); }

int OuFoldReach(int style, bool pdf) {
  switch (style) {
    case 0:
    case 1:
    case 8:
    case 13: return kFoldStripPastFrame;
    case 6:
    case 7: return pdf ? 0 : kFoldStripPastFrame;
    default: return 0;
  }
}

bool OuStyleShowsColours(int style) { return style == 3 || style == 4 || (style >= 11 && style <= 14); }

bool OuStyleShowsTableWidths(int style) { return style == 4 || (style >= 11 && style <= 13); }

void OuOutputSettings::LoadForm() {
  if (tree) form.SetFontList(tree->LoadFontChoices());
  LoadKeyedValues(OuFormTable(), OuKeyIni(), form);
  // The page-number styles always start on a front page.
  const bool front = style == 9 || style == 10 || form.Text(kOuSideCombo) == kFront;
  form.SetText(kOuSideCombo, front ? kFront : QStringLiteral("反面"));
  // A name size stored empty shows one and a half body sizes.
  if (form.Text(kOuNameFontSize).isEmpty())
    form.SetText(kOuNameFontSize, QString::number(int(LeadingDecimal(form.Text(kOuBodyFontSize)) * 1.5)));

  ShowStoredHeadings(tree, kHeadings, form);

  form.SetText(kOuStartGeneration, QString::number(lowestGeneration));
  form.SetText(kOuEndGeneration, QString::number(highestGeneration));
  layout.startGeneration = lowestGeneration;
  layout.endGeneration = GenerationPlus(lowestGeneration, 4);
  ApplyStyle(style);
  ShowStyleGroupPreset();
  form.SetChecked(kOuShortLine, true);
  form.SetChecked(kOuCurrentNode, true);
  form.SetChecked(kOuLeftPageNumber, true);
  // The fold places the run will use for the headings the form opens with.
  ShowOuRunFoldPlaces(*this);
}

void OuOutputSettings::ShowStyleGroupPreset() {
  // 普通设置 differs by style group; a form that holds another group's
  // values untouched (a new folder's holds 普通欧式's) opens on this
  // style's own, so what it shows is what 普通设置 means here.
  const PrintPresetFamily& presets = OuPresetFamily();
  const int group = int(StyleGroup());
  if (presets.HoldsBuiltInKeys(group, form)) return;
  for (int other = 0; other <= int(OuStyleGroup::Table); ++other) {
    if (other == group || !presets.HoldsBuiltInKeys(other, form)) continue;
    presets.ApplyBuiltInKeys(group, form);
    if (StyleGroup() == OuStyleGroup::Table && form.Checked(kOuModernLayout))
      form.SetText(kOuBodyFontSize, QStringLiteral("13"));
    return;
  }
}

void OuOutputSettings::ApplyStyle(int s) {
  style = s;
  if (const int box = LayoutBoxOf(s)) form.SetChecked(box, true);
}

void OuApplyStylePageSwitch(int style, PrintConfig& config) {
  if (style == 9) config.m_nPrintPage = 1;
  if (style == 10 || style == 14) config.m_nPrintPage = 0;
}

OuStyleGroup OuOutputSettings::StyleGroup() const {
  if (form.Checked(kOuTableLayout) || form.Checked(kOuColourTableLayout)) return OuStyleGroup::Table;
  if (form.Checked(kOuModernLayout)) return OuStyleGroup::Modern;
  return OuStyleGroup::Plain;
}

int OuOutputSettings::FoldReach() const { return OuFoldReach(style, tree && tree->Config().m_nPrintPdf != 0); }

int OuOutputSettings::SurfaceDpi() const { return OuSurfaceDpi(tree && tree->Config().m_nPrintPdf != 0); }

QString OuOutputSettings::Refusal(int dpi, FrameCheck check) const { return Refusal(dpi, check, false); }

QString OuOutputSettings::Refusal(int dpi, FrameCheck check, bool withAddress) const {
  OuLayoutValues values = OuLayoutFromForm(form, dpi);
  if (tree && tree->Config().m_fWordDiffer2 > 0) values.bodySpacing = tree->Config().m_fWordDiffer2;
  QString refusal = OuLayoutRefusal(values);
  const bool pdf = tree && tree->Config().m_nPrintPdf != 0;
  if (refusal.isEmpty())
    refusal = LayoutRefusalOf(OuTopBandProblem(values, pdf, tree ? tree->Config().m_nSuTitleHeight : 0));
  // The book's A4 pages, as the Su book's: a frame or the page number under
  // it off the sheet loses what stands there. (The address beside it is left
  // to the run: the fresh form's is 80 points, wider than most margins.)
  // The tables and the lineage stamp set their page numbers lower, under a
  // border below the foot; the register its date higher.
  BookFrameReach reach{.foldReach = FoldReach()};
  const int table = StyleGroup() == OuStyleGroup::Table ? OuTableStyleOf(style, form.Checked(kOuTableLayout)) : 0;
  if (StyleGroup() == OuStyleGroup::Table) {
    reach.belowFoot = OuTableFrameBelowFoot(table, pdf);
    reach.aboveTop = std::max(reach.aboveTop, OuTableFrameAboveTop(table, !form.Text(kOuFrontDate).isEmpty(),
                                                                   tree ? WToI(tree->Config().m_strDateWidth) : 0, pdf));
  } else if (values.lineageLayout) {
    reach.belowFoot = OuStampNumberBelowFoot(OuStampKind::Lineage, pdf);
  }
  // What stands beside the frame, all at once: a margin that leaves one of
  // them room may take another off the sheet, and where none leaves room
  // for all, the frame is too wide for the sheet.
  const auto beside = [&reach](FrameSideReach front, FrameSideReach back) {
    reach.frontBeside = WidestReach(reach.frontBeside, front);
    reach.backBeside = WidestReach(reach.backBeside, back);
  };
  // The book frame's outer side rule (4 points, centred on the frame's
  // edge: right of a front page's frame, left of a back page's) would lose
  // half its width on the sheet's edge, a frame laid out to the last point
  // of the sheet; the fold strip side has no such rule.
  if (StyleGroup() == OuStyleGroup::Plain && !values.lineageLayout && FoldReach() > 0)
    beside({FoldReach(), kOuterSideRuleHalf}, {kOuterSideRuleHalf, FoldReach()});
  // A table's frame reaches past its margins (its outer border, 表格世代's
  // fish tails): rules past the sheet's side are lost.
  if (StyleGroup() == OuStyleGroup::Table)
    beside(OuTableFrameReach(table, values.sideBySide, true), OuTableFrameReach(table, values.sideBySide, false));
  // 现代版式's rules above the page run on past the frame's right edge.
  if (values.modernLayout) beside({0, kModernRulesPastFrame}, {0, kModernRulesPastFrame});
  // 世系版式's columns stand at fixed places right of the margin, past the
  // frame's right edge on a narrow frame.
  if (StyleGroup() == OuStyleGroup::Plain && values.lineageLayout) {
    const int past = std::max(0, OuLineageColumnsEnd() - (values.geometry.frameWidth + 20));
    beside({0, past}, {0, past});
  }
  // The plain styles print the address beside the frame, and so does
  // 表格世代's table frame (the modern styles and the other tables set it
  // inside their frames).
  if (withAddress && (StyleGroup() == OuStyleGroup::Plain || table == 13)) {
    const auto [front, back] = AddressBeside(
        values, pdf, AddressColumnWidth(form.Text(kOuAddress), form.Text(kOuAddressFontSize)), FoldReach());
    beside(front, back);
  }
  if (refusal.isEmpty())
    refusal = LayoutRefusalOf(BookFrameOffPaperField(
        values.geometry, CPrintRX::PaperOfIndex(0), 0,
        OversizeLetThroughOf(check, OuFormTable(), form, kOuPageWidth, kOuPageHeight), reach));
  // The plain styles set the names between the top band's rule and the name
  // band's; the modern and table styles have no such band.
  if (refusal.isEmpty() && StyleGroup() == OuStyleGroup::Plain)
    refusal = LayoutRefusalOf(OuNameBandProblem(values, false));
  return LayoutOrGenerationRefusal(refusal, form, kOuStartGeneration, kOuEndGeneration);
}

QString OuOutputSettings::RunRefusal(int dpi, bool branch) const {
  // Where no margin leaves the address beside the frame room on the sheet,
  // nothing is printed rather than the address cut off.
  if (QString refusal = Refusal(dpi, FrameCheck::Run, true); !refusal.isEmpty()) return refusal;
  // 客户家谱's branch print sets its names in the customer frame's own name
  // band, 50 points under the top margin.
  if (branch && style == 8)
    return LayoutRefusalOf(
        OuNameBandProblem(OuLayoutFromForm(form, dpi), true, tree && tree->Config().m_nPrintPdf != 0));
  return {};
}

bool OuOutputSettings::SaveSettings(int dpi) {
  if (!SaveLayoutForm(OuFormTable(), form, OuKeyIni(), tree, kHeadings, Refusal(dpi))) return false;
  layout = OuLayoutFromForm(form, dpi);
  branchMode = 0;
  return true;
}

bool OuOutputSettings::PrepareRun(bool branch, const std::function<bool()>& openSurface) {
  const int dpi = SurfaceDpi();
  // The run refuses a frame larger than the A4 sheet whatever the form
  // holds (the fresh form's 480 by 750 mm as well), and an address beside
  // the frame no margin leaves room for, before anything is opened.
  if (!PrepareLayoutRun(tree, branch, RunRefusal(dpi, branch), openSurface, [&] { return SaveSettings(dpi); }, OuKeyIni()))
    return false;
  branchMode = branch ? 1 : 0;
  return true;
}
