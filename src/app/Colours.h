#pragma once
#include <QColor>

// The colours the main window and the shared dialogs paint with.
namespace colours {
// Form, tab faces, status bar, dialogs and flat buttons.
inline const QColor kFace(246, 246, 246);
// The member tree's and the biography text's background.
inline const QColor kTree(249, 214, 163);
// The generic confirmation dialog.
inline const QColor kConfirmation(248, 214, 163);
}  // namespace colours
