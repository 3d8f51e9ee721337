#pragma once
#include <QString>

class CPrintRX;
class GenealogyData;
struct PrintConfig;
struct SuJiapuLayoutValues;

// The heir text the book prints in place of a member's rank: the part of
// his heir field before its first "*", trimmed. What follows the mark is
// the field's note (a running number, or another line's name) and is never
// printed. Empty for a member without one, and for the plain markers "0"
// and "1".
QString HouseHeirText(const GenealogyData& tree, const QString& name);

// The rank word of a member: his heir text, or his rank among his
// siblings without one ("长子").
QString HouseRankWord(const GenealogyData& tree, const PrintConfig& config, const QString& name);

// The short heading over a member's first column in the printing-house
// book: his parent and his rank among the siblings ("T" breaks the
// column). A member whose recorded parent is his father gets "父T长子" (with
// 公 after a parent counted so); a mother's line names her and the rank;
// otherwise only the father is named. On a sheet he starts himself, a
// member whose father is the genealogy's own name gets none.
QString SuJiapuParentHeading(const GenealogyData& tree, const PrintConfig& config, const QString& name,
                             bool startsSheet);

// Sets a member's heading as vertical columns from `top` in the layout's
// heading size, made smaller when its longest column would reach the top
// strip's rule (a long parent's name, or the PDF face's larger units).
void DrawHouseHeading(CPrintRX& rx, const SuJiapuLayoutValues& values, int x, int top, const QString& heading);
