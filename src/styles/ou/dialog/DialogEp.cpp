/*
 * Connects the controls of the output form to the settings object that the print run reads.
 * Opening the dialog wires the fields that fold places depend on, and the style then decides which
 * colour and width controls show. A print command passes through one path: read the form, prepare
 * the run, call the caller's run function.
 */
#include "styles/ou/dialog/DialogEp.h"

#include <QLineEdit>

#include "settings/SymmetricMargin.h"
#include "styles/ou/OuFoldPlaces.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuPresets.h"
#include "styles/ou/dialog/OuOutputTemplate.h"

namespace {

constexpr int kColourControls[] = {kOuColour,    kOuRedLabel,   kOuGreenLabel, kOuBlueLabel,
                                   kOuColorRed, kOuColorGreen, kOuColorBlue};
// The fields the fold strip's places are measured from.
constexpr int kFoldPlaceSources[] = {kOuBookName, kOuHallName, kOuBookNamePos, kOuTopMargin, kOuPageHeight};
constexpr int kTableWidthControls[] = {kOuBottomSpacingLabel, kOuTitleColumnWidthLabel, kOuNameColumnWidthLabel,
                                       kOuBottomSpacing,      kOuTitleColumnWidth,      kOuNameColumnWidth};

}  // namespace

QString OuPrintUnavailableTip() { return QStringLiteral("此版式的打印输出尚未开放"); }

CDialogEp::CDialogEp(QWidget* parent)
    : CLayoutFormDialog(OuOutputTemplate(),
                        {.table = OuFormTable(),
                         .presets = OuPresetFamily(),
                         .presetCombo = kOuPresetCombo,
                         .addPreset = kOuAddPreset,
                         .deletePreset = kOuDeletePreset,
                         .symmetric = kOuSymmetric},
                        parent) {}

PrintSettingsForm& CDialogEp::Form() { return m_settings.form; }

bool CDialogEp::OnInitDialog() {
  if (!CLayoutFormDialog::OnInitDialog()) return false;
  // textEdited fires for typing only, not for text set by code, so a field filled by the program
  // does not trigger the recalculation.
  for (int id : kFoldPlaceSources)
    if (auto* edit = Item<QLineEdit>(id)) connect(edit, &QLineEdit::textEdited, this, &CDialogEp::ShowRunFoldPlaces);
  return true;
}

// The typed values must be read into the settings first, because the places are computed from
// them. Only the two computed fields are written back, and only when their text differs, so the
// field being typed in is left alone.
void CDialogEp::ShowRunFoldPlaces() {
  ReadForm();
  ShowOuRunFoldPlaces(m_settings);
  for (int id : {kOuFishTailPos, kOuHallNamePos})
    if (GetDlgItemText(id) != m_settings.form.Text(id)) SetDlgItemText(id, m_settings.form.Text(id));
}

void CDialogEp::LoadSettings() { m_settings.LoadForm(); }

bool CDialogEp::ApplyPresetEntry(int position, const QString& name) {
  return ApplyOuPresetEntry(position, name, m_settings);
}

std::optional<StoredPreset> CDialogEp::PresetOfForm() { return OuPresetOf(m_settings); }

void CDialogEp::PrepareControls() {
  // This control is shown whatever the style, unlike the two groups below.
  ShowDlgItem(kOuPortraitIndent, true);
  const int style = m_settings.style;
  for (int id : kColourControls) ShowDlgItem(id, OuStyleShowsColours(style));
  for (int id : kTableWidthControls) ShowDlgItem(id, OuStyleShowsTableWidths(style));
}

void CDialogEp::ArrangeControls() {
  OfferCommandsIf(bool(m_run), {kOuContinuousPrint, kOuBranchPrint}, OuPrintUnavailableTip());
}

void CDialogEp::MirrorMargins() {
  SetDlgItemText(kOuBackMargin, SymmetricBackMargin(GetDlgItemText(kOuPageWidth), GetDlgItemText(kOuFrontMargin)));
}

void CDialogEp::Print(int command) {
  // The hidden page-number command is not among the buttons disabled for a missing run, so the
  // check is needed here too.
  if (!m_run) return;
  ReadForm();
  // Opening the surface is passed in as a step of the preparation. A dialog without an opener
  // counts as opened, while a false answer from PrepareRun ends the command before the run starts.
  const auto openSurface = [this, command] { return !m_openSurface || m_openSurface(command); };
  if (!m_settings.PrepareRun(command == kOuBranchPrint, openSurface)) return;
  m_run(command);
}

// Button 1 is 连续打印's 打印输出: it prints and never closes the dialog.
void CDialogEp::OnOK() {
  if (GetDlgItem(kOuContinuousPrint)->isEnabled()) Print(kOuContinuousPrint);
}

void CDialogEp::OnFormCommand(int id) {
  // 打印页码 is hidden: it runs when the command reaches the form.
  if (id == kOuBranchPrint || id == kOuPageNumberList) Print(id);
}
