#pragma once
#include <QString>
#include <functional>

#include "pages/LayoutRefusal.h"
#include "settings/FormFields.h"
#include "settings/FormHeadings.h"

class GenealogyData;

// The steps every page-layout form (the Ou, Gua and A3 books' forms) takes
// the same way, written once: the stored headings shown as it opens, the
// settings step of a print, and the checks before a print opens anything.

// How the stored body face is found among the font box's faces.
enum class BodyFaceMatch {
  // The first face that begins with it; without faces, the stored face
  // itself (empty included).
  Beginning,
  // Only the face itself; without faces, the stored face when there is one
  // and no list at all (an empty list leaves the box as it was).
  Whole,
};

// The genealogy's stored headings in their edits, and its body face chosen
// in the font box as `match` finds it, else the list's first entry.
void ShowStoredHeadings(GenealogyData* tree, const HeadingControls& ids, PrintSettingsForm& form,
                        BodyFaceMatch match = BodyFaceMatch::Beginning);

// The settings step of a print: a `refusal` (the form's layout rule's
// message) is shown and nothing written. Otherwise the table's keys as typed
// and the headings are written as one unit, and the genealogy's print-name
// flag cleared (the name-block biographies belong to the A3 Su book's own
// run). False when refused or not written.
bool SaveLayoutForm(const FormTable& table, const PrintSettingsForm& form, const QString& iniFile,
                    GenealogyData* tree, const HeadingControls& ids, const QString& refusal);

// The steps of a print command before its run: a print that starts from the
// member selected in the tree refuses without one ("请在左边窗口树选择族人！");
// the refusal is shown before anything is opened; then `openSurface` (false
// when it could not, having said why) and `save` (the settings step).
// A form whose ini file could not be read stops first (IniFile::Refused).
bool PrepareLayoutRun(GenealogyData* tree, bool needsSelection, const QString& refusal,
                      const std::function<bool()>& openSurface, const std::function<bool()>& save,
                      const QString& iniFile);
