#pragma once
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class QWidget;

// The texts of a window that do not fit their controls: every visible label,
// push button, check box, radio button, group box title, one-line edit and
// combo box entry whose text, in the control's own font, is wider (or,
// wrapped, taller) than the room the control's style leaves it, or lies
// under a neighbouring control. Each finding reads "<control> '<text>':
// needs WxH, has WxH" or "<control> '<text>': WxH of it under <control>",
// a control named by its object name (the template id) or, without one, by
// its kind and position.
QStringList ClippedTexts(const QWidget& window);

// Shows `window` at its own size and fails with the texts it cuts, but for
// the findings that contain one of `known`.
::testing::AssertionResult ShowsItsTextsWhole(QWidget& window, const QStringList& known = {});
