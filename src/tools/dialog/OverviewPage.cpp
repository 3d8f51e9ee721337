/*
 * Shows a genealogy's overview in an editor and saves, clears or prints it from buttons and a
 * context menu. The owner sets the tree first and then calls LoadOverview or ResetOverview, which
 * take the genealogy's name from it into genealogy_. From then on the tree's current name only
 * tells whether a genealogy is open, while saving uses the remembered one. Clearing touches the
 * editor alone, so the stored text changes only through a save.
 */
#include "tools/dialog/OverviewPage.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QTextEdit>

#include "platform/MessageService.h"
#include "platform/dialog/TemplateControls.h"
#include "store/TreeListData.h"
#include "tools/OverviewText.h"
#include "tools/dialog/TextEditorSetup.h"

namespace {

DialogTemplate OverviewTemplate() {
  return tpl::Template(172, QString(), 408, 322,
                       {{CDialogMsg::kGroup, ControlKind::GroupBox, QStringLiteral("描述"), 7, 7, 394, 287, 0},
                        {CDialogMsg::kEditor, ControlKind::RichEdit, {}, 13, 19, 381, 267, kMultiline},
                        tpl::Flat(CDialogMsg::kSave, QStringLiteral("保存"), 103, 296),
                        tpl::Flat(CDialogMsg::kClear, QStringLiteral("清空"), 192, 297),
                        tpl::Flat(CDialogMsg::kPrint, QStringLiteral("打印输出"), 274, 297)});
}

}  // namespace

CDialogMsg::CDialogMsg(QWidget* parent) : CFeatureDialog(OverviewTemplate(), parent) {
  // It takes the size its owner gives it (a page: the form's tab area).
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  SetBackgroundColour(kToolsFace);
}

bool CDialogMsg::OnInitDialog() {
  SetUpTextEditor(Item<QTextEdit>(kEditor), 50000);
  return true;
}

// No tree gives an empty name, which the callers treat like no open genealogy.
QString CDialogMsg::Genealogy() const { return tree_ ? tree_->GenealogyName() : QString(); }

QString CDialogMsg::EditorText() const { return GetDlgItemText(kEditor); }

void CDialogMsg::SetEditorText(const QString& text) { SetDlgItemText(kEditor, text); }

// textCursor returns a copy, so the moved cursor has to be set back. Moving it this way also drops
// any selection.
void CDialogMsg::PutCaretAtStart() {
  auto* edit = Item<QTextEdit>(kEditor);
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(0);
  edit->setTextCursor(cursor);
}

// A genealogy without a stored overview gives an empty editor.
void CDialogMsg::LoadOverview() {
  genealogy_ = Genealogy();
  SetEditorText(LoadOverviewText(genealogy_).value_or(QString()));
  PutCaretAtStart();
}

void CDialogMsg::ResetOverview() {
  genealogy_ = Genealogy();
  SetEditorText(QString());
}

// An empty name is passed on when nothing is open; otherwise the text goes out under genealogy_.
// The caret returns to the start only if the save reports success.
void CDialogMsg::SaveOverview() {
  // The page's menu saves the same way as the button: never without an open genealogy.
  if (SaveOverviewFromPage(Genealogy().isEmpty() ? QString() : genealogy_, EditorText())) PutCaretAtStart();
}

void CDialogMsg::OnClear() { SetEditorText(QString()); }

void CDialogMsg::OnPrint() {
  if (Genealogy().isEmpty()) {
    ShowMessage(QStringLiteral("请打开家谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return;
  }
  // The dialog prints the stored overview, not what is typed here.
  if (m_printing.Available()) m_printing.run(QString(), false);
}

// Save and clear have no case here: their ids are 1 and 2, the usual OK and Cancel numbers, and
// the OnOK and OnCancel overrides do their work. Cancel therefore empties the editor.
void CDialogMsg::OnCommand(int id) {
  if (id == kPrint) OnPrint();
}

// Whether printing can run is asked again at each showing, as the answer may change between them.
void CDialogMsg::showEvent(QShowEvent* event) {
  CFeatureDialog::showEvent(event);
  EnableDlgItem(kPrint, m_printing.Available());
}

void CDialogMsg::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu;
  menu.addAction(QStringLiteral("清空资料"), this, &CDialogMsg::OnClear);
  menu.addAction(QStringLiteral("保存资料"), this, &CDialogMsg::SaveOverview);
  menu.addSeparator();
  auto* edit = Item<QTextEdit>(kEditor);
  menu.addAction(QStringLiteral("粘贴(&P)"), edit, &QTextEdit::paste);
  menu.addAction(QStringLiteral("复制(&C) "), edit, &QTextEdit::copy);
  menu.addAction(QStringLiteral("剪切(&T)"), edit, &QTextEdit::cut);
  menu.addAction(QStringLiteral("查找(&F)"))->setEnabled(false);
  menu.addAction(QStringLiteral("全选(&A)"), edit, &QTextEdit::selectAll);
  menu.exec(event->globalPos());
}

// Places everything from the page's current size. At 400 by 300 the buttons start at 100, 200 and
// 290 with their tops at 260, and the group box runs from 15 to 250, leaving 10 pixels between
// them.
void CDialogMsg::resizeEvent(QResizeEvent* event) {
  CFeatureDialog::resizeEvent(event);
  const int cx = width();
  const int cy = height();
  const int step = cx / 4;
  const int xs[] = {step, 2 * step, 3 * step - 10};
  const int ids[] = {kSave, kClear, kPrint};
  for (int i = 0; i < 3; ++i)
    if (QWidget* button = GetDlgItem(ids[i])) button->move(xs[i], cy - 40);
  const QRect group(10, 15, cx - 20, cy - 65);
  GetDlgItem(kGroup)->setGeometry(group);
  // The larger inset at the top leaves room for the group box's title.
  GetDlgItem(kEditor)->setGeometry(group.adjusted(3, 15, -3, -3));
}
