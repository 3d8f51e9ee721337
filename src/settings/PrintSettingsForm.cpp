/*
 * Resolves a wanted font name to a list entry: "Sim" selects the first entry beginning with "sim".
 */
#include "settings/PrintSettingsForm.h"

void PrintSettingsForm::SelectFont(int id, const QString& face) {
  if (!fonts_) {
    SetText(id, face);
    return;
  }
  for (const QString& entry : *fonts_) {
    if (entry.startsWith(face, Qt::CaseInsensitive)) {
      SetText(id, entry);
      return;
    }
  }
}
