#pragma once
#include <QString>
#include <map>
#include <vector>

class CTreeListData;
struct TreeItem;

// Where an export starts: the selected item, else the genealogy's own item
// (whose branch is every member).
const TreeItem* ExportStartItem(const CTreeListData& data);

// The members of a branch by generation (generation number -> stored member
// names), each generation in depth-first order of the tree: the start
// member, then its descendants. Items without a member record (the
// genealogy's own item) are not recorded, but their children are.
using GenerationBranch = std::map<int, std::vector<QString>>;
GenerationBranch CollectBranchByGeneration(const CTreeListData& data, const TreeItem* start);

// The folder of the working folder (".\file", ".\bmp") as an absolute path,
// made when missing; empty when it cannot be made.
QString ExchangeFolder(const QString& name);
