#include "settings/PresetPrintValues.h"

#include "platform/IniFile.h"
#include "store/GenealogyData.h"

namespace {

void WritePrint(const QString& key, const QString& value, const QString& iniFile) {
  IniFile::WriteString(QStringLiteral("PRINT"), key, value, iniFile);
}

int Characters(const QString& text) { return int(text.toUcs4().size()); }

}  // namespace

HeldPrintSettings::HeldPrintSettings(GenealogyData* tree) : held_(tree ? tree->Config() : scratch_) {}

void WritePresetPrintValues(std::span<const PresetPrintValue> values, PrintConfig& held, const QString& iniFile) {
  for (const PresetPrintValue& v : values) {
    WritePrint(QLatin1String(v.key), QLatin1String(v.value), iniFile);
    held.*v.held = QLatin1String(v.heldValue);
  }
}

void WritePresetGeneFontWidth(PrintConfig& held, const QString& iniFile) {
  const bool adobe = held.m_nPrintAdobe != 0;
  WritePrint(QStringLiteral("GENE_FONT_WIDTH"), adobe ? QStringLiteral("35") : QStringLiteral("14"), iniFile);
  held.m_strGeneFontWidth = adobe ? QStringLiteral("145") : QStringLiteral("58");
}

void WritePresetTextSpacing(PrintConfig& held, const QString& iniFile) {
  WritePrint(QStringLiteral("WORD_DIFFER_2"), QStringLiteral("2.25"), iniFile);
  WritePrint(QStringLiteral("NAME_DIFFER_2"), QStringLiteral("2.25"), iniFile);
  held.m_fWordDiffer2 = 2.25;
  held.m_fNameDiffer2 = 2.25;
}

HeadingPlaces PlaceHeadingsByLength(const QString& bookName, const QString& hallName, int nameWidth,
                                    int frameBottom) {
  // The glyphs are printer dots at 600 dpi, 2.25 of the width apart.
  const int nameDots = int(Characters(bookName) * nameWidth * 2.25);
  const int hallDots = int(Characters(hallName) * nameWidth * 2.25);
  HeadingPlaces places;
  places.fishTail = int(nameDots * 72 / 600 + 36.53543307086615 + 5);
  places.hallName = frameBottom - 8 - hallDots * 72 / 600 - 5;
  return places;
}

int PointsToWholeMillimetres(int points) { return int(points * 25.4 / 72); }
