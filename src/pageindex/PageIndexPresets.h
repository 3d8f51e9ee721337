#pragma once
#include <QString>

#include "settings/PrintPresets.h"

class PageIndexSettings;
struct HeadingPlaces;
struct PrintConfig;

// The presets of the page-number output form: the built-in "普通设置"
// (list position 0, its values by the paper chosen) and the form sets the
// user stores under names of his own (value rows tagged 'page').
const PrintPresetFamily& PageIndexPresetFamily();

// 普通设置: the form's values for the paper chosen, the first font and the
// front side, the form's own values of the book-wide keys its frames take
// (the column offsets, the label and heading glyph sizes, under
// [PRINT_PAGE] as INDEX_<key>: the books' [PRINT] stays as it is), and the
// fish tail and hall name placed by the lengths of the book name and the
// hall name ([PRINT_PAGE] GENE_HIGHT and TANGHIGHT written).
// Everything it writes is one unit: false (nothing written, the failure
// shown) when key.ini cannot be replaced.
bool ApplyBuiltInPageIndexPreset(PageIndexSettings& settings);
// The settings the form's pages are set with: the genealogy's `book`, with
// the form's own values of the book-wide keys in place where key.ini holds
// them.
PrintConfig PageIndexPrintConfig(const PrintConfig& book);
// Where 普通设置 places the fish tail and the hall name (points) for the
// headings in the form and the paper chosen, by the held heading glyph
// sizes.
HeadingPlaces PageIndexHeadingPlaces(const PageIndexSettings& settings, const PrintConfig& held);
// The paper radios: a form that holds the other paper's 普通设置 untouched
// takes this paper's (as choosing 普通设置 again would), so the A4 pages are
// not laid out on the A3 sheet's frame, nor the other way round; values the
// user changed stay. False when the preset's keys could not be written.
bool ChoosePageIndexPaper(PageIndexSettings& settings, int paperChoice);
// The list entry at `position` named `name`: the built-in preset at 0, a
// stored one by name. False when the stored set cannot be read.
bool ApplyPageIndexPresetEntry(int position, const QString& name, PageIndexSettings& settings);
// The 18 values a form set keeps of the form, as typed.
StoredPreset PageIndexPresetOf(const PageIndexSettings& settings);
