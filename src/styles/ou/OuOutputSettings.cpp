#include "styles/ou/OuOutputSettings.h"

#include "platform/MessageService.h"
#include "settings/FormHeadings.h"
#include "store/GenealogyData.h"
#include "store/PrintConfigKeys.h"
#include "store/SettingsWriteSet.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuLayoutFromForm.h"

namespace {

const QString kFront = QStringLiteral("正面");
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

}  // namespace

QString OuKeyIni() { return QStringLiteral(".\\key.ini"); }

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

  PrintHeadings headings;
  if (tree) tree->LoadPrintHeadings(&headings);
  ShowHeadingTexts(headings, kHeadings, form);
  // A stored face the list lacks leaves the first entry chosen.
  const std::optional<QStringList>& faces = form.FontList();
  form.SetText(kOuFontCombo, faces && !faces->isEmpty() ? faces->first() : headings.bodyFont);
  if (!headings.bodyFont.isEmpty()) form.SelectFont(kOuFontCombo, headings.bodyFont);

  form.SetText(kOuStartGeneration, QString::number(lowestGeneration));
  form.SetText(kOuEndGeneration, QString::number(highestGeneration));
  layout.startGeneration = lowestGeneration;
  layout.endGeneration = lowestGeneration + 4;
  ApplyStyle(style);
  form.SetChecked(kOuShortLine, true);
  form.SetChecked(kOuCurrentNode, true);
  form.SetChecked(kOuLeftPageNumber, true);
}

void OuOutputSettings::ApplyStyle(int s) {
  style = s;
  if (const int box = LayoutBoxOf(s)) form.SetChecked(box, true);
  runPageNumbers = s == 9 ? 1 : s == 10 || s == 14 ? 0 : -1;
}

OuStyleGroup OuOutputSettings::StyleGroup() const {
  if (form.Checked(kOuTableLayout) || form.Checked(kOuColourTableLayout)) return OuStyleGroup::Table;
  if (form.Checked(kOuModernLayout)) return OuStyleGroup::Modern;
  return OuStyleGroup::Plain;
}

int OuOutputSettings::SurfaceDpi() const { return OuSurfaceDpi(tree && tree->Config().m_nPrintPdf != 0); }

QString OuOutputSettings::Refusal(int dpi) const { return OuLayoutRefusal(OuLayoutFromForm(form, dpi)); }

bool OuOutputSettings::SaveSettings(int dpi) {
  const QString refusal = Refusal(dpi);
  if (!refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  // The headings and the form's keys are saved together or not at all.
  SettingsWriteSet keys;
  StageKeyedValues(OuFormTable(), form, OuKeyIni(), keys);
  if (!SaveKeysWithHeadings(keys, tree, HeadingsOfForm(form, kHeadings))) return false;
  // The name alignment of the A3 Su book is its own run's.
  if (tree) tree->Config().m_nPrintName = 0;
  layout = OuLayoutFromForm(form, dpi);
  branchMode = 0;
  return true;
}

bool OuOutputSettings::PrepareRun(bool branch, const std::function<bool()>& openSurface) {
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
