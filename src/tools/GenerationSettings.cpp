/*
 * Moves the lineage offset and heading between the dialog's settings and the tree, writing the
 * store before the tree's configuration.
 */
#include "tools/GenerationSettings.h"

#include "platform/NumberParse.h"
#include "store/TreeListData.h"

GenerationSettings LoadGenerationSettings(const CTreeListData& tree) {
  GenerationSettings settings;
  tree.LoadGeneDiffer(&settings.offset, &settings.heading);
  return settings;
}

bool SaveGenerationSettings(CTreeListData& tree, const GenerationSettings& settings) {
  if (!tree.SaveGeneDiffer(settings.offset, settings.heading)) return false;
  // The store keeps the offset as typed, while the configuration holds it as a number.
  tree.Config().m_nTotalGenerationOffset = WToI(settings.offset);
  tree.Config().m_strTotalTitle = settings.heading;
  return true;
}
