/*
 * Gathers what the house frames draw from into one HouseFrameValues: layout numbers and headings
 * from the settings, sizes, fonts and switches from the print configuration, and number formatters
 * from the book text. The fold's names are then fitted and its places worked out. Those steps come
 * last because they measure with the sizes, headings and conversion filled in before them.
 */
#include "styles/sujp/HouseFrameSettings.h"

#include "booktext/BookText.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "store/ScriptConvert.h"
#include "store/GenealogyData.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "vertical/SuFrames.h"

HouseFrameValues HouseFrameValuesOf(const SuJiapuOutputSettings& settings, const GenealogyData& tree,
                                    const CBookText& text, int dpi) {
  return HouseFrameValuesOf(settings, tree, text, dpi, tree.Config());
}

HouseFrameValues HouseFrameValuesOf(const SuJiapuOutputSettings& settings, const GenealogyData& tree,
                                    const CBookText& text, int dpi, const PrintConfig& c) {
  const SuJiapuLayoutValues& l = settings.layout;
  HouseFrameValues v;
  v.geometry = l.geometry;
  v.fishWidth = l.fishWidth;
  // This and hallPos are only the stored places; HouseFoldPlaces reads them below and its results
  // replace them.
  v.fishPos = l.fishPos;
  v.hallPos = l.hallPos;
  v.bookNamePos = l.bookNamePos;
  v.columnSpacing = l.columnSpacing;
  v.branchFontSize = l.branchFontSize;
  v.volumeWidth = l.volumeWidth;
  v.volumeHeight = l.volumeHeight;
  v.titleFontSize = l.titleFontSize;
  v.bookNameSpacing = l.bookNameSpacing;
  v.juanTable = l.juanTable;
  // The headings are the user's text, never print markup.
  v.bookName = EscapeMarkupData(settings.form.Text(kSjBookName));
  v.hallName = EscapeMarkupData(settings.form.Text(kSjHallName));
  v.branchName = EscapeMarkupData(settings.form.Text(kSjBranchName));
  v.foldText = EscapeMarkupData(settings.form.Text(kSjFoldText));
  v.volumeText = EscapeMarkupData(settings.form.Text(kSjVolumeText));
  v.lineageText = EscapeMarkupData(settings.form.Text(kSjLineageText));
  v.firstPageNumber = l.firstPageNumber;
  v.mode = settings.mode;
  v.styleChoice = l.styleChoice;
  v.pageSideCheck = l.pageSideCheck;
  v.romanPageCheck = l.romanPageCheck;
  v.totalGenerationCheck = l.totalGenerationCheck;
  v.totalSimpleCheck = l.totalSimpleCheck;

  // Exactly 1 means PDF; any other value counts as paper.
  v.pdf = c.m_nPrintPdf == 1;
  v.textPos = WToI(c.m_strTextPos);
  v.lineOut = WToI(c.m_strLineOut);
  v.lineInter = WToI(c.m_strLineInter);
  // Raised no further than its band's top rule allows (a key.ini without
  // GENE_WIDTH holds 125).
  v.geneWidth = su_frame::LabelBoxRaise(WToI(c.m_strGeneWidth));
  v.geneHeight = WToI(c.m_strGeneHeight);
  v.geneFontWidth = WToI(c.m_strGeneFontWidth);
  v.bookNameWidth = WToI(c.m_strBenameWidth);
  v.bookNameHeight = WToI(c.m_strBenameHeight);
  v.bookNameWordDiffer = WToI(c.m_strBenameWordDiffer);
  v.dateWidth = WToI(c.m_strDateWidth);
  v.tangWidth = WToI(c.m_strTangWidth);
  v.fish = c.m_strFish;
  v.page = c.m_strPageNumerals;
  // Besides the page number itself, this decides whether the fold keeps room for four numerals
  // (HouseFoldNumerals).
  v.deletePage = c.m_nPrintDeletePage == 1;
  v.printGene = c.m_nPrintGene == 1;
  v.hideGenerations = tree.OpenOptions().m_nHideGeneration != 0;
  v.totalOffset = c.m_nTotalGenerationOffset;
  v.totalHeading = c.m_strTotalTitle;
  v.generationWord = c.m_strGenerationWord;
  v.bookNameFont = c.m_strBookNameFont;
  v.dateFont = c.m_strDateFont;
  v.hallFont = c.m_strHallFont;
  v.dpi = dpi;

  // The lambdas copy this pointer, so every copy of the values shares the one book text.
  const CBookText* t = &text;
  v.generationLabel = [t](int n) { return t->FormatGenerationLabel(n); };
  v.numeralNian = [t](int n) { return t->FormatNumeralNian(n); };
  v.numeralZero = [t](int n) { return t->FormatNumeralZero(n); };
  // Must be set before the fitting below, which counts the glyphs of the converted headings.
  if (c.m_nFan == 1) v.convert = [](const QString& s) { return ToDisplayText(s); };
  // May shrink the book name's sizes in steps of 2 percent, and for styles other than the plain
  // one also the date, volume and hall sizes. It has to run before HouseFoldPlaces, which measures
  // columns at the final sizes.
  FitHouseFoldNames(v);
  const FoldPlaces places = HouseFoldPlaces(v);
  // Never above the top margin plus the book name's position: with 60 and 10, a stored place of 50
  // comes back as at least 70.
  v.fishPos = places.fishTailY;
  v.hallPos = places.hallNameY;
  v.hallLeftOut = places.hallLeftOut;
  return v;
}
