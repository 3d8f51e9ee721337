/*
 * Reads the lengths typed in key.ini and hands them back as whole points, one reader for the
 * Su-style page and one for the A3 sheet. Lengths pass through Key, Points and
 * ChartMillimetresToPoints in turn, except the heading size and the sheet's bottom, which are
 * worked out in place. Nothing is kept here between calls.
 */
#include "chart/ChartPageGeometry.h"

#include "platform/IniFile.h"
#include "platform/NumberParse.h"
#include "store/PrintConfigKeys.h"

// The cast cuts toward zero, and less is already in points: "28" gives 79.37 and so 79.
int ChartMillimetresToPoints(const QString& text, double less) {
  return int(LeadingDecimal(text) * 72 / 25.4 - less);
}

namespace {

QString Key(const char* section, const char* key, const char* fallback, const QString& keyIni) {
  return IniFile::GetString(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(fallback),
                            keyIni, 50);
}

int Points(const char* section, const char* key, const char* fallback, const QString& keyIni, double less = 0) {
  return ChartMillimetresToPoints(Key(section, key, fallback, keyIni), less);
}

}  // namespace

ChartPageGeometry ChartPageGeometry::ReadSu(int dpi, const QString& keyIni) {
  ChartPageGeometry g;
  g.frontMargin = Points("SPRINT", "LEFT", "28", keyIni);
  g.backMargin = Points("SPRINT", "RIGHT", "32", keyIni);
  g.top = Points("SPRINT", "TOP", "75", keyIni);
  // 480 mm is 1360.6 points, 1315 once the 45 come off; TurnedSpan adds the same 45 back.
  g.width = Points("SPRINT", "WIDTH", "480", keyIni, 45);
  g.bottom = Points("SPRINT", "HIGHT", "750", keyIni);
  g.hallY = Points("SPRINT", "TANGHIGHT", "600", keyIni);
  g.fishY = Points("SPRINT", "GENE_HIGHT", "300", keyIni);
  g.addressY = Points("SPRINT", "ADDR_HIGHT", "80", keyIni);
  g.bookNameOffset = Points("SPRINT", "BENAME_HIGHT", "0", keyIni);
  g.pageBase = WToI(Key("SPRINT", "PRINT_PAGE", "1", keyIni));
  // The dpi is widened first to keep the fraction: at 600 dpi a 50 gives 208, where whole division
  // would give 200.
  g.headingSize = int(LeadingDecimal(Key("SPRINT", "TITLE_WIDTH", "50", keyIni)) * (double(dpi) / 72 / 2));
  return g;
}

ChartSheetGeometry ChartSheetGeometry::Read(const QString& keyIni) {
  ChartSheetGeometry g;
  g.left = Points("SPRINT2_JIAPU", "LEFT", "28", keyIni);
  g.top = Points("SPRINT2_JIAPU", "TOP", "75", keyIni);
  g.width = Points("SPRINT2_JIAPU", "WIDTH", "1070", keyIni);
  // HIGHT counts from the top here, so top must be read first: the defaults give 212 + 2239.37,
  // cut to 2451.
  g.bottom = int(LeadingDecimal(Key("SPRINT2_JIAPU", "HIGHT", "790", keyIni)) * 72 / 25.4 + g.top);
  g.hallY = Points("SPRINT2_JIAPU", "TANGHIGHT", "600", keyIni);
  g.fishY = Points("SPRINT2_JIAPU", "GENE_HIGHT", "300", keyIni);
  g.addressY = Points("SPRINT2_JIAPU", "ADDR_HIGHT", "80", keyIni);
  g.bookNameOffset = Points("SPRINT2_JIAPU", "BENAME_HIGHT", "0", keyIni);
  g.fold = Points("SPRINT2_JIAPU", "FISH", "30", keyIni);
  g.volumeWidth = Points("SPRINT2_JIAPU", "JUAN_WIDTH", "100", keyIni);
  g.volumeHeight = Points("SPRINT2_JIAPU", "JUAN_HIGHT", "3", keyIni);
  g.pageBase = WToI(Key("SPRINT2_JIAPU", "PRINT_PAGE", "1", keyIni));
  return g;
}
