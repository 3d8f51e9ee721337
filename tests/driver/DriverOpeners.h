#pragma once
#include <QString>

class CTreeListData;

// Opens the genealogy for a dialog as its menu launcher does: GENEALOGY ""
// means none is open, so the launcher's open-genealogy test shows its
// warning. With loadTree the genealogy is opened whole (tree and maps), else
// only its name is taken. False (with the message) when refused.
bool OpenForLauncher(int command, CTreeListData& data, const QString& genealogy,
                     bool loadTree = false);
