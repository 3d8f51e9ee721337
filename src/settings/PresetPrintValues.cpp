/*
 * Stages the print values a built-in preset writes, and works out where the fish tail and hall
 * name go. Values pass through a PresetKeyWrite: file keys wait in its write set until Commit,
 * while the matching in-memory settings change at once. A form with its own section stages
 * prefixed keys instead, and WithOwnPrintValues later lays those over a copy of the book's
 * settings. The placing functions work in points, and KeepHeadingsClear turns their results into
 * millimetres for the form.
 */
#include "settings/PresetPrintValues.h"

#include "pages/FoldPlaces.h"
#include "pages/SpreadFrame.h"
#include "platform/IniFile.h"
#include "settings/PrintSettingsForm.h"
#include "store/PrintConfigKeys.h"
#include "store/GenealogyData.h"
#include "store/QXDataBase.h"
#include "print/GlyphWalk.h"

namespace {

void WritePrint(const QString& key, const QString& value, PresetKeyWrite& keys) {
  keys.Set(QStringLiteral("PRINT"), key, value);
}

using S = PrintConfig;
// Each row carries one setting in two units, such as 28 for the file and 116 in memory, so both
// texts must be changed together.
constexpr PresetPrintValue kHeadingValues[] = {
    {"BENAME_WIDTH", "28", &S::m_strBenameWidth, "116"},
    {"DATE_WIDTH", "18", &S::m_strDateWidth, "75"},
    {"TANG_WIDTH", "28", &S::m_strTangWidth, "116"},
    {"JUAN_WIDTH", "28", &S::m_strJuanWidth, "116"},
    {"BENAME_WORD_DIFFER", "62", &S::m_strBenameWordDiffer, "175"},
    {"BENAME_HEIGHT", "46", &S::m_strBenameHeight, "191"},
    {"LINE_CONTENT", "1.6", &S::m_strLineContent, "13"}};

}  // namespace

std::span<const PresetPrintValue> PresetHeadingPrintValues() { return kHeadingValues; }

// `held_` is bound once, to the genealogy's own settings or to this object's scratch copy; with a
// genealogy, writes through it are seen by the rest of the program immediately.
HeldPrintSettings::HeldPrintSettings(GenealogyData* tree) : held_(tree ? tree->Config() : scratch_) {}

// `before_` is copied here, so construct this object before changing the held settings: a failed
// Commit returns to exactly this state.
PresetKeyWrite::PresetKeyWrite(GenealogyData* tree, QString iniFile)
    : held_(tree), before_(*held_), iniFile_(std::move(iniFile)) {}

// Stages the file key only; the caller changes the held setting itself through * or ->.
void PresetKeyWrite::Set(const QString& section, const QString& key, const QString& value) {
  keys_.SetValue(iniFile_, section, key, value);
}

bool PresetKeyWrite::Commit() {
  if (keys_.Commit()) return true;
  *held_ = before_;
  ShowWriteFailure();
  return false;
}

// Each entry needs a non-null `held` and `heldValue`, since both are used unchecked. The
// text-spacing entries have neither and go through WritePresetTextSpacing.
void WritePresetPrintValues(std::span<const PresetPrintValue> values, PresetKeyWrite& keys) {
  for (const PresetPrintValue& v : values) {
    WritePrint(QLatin1String(v.key), QLatin1String(v.value), keys);
    (*keys).*v.held = QLatin1String(v.heldValue);
  }
}

namespace {

const PrintConfigKey* BookPrintKey(const char* key) {
  for (const PrintConfigKey& k : PrintConfigKeys())
    if (qstrcmp(k.section, "PRINT") == 0 && qstrcmp(k.key, key) == 0) return &k;
  return nullptr;
}

}  // namespace

// A key with no [PRINT] entry in PrintConfigKeys is still staged for the file, but `held` is not
// touched for it. A failed Commit puts back the settings behind `keys`, not a separate `held`.
void WriteOwnPrintValues(std::span<const PresetPrintValue> values, const OwnPrintValues& own, PresetKeyWrite& keys,
                         PrintConfig& held) {
  for (const PresetPrintValue& v : values) {
    keys.Set(own.section, own.prefix + QLatin1String(v.key), QLatin1String(v.value));
    if (const PrintConfigKey* k = BookPrintKey(v.key)) HoldPrintKey(held, *k, QLatin1String(v.value));
  }
}

