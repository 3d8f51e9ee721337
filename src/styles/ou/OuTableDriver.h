#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "booktext/PrintRecord.h"
#include "styles/ou/OuTableRows.h"

class GenealogyData;
class OuBiographies;
class OuOutputSettings;
class OuPageRun;
class SuGenerationMap;
struct BookPageRecords;
struct OuMemberPlace;
struct SuRunScope;
struct TreeItem;

// The member tree in the order the table layouts print it: from `start`
// (the item itself when it stands for a member, else only its members
// below), each member before his children, and a member's children only
// while the first child's generation is not past `lastGeneration`. Stops
// when `visit` answers false. Walks without recursion, however deep the tree.
void OuWalkTreeOrder(const GenealogyData& tree, const TreeItem* start, int lastGeneration,
                     const std::function<bool(const QString& member)>& visit);

// 表格版式 and 表格配偶: the members of the walk from `start`, a row each (and a
// row per spouse in 表格配偶), on pages stamped by the layout's stamp. Each
// member's page is recorded when the genealogy's page-number switch is on.
// False when no member was printed (no page was opened).
bool PrintTable(OuTableContext& c, const TreeItem* start, int lastGeneration);

// The register tables (横排齿录排版 and 横排齿录输出, 表格世代): generations
// `first` to `last` of the map, each member with his spouse rows, on framed
// pages. The first page opens before the first generation that has members;
// 隐藏失考 leaves out "?" and 失考. False when no generation had a member.
bool PrintTableHorizontal(OuTableContext& c, const PrintRecordMap& map, int first, int last);
// One generation of the register tables from *y: each member with his
// spouse rows, or (the Rows walk) with the 表格版式 row alone; 隐藏失考
// leaves out "?" and 失考. Stops when the run is stopped.
void WalkTableHorizontal(OuTableContext& c, const PrintRecordMap::Records& members, int* y);
void WalkTableHorizontalRows(OuTableContext& c, const PrintRecordMap::Records& members, int* y);

// Whether the run's layout boxes choose a table style: 表格版式 or 颜色表格版式.
bool OuPrintsTables(const OuOutputSettings& s);
// The print command's table part: 表格版式 and 表格配偶 walk the member tree
// from the selected member (the whole genealogy when none is); the register
// styles (11, 12, 13) print the run's generation map from the scope's start
// generation to 结束世代. Each member's own row is noted in `places`. False
// when nothing was printed.
bool PrintOuTables(OuPageRun& run, const OuBiographies& biographies, BookPageRecords& pages,
                   const OuOutputSettings& s, const SuRunScope& scope, const SuGenerationMap& map,
                   std::vector<OuMemberPlace>& places);
