/*
 * Carries a chart's settings between key.ini, the genealogy's chart fonts and the presets, through
 * one set of values that the layout's table describes. Open fills those values and records the
 * section's key order; it has to run before Ok, which writes just the keys in that order. Ok
 * checks the values before it commits anything. Presets fill the same values, and a later Ok
 * stores them as the form's own.
 */
#include "settings/ChartForm.h"

#include <QRegularExpression>
#include <map>

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/PrintHeadingRows.h"
#include "store/QXDataBase.h"
#include "store/SettingsWriteSet.h"
#include "store/TreeListData.h"

namespace {

// Indexes 0, 1 and 2 match the face arrays in Open and Ok, which pair a font box with its face by
// label; reordering one alone would store a face in the wrong row.
const QString kFontLabels[] = {QStringLiteral("字体"), QStringLiteral("配偶字体"), QStringLiteral("排行字体")};

bool IsWholeNumber(const QString& text) {
  static const QRegularExpression kWhole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
  return kWhole.match(text).hasMatch();
}

// None takes any text, even an empty one. The other checks need a whole number first, so "1.5"
// fails before it is converted; Whole then takes "-5", AtLeast0 refuses it, and AtLeast1 refuses
// "0" as well.
bool Passes(FormEntryCheck check, const QString& text) {
  if (check == FormEntryCheck::None) return true;
  if (!IsWholeNumber(text)) return false;
  const long long value = WToI64(text);
  if (check == FormEntryCheck::AtLeast0) return value >= 0;
  if (check == FormEntryCheck::AtLeast1) return value >= 1;
  return true;
}

}  // namespace

ChartForm::ChartForm(const ChartFormLayout& layout, CTreeListData* tree)
    : layout_(layout), tree_(tree), family_(layout) {}

void ChartForm::Open() {
  values_ = PrintSettingsForm();
  keyOrder_.clear();
  std::map<QString, ChartKeyText> stored;
  for (const ChartKeyText& t : layout_.readTexts(kChartKeyIni)) {
    // The map sorts by key, so the table's order is kept apart for KeyTexts.
    keyOrder_ << t.key;
    stored[t.key] = t;
  }
  ChartFonts fonts;
  if (tree_) {
    faces_ = tree_->LoadFontChoices();
    if (tree_->IsGenealogyOpen()) tree_->LoadChartFonts(&fonts);
  }
  // No chart face stored yet (a new folder): the 字体 box shows the face the
  // chart is drawn in without one (宋体), or the list's first where the list
  // lacks it, not an empty box.
  if (fonts.font.isEmpty() && !faces_.isEmpty())
    fonts.font = faces_.contains(QStringLiteral("宋体")) ? QStringLiteral("宋体") : faces_.first();
  const QString faces[] = {fonts.font, fonts.spouseFont, fonts.rankFont};
  for (const FormField& c : layout_.controls) {
    // A key missing from the section's texts gives an empty text. The lookup adds it to the map
    // but not to keyOrder_, so OK does not write it.
    const ChartKeyText key = c.key ? stored[QLatin1String(c.key)] : ChartKeyText();
    const QString& text = key.text;
    switch (c.kind) {
      case FormFieldKind::Edit: values_.SetText(c.id, text); break;
      case FormFieldKind::Check: values_.SetChecked(c.id, c.key && ChartKeyValue(key.kind, text)); break;
      case FormFieldKind::SideBox:
        // Going from text to value and back gives the box the stored spelling of its side.
        values_.SetText(c.id, ChartKeyStoredText(ChartKeyKind::Side, ChartKeyValue(ChartKeyKind::Side, text)));
        break;
      case FormFieldKind::FontBox:
        for (int i = 0; i < 3; ++i)
          if (QString::fromUtf8(c.label) == kFontLabels[i]) values_.SetText(c.id, faces[i]);
        break;
    }
  }
}

const FormField* ChartForm::Find(const QString& labelOrKey) const { return layout_.Find(labelOrKey); }

