#pragma once
#include "store/PrintHeadings.h"

class GenealogyData;
class PrintSettingsForm;
class SettingsWriteSet;

// The book's headings on a page-layout form: the controls that show them,
// and how they are saved with the form's key.ini values.
struct HeadingControls {
  int bookName;
  int hallName;
  int frontDate;
  int backDate;
  int address;
  int volume;
  int bodyFont;
};

// The headings as typed, the body face with them.
PrintHeadings HeadingsOfForm(const PrintSettingsForm& form, const HeadingControls& ids);
// The six heading texts into their edits (the body face is the caller's:
// each form chooses it from its font list in its own way).
void ShowHeadingTexts(const PrintHeadings& headings, const HeadingControls& ids, PrintSettingsForm& form);
// As a print run starts: the staged key.ini values and the headings stored
// with the genealogy, as one unit (the values alone without a genealogy);
// nothing is written and the user is told when either fails. False then.
// From a working folder that cannot be written (a genealogy on a CD or a
// locked stick) the run prints on the form's values and records nothing,
// neither these nor its page index: the user is told so
// (NothingRecordedText), and the answer is true.
bool SaveKeysWithHeadings(SettingsWriteSet& keys, GenealogyData* tree, const PrintHeadings& headings);
// What a print from a working folder that cannot be written says as it starts.
QString NothingRecordedText(const QString& folder);
