#pragma once
#include <QString>
#include <QStringList>

#include "DriverFormKeys.h"

class CTreeListData;
class SuJiapuOutputSettings;

// What the printing-house form commands take besides their own options:
// --preset NAME and the key.ini values and labelled controls.
struct HouseFormArgs {
  FormKeyArgs form;
  QString preset;
};

// Takes --preset NAME and KEY=VALUE / LABEL=VALUE from `args`; every other
// argument is left in `rest`. False for a malformed one, or a name the form
// does not know (after a line naming it).
bool ReadHouseFormArgs(const QStringList& args, HouseFormArgs& out, QStringList& rest);

// The form as the menu command opens it on the genealogy: the key.ini
// values written first, the genealogy opened, the form loaded, the labelled controls typed into,
// then the preset applied as its list entry is (asked, and answered OK).
// False after a line saying why.
bool OpenHouseForm(const HouseFormArgs& args, const QString& genealogy, CTreeListData& tree,
                   SuJiapuOutputSettings& settings);

// The resolution the settings step converts sizes for: the PDF surface's
// when the genealogy prints to PDF, else the printer's 600.
int HouseFormDpi(const CTreeListData& tree);
