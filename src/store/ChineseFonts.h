#pragma once
#include <QStringList>

// Face names of the installed fonts whose name begins with a non-ASCII
// character (the Chinese faces), in the order they were enumerated.
extern QStringList theChineseFontNames;

// Keeps `faceName` in theChineseFontNames when its first character is not
// ASCII. Returns 1: go on enumerating.
int EnumChineseFontsProc(const QString& faceName);

// Empties theChineseFontNames and fills it from the installed font families.
// Needs a running QGuiApplication.
void EnumChineseFonts();
