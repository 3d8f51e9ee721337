#pragma once
#include <QStringList>

class QMenuBar;

// The menu bar as text, one entry a line, two spaces of indent per level: a
// popup as its text, a command as "<id> <text>", a separator as "-".
QStringList MenuOutline(const QMenuBar* menuBar);
