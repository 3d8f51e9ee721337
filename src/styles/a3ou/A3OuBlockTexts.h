#pragma once
#include <QString>

struct A3OuBlockContext;

// The forms of an A3 Ou-style block: body columns beside the name with the
// column step of the book; the short-line layout, whose columns stand in the
// spread's short-line slots; beside a portrait drawn above the first columns.
enum class A3OuBlockForm { Normal, ShortLine, BesidePortrait };

// The texts an A3 Ou-style block sets besides its body, escaped for the
// print markup and in the book's script.

// The name column's text: the printed name of a member (the name without its
// duplicate mark for a spouse, the printed name in the short-line form),
// broken after its fourth character into a second column.
QString A3OuBlockNameText(const A3OuBlockContext& c, const QString& name, bool spouse, A3OuBlockForm form);

// The member's line in the top band: the parent's printed name and the rank
// among the siblings (the heir text in its place when there is one), the
// parent in one column and the rank in the next; a parent's name of more than
// four characters runs on with the rank word, broken after its fourth
// character (in the short-line form with the break before the rank word as
// well). A member of the lowest generation shows his father text instead,
// none when it is blank or the genealogy's name, and none beside a portrait.
// Empty for a name the genealogy does not hold. Its columns are those the
// band holds at `glyphSize` (half device units; 0: the top text size's).
QString A3OuMemberTopBandText(const A3OuBlockContext& c, const QString& member, A3OuBlockForm form,
                              int glyphSize = 0);

// The parent-and-rank line of a member who is not of the lowest generation,
// as the top band sets it; `breakBeforeRank` also breaks a parent's name of
// more than four characters before the rank (the short-line form). Empty
// for a name the genealogy does not hold. Its columns as above.
QString A3OuParentRankText(const A3OuBlockContext& c, const QString& member, bool breakBeforeRank,
                           int glyphSize = 0);

// The spouse's line in the top band: her stored appellation, else the word of
// her spouse order: a man's wife by order and his number of spouses, a
// woman's husband by order.
QString A3OuSpouseTopBandText(const A3OuBlockContext& c, const QString& member, const QString& spouse);
