#pragma once

struct OuColumnContext;
struct OuColumnSlot;

// The generation header columns of an Ou-style page: a black block in the
// top band, 25 points wide from 63 points above the top margin to the foot
// of the name row, with the generation's numeral and word in white (black on
// white, without the block, when [CONTENT] PRINT_GENE is "1"), and the rules
// that frame it down the page. Each starts at the slot's x (0: the page's
// first column) and leaves x 5 points right of the header's column.

// Styles 9 and 10 draw DrawGenerationHeaderColumnNamed.
void DrawGenerationHeaderColumn(const OuColumnContext& c, OuColumnSlot& slot, int generation);
// The page-number styles: the label with the generation name ("%s%s %s字辈"),
// the opening header of the start generation placed by the run's opening
// state, rules to 5 points above the page height, and a second rule right of
// the start generation's block.
void DrawGenerationHeaderColumnNamed(const OuColumnContext& c, OuColumnSlot& slot, int generation);
// The header with its block and label drawn as a PDF label box.
void DrawGenerationHeaderColumnPdf(const OuColumnContext& c, OuColumnSlot& slot, int generation);
