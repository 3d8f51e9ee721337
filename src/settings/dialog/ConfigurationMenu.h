#pragma once
#include <functional>

class QContextMenuEvent;
class QWidget;

// The right-click menu of a print dialog: "保存配置" and "打开配置" of the
// named configurations, offered over the dialog's background, labels and
// group boxes. Runs the chosen one; true when a configuration was opened
// (the dialog then fills its controls again).
bool RunConfigurationMenu(QWidget& dialog, QContextMenuEvent& event,
                          const std::function<bool()>& save, const std::function<bool()>& open);
