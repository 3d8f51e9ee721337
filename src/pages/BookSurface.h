#pragma once
#include <QString>

class CPrintRX;
struct PrintConfig;

// What every book run sets on its print surface before the first page: the
// charset, the body face, the member spacing and name size of its form, and
// the configuration's word position, spacings and second-word switch.
void ConfigureBookSurface(CPrintRX& rx, const PrintConfig& config, const QString& fontFace, int memberSpacing,
                          int nameFontSize);
