/*
 * Answers portrait questions by trying the member map first and the spouse portraits second, and
 * measures a sample glyph on the print device.
 */
#include "flows/MemberHelpers.h"

#include "flows/MemberPortraits.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "print/ScopedSelection.h"
#include "store/GenealogyData.h"

bool SuMemberHasPortrait(const GenealogyData& tree, const QString& name) {
  if (const struInfo* record = tree.FindMember(name)) return record->portrait == name;
  return tree.m_spousePortraits.count(name) > 0;
}

// A name found in the map is treated as a member for good: if his portrait cannot be drawn, no
// spouse portrait is tried.
bool SuLoadMemberPhoto(const GenealogyData& tree, const QString& name, CDC& dc, const RECT& box) {
  if (tree.FindMember(name)) return DrawMemberPortrait(tree, name, dc, box);
  return DrawSpousePortrait(tree, name, dc, box);
}

int SuMeasureGlyphWidth(CPrintRX& rx, const QString& face, int width) {
  return SuMeasureGlyphWidth(rx, face, width, 2 * width, 300);
}

int SuMeasureGlyphWidth(CPrintRX& rx, const QString& face, int width, int height, int weight) {
  // Guards the division below, which turns device units into points and truncates: 40 units at 300
  // dpi give 40 * 72 / 300 = 9.
  if (rx.dpi <= 0) return 0;
  LOGFONT font;
  font.lfHeight = height;
  font.lfWidth = width;
  font.lfWeight = weight;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfFaceName = face;
  CDC& dc = *rx.GetDC();
  // Must stay alive until the extent is read, or the text would be measured in another font.
  const ScopedSelection selected(dc, font);
  return dc.GetTextExtent(QStringLiteral("孙")).width() * 72 / rx.dpi;
}
