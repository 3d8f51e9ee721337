/*
 * Keeps the print surface's font state: a fixed table of ready-made font variants, the current
 * face and charset that new fonts are built from, and the metrics looked up per face. SetFontSlot
 * and GlyphSize scale by dpi, so a printer or PDF should be open before they are used.
 */
#include "print/PrintRX.h"

#include <cmath>

namespace {

// The metrics of a face; the defaults for a face without an entry.
const struWord& MetricsOf(const FontMetricsMap& metrics, const QString& face) {
  // Static, so the reference returned for an unknown face stays valid.
  static const struWord defaults;
  const auto it = metrics.find(face);
  return it == metrics.end() ? defaults : it->second;
}

}  // namespace

CPrintRX::CPrintRX() = default;

// ownDevice_ is declared after printerDC and so destroyed before it; detaching first keeps the
// context from holding a dead device.
CPrintRX::~CPrintRX() {
  // Pages and documents are the owner's to end; an unfinished PDF is dropped
  // by its device and an earlier file stays as it was.
  printerDC.Attach(nullptr);
}

// Stores four variants: the font as given, the same at weight 900, then 25 points high at weights
// 400 and 900. At 600 dpi that height is -(600 * 25 / 72) = -208. The caller's LOGFONT is changed
// on the way and comes back as the last variant.
int CPrintRX::SetFontSlot(LOGFONT* lf) {
  if (!lf || fontSlotCount >= kFontSlots) return -1;
  auto& slot = fontSlots[fontSlotCount];
  slot[0] = *lf;
  lf->lfWeight = 900;
  slot[1] = *lf;
  lf->lfHeight = -(dpi * 25 / 72);
  lf->lfWeight = 400;
  slot[2] = *lf;
  lf->lfWeight = 900;
  slot[3] = *lf;
  ++fontSlotCount;
  return 0;
}

int CPrintRX::SelectFontSlot(int slot, int variant) {
  if (slot < 0 || slot >= kFontSlots || variant < 0 || variant >= kFontVariants) return -1;
  currentFontSlot = slot;
  slotVariants[slot] = variant;
  printerDC.SelectFont(fontSlots[slot][variant]);
  return 0;
}

QString CPrintRX::SetFontName(const QString& face) {
  QString previous = mainFontName;
  mainFontName = face;
  return previous;
}

QString CPrintRX::StripFontName(QString face) {
  const int star = face.indexOf(u'*');
  if (star >= 0) face.truncate(star);
  return face;
}

float CPrintRX::GetBodyRatio(const QString& face) const {
  return MetricsOf(fontMetrics, face).bodyRatio;
}

float CPrintRX::GetBodyWeight(const QString& face) const {
  return MetricsOf(fontMetrics, face).bodyWeight;
}

float CPrintRX::GetNameRatio(const QString& face) const {
  return MetricsOf(fontMetrics, face).nameRatio;
}

float CPrintRX::GetNameWeight(const QString& face) const {
  return MetricsOf(fontMetrics, face).nameWeight;
}

// Scales the width measured at size 50 and turns it into whole points: size 100 with refGlyphWidth
// 50 at 600 dpi gives 2 * 50 * 72 / 600 = 12. PDF mode gives 25 for any size.
int CPrintRX::GlyphSize(int size) const {
  if (IsPdf()) return 25;
  if (dpi <= 0) return 0;
  return static_cast<int>(size / 50.0 * refGlyphWidth * 72.0 / dpi);
}

std::u16string CPrintRX::AnsiRoundTrip(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
}

LOGFONT CPrintRX::MakeFont(int height, int width, int weight, int escapement) const {
  return MakeFaceFont(mainFontName, height, width, weight, escapement);
}

LOGFONT CPrintRX::MakeFaceFont(const QString& face, int height, int width, int weight,
                               int escapement) const {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfWeight = weight;
  lf.lfCharSet = charset;
  lf.lfFaceName = StripFontName(face);
  return lf;
}
