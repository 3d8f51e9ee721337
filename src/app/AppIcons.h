#pragma once
#include <QIcon>
#include <QPixmap>

// The program's icons, drawn in code and named by their resource numbers
// (the toolbar's images, the information form's tabs, the exit dialog).
QPixmap AppIconPixmap(int resourceId, int size);
// The icon in the sizes 16, 19, 22 and 32, each drawn when first shown.
QIcon AppIcon(int resourceId);
// How many icon pixmaps were drawn so far in this process.
int AppIconPixmapsDrawn();

// The icon resource of toolbar image `image` (0 to 17).
int ToolbarIconId(int image);
