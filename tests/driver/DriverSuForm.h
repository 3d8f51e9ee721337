#pragma once
#include <QStringList>

class CTreeListData;
class SuOutputSettings;

// Writes KEY=VALUE into key.ini [SPRINT], as the form would have stored it;
// false when a pair has no key or cannot be written.
bool WriteSuFormKey(const QString& pair);
// The form's start as the dialog opens it on the open genealogy: its
// generation range, the print mode, then LoadForm.
void OpenSuForm(SuOutputSettings& settings, CTreeListData& tree, int printMode = -1);
