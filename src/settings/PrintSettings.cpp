/*
 * Fills the print configuration form from infocfg and key.ini, checks its entries and saves them
 * back to both. The configuration's rows share infocfg with the named presets and are told apart
 * by the bname "normal" and a null cfgname. SavePrintSettings validates first, stages the key.ini
 * values, commits them along with the rows, and only then updates the running program.
 */
#include "settings/PrintSettings.h"

#include <QRegularExpression>
#include <optional>

#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "settings/PrintConfigPresets.h"
#include "settings/PrintSettingsControls.h"
#include "settings/PrintSettingsForm.h"
#include "store/QXDataBase.h"
#include "store/ScriptConvert.h"
#include "store/SettingsWriteSet.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

namespace {

const QString kFieldRows = QStringLiteral("normal");
const QString kKeyIni = QStringLiteral(".\\key.ini");

// Accepts a sign, surrounding spaces and a bare point on either side, so "-5", "1." and ".5" pass;
// "1,5" and "1e3" do not.
bool IsNumber(const QString& text) {
  static const QRegularExpression kNumber(QStringLiteral(R"(^\s*[-+]?(\d+(\.\d*)?|\.\d+)\s*$)"));
  return kNumber.match(text).hasMatch();
}

bool IsWholeNumberEntry(const QString& text) {
  static const QRegularExpression kWhole(QStringLiteral(R"(^\s*[-+]?\d+\s*$)"));
  return kWhole.match(text).hasMatch();
}

}  // namespace

void LoadPrintSettings(PrintSettingsForm& form) {
  QList<PresetKeyRow> rows;
  ForEachRow(
      "select name, listnum, inter, tab from infocfg where bname=? and cfgname is null order by "
      "listnum ",
      {kFieldRows}, [&](CQXDataBase& db) {
        rows.append({db.GetString("name"), db.GetString("listnum"), db.GetString("inter"), db.GetString("tab")});
      });
  ApplyRowsToForm(PrintConfigFormTable().savedRows, rows, form);
  // Runs after the rows have been applied, so key.ini has the last word on a control that both of
  // them fill.
  LoadKeyedValues(PrintConfigFormTable(), kKeyIni, form);
  form.SetText(kLiveLabel, IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("IDC_LIVE"),
                                              QStringLiteral("通讯方式"), kKeyIni, 50));
}

QString FirstInvalidEntry(const PrintSettingsForm& form) {
  for (const PrintFieldControls& field : PrintFieldControlTable()) {
    const QString order = form.Text(field.order);
    // An empty order is valid and means that the field is not printed; "3" passes, "1.5" is
    // refused.
    if (!order.isEmpty() && !IsWholeNumberEntry(order)) return QString::fromUtf8(field.label);
  }
  for (const PrintKeyControl& key : PrintKeyControlTable()) {
    // Only measures have to be numbers; other key controls are not checked.
    if (key.kind != PrintKeyControlKind::Measure) continue;
    const QString value = form.Text(key.control);
    if (!value.isEmpty() && !IsNumber(value)) return QString::fromUtf8(key.label);
  }
  return {};
}

bool WritePrintFieldRows(CTransaction& tx, const PrintSettingsForm& form) {
  // Clears the old rows so that saving again does not duplicate them. The null cfgname keeps named
  // presets out of it.
  if (!tx.Exec("delete from infocfg where bname=? and cfgname is null ", {kFieldRows}))
    return false;
  for (const PresetKeyRow& row : RowsOfForm(PrintConfigFormTable().savedRows, form)) {
    if (!tx.Exec("insert into infocfg ( name,listnum,inter,bname,tab ) values ( ?,?,?,?,? )",
                 {row.name, row.listnum, row.inter, kFieldRows, row.tab}))
      return false;
  }
  return true;
}

bool SavePrintSettings(const PrintSettingsForm& form, const QString& presetName,
                       CTreeListData* tree) {
  const QString invalid = FirstInvalidEntry(form);
  if (!invalid.isEmpty()) {
    ShowMessage(QStringLiteral("%1设置不正确，请修改！").arg(invalid));
    return false;
  }
  const PrintPresetFamily& presets = PrintConfigPresetFamily();
  // Asked quietly, because a built-in or refused name is no error here: the configuration is saved
  // and just no preset is stored.
  const bool storePreset = presets.AcceptsName(presetName, true);
  SettingsWriteSet keys;
  StageKeyedValues(PrintConfigFormTable(), form, kKeyIni, keys);
  // The rows and the preset share one transaction, and a failure of either makes the callback
  // return false.
  const bool saved = keys.Commit([&](CTransaction& tx) {
    return WritePrintFieldRows(tx, form) && (!storePreset || presets.Store(tx, presetName, PrintPresetOf(form)));
  });
  if (!saved) {
    ShowWriteFailure();
    return false;
  }
  // Set only after a successful commit, so a failed save leaves the current output unchanged. An
  // open genealogy then reloads what was just written.
  theSimplifiedOutput = form.Checked(kSimplifiedBox) ? 1 : 0;
  if (tree && tree->IsGenealogyOpen()) tree->LoadPrintConfig();
  ShowMessage(QStringLiteral("保存成功！"));
  return true;
}

std::optional<QStringList> PrintFieldRowLines() {
  QStringList lines;
  // The rowid settles the order of rows with equal numbers, so repeated reads give the same lines.
  const bool read = ForEachRow(
      "select name, listnum, inter, tab from infocfg where bname=? and cfgname is null order by "
      "listnum, rowid ",
      {kFieldRows}, [&](CQXDataBase& db) {
        lines << QStringList{db.GetString("listnum"), db.GetString("name"), db.GetString("inter"),
                             db.GetString("tab")}
                     .join(u'|');
      });
  // Separates a failed read from a configuration without rows, which gives an empty list.
  if (!read) return std::nullopt;
  return lines;
}
