#pragma once
#include <QColor>

class QTextEdit;
class QWidget;

// The editors of the tools' text pages and windows: "Arial" 14 pt black,
// lines wrapped at the window's width, pasting plain text only, and a
// right-click menu of exactly 复制(&C) and 粘贴(&P). A positive `maxLength`
// keeps the text to that many characters, typed or pasted.
void SetUpTextEditor(QTextEdit* edit, int maxLength = 0);
// Only the menu and the plain-text paste: the editor keeps its font and wrap.
void AddCopyPasteMenu(QTextEdit* edit);

// The tools' pages and dialogs are drawn on this face colour.
inline const QColor kToolsFace(246, 246, 246);
