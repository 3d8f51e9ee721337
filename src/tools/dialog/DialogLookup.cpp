/*
 * Serves several lookup lists with one dialog, the list code choosing the template, the editor and
 * the extra fields. OnInitDialog creates the editor and loads it, SelectEntry copies an entry into
 * the fields, and OnCommand passes the fields back to the editor. After a successful change
 * ShowList refills the box from the editor. Controls that only some lists have are looked up and
 * tested before use, or touched only under their list's code.
 */
#include "tools/dialog/DialogLookup.h"

#include <QComboBox>
#include <QListWidget>

#include "store/ChineseFonts.h"
#include "tools/FontMetricsFields.h"
#include "tools/GenerationSettings.h"
#include "tools/RankListEditor.h"
#include "tools/SpouseOrderEditor.h"
#include "tools/dialog/LookupTemplates.h"

using namespace lookup_ids;

namespace {

const QColor kFace(246, 246, 246);

// What each field of the font list editor holds, told as the mouse rests on it.
struct FontFieldTip {
  int id;
  const char16_t* text;
};
constexpr FontFieldTip kFontFieldTips[] = {
    {kName, u"字体名称， 需要从word里边拷贝字体名称过来，对于重复使用同一字体，可以用后缀*1，*2区分，宋体*1"},
    {kNumber, u"编号为数字，只要和其他字体不重复就可以"},
    {kBodyRatio, u"非加粗字体的高宽比，高宽比越大，字显得瘦高"},
    {kBodyWeight, u"黑度越大，字越黑"},
    {kNameRatio, u"加粗字体的高宽比，高宽比越大，字显得瘦高"},
    {kNameWeight, u"加粗字体黑度"},
};

}  // namespace

CDialogLookup::CDialogLookup(const QString& code, QWidget* parent)
    : CFeatureDialog(LookupTemplate(code), parent), code_(code) {
  SetBackgroundColour(kFace);
  if (auto* list = Item<QListWidget>(kList)) {
    connect(list, &QListWidget::currentRowChanged, this, &CDialogLookup::SelectEntry);
    // Clicking the row that is already current doesn't emit currentRowChanged; a double click
    // therefore brings its stored values back over edited fields.
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, list](QListWidgetItem* item) { SelectEntry(list->row(item)); });
  }
  if (auto* base = Item<QComboBox>(kBaseOrder)) base->setEditable(true);
  if (auto* fonts = Item<QComboBox>(kFontChoice)) {
    fonts->setEditable(true);
    connect(fonts, &QComboBox::activated, this,
            [this, fonts](int index) { SetDlgItemText(kName, fonts->itemText(index)); });
  }
}

CDialogLookup::~CDialogLookup() = default;

bool CDialogLookup::OnInitDialog() {
  // Made here and not in the constructor because it needs m_genealogyName, which must be set
  // before the dialog is initialised. Codes other than the two special ones must be known to
  // FindLookupList, as its result is dereferenced unchecked.
  if (code_ == QLatin1String("listnum")) editor_ = std::make_unique<CRankListEditor>(m_genealogyName);
  else if (code_ == QLatin1String("wifelist")) editor_ = std::make_unique<CSpouseOrderEditor>(m_genealogyName);
  else editor_ = std::make_unique<CLookupEditor>(*FindLookupList(code_), m_genealogyName);
  editor_->LoadList();
  ShowList();
  if (code_ == QLatin1String("listnum")) {
    CheckDlgButton(kTraditional, CRankListEditor::TraditionalFirstBorn());
    CheckDlgButton(kSonPrefix, CRankListEditor::SonPrefix());
  }
  if (code_ == QLatin1String("wifelist")) ShowSpouseWords();
  if (code_ == QLatin1String("word")) {
    for (const FontFieldTip& tip : kFontFieldTips)
      if (QWidget* field = GetDlgItem(tip.id)) field->setToolTip(QString::fromUtf16(tip.text));
    EnumChineseFonts();
    QStringList faces = theChineseFontNames;
    faces.sort();
    Item<QComboBox>(kFontChoice)->addItems(faces);
  }
  // These settings belong to the tree; without one the two fields stay unfilled, and OnCancel
  // saves nothing.
  if (code_ == QLatin1String("gene") && m_pTreeList) {
    const GenerationSettings settings = LoadGenerationSettings(*m_pTreeList);
    SetDlgItemText(kOffset, settings.offset);
    SetDlgItemText(kHeading, settings.heading);
  }
  return true;
}

QStringList CDialogLookup::ListEntries() const {
  QStringList entries;
  if (auto* list = Item<QListWidget>(kList))
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
  return entries;
}

void CDialogLookup::ShowList() {
  auto* list = Item<QListWidget>(kList);
  // Keeps the refill from reaching SelectEntry, which would overwrite what stands in the entry
  // fields.
  const QSignalBlocker quiet(list);
  list->clear();
  list->addItems(editor_->Names());
  if (auto* base = Item<QComboBox>(kBaseOrder)) {
    // Clearing and refilling would lose the text of the box, which may be typed and not yet saved,
    // so it is put back afterwards.
    const QString shown = base->currentText();
    base->clear();
    base->addItems(editor_->Names());
    base->setEditText(shown);
  }
}

