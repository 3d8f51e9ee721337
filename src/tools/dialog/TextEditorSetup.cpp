/*
 * Gives a text editor its plain-text paste, its own context menu and, through SetUpTextEditor, a
 * font and an optional length limit kept by a signal handler.
 */
#include "tools/dialog/TextEditorSetup.h"

#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

void AddCopyPasteMenu(QTextEdit* edit) {
  if (!edit) return;
  edit->setAcceptRichText(false);
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  // The editor is also the connection's context, so the handler goes away with it and the captured
  // pointer cannot outlive it.
  QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit](const QPoint& where) {
    QMenu menu;
    menu.addAction(QStringLiteral("复制(&C)"), edit, &QTextEdit::copy);
    menu.addAction(QStringLiteral("粘贴(&P)"), edit, &QTextEdit::paste);
    menu.exec(edit->viewport()->mapToGlobal(where));
  });
}

void SetUpTextEditor(QTextEdit* edit, int maxLength) {
  if (!edit) return;
  AddCopyPasteMenu(edit);
  edit->setLineWrapMode(QTextEdit::WidgetWidth);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(14);
  edit->setFont(font);
  edit->setTextColor(Qt::black);
  if (maxLength <= 0) return;
  // setPlainText emits textChanged again, but the nested call finds the text within the limit and
  // returns. It also resets the cursor, hence the saved position: with a limit of 10, an 11th
  // character typed at the end leaves the cursor at 10.
  QObject::connect(edit, &QTextEdit::textChanged, edit, [edit, maxLength] {
    const QString text = edit->toPlainText();
    if (text.size() <= maxLength) return;
    QTextCursor cursor = edit->textCursor();
    const int position = qMin(cursor.position(), maxLength);
    edit->setPlainText(text.left(maxLength));
    cursor = edit->textCursor();
    cursor.setPosition(position);
    edit->setTextCursor(cursor);
  });
}
