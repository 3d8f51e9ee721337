/*
 * Fills the form from key.ini and the open genealogy, checks it, and turns it into the layout
 * values a run reads. A print goes through PrepareRun, which checks the form under the run's frame
 * rule and hands SaveSettings on as a callback. SaveSettings checks again under the Save rule and
 * replaces `layout` only once the write has succeeded, so `layout` holds the last saved values
 * rather than what is typed.
 */
#include "styles/a3ou/A3OuOutputSettings.h"

#include "platform/NumberParse.h"
#include "settings/LayoutFormSteps.h"
#include "settings/PresetPrintValues.h"
#include "styles/a3ou/A3OuPresets.h"
#include "store/GenealogyData.h"
#include "store/PrintConfigKeys.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "oucolumns/OuLayoutValues.h"
#include "settings/FormNumberRanges.h"

namespace {

constexpr HeadingControls kA3OuHeadings{kA3OuBookName, kA3OuHallName, kA3OuFrontDate, kA3OuBackDate,
                                        kA3OuAddress,  kA3OuVolume,   kA3OuFontCombo};

}  // namespace

QString A3OuKeyIni() { return QStringLiteral(".\\key.ini"); }

void A3OuOutputSettings::LoadForm() {
  if (tree) form.SetFontList(tree->LoadFontChoices());
  LoadKeyedValues(A3OuFormTable(), A3OuKeyIni(), form);
  // The side is not kept: every opening starts on the front.
  form.SetText(kA3OuSideCombo, QStringLiteral("正面"));
  // Needs the stored values loaded above. The product is cut, not rounded: a body size of 10.5
  // gives 15.75 and shows 15.
  if (form.Text(kA3OuNameSize).isEmpty())
    form.SetText(kA3OuNameSize, QString::number(int(LeadingDecimal(form.Text(kA3OuBodySize)) * 1.5)));

  ShowStoredHeadings(tree, kA3OuHeadings, form);

  form.SetText(kA3OuStartGeneration, QString::number(lowestGeneration));
  form.SetText(kA3OuEndGeneration, QString::number(highestGeneration));
  form.SetChecked(kA3OuLeftPageNumber, false);
  form.SetChecked(kA3OuCurrentNode, true);
  form.SetChecked(kA3OuColumnStyle, false);
}

int A3OuOutputSettings::SurfaceDpi() const { return OuSurfaceDpi(tree && tree->Config().m_nPrintPdf != 0); }

QString A3OuOutputSettings::Refusal(int dpi, FrameCheck check) const {
  if (QString frame = FrameSizeRefusal(A3OuFormTable(), form, kA3OuWidth, kA3OuHeight); !frame.isEmpty())
    return frame;
  // A local copy takes the configuration's overrides, so a check leaves `layout` alone. A stored
  // spacing of 0 or less keeps the form's own.
  A3OuLayoutValues values = A3OuLayoutFromForm(form, dpi);
  if (tree && tree->Config().m_fWordDiffer2 > 0) values.bodySpacing = tree->Config().m_fWordDiffer2;
  if (tree) values.suTitleHeight = tree->Config().m_nSuTitleHeight;
  const OversizeLetThrough let = OversizeLetThroughOf(check, A3OuFormTable(), form, kA3OuWidth, kA3OuHeight);
  return LayoutOrGenerationRefusal(A3OuLayoutRefusal(values, let), form, kA3OuStartGeneration, kA3OuEndGeneration);
}

bool A3OuOutputSettings::SaveSettings(int dpi) {
  // The fold's headings as typed move positions placed for others.
  HeldPrintSettings held(tree);
  KeepHeadingsClear(form, kA3OuFishTailPos, kA3OuHallNamePos,
                    PlaceHeadingsA3(form.Text(kA3OuBookName), form.Text(kA3OuHallName),
                                    WToI(held->m_strBenameWordDiffer), WToI(held->m_strBenameHeight),
                                    kA3OuPresetFrameBottom));
  // The refusal is worked out after the headings were moved, so it judges the positions that get
  // written.
  if (!SaveLayoutForm(A3OuFormTable(), form, A3OuKeyIni(), tree, kA3OuHeadings, Refusal(dpi))) return false;
  layout = A3OuLayoutFromForm(form, dpi);
  branchMode = 0;
  return true;
}

bool A3OuOutputSettings::PrepareRun(bool branch, const std::function<bool()>& openSurface) {
  const int dpi = SurfaceDpi();
  const bool saved =
      PrepareLayoutRun(tree, branch, Refusal(dpi, FrameCheck::Run), openSurface, [&] { return SaveSettings(dpi); }, A3OuKeyIni());
  // Set after the save, because SaveSettings resets the flag to 0.
  if (saved) branchMode = branch ? 1 : 0;
  return saved;
}
