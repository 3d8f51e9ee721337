#pragma once
#include <QString>

class GenealogyData;
struct PrintConfig;

// The short heading over a member's first column in the printing-house
// book: his parent and his rank among the siblings ("T" breaks the
// column). A member whose recorded parent is his father gets "父T长子" (with
// 公 after a parent counted so); a mother's line names her and the rank;
// otherwise only the father is named. On a sheet he starts himself, a
// member whose father is the genealogy's own name gets none.
QString SuJiapuParentHeading(const GenealogyData& tree, const PrintConfig& config, const QString& name,
                             bool startsSheet);
