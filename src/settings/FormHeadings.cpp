/*
 * Copies heading texts between a form's controls and a PrintHeadings value, and commits such a
 * value together with staged key.ini changes. HeadingControls supplies the control ids in both
 * directions. SaveKeysWithHeadings takes headings already gathered from the form, and either
 * reports a read-only folder or commits through the settings set.
 */
#include "settings/FormHeadings.h"

#include <QDir>

#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"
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

QString NothingRecordedText(const QString& folder) {
  return QStringLiteral("文件夹无法写入：%1\n族谱照常打印，但本次的打印设置和页码索引都不会记录。")
      .arg(QDir::toNativeSeparators(folder));
}

bool SaveKeysWithHeadings(SettingsWriteSet& keys, GenealogyData* tree, const PrintHeadings& headings) {
  // A read-only copy still prints: what it cannot keep is left unwritten.
  if (CQXDataBase::FolderIsReadOnly()) {
    ShowMessage(NothingRecordedText(WorkingFolder()));
    // True means the run may go on, so SaveLayoutForm still clears the print-name flag; the staged
    // keys stay uncommitted in `keys`.
    return true;
  }
  // The heading rows go through the transaction Commit passes in, and the callback's result tells
  // it whether they were written.
  const bool saved =
      tree ? keys.Commit([&](CTransaction& tx) { return WritePrintHeadingRows(tx, tree->GenealogyName(), headings); })
           : keys.Commit();
  if (!saved) ShowWriteFailure();
  return saved;
}
