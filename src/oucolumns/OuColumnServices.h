#pragma once
#include <QString>

#include "booktext/PrintRecord.h"

class CPrintRX;
class GenealogyData;
struct OuColumnContext;
struct PrintConfig;

// The small questions the Ou-style column layouts and their walkers ask
// while they place members: how wide a body glyph is, where a page counts
// as full, whether a portrait is stored, which spouse follows another and
// the title words over a spouse column.

// The body glyph width, points: the reference glyph at 正文字号 (10 on PDF
// pages).
int OuGlyphWidth(const OuColumnContext& c);
// [PRINT] LEFT_DIFFER_PIC, points: the room a portrait takes beside a text.
int OuPortraitAllowance(const PrintConfig& config);

// A member of the genealogy: his record carries the portrait mark; any other
// name (a member's name joined with a spouse's): a spouse portrait is stored
// under it.
bool OuHasPortrait(const GenealogyData& tree, const QString& name);
// The member's spouses joined with ",": the record's list, else the
// genealogy's spouse names of the member.
QString OuSpouseList(const GenealogyData& tree, const PrintRecord& record);

// The page-full limit of the side plus the room of the portraits: one
// allowance for the member's own portrait and one for each spouse in
// `spouseList` with a portrait under the member's name joined with hers.
// Spouses count only when the member has a portrait himself.
int OuPortraitPageLimit(const OuColumnContext& c, const QString& member, const QString& spouseList, bool front);
// The left limit measured with the body face: the width of "孙" in the
// measuring font (正文字号 x 1.5 wide, x 2.25 high), 60 more when the
// column that follows has a portrait (the next member's when `spouseText` is
// empty, else the member joined with that spouse, the first of the list when
// the whole list is given) and 打印图形 is ticked, plus the front margin +
// 35 or the back margin + 5.
int OuMeasuredPageLimit(const OuColumnContext& c, const PrintRecordMap::Records& records, size_t index,
                        const QString& spouseText, bool front);
// The room the column after a spouse column needs from the page's edge: the
// measured width of a name glyph at one and a half body sizes, and 60 more
// when that column has a portrait.
int OuNextColumnRoom(CPrintRX& rx, const QString& face, int bodySize, bool nextHasPortrait);

// The spouse after `spouse` in a list joined with ","; empty for the last
// one or a name the list does not hold.
QString OuNextSpouse(const QString& spouseList, const QString& spouse);

// Title words over a spouse column, from the genealogy's spouse-order words,
// escaped for the print markup.
// A man's wife: the single-wife word when he has one spouse, else the word
// of her order, the wife word when the order has none.
QString OuWifeTitle(const GenealogyData& tree, int order, int count);
// A woman's husband: the husband word for order 0 or 1, else the word of the
// order, the wife word when the order has none (the order words serve both).
QString OuHusbandTitle(const GenealogyData& tree, int order);
// The title by the spouse's recorded order (her first record of that name):
// a man's wife through CBookText::GetSpouseTitle, a woman's husband through
// GetMarriageWord, counted over the member's spouse records. Empty when the
// member has no record of that name.
QString OuRecordedSpouseTitle(const GenealogyData& tree, const PrintConfig& config, const QString& member,
                              const QString& spouse);
