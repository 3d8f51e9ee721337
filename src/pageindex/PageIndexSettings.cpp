#include "pageindex/PageIndexSettings.h"

#include "pageindex/PageIndexControls.h"
#include "pageindex/PageIndexFormTable.h"
#include "pageindex/PageIndexFrames.h"
#include "pageindex/PageIndexLayout.h"
#include "pages/BookGeometry.h"
#include "pages/LayoutRefusal.h"
#include "pages/LegibleTextSize.h"
#include "platform/IniFile.h"
#include "print/PrintRX.h"
#include "pageindex/PageIndexPresets.h"
#include "platform/MessageService.h"
#include "settings/FormHeadings.h"
#include "settings/FormNumberRanges.h"
#include "settings/PresetPrintValues.h"
#include "settings/SymmetricMargin.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "store/SettingsWriteSet.h"

namespace {

constexpr HeadingControls kPageHeadings{kPageBookName, kPageHallName, kPageFrontDate, kPageBackDate,
                                        kPageAddress,  kPageVolume,   kPageFontCombo};

// The sizes the pages are laid out with, in the window's order: millimetres
// (a frame up to two metres, positions and margins within two metres either
// way), points for the glyphs, counts for the rows and characters.
constexpr double kLongest = kLongestFrameMillimetres;
constexpr FormNumberRange kPageRanges[] = {
    {kPageBookNamePos, -kLongest, kLongest},    {kPageAddressPos, -kLongest, kLongest},
    {kPageFishTailPos, -kLongest, kLongest},    {kPageAddressFontSize, 1, 500},
    {kPageHallNamePos, -kLongest, kLongest},    {kPageVolumeWidth, 0, kLongest},
    {kPageVolumeHeight, 0, kLongest},           {kPageFrontMargin, -kLongest, kLongest},
    {kPageBackMargin, -kLongest, kLongest},     {kPageTopMargin, -kLongest, kLongest},
    {kPageRowsPerColumn, 1, 1000},              {kPageWidth, 1, kLongest},
    {kPageHeight, 1, kLongest},                 {kPageStartPage, -1000000, 1000000},
    {kPageRowSpacing, 1, kLongest},             {kPageBodyFontSize, 1, 500},
    {kPageTopTextFontSize, 1, 500},             {kPageColumnGlyphs, 1, 1000},
    {kPageColumnSpacing, 0, kLongest}};

}  // namespace

QString PageIndexKeyIni() { return QStringLiteral(".\\key.ini"); }

void PageIndexSettings::LoadForm() {
  if (tree && !form.FontList()) form.SetFontList(tree->LoadFontChoices());
  LoadKeyedValues(PageIndexFormTable(), PageIndexKeyIni(), form);
  const QString front = QStringLiteral("正面");
  form.SetText(kPageSideCombo, form.Text(kPageSideCombo) == front ? front : QStringLiteral("反面"));

  PrintHeadings headings;
  if (tree) tree->LoadPrintHeadings(&headings);
  ShowHeadingTexts(headings, kPageHeadings, form);
  // The first face is chosen, then the first that begins with the stored one.
  const std::optional<QStringList>& faces = form.FontList();
  form.SetText(kPageFontCombo, faces && !faces->isEmpty() ? faces->first() : headings.bodyFont);
  if (!headings.bodyFont.isEmpty()) form.SelectFont(kPageFontCombo, headings.bodyFont);

  form.SetChecked(kPageLeftPageNumber, true);
  SetPaper(form.Checked(kPageA3Paper) ? 1 : 0);
  form.SetChecked(kPageHorizontal, true);
  printerOpen = false;
}

void PageIndexSettings::SetPaper(int paperChoice) {
  form.SetChecked(kPageA3Paper, paperChoice == 1);
  form.SetChecked(kPageA4Paper, paperChoice != 1);
}

int PageIndexSettings::PaperChoice() const { return form.Checked(kPageA3Paper) ? 1 : 0; }

void PageIndexSettings::MirrorMargins() {
  form.SetText(kPageBackMargin, SymmetricBackMargin(form.Text(kPageWidth), form.Text(kPageFrontMargin)));
}

QString PageIndexSettings::Refusal(FrameCheck check) const {
  if (QString range = NumberRangeRefusal(PageIndexFormTable(), kPageRanges, form); !range.isEmpty()) return range;
  const OversizeLetThrough let = OversizeLetThroughOf(check, PageIndexFormTable(), form, kPageWidth, kPageHeight);
  const PageIndexLayout l = PageIndexLayoutFromForm(form, CPrintRX::kPdfResolution);
  // Below the smallest legible size the flows set a text's glyphs on one
  // another (a column's bracket with nothing under it).
  if (const QString illegible = FirstIllegibleTextField({{QStringLiteral("正文字号"), l.bodySize},
                                                         {QStringLiteral("地址字号"), l.addressSize}},
                                                        CPrintRX::kPdfResolution);
      !illegible.isEmpty())
    return LayoutRefusalOf(illegible);
  // An A3 sheet holds one frame of rules across it, the page numbers under
  // its foot; its left edge is the form's 正面页边距.
  if (l.paperChoice == 1) {
    const QString field = SpreadFrameOffPaperField(l.geometry, CPrintRX::PaperOfIndex(1), kSheetFrameReach, let);
    return LayoutRefusalOf(field == QStringLiteral("页面左边距") ? QStringLiteral("正面页边距") : field);
  }
  // A frame off its A4 sheet loses what stands at its edge, as the Su
  // book's does, the address beside it as well; the rules of the frame the
  // run draws (by the face and the output) may reach past the fold strip.
  static const PrintConfig kNoConfig{};
  const PrintConfig config = PageIndexPrintConfig(tree ? tree->Config() : kNoConfig);
  const PageIndexFrameInputs in =
      PageIndexFrameInputsOf(l, config, outputMode, config.m_nPrintPdf != 0, false, CPrintRX::kPdfResolution);
  const int address = PageIndexFrameHasAddress(in)
                          ? AddressColumnWidth(form.Text(kPageAddress), form.Text(kPageAddressFontSize))
                          : 0;
  return LayoutRefusalOf(
      BookFrameOffPaperField(l.geometry, CPrintRX::PaperOfIndex(0), address, let, PageIndexFrameReach(in)));
}

bool PageIndexSettings::ReadLayoutSettings(int dpi) {
  // A key.ini that could not be read gave the form no values to run on.
  if (IniFile::Refused(PageIndexKeyIni())) return false;
  // The fold's headings as typed move positions placed for others (a new
  // folder's, for no headings at all, set the hall name off the sheet).
  static const PrintConfig kNoConfig{};
  KeepHeadingsClear(form, kPageFishTailPos, kPageHallNamePos,
                    PageIndexHeadingPlaces(*this, PageIndexPrintConfig(tree ? tree->Config() : kNoConfig)));
  if (const QString refusal = Refusal(); !refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  SetPaper(form.Checked(kPageA3Paper) ? 1 : 0);
  SettingsWriteSet keys;
  StageKeyedValues(PageIndexFormTable(), form, PageIndexKeyIni(), keys);
  if (!SaveKeysWithHeadings(keys, tree, HeadingsOfForm(form, kPageHeadings))) return false;
  // The name alignment belongs to the books that set it for their own run.
  if (tree) tree->Config().m_nPrintName = 0;
  layout = PageIndexLayoutFromForm(form, dpi);
  return true;
}
