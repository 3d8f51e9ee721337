#include "settings/FormHeadings.h"

#include "settings/PrintSettingsForm.h"
#include "store/GenealogyData.h"
#include "store/PrintHeadingRows.h"
#include "store/QXDataBase.h"
#include "store/SettingsWriteSet.h"

PrintHeadings HeadingsOfForm(const PrintSettingsForm& form, const HeadingControls& ids) {
  PrintHeadings headings;
  headings.bookName = form.Text(ids.bookName);
  headings.hallName = form.Text(ids.hallName);
  headings.frontDate = form.Text(ids.frontDate);
  headings.backDate = form.Text(ids.backDate);
  headings.address = form.Text(ids.address);
  headings.volume = form.Text(ids.volume);
  headings.bodyFont = form.Text(ids.bodyFont);
  return headings;
}

void ShowHeadingTexts(const PrintHeadings& headings, const HeadingControls& ids, PrintSettingsForm& form) {
  form.SetText(ids.bookName, headings.bookName);
  form.SetText(ids.volume, headings.volume);
  form.SetText(ids.hallName, headings.hallName);
  form.SetText(ids.address, headings.address);
  form.SetText(ids.frontDate, headings.frontDate);
  form.SetText(ids.backDate, headings.backDate);
}

bool SaveKeysWithHeadings(SettingsWriteSet& keys, GenealogyData* tree, const PrintHeadings& headings) {
  const bool saved =
      tree ? keys.Commit([&](CTransaction& tx) { return WritePrintHeadingRows(tx, tree->GenealogyName(), headings); })
           : keys.Commit();
  if (!saved) ShowWriteFailure();
  return saved;
}
