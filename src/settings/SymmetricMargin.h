#pragma once
#include <QString>

// 对称 of the print dialogs: the back margin that mirrors the front one,
// 206 - width - front margin (millimetres as whole numbers, so 17.5 counts
// as 17), shown as "%d.3".
QString SymmetricBackMargin(const QString& pageWidth, const QString& frontMargin);
