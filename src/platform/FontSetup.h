#pragma once
#include <QString>

// Loads data/fonts.conf into fontconfig's current configuration, so the
// Windows face names the layouts use (宋体, 楷体, 黑体, Arial, ...) resolve to
// installed fonts. Safe to call more than once. Returns false when the file
// cannot be found or parsed.
bool LoadFontAliases();

// The face name without the "*N" suffix some settings carry.
QString StripFaceSuffix(const QString& face);

// The folder of the data files that ship with the program.
QString DataFolder();