void CDialogLookup::ShowSpouseWords() {
  // The cast is unchecked: call this only while the editor is the 'wifelist' one, as OnInitDialog
  // ensures by the code and kSaveWords by its dynamic_cast.
  const SpouseOrderWords& words = static_cast<CSpouseOrderEditor&>(*editor_).Words();
  SetDlgItemText(kWifeWord, words.wife);
  SetDlgItemText(kHusbandWord, words.husband);
  SetDlgItemText(kModernWife, words.modernWife);
  SetDlgItemText(kModernHusband, words.modernHusband);
  Item<QComboBox>(kBaseOrder)->setEditText(words.baseOrder);
}

void CDialogLookup::SelectEntry(int row) {
  auto* list = Item<QListWidget>(kList);
  // The row is -1 when the list loses its current entry; the fields then keep their contents.
  if (row < 0 || row >= list->count()) return;
  const QString name = list->item(row)->text();
  SetDlgItemText(kName, name);
  const std::optional<LookupRow> found = editor_->Click(name);
  if (!found) return;
  SetDlgItemText(kNumber, QString::number(found->number));
  if (editor_->List().extra == LookupExtra::PrintedName) SetDlgItemText(kPrinted, found->extra);
  if (editor_->List().extra == LookupExtra::FontMetrics) {
    const FontMetricsFields fields = SplitFontMetrics(found->extra);
    // The order must match both the parts SplitFontMetrics returns and the arguments Extra gives
    // ComposeFontMetrics, or ratios and weights would change places.
    const int ids[] = {kBodyRatio, kBodyWeight, kNameRatio, kNameWeight};
    for (size_t i = 0; i < fields.size(); ++i) SetDlgItemText(ids[i], fields[i]);
  }
}

// Builds the list-specific value for Add and Modify from the fields SelectEntry fills. Only font
// metrics depend on forModify; a list without an extra value gives an empty string.
QString CDialogLookup::Extra(bool forModify) const {
  switch (editor_->List().extra) {
    case LookupExtra::PrintedName:
      return GetDlgItemText(kPrinted);
    case LookupExtra::FontMetrics:
      return ComposeFontMetrics({GetDlgItemText(kBodyRatio), GetDlgItemText(kBodyWeight),
                                 GetDlgItemText(kNameRatio), GetDlgItemText(kNameWeight)},
                                forModify ? FontMetricsUse::Modify : FontMetricsUse::Add);
    case LookupExtra::None:
      break;
  }
  return QString();
}

void CDialogLookup::OnAdd() {
  const QString name = GetDlgItemText(kName);
  // The generation list's number is its 世代 text.
  if (editor_->List().numberFromName) SetDlgItemText(kNumber, name);
  if (!editor_->Add(name, GetDlgItemText(kNumber), Extra(false))) return;
  ShowList();
  if (editor_->List().numberFromName) {
    auto* list = Item<QListWidget>(kList);
    // ShowList dropped the selection, so the new entry is marked again, silently, as the fields
    // already hold it. A name not found gives -1, which selects nothing.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(static_cast<int>(ListEntries().indexOf(name)));
  }
}

void CDialogLookup::OnModify() {
  if (editor_->Modify(GetDlgItemText(kName), GetDlgItemText(kNumber), Extra(true))) ShowList();
}

void CDialogLookup::OnCommand(int id) {
  // Null for the other lists, whose batch and print-option commands then do nothing.
  auto* rank = dynamic_cast<CRankListEditor*>(editor_.get());
  switch (id) {
    case kAdd: OnAdd(); break;
    case kModify: OnModify(); break;
    case kDelete:
      if (editor_->List().numberFromName) SetDlgItemText(kNumber, GetDlgItemText(kName));
      if (editor_->Delete(GetDlgItemText(kName), GetDlgItemText(kNumber))) ShowList();
      break;
    case kBatchAdd:
      if (rank && rank->BatchAdd(GetDlgItemText(kFirst), GetDlgItemText(kLast))) ShowList();
      break;
    case kBatchDelete:
      if (rank && rank->BatchDelete(GetDlgItemText(kFirst), GetDlgItemText(kLast))) ShowList();
      break;
    case kTraditional:
      // Takes effect with the click, with no save button; the tree may be null, in which case only
      // key.ini is written.
      if (rank) CRankListEditor::SetTraditionalFirstBorn(IsDlgButtonChecked(kTraditional), m_pTreeList);
      break;
    case kSonPrefix:
      if (rank) CRankListEditor::SetSonPrefix(IsDlgButtonChecked(kSonPrefix), m_pTreeList);
      break;
    case kSaveWords:
      if (auto* spouses = dynamic_cast<CSpouseOrderEditor*>(editor_.get());
          spouses && spouses->SaveWords({GetDlgItemText(kWifeWord), GetDlgItemText(kHusbandWord),
                                         GetDlgItemText(kModernWife), GetDlgItemText(kModernHusband),
                                         GetDlgItemText(kBaseOrder)})) {
        // SaveWords has reloaded the editor, so both views are redrawn. The order matters:
        // ShowList puts the old base-order text back, then ShowSpouseWords sets the stored one.
        ShowList();
        ShowSpouseWords();
      }
      break;
    default:
      break;
  }
}

void CDialogLookup::OnCancel() {
  // Closing the generation list stores the total-lineage settings; a failed
  // save (reported) keeps the dialog open so nothing typed is lost.
  if (code_ == QLatin1String("gene") && m_pTreeList &&
      !SaveGenerationSettings(*m_pTreeList, {GetDlgItemText(kOffset), GetDlgItemText(kHeading)}))
    return;
  // The other lists come here directly; spouse words typed but not saved with their button are
  // dropped.
  CFeatureDialog::OnCancel();
}
