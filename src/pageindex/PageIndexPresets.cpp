#include "pageindex/PageIndexPresets.h"

#include "pageindex/PageIndexControls.h"
#include "pageindex/PageIndexFormTable.h"
#include "pageindex/PageIndexSettings.h"
#include "store/GenealogyData.h"
#include "platform/NumberParse.h"
#include "settings/PresetPrintValues.h"
#include "store/PrintConfigKeys.h"

namespace {

using S = PrintConfig;
// The columns' offsets from the margins, by paper (A4, A3).
constexpr PresetPrintValue kPageColumnOffsets[2][2] = {
    {{"LEFT_DIFFER", "5", &S::m_strLeftDiffer, "14"}, {"LEFT_DIFFER_2", "-5", &S::m_strLeftDiffer2, "-14"}},
    {{"LEFT_DIFFER", "5", &S::m_strLeftDiffer, "14"}, {"LEFT_DIFFER_2", "0", &S::m_strLeftDiffer2, "0"}}};
// The generation labels, larger when the genealogy prints for Adobe.
constexpr PresetPrintValue kPageGeneFontWidth[] = {{"GENE_FONT_WIDTH", "20", &S::m_strGeneFontWidth, "83"},
                                                   {"GENE_FONT_WIDTH", "35", &S::m_strGeneFontWidth, "145"}};

// Where the form keeps the book-wide values its pages take: its own
// section, each key as INDEX_<key>.
const OwnPrintValues kPageOwnValues{QStringLiteral("PRINT_PAGE"), QStringLiteral("INDEX_")};

// The foot of the frame the hall name is laid out against, in points: an
// A4 page's, an A3 sheet's.
constexpr int kA4FrameBottom = 773;
constexpr int kA3FrameBottom = 793;

}  // namespace

const PrintPresetFamily& PageIndexPresetFamily() {
  static const PrintPresetFamily family(PageIndexFormTable());
  return family;
}

HeadingPlaces PageIndexHeadingPlaces(const PageIndexSettings& s, const PrintConfig& held) {
  const QString book = s.form.Text(kPageBookName);
  const QString hall = s.form.Text(kPageHallName);
  if (s.PaperChoice() != 1)
    return PlaceHeadingsByLength(book, hall, WToI(held.m_strBenameWidth), kA4FrameBottom);
  // The sheet sets the book name 5 points above the typed top margin and
  // book-name position, not at the A3 books' fixed top.
  const double bookNameTop =
      (LeadingDecimal(s.form.Text(kPageTopMargin)) + LeadingDecimal(s.form.Text(kPageBookNamePos))) * 72 / 25.4 - 5;
  return PlaceHeadingsA3(book, hall, WToI(held.m_strBenameWordDiffer), WToI(held.m_strBenameHeight), kA3FrameBottom,
                         bookNameTop);
}

bool ApplyBuiltInPageIndexPreset(PageIndexSettings& s) {
  const int paper = s.PaperChoice();
  const std::optional<QStringList>& faces = s.form.FontList();
  if (faces && !faces->isEmpty()) s.form.SetText(kPageFontCombo, faces->first());
  PageIndexPresetFamily().ApplyBuiltIn(PageIndexBuiltInColumn(paper), s.form);

  // The values go into the form's own section: the books keep theirs.
  PresetKeyWrite keys(nullptr, PageIndexKeyIni());
  static const PrintConfig kNoBook{};
  PrintConfig own = PageIndexPrintConfig(s.tree ? s.tree->Config() : kNoBook);
  const bool adobe = own.m_nPrintAdobe != 0;
  WriteOwnPrintValues(kPageColumnOffsets[paper == 1 ? 1 : 0], kPageOwnValues, keys, own);
  WriteOwnPrintValues(std::span(&kPageGeneFontWidth[adobe ? 1 : 0], 1), kPageOwnValues, keys, own);
  WriteOwnPrintValues(PresetHeadingPrintValues(), kPageOwnValues, keys, own);

  const HeadingPlaces places = PageIndexHeadingPlaces(s, own);
  const QString fish = QString::number(PointsToWholeMillimetres(places.fishTail));
  const QString hallPos = QString::number(PointsToWholeMillimetres(places.hallName));
  s.form.SetText(kPageFishTailPos, fish);
  s.form.SetText(kPageHallNamePos, hallPos);
  keys.Set(QStringLiteral("PRINT_PAGE"), QStringLiteral("GENE_HIGHT"), fish);
  keys.Set(QStringLiteral("PRINT_PAGE"), QStringLiteral("TANGHIGHT"), hallPos);
  return keys.Commit();
}

PrintConfig PageIndexPrintConfig(const PrintConfig& book) {
  // Either paper's table names the same keys.
  PrintConfig own = WithOwnPrintValues(book, kPageColumnOffsets[0], kPageOwnValues, PageIndexKeyIni());
  own = WithOwnPrintValues(own, std::span(kPageGeneFontWidth, 1), kPageOwnValues, PageIndexKeyIni());
  return WithOwnPrintValues(own, PresetHeadingPrintValues(), kPageOwnValues, PageIndexKeyIni());
}

bool ChoosePageIndexPaper(PageIndexSettings& s, int paperChoice) {
  const int other = paperChoice == 1 ? 0 : 1;
  const bool untouched = PageIndexPresetFamily().HoldsBuiltInKeys(PageIndexBuiltInColumn(other), s.form);
  s.SetPaper(paperChoice);
  return !untouched || ApplyBuiltInPageIndexPreset(s);
}

bool ApplyPageIndexPresetEntry(int position, const QString& name, PageIndexSettings& s) {
  return PageIndexPresetFamily().ApplyEntry(position, name, s.form, [&](int) { return ApplyBuiltInPageIndexPreset(s); });
}

StoredPreset PageIndexPresetOf(const PageIndexSettings& s) { return PageIndexPresetFamily().PresetOf(s.form); }
