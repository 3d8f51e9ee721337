/*
 * Each function sets the dialog's members between construction and DoModal, because opening and OK
 * use them, and copies m_values out before the local dialog is destroyed. A result other than IDOK
 * gives nullopt.
 */
#include "settings/dialog/ChartSettingsOpeners.h"

#include "platform/MessageService.h"
#include "settings/dialog/DialogGene2.h"
#include "settings/dialog/DialogGenePrint.h"

std::optional<ChartSettings> RunChartSettingsDialog(QWidget* parent, CTreeListData& tree) {
  CDialogGene2 dialog(parent);
  dialog.m_pTreeList = &tree;
  if (dialog.DoModal() != IDOK) return std::nullopt;
  return dialog.m_values;
}

std::optional<ChartPrintSettings> RunChartPrintSettingsDialog(
    QWidget* parent, CTreeListData& tree, std::function<QString(const ChartPrintSettings&)> refusedField) {
  CDialogGenePrint dialog(parent);
  dialog.m_pTreeList = &tree;
  dialog.m_refusedField = std::move(refusedField);
  if (dialog.DoModal() != IDOK) return std::nullopt;
  return dialog.m_values;
}
