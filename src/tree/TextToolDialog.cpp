/*
 * Converts the text of one editor between simplified and traditional characters in place. Both
 * buttons take the whole text, pass it as UTF-8 to a converter and put the result back. No copy of
 * the original is kept, so a second press works on the first one's result.
 */
#include "tree/TextToolDialog.h"

#include <QTextEdit>

#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "tools/dialog/TextEditorSetup.h"

namespace {

DialogTemplate TextToolTemplate() {
  DialogTemplate t;
  t.resourceId = 260;
  t.caption = QStringLiteral("繁体");
  t.cx = 291;
  t.cy = 206;
  t.controls = {
      {-1, ControlKind::Static, QStringLiteral("汉字信息:"), 15, 8, 40, 8, 0},
      {CDialogFan::kText, ControlKind::RichEdit, {}, 11, 24, 270, 152, kMultiline},
      {CDialogFan::kTraditional, ControlKind::PushButton, QStringLiteral("繁体"), 38, 183, 50, 14, kDefault},
      {CDialogFan::kSimplified, ControlKind::PushButton, QStringLiteral("简体"), 118, 183, 50, 14, 0},
      {2, ControlKind::PushButton, QStringLiteral("退出"), 197, 183, 50, 14, 0},
      {CDialogFan::kUnusedEdit, ControlKind::Edit, {}, 0, 0, 40, 14, kHidden},
  };
  return t;
}

}  // namespace

// The base constructor has already built the controls from the template, so the editor can be
// looked up here.
CDialogFan::CDialogFan(QWidget* parent) : CDialogBase(TextToolTemplate(), parent) {
  // A right click in the text shows the tool's own 复制 and 粘贴; pasting takes plain text.
  AddCopyPasteMenu(Item<QTextEdit>(kText));
}

void CDialogFan::OnCommand(int id) {
  if (id == kTraditional) OnTraditional();
  else if (id == kSimplified) OnSimplified();
}

void CDialogFan::OnTraditional() {
  auto* edit = Item<QTextEdit>(kText);
  // setPlainText replaces the whole document, which also clears the undo history, so the
  // conversion cannot be undone in the editor.
  edit->setPlainText(ToDisplayText(WideToUtf8(edit->toPlainText())));
}

void CDialogFan::OnSimplified() {
  auto* edit = Item<QTextEdit>(kText);
  edit->setPlainText(ToSimplifiedText(WideToUtf8(edit->toPlainText())));
}
