#include "settings/dialog/DialogGene2.h"

#include "settings/ChartFormSpecs.h"

CDialogGene2::CDialogGene2(QWidget* parent)
    : CChartSettingsDialog(ChartScreenFormSpec(),
                           ChartSettingsTemplate(ChartScreenFormSpec(), 248, QStringLiteral("设置图形宽度"), IDC_PRESETS,
                                                 false, {}),
                           IDC_PRESETS, parent) {}

void CDialogGene2::TakeValues() { m_values = ScreenSettingsOf(form_); }
