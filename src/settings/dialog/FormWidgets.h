#pragma once
#include <QStringList>

class CTemplateDialog;
struct FormTable;
class PrintSettingsForm;

// The widgets of a print dialog driven by its form table: every control the
// table names is shown from, and read back into, the form's values by its id
// and kind; the font and side lists are filled and the tips set from the
// table. A dialog keeps only what the table cannot say (its commands, its
// radio choices, labels it rewrites).

// How a drop list shows a text it does not hold.
enum class UnlistedText {
  KeepChoice,   // the entry already chosen stays chosen
  ShowNothing,  // no entry is chosen
  FirstEntry,   // the first entry is chosen
};

// How the font boxes take a face.
enum class FontEntry {
  ChosenOrTyped,  // chosen from the faces; typed when there are none
  Typed,          // typed, the faces offered as choices
};

// Shows the form's values in the table's controls: edits and editable lists
// get the text, check boxes the tick, drop lists the entry of that text.
void ShowFormValues(CTemplateDialog& dialog, const FormTable& table, const PrintSettingsForm& form,
                    UnlistedText unlisted);
// Reads the table's controls into the form; a font box chosen from gives the
// form its faces too.
void ReadFormValues(const CTemplateDialog& dialog, const FormTable& table, PrintSettingsForm& form);

// Refills the font boxes with the faces.
void FillFontBoxes(CTemplateDialog& dialog, const FormTable& table, const QStringList& faces, FontEntry entry);
// Fills the side boxes with 正面 and 反面.
void FillSideBoxes(CTemplateDialog& dialog, const FormTable& table);
// Gives every control the table has a tip for that tip.
void InstallFormTips(CTemplateDialog& dialog, const FormTable& table);
