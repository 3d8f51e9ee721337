#include "styles/a3ou/A3OuOutputSettings.h"

#include "platform/MessageService.h"
#include "settings/FormHeadings.h"
#include "store/GenealogyData.h"
#include "store/PrintConfigKeys.h"
#include "store/SettingsWriteSet.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/ou/OuLayoutFromForm.h"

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
  if (form.Text(kA3OuNameSize).isEmpty())
    form.SetText(kA3OuNameSize, QString::number(int(LeadingDecimal(form.Text(kA3OuBodySize)) * 1.5)));

  PrintHeadings headings;
  if (tree) tree->LoadPrintHeadings(&headings);
  ShowHeadingTexts(headings, kA3OuHeadings, form);
  // A stored face the list lacks leaves the first entry chosen.
  const std::optional<QStringList>& faces = form.FontList();
  form.SetText(kA3OuFontCombo, faces && !faces->isEmpty() ? faces->first() : headings.bodyFont);
  if (!headings.bodyFont.isEmpty()) form.SelectFont(kA3OuFontCombo, headings.bodyFont);

  form.SetText(kA3OuStartGeneration, QString::number(lowestGeneration));
  form.SetText(kA3OuEndGeneration, QString::number(highestGeneration));
  form.SetChecked(kA3OuLeftPageNumber, false);
  form.SetChecked(kA3OuCurrentNode, true);
  form.SetChecked(kA3OuColumnStyle, false);
}

int A3OuOutputSettings::SurfaceDpi() const { return OuSurfaceDpi(tree && tree->Config().m_nPrintPdf != 0); }

QString A3OuOutputSettings::Refusal(int dpi) const { return A3OuLayoutRefusal(A3OuLayoutFromForm(form, dpi)); }

bool A3OuOutputSettings::SaveSettings(int dpi) {
  const QString refusal = Refusal(dpi);
  if (!refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  // The headings and the form's keys are saved together or not at all.
  SettingsWriteSet keys;
  StageKeyedValues(A3OuFormTable(), form, A3OuKeyIni(), keys);
  if (!SaveKeysWithHeadings(keys, tree, HeadingsOfForm(form, kA3OuHeadings))) return false;
  // The name-block biographies belong to the A3 Su book's own run.
  if (tree) tree->Config().m_nPrintName = 0;
  layout = A3OuLayoutFromForm(form, dpi);
  branchMode = 0;
  return true;
}

bool A3OuOutputSettings::PrepareRun(bool branch, const std::function<bool()>& openSurface) {
  if (branch && !(tree && tree->Tree().GetSelectedItem())) {
    ShowMessage(QStringLiteral("请在左边窗口树选择族人！"));
    return false;
  }
  const int dpi = SurfaceDpi();
  if (const QString refusal = Refusal(dpi); !refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  if (openSurface && !openSurface()) return false;
  if (!SaveSettings(dpi)) return false;
  branchMode = branch ? 1 : 0;
  return true;
}
