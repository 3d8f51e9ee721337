// The setup both A3 Su-style book benchmarks share: the synthetic genealogy
// opened for a PDF print with nothing selected, and a fresh form over all
// its generations.
#pragma once

#include "BenchSupport.h"
#include "SuBookBench.h"
#include "store/SyntheticGenealogy.h"
#include "styles/a3su/A3SuOutputSettings.h"

inline void OpenA3SuBench(CTreeListData& data, A3SuOutputSettings& settings, int members) {
  OpenBenchGenealogy(data, members);
  data.Config().m_nPrintPdf = 1;
  data.Tree().SelectItem(nullptr);
  settings.tree = &data;
  settings.genealogyName = data.GenealogyName();
  settings.lowestGeneration = data.GetMinGene().toInt();
  settings.highestGeneration = data.GetMaxGene().toInt();
  settings.LoadForm();
}