QString ChartForm::NameOf(const FormField& control) { return control.Name(); }

QString ChartForm::Shown(const FormField& control) const { return FormValue(control, values_); }

void ChartForm::Enter(const FormField& control, const QString& value) { EnterFormValue(control, value, values_); }

ChartKeyTexts ChartForm::KeyTexts() const {
  ChartKeyTexts texts;
  // Keys without a control are left out, so OK does not touch their stored texts.
  for (const QString& key : keyOrder_)
    if (const FormField* c = Find(key)) texts.push_back({key, Shown(*c)});
  return texts;
}

QString ChartForm::FirstInvalidField() const {
  // Hidden edits are passed over: the user could not see or correct a value that blocked OK.
  for (const FormField& c : layout_.controls)
    if (c.kind == FormFieldKind::Edit && !c.hidden && !Passes(c.check, values_.Text(c.id))) return NameOf(c);
  return {};
}

bool ChartForm::CheckFields() const {
  const QString invalid = FirstInvalidField();
  if (invalid.isEmpty()) return true;
  ShowMessage(QStringLiteral("%1设置不正确，请修改！").arg(invalid));
  return false;
}

bool ChartForm::Ok() {
  if (!CheckFields()) return false;
  SettingsWriteSet keys;
  for (const ChartKeyText& t : KeyTexts()) keys.SetValue(kChartKeyIni, layout_.section, t.key, t.text);
  const bool fonts = tree_ && tree_->IsGenealogyOpen();
  QString faces[3];
  for (const FormField& c : layout_.controls)
    if (c.kind == FormFieldKind::FontBox)
      for (int i = 0; i < 3; ++i)
        if (QString::fromUtf8(c.label) == kFontLabels[i]) faces[i] = values_.Text(c.id);
  const bool saved =
      fonts ? keys.Commit([&](CTransaction& tx) { return WriteChartFontRows(tx, tree_->GenealogyName(), ChartFonts{faces[0], faces[1], faces[2]}); })
            : keys.Commit();
  if (!saved) ShowWriteFailure();
  return saved;
}

bool ChartForm::ApplyBuiltIn() {
  // The form is filled before the write, so it keeps the built-in values even when the commit
  // fails.
  family_.ApplyBuiltIn(0, values_);
  // Both keys replace the file together.
  SettingsWriteSet keys;
  keys.SetValue(kChartKeyIni, QStringLiteral("PRINT"), QStringLiteral("GENE_FONT_WIDTH"),
                QString::fromUtf16(layout_.geneFontWidth));
  keys.SetValue(kChartKeyIni, QStringLiteral("PRINT"), QStringLiteral("LINE_CONTENT"),
                QString::fromUtf16(layout_.lineContent));
  if (!keys.Commit()) {
    ShowWriteFailure();
    return false;
  }
  // The tree's copies change only once the file is written, and take texts of their own: the
  // screen layout writes 12 and 1.5 to key.ini but sets 50 and 12 here.
  if (tree_) {
    tree_->Config().m_strGeneFontWidth = QString::fromUtf16(layout_.treeGeneFontWidth);
    tree_->Config().m_strLineContent = QString::fromUtf16(layout_.treeLineContent);
  }
  return true;
}

bool ChartForm::ApplyPreset(int index, const QString& name) {
  if (!ConfirmApplyPreset()) return false;
  // The callback lets the built-in entry also write its texts beside the form; its index is
  // ignored because the layouts name one built-in preset.
  return family_.ApplyEntry(index, name, values_, [this](int) { return ApplyBuiltIn(); });
}

StoredPreset ChartForm::PresetOfForm() const { return family_.PresetOf(values_); }

bool ChartForm::AddPreset(const QString& name) {
  // The fields first, then the name (the family checks it as it stores).
  if (!CheckFields()) return false;
  return family_.Add(name, PresetOfForm());
}

bool ChartForm::DeletePreset(const QString& name) { return family_.Remove(name); }
