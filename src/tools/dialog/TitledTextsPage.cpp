/*
 * Connects a tree of titles and a text field to a TitledTextsEditor, which holds the titles, the
 * selection and the current text. Selecting an item passes its index to the editor and shows the
 * text that results; the buttons reach their handlers through OnCommand, and the tree changes only
 * after the editor has accepted the change. An item's position under the root serves as its title
 * index, so tree and editor must keep the same order. CDialogB and CDialogR supply the labels,
 * button ids, table and printing.
 */
#include "tools/dialog/TitledTextsPage.h"

#include <QHeaderView>
#include <QTextEdit>
#include <QTreeWidget>

#include "platform/MessageService.h"
#include "platform/dialog/TemplateControls.h"
#include "tools/dialog/TextEditorSetup.h"
#include "tools/dialog/TitleEntryDialog.h"
#include "word/WorkingFolderDocument.h"

CTitledTextsPage::CTitledTextsPage(const DialogTemplate& dialogTemplate, const TitledTextTable& table,
                                   const Ids& ids, QWidget* parent)
    : CFeatureDialog(dialogTemplate, parent), editor_(table), ids_(ids), tree_(new QTreeWidget(this)) {
  // It takes the size its owner gives it (a page: the form's tab area).
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  SetBackgroundColour(kToolsFace);
  tree_->setObjectName(QStringLiteral("entries"));
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(true);
  tree_->setGeometry(Units().ToPixels(7, 24, 146, 264));
  QPalette p = tree_->palette();
  p.setColor(QPalette::Base, kToolsFace);
  tree_->setPalette(p);
  // Fires for changes made by code as well as by the user, so rebuilding_ mutes it while items are
  // being cleared or added.
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] {
    if (!rebuilding_) ShowSelected();
  });
  // A click on the selected entry reloads its stored text.
  connect(tree_, &QTreeWidget::itemClicked, this, [this] { ShowSelected(); });
  // Comes last because it needs the tree widget and its connections in place; the root item exists
  // only from here on.
  RebuildTree();
}

bool CTitledTextsPage::OnInitDialog() {
  SetUpTextEditor(Item<QTextEdit>(kEditor));
  return true;
}

void CTitledTextsPage::showEvent(QShowEvent* event) {
  CFeatureDialog::showEvent(event);
  // Tested at each show because m_printing can be filled in after construction. It also reaches a
  // derived page's CanPrint, which a call from this constructor would not.
  EnableDlgItem(kPrint, CanPrint());
}

void CTitledTextsPage::ResetEntries(const QString& genealogy) {
  editor_.Reset(genealogy);
  RebuildTree();
  // The rebuild runs with selection handling muted, so the old text would stay in the field unless
  // it were emptied here.
  SetDlgItemText(kEditor, QString());
}

// Recreates the items from the editor's titles and then restores the editor's own selection.
// clear() deletes the old items, root included, so root_ and any other kept item pointer are
// invalid until reassigned. Without the flag, ShowSelected would run in the middle of this and
// overwrite the selection that is about to be restored.
void CTitledTextsPage::RebuildTree() {
  rebuilding_ = true;
  tree_->clear();
  // Rows a line of the face and a little more apart, as in the report lists.
  const QSize row(0, tree_->fontMetrics().height() + 4);
  root_ = new QTreeWidgetItem(tree_, {QString::fromUtf8(editor_.Table().root)});
  root_->setSizeHint(0, row);
  // Items are added in the order of Titles(), so child 0 is title 0; SelectEntry and ShowSelected
  // rely on this.
  for (const QString& title : editor_.Titles()) (new QTreeWidgetItem(root_, {title}))->setSizeHint(0, row);
  root_->setExpanded(true);
  const int selected = editor_.Selected();
  if (selected == TitledTextsEditor::kRootSelected) tree_->setCurrentItem(root_);
  else if (selected >= 0) tree_->setCurrentItem(root_->child(selected));
  else tree_->setCurrentItem(nullptr);
  rebuilding_ = false;
}

