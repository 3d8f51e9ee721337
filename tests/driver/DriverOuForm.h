#pragma once
#include <QList>
#include <QString>
#include <utility>

class CTreeListData;
class OuOutputSettings;

// What the Ou-style commands take from their command line for the form:
// the style of the dialog, a preset to apply, key.ini values (SECTION.KEY,
// or a bare key of the form's section [EPRINT]) and controls by label.
struct OuFormArgs {
  int style = 0;
  QString preset;
  QList<std::pair<QString, QString>> keys;
  QList<std::pair<QString, QString>> typed;
};

// Takes --style N, --preset NAME or KEY=VALUE at args[i] (moving i past a
// value); false when the argument is none of these.
bool ReadOuFormArg(const QStringList& args, int& i, OuFormArgs& form);
// Writes the key.ini values, before the genealogy and the form open.
bool WriteOuFormKeys(const OuFormArgs& form);
// Opens the form on the genealogy as the dialog of the style opens it, types
// the labelled controls and applies the preset; false after a message.
bool OpenOuForm(OuOutputSettings& settings, CTreeListData& tree, const OuFormArgs& form);
