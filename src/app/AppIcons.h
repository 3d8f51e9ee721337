#pragma once
#include <QIcon>
#include <QPixmap>

// The program's icons, drawn in code and named by their resource numbers
// (the toolbar's images, the information form's tabs, the exit dialog).
QPixmap AppIconPixmap(int resourceId, int size);
QIcon AppIcon(int resourceId);

// The icon resource of toolbar image `image` (0 to 17).
int ToolbarIconId(int image);