// Works through the tree's change signal, which runs ShowSelected. An index outside the titles
// gives a null child and changes nothing, and an item that is already current sends no signal, so
// its text is not reloaded.
void CTitledTextsPage::SelectEntry(int index) {
  QTreeWidgetItem* item = index == TitledTextsEditor::kRootSelected ? root_ : root_->child(index);
  if (item) tree_->setCurrentItem(item);
}

// Translates the current item into the editor's terms: no item, the root, or a position under the
// root. Select has to run before editor_.text is read, as the text shown belongs to the new
// selection.
void CTitledTextsPage::ShowSelected() {
  QTreeWidgetItem* item = tree_->currentItem();
  const int index = !item ? TitledTextsEditor::kNoSelection
                    : item == root_ ? TitledTextsEditor::kRootSelected
                                    : root_->indexOfChild(item);
  editor_.Select(index);
  SetDlgItemText(kEditor, editor_.text);
}

// An empty optional means the user cancelled. An empty string is still an answer and goes on to
// the editor like any other title.
std::optional<QString> CTitledTextsPage::AskTitle(const QString& caption, const QString& name) {
  if (m_askTitle) return m_askTitle(caption, name);
  CTitleEntryDialog dialog(caption, name, this);
  if (dialog.DoModal() != IDOK_RESULT) return std::nullopt;
  return dialog.m_name;
}

void CTitledTextsPage::OnAddEntry() {
  // Tested before the dialog opens, so nobody types a title that has no genealogy to go to.
  if (!editor_.CheckGenealogy()) return;
  const std::optional<QString> title = AskTitle(AddCaption(), QString());
  if (!title || !editor_.Add(*title)) return;
  rebuilding_ = true;
  // The item goes in only after Add succeeds, and at the end, so positions match title indices as
  // long as Add appends too.
  new QTreeWidgetItem(root_, {*title});
  root_->setExpanded(true);
  rebuilding_ = false;
}

void CTitledTextsPage::OnRenameEntry() {
  if (!editor_.CheckGenealogy() || !editor_.TitleSelected()) return;
  const std::optional<QString> title = AskTitle(RenameCaption(), editor_.SelectedText());
  // TitleSelected vouches for the current item here, because ShowSelected and RebuildTree keep the
  // tree's current item and the editor's selection in step.
  if (title && editor_.Rename(*title)) tree_->currentItem()->setText(0, *title);
}

void CTitledTextsPage::OnDeleteEntry() {
  // The confirmation stands last so that the user is asked only when there is an entry to delete.
  if (!editor_.CheckGenealogy() || !editor_.TitleSelected() || !ConfirmEntryDelete()) return;
  if (!editor_.Delete()) return;
  RebuildTree();
  SetDlgItemText(kEditor, QString());
}

void CTitledTextsPage::OnSaveEntry() {
  // Save takes no argument, so the field's content must be in the editor first.
  editor_.text = GetDlgItemText(kEditor);
  editor_.Save();
}

void CTitledTextsPage::OnClearText() {
  editor_.Clear();
  SetDlgItemText(kEditor, QString());
}

// The two pages number their buttons differently, so ids are compared with ids_ at run time; only
// kPrint is common to both.
void CTitledTextsPage::OnCommand(int id) {
  if (id == ids_.add) OnAddEntry();
  else if (id == ids_.rename) OnRenameEntry();
  else if (id == ids_.remove) OnDeleteEntry();
  else if (id == ids_.save) OnSaveEntry();
  else if (id == ids_.clear) OnClearText();
  else if (id == kPrint) OnPrint();
}

