/*
 * Passes a form's face and sizes, with the configuration's charset and spacings, to the print
 * surface.
 */
#include "pages/BookSurface.h"

#include "print/PrintRX.h"
#include "store/PrintConfig.h"

void ConfigureBookSurface(CPrintRX& rx, const PrintConfig& config, const QString& fontFace, int memberSpacing,
                          int nameFontSize) {
  rx.SetCharsetByName(config.m_strCharset);
  rx.SetMainFontName(fontFace);
  rx.SetMemberSpacing(memberSpacing);
  rx.SetNameFontSize(nameFontSize);
  rx.SetWordPos(config.m_nWordPos);
  rx.SetBodySpacing(config.m_fWordDiffer2);
  rx.SetNameSpacing(config.m_fNameDiffer2);
  // Only 1 passes "1"; 0, 2 or a negative value passes "0".
  rx.SetPrintWord2(config.m_nPrintWord2 == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}
