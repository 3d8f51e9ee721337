#pragma once
#include <QString>
#include <map>

#include "print/FontMetrics.h"

// The metrics map a print command hands its surface (SetFontMetrics), from
// the stored metrics texts of each face (face -> "%s,%s,%s,%s", as the
// member tree loads them with the font choices).
FontMetricsMap FontMetricsFromTexts(const std::map<QString, QString>& texts);