// Stretches tree and editor to the new height and the editor to the new width, then spreads the
// buttons beneath them. At a height of 600 both bottoms lie at 555 and the buttons at 560. A tree
// 240 wide gives a step of 60, which puts the left buttons at x = 40, 110 and 180.
void CTitledTextsPage::resizeEvent(QResizeEvent* event) {
  CFeatureDialog::resizeEvent(event);
  const int cx = width();
  const int cy = height();
  QRect tree = tree_->geometry();
  tree.setBottom(cy - 45);
  tree_->setGeometry(tree);
  const int treeStep = tree.width() / 4;
  const std::pair<int, int> left[] = {{ids_.add, treeStep - 20}, {ids_.rename, 2 * treeStep - 10},
                                      {ids_.remove, 3 * treeStep}};
  for (const auto& [id, x] : left) GetDlgItem(id)->move(x, cy - 40);
  QWidget* editor = GetDlgItem(kEditor);
  QRect text = editor->geometry();
  text.setBottom(cy - 45);
  text.setRight(cx - 10);
  editor->setGeometry(text);
  // Read after setRight, so the spacing follows the new width: an editor at 250 and 400 wide puts
  // its buttons at 350, 450 and 560.
  const int step = text.width() / 4;
  const std::pair<int, int> right[] = {{ids_.save, text.left() + step}, {ids_.clear, text.left() + 2 * step},
                                       {kPrint, text.left() + 3 * step + 10}};
  for (const auto& [id, x] : right) GetDlgItem(id)->move(x, cy - 40);
  // QRect::right() is left + width - 1, so the added 1 gives the true edge.
  KeepRowApart({GetDlgItem(ids_.add), GetDlgItem(ids_.rename), GetDlgItem(ids_.remove)}, tree.right() + 1);
  KeepRowApart({GetDlgItem(ids_.save), GetDlgItem(ids_.clear), GetDlgItem(kPrint)}, text.right() + 1);
}

namespace {

// A free function taking the ids as a parameter, because it runs while the base class is still
// being constructed and no member of the page can be used yet.
DialogTemplate EntriesTemplate(int resource, const char* listLabel, const char* textLabel,
                               const CTitledTextsPage::Ids& ids, const char* clearText) {
  return tpl::Template(resource, QString(), 415, 318,
                       {tpl::Text(QString::fromUtf8(listLabel), 16, 9, 40, 8),
                        tpl::Text(QString::fromUtf8(textLabel), 160, 9, 50, 8),
                        {CTitledTextsPage::kEditor, ControlKind::RichEdit, {}, 158, 23, 252, 265, kMultiline},
                        tpl::Flat(ids.add, QStringLiteral("增加"), 7, 294, 40),
                        tpl::Flat(ids.rename, QStringLiteral("修改"), 55, 294, 38),
                        tpl::Flat(ids.remove, QStringLiteral("删除"), 101, 294, 35),
                        tpl::Flat(ids.save, QStringLiteral("保存"), 197, 294),
                        tpl::Flat(ids.clear, QString::fromUtf8(clearText), 260, 294),
                        tpl::Flat(CTitledTextsPage::kPrint, QStringLiteral("打印输出"), 325, 294, 48)});
}

constexpr CTitledTextsPage::Ids kChronicleIds{CDialogB::kAdd, CDialogB::kRename, CDialogB::kDelete, CDialogB::kSave,
                                              CDialogB::kClear};
constexpr CTitledTextsPage::Ids kFigureIds{CDialogR::kAdd, CDialogR::kRename, CDialogR::kDelete, CDialogR::kSave,
                                           CDialogR::kClear};

}  // namespace

CDialogB::CDialogB(QWidget* parent)
    : CTitledTextsPage(EntriesTemplate(173, "事情：", "事情内容：", kChronicleIds, "清除"), kChronicleTable,
                       kChronicleIds, parent) {}

// Needs a genealogy on the page and another in the member tree. An unset m_treeGenealogy counts as
// an empty answer and brings up the same warning.
void CDialogB::OnPrint() {
  if (!Editor().CheckGenealogy()) return;
  const QString treeGenealogy = m_treeGenealogy ? m_treeGenealogy() : QString();
  if (treeGenealogy.isEmpty()) {
    ShowMessage(QStringLiteral("请打开家谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return;
  }
  if (m_printing.Available()) m_printing.run(GetDlgItemText(kEditor), true);
}

CDialogR::CDialogR(QWidget* parent)
    : CTitledTextsPage(EntriesTemplate(174, "名称：", "描述：", kFigureIds, "清空"), kFiguresTable, kFigureIds,
                       parent) {}

void CDialogR::OnPrint() {
  if (!Editor().CheckGenealogy()) return;
  // Bypasses m_printing, which is why this page's CanPrint does not ask about it.
  WriteFiguresDocument(Editor().Genealogy(), GetDlgItemText(kEditor));
}
