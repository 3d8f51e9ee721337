/*
 * Carries a page-layout form through opening, checking and saving. ShowStoredHeadings fills the
 * heading edits and picks the body face. PrepareLayoutRun runs a print's checks in order and ends
 * in its `save` callback; SaveLayoutForm stages the table's keys and hands them over with the
 * headings for one commit. Both return false without a message of their own when the ini file was
 * refused.
 */
#include "settings/LayoutFormSteps.h"

#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "store/GenealogyData.h"
#include "store/SettingsWriteSet.h"

void ShowStoredHeadings(GenealogyData* tree, const HeadingControls& ids, PrintSettingsForm& form,
                        BodyFaceMatch match) {
  PrintHeadings headings;
  if (tree) tree->LoadPrintHeadings(&headings);
  ShowHeadingTexts(headings, ids, form);
  const std::optional<QStringList>& faces = form.FontList();
  // The first face goes in before the stored one is tried, so under Whole a stored face missing
  // from the list leaves that first entry showing.
  if (faces && !faces->isEmpty()) form.SetText(ids.bodyFont, faces->first());
  else if (match == BodyFaceMatch::Beginning) form.SetText(ids.bodyFont, headings.bodyFont);
  if (headings.bodyFont.isEmpty()) return;
  if (match == BodyFaceMatch::Beginning) form.SelectFont(ids.bodyFont, headings.bodyFont);
  else if (!faces || faces->contains(headings.bodyFont)) form.SetText(ids.bodyFont, headings.bodyFont);
}

bool SaveLayoutForm(const FormTable& table, const PrintSettingsForm& form, const QString& iniFile,
                    GenealogyData* tree, const HeadingControls& ids, const QString& refusal) {
  // A key.ini that could not be read gave the form no values to run on.
  if (IniFile::Refused(iniFile)) return false;
  if (!refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  SettingsWriteSet keys;
  StageKeyedValues(table, form, iniFile, keys);
  if (!SaveKeysWithHeadings(keys, tree, HeadingsOfForm(form, ids))) return false;
  // Reached only after a successful save, so a failed one leaves the flag as it was.
  if (tree) tree->Config().m_nPrintName = 0;
  return true;
}

bool PrepareLayoutRun(GenealogyData* tree, bool needsSelection, const QString& refusal,
                      const std::function<bool()>& openSurface, const std::function<bool()>& save,
                      const QString& iniFile) {
  if (IniFile::Refused(iniFile)) return false;
  if (needsSelection && !(tree && tree->Tree().GetSelectedItem())) {
    ShowMessage(QStringLiteral("请在左边窗口树选择族人！"));
    return false;
  }
  if (!refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  // An empty `openSurface` skips this step, but `save` is called unchecked and must be set.
  if (openSurface && !openSurface()) return false;
  return save();
}
