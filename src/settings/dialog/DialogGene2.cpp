/*
 * Configures the shared chart dialog without 取消 or notes. The template and the base get the same
 * preset id, because the base finds the combo by it.
 */
#include "settings/dialog/DialogGene2.h"

#include "settings/ChartFormLayouts.h"

CDialogGene2::CDialogGene2(QWidget* parent)
    : CChartSettingsDialog(ChartScreenFormLayout(),
                           ChartSettingsTemplate(ChartScreenFormLayout(), 248, QStringLiteral("设置图形宽度"), IDC_PRESETS,
                                                 false, {}),
                           IDC_PRESETS, parent) {}

void CDialogGene2::TakeValues() { m_values = ScreenSettingsOf(form_); }
