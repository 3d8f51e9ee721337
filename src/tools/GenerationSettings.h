#pragma once
#include <QString>

class CTreeListData;

// The two total-lineage settings the generation list's dialog keeps: the
// offset added to every generation and the heading printed before it.
struct GenerationSettings {
  QString offset;   // as typed; read as a number by its users
  QString heading;
};

// The settings as stored for the tree's genealogy (empty when missing).
GenerationSettings LoadGenerationSettings(const CTreeListData& tree);
// Closing the dialog: both rows are written anew in one transaction and the
// tree takes them at once. On a failure (reported) the tree keeps its values.
bool SaveGenerationSettings(CTreeListData& tree, const GenerationSettings& settings);
