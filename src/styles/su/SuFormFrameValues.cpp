/*
 * Collects what the page frames read by copying from the form, the run's layout settings and the
 * genealogy's configuration. Nothing is drawn or measured here. RunSuForm gives the same result to
 * the printer frames and the PDF bodies, so both work from equal values.
 */
#include "styles/su/SuFormFrameValues.h"

#include "pages/BookFrameSettings.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuOutputSettings.h"

SuFrameValues SuFrameValuesOf(const SuOutputSettings& out, const SuLayoutSettings& run, const GenealogyData& tree) {
  const SuLayoutValues& l = out.layout;
  const PrintSettingsForm& form = out.form;
  SuFrameValues v;
  v.geometry = l.geometry;
  v.fishTailY = l.fishTailPos;
  v.hallNameY = l.hallNamePos;
  v.addressY = l.addressPos;
  v.bookNameOffset = l.bookNamePos;
  v.charsPerColumn = l.charsPerColumn;
  v.columnStep = l.columnSpacing;
  // The caption stands over a page's first column, set in by the edge
  // spacing.
  v.memberSpacing = l.EdgeSpacing();
  // The member spacing as the layout holds it, kept apart from the edge spacing that places the
  // caption.
  v.laidMemberSpacing = l.memberSpacing;
  v.topTextGlyph = l.topTextFontSize;
  v.addressGlyph = l.addressFontSize;
  v.bodyGlyph = l.bodyFontSize;
  v.nameGlyph = l.nameFontSize;
  v.startPage = l.startPageNumber;
  v.frontFirst = l.frontSideFirst;
  v.pageNumberLeft = l.leftPageNumber == 1;
  // Read from the run's settings, not the form's, because the run works on its own copy.
  // SuFrameRenderer replaces it on each page with the choice in the page head.
  v.layoutChoice = run.layoutChoice;
  v.styleCode = out.printMode;
  v.firstGeneration = out.lowestGeneration;

  // These headings go through BookHeadingText with the book's configuration; the typed copies
  // below skip that step and are escaped instead.
  v.bookTitle = BookHeadingText(tree.Config(), form.Text(kSuBookName));
  v.volume = BookHeadingText(tree.Config(), form.Text(kSuVolume));
  v.hallName = BookHeadingText(tree.Config(), form.Text(kSuHallName));
  v.address = BookHeadingText(tree.Config(), form.Text(kSuAddress));
  v.frontDate = BookHeadingText(tree.Config(), form.Text(kSuFrontDate));
  v.backDate = BookHeadingText(tree.Config(), form.Text(kSuBackDate));
  v.fontFace = form.Text(kSuFontCombo);
  // Unconverted, and never markup.
  v.bookTitleTyped = EscapeMarkupData(form.Text(kSuBookName));
  v.hallNameTyped = EscapeMarkupData(form.Text(kSuHallName));
  v.frontDateTyped = EscapeMarkupData(form.Text(kSuFrontDate));
  v.backDateTyped = EscapeMarkupData(form.Text(kSuBackDate));

  v.cancelLineage = form.Checked(kSuHideLineage);
  v.nameAlign = form.Checked(kSuAlignNames);
  v.topRank = form.Checked(kSuTopRank);
  v.topPageNumber = form.Checked(kSuTopPageNumber);

  FillBookFrameSettings(v, tree.Config());
  // The configuration keeps these measures as text, so they are parsed here; the top shift, title
  // height and title count are copied directly.
  v.geneWidth = WToI(tree.Config().m_strGeneWidth);
  v.geneHeight = WToI(tree.Config().m_strGeneHeight);
  v.geneFontWidth = WToI(tree.Config().m_strGeneFontWidth);
  v.topShift = tree.Config().m_nTopPos;
  v.titleHeight = tree.Config().m_nSuTitleHeight;
  v.titleCount = tree.Config().m_nTitleCount;
  // A switch like this one counts as on only at exactly 1; another number leaves it off.
  v.plainLabels = tree.Config().m_nPrintGene == 1;
  // This switch comes from the open options, unlike its neighbours, which come from the
  // configuration.
  v.hideGenerations = tree.OpenOptions().m_nHideGeneration == 1;
  v.fan = tree.Config().m_nFan == 1;
  v.pdf = tree.Config().m_nPrintPdf == 1;
  v.noOuterFrame = tree.Config().m_nPrintKuang == 1;
  v.captionFont = tree.Config().m_strTitleFont;
  return v;
}
