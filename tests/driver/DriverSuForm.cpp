/*
 * Stores single values of the Su form in key.ini and loads the form for an open genealogy.
 */
#include "DriverSuForm.h"

#include "DriverFormOpen.h"

#include "platform/IniFile.h"
#include "platform/NumberParse.h"
#include "store/TreeListData.h"
#include "styles/su/SuOutputSettings.h"

bool WriteSuFormKey(const QString& pair) {
  const qsizetype equals = pair.indexOf(u'=');
  // An "=" in first place fails like a missing one, before anything is written; "A=" stores an
  // empty value.
  return equals > 0 && IniFile::WriteString(QStringLiteral("SPRINT"), pair.left(equals),
                                            pair.mid(equals + 1), SuKeyIni());
}

void OpenSuForm(SuOutputSettings& settings, CTreeListData& tree, int printMode) {
  HandFormTheGenealogy(settings, tree);
  settings.printMode = printMode;
  settings.LoadForm();
}
