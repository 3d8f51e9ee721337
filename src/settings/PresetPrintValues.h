#pragma once
#include <QString>
#include <span>

#include "store/PrintConfig.h"
#include "store/SettingsWriteSet.h"

class GenealogyData;

// What the built-in presets of the page-layout dialogs write beside their
// form: book-wide key.ini [PRINT] values, each also put into the open
// genealogy's loaded print settings in the units its loader would compute,
// so every later run sees the values written; and the fish tail and hall
// name placed by the lengths of the headings.

// A [PRINT] value and the text the loaded settings hold for it.
struct PresetPrintValue {
  const char* key;
  const char* value;
  QString PrintConfig::*held;
  const char* heldValue;
};

// The genealogy's loaded print settings, or a scratch copy when the form
// runs without a genealogy.
class HeldPrintSettings {
 public:
  explicit HeldPrintSettings(GenealogyData* tree);
  PrintConfig& operator*() { return held_; }
  PrintConfig* operator->() { return &held_; }

 private:
  PrintConfig scratch_;
  PrintConfig& held_;
};

// Everything a built-in preset writes to one ini file, written as one unit:
// the keys are staged and replace the file together at Commit, so a kill
// half way leaves the old file or the new one, never a mix. The held print
// settings change as the keys are staged and are put back when the write
// fails.
class PresetKeyWrite {
 public:
  PresetKeyWrite(GenealogyData* tree, QString iniFile);
  PrintConfig& operator*() { return *held_; }
  PrintConfig* operator->() { return &*held_; }
  void Set(const QString& section, const QString& key, const QString& value);
  // The staged keys in place; false (the held settings as before, the
  // failure shown) when the file could not be written.
  bool Commit();

 private:
  HeldPrintSettings held_;
  PrintConfig before_;
  QString iniFile_;
  SettingsWriteSet keys_;
};

// The heading glyph widths and the content line every 普通设置 writes:
// BENAME_WIDTH, DATE_WIDTH, TANG_WIDTH, JUAN_WIDTH, BENAME_WORD_DIFFER,
// BENAME_HEIGHT, LINE_CONTENT.
std::span<const PresetPrintValue> PresetHeadingPrintValues();

void WritePresetPrintValues(std::span<const PresetPrintValue> values, PresetKeyWrite& keys);

// A form whose pages take other values of these book-wide keys than the
// books keeps its own under its own section, each key with `prefix` before
// it: the books read [PRINT], which the form never writes.
struct OwnPrintValues {
  QString section;
  QString prefix;
};
// Stages `values` under the form's own section and puts them into `held`
// (the form's copy of the settings) as the loader would hold them.
void WriteOwnPrintValues(std::span<const PresetPrintValue> values, const OwnPrintValues& own, PresetKeyWrite& keys,
                         PrintConfig& held);
// The book's settings with the values the form keeps of its own (the keys
// of `values`, those `iniFile` holds under the form's section) in place.
PrintConfig WithOwnPrintValues(const PrintConfig& book, std::span<const PresetPrintValue> values,
                               const OwnPrintValues& own, const QString& iniFile);
// GENE_FONT_WIDTH: 35 under [CONTENT] PRINT_ADOBE, else 14.
void WritePresetGeneFontWidth(PresetKeyWrite& keys);
// SU_POS: where the Su books set the name in its column.
void WritePresetSuPos(int position, PresetKeyWrite& keys);
// WORD_DIFFER_2 and NAME_DIFFER_2: 2.25 (the values, held as numbers).
void WritePresetTextSpacing(PresetKeyWrite& keys);
std::span<const PresetPrintValue> PresetTextSpacingValues();

// Where 普通设置 puts the fish tail (below the book name) and the hall name
// (above the frame's foot at `frameBottom`), in points, from the number of
// characters of each and the held book-name glyph width (printer dots).
struct HeadingPlaces {
  int fishTail = 0;
  int hallName = 0;
};
HeadingPlaces PlaceHeadingsByLength(const QString& bookName, const QString& hallName, int nameWidth,
                                    int frameBottom);

// The same on the A3 sheets (both A3 books and the A3 page-number form),
// from the held heading glyph step `wordStep` (BENAME_WORD_DIFFER) and
// height `height` (BENAME_HEIGHT) in printer dots: the first glyph counts
// its height, each further one its step. An empty heading still reserves
// the height less one step. The fish tail goes 5 points below the book name,
// whose column starts at `bookNameTop` (points): by default where the A3
// frames set it, 10 mm below the page top less the 5 points they lift it.
constexpr double kA3BookNameTop = 10 * 72 / 25.4 - 5;
HeadingPlaces PlaceHeadingsA3(const QString& bookName, const QString& hallName, int wordStep, int height,
                              int frameBottom, double bookNameTop = kA3BookNameTop);

// Points as whole millimetres, truncated (the form shows lengths so).
int PointsToWholeMillimetres(int points);

class PrintSettingsForm;
// Before a print lays its sheets out: the form's 鱼尾位置 and 堂号位置
// (millimetres) moved where the headings typed into it need them, as
// `places` (points, placed as 普通设置 places them) says: the fish tail no
// higher than below the book name, the hall name no lower than fits above
// the frame's foot. Positions placed for other headings (a new folder's,
// for none at all) would set the book name over the fish tail and the hall
// name off the sheet; positions that leave the headings room stay.
void KeepHeadingsClear(PrintSettingsForm& form, int fishTailId, int hallNameId, const HeadingPlaces& places);
