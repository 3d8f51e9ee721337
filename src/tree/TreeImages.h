#pragma once
#include <QIcon>

// The member tree's item pictures (male, female, selected, marked), drawn
// in code: an item shows its sex picture and the selected picture while it
// is selected.
QPixmap TreeImagePixmap(int image);
QIcon TreeItemIcon(int image, int selectedImage);
