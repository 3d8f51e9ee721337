#include "word/PrintOutputForm.h"

PrintOutputForm::PrintOutputForm(CTreeListData& tree, int mode, QString caption)
    : mode(mode), caption(std::move(caption)), tree_(tree) {}

QString PrintOutputForm::Output() {
  if (mode == 6) return WriteLineageTextChart(tree_, chart);
  return {};
}