PrintConfig WithOwnPrintValues(const PrintConfig& book, std::span<const PresetPrintValue> values,
                               const OwnPrintValues& own, const QString& iniFile) {
  PrintConfig settings = book;
  for (const PresetPrintValue& v : values) {
    const PrintConfigKey* k = BookPrintKey(v.key);
    if (!k) continue;
    // A folder from before the form kept its own: the book's value stands.
    const QString text = IniFile::GetString(own.section, own.prefix + QLatin1String(v.key), QString(), iniFile);
    if (!text.isEmpty()) HoldPrintKey(settings, *k, text);
  }
  return settings;
}

void WritePresetGeneFontWidth(PresetKeyWrite& keys) {
  // Read from the held settings at the time of the call, so a preset that changes m_nPrintAdobe
  // has to do so first.
  const bool adobe = keys->m_nPrintAdobe != 0;
  WritePrint(QStringLiteral("GENE_FONT_WIDTH"), adobe ? QStringLiteral("35") : QStringLiteral("14"), keys);
  keys->m_strGeneFontWidth = adobe ? QStringLiteral("145") : QStringLiteral("58");
}

void WritePresetSuPos(int position, PresetKeyWrite& keys) {
  WritePrint(QStringLiteral("SU_POS"), QString::number(position), keys);
  // The setting is held both as text and as a number; the two must stay equal.
  keys->m_strSuPos = QString::number(position);
  keys->m_nSuPos = position;
}

std::span<const PresetPrintValue> PresetTextSpacingValues() {
  static constexpr PresetPrintValue kSpacing[] = {{"WORD_DIFFER_2", "2.25", nullptr, nullptr},
                                                  {"NAME_DIFFER_2", "2.25", nullptr, nullptr}};
  return kSpacing;
}

void WritePresetTextSpacing(PresetKeyWrite& keys) {
  for (const PresetPrintValue& v : PresetTextSpacingValues()) WritePrint(QLatin1String(v.key), QLatin1String(v.value), keys);
  // These numbers repeat the 2.25 texts of PresetTextSpacingValues and must change with them.
  keys->m_fWordDiffer2 = 2.25;
  keys->m_fNameDiffer2 = 2.25;
}

HeadingPlaces PlaceHeadingsByLength(const QString& bookName, const QString& hallName, int nameWidth,
                                    int frameBottom) {
  // The glyphs are printer dots at 600 dpi, 2.25 of the width apart.
  const int nameDots = int(GlyphCount(bookName) * nameWidth * 2.25);
  const int hallDots = int(GlyphCount(hallName) * nameWidth * 2.25);
  HeadingPlaces places;
  // Four glyphs of width 116 give 1044 dots, 125 points after integer division, and a fish tail at
  // 166. Multiplying by 72 first matters, because 72 / 600 alone is 0 in integers.
  places.fishTail = int(nameDots * 72 / 600 + 36.53543307086615 + 5);
  // Measured upwards from the foot: three glyphs of width 116 take 783 dots, or 93 points, so a
  // frame bottom of 800 gives 694.
  places.hallName = frameBottom - 8 - hallDots * 72 / 600 - 5;
  return places;
}

HeadingPlaces PlaceHeadingsA3(const QString& bookName, const QString& hallName, int wordStep, int height,
                              int frameBottom, double bookNameTop) {
  // The sheet frames place them so: one measure for the forms and the sheets.
  const spread_frame::SheetHeadingPlaces sheet =
      spread_frame::PlaceSheetHeadings(bookName, hallName, wordStep, height, frameBottom, bookNameTop);
  return {sheet.fishTail, sheet.hallName};
}

// Drops the fraction: 166 points are 58.56 mm and give 58.
int PointsToWholeMillimetres(int points) { return int(points * 25.4 / 72); }

void KeepHeadingsClear(PrintSettingsForm& form, int fishTailId, int hallNameId, const HeadingPlaces& places) {
  const FoldPlaces stored{int(LeadingDecimal(form.Text(fishTailId))), int(LeadingDecimal(form.Text(hallNameId)))};
  const FoldPlaces kept = KeepFoldTextsClear(
      stored, {PointsToWholeMillimetres(places.fishTail), PointsToWholeMillimetres(places.hallName)});
  // Only a position that had to move is written back. The comparison is between whole millimetres,
  // so an unmoved edit keeps its text as typed, fraction included.
  if (kept.fishTailY != stored.fishTailY) form.SetText(fishTailId, QString::number(kept.fishTailY));
  if (kept.hallNameY != stored.hallNameY) form.SetText(hallNameId, QString::number(kept.hallNameY));
}
