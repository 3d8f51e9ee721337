/*
 * Shows a two-entry menu at the pointer and runs the callback of the chosen entry, if one is set.
 */
#include "settings/dialog/ConfigurationMenu.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

bool RunConfigurationMenu(QWidget& dialog, QContextMenuEvent& event,
                          const std::function<bool()>& save, const std::function<bool()>& open) {
  QWidget* under = dialog.childAt(event.pos());
  // childAt gives null over the bare background, which counts as allowed. Over other children no
  // menu appears.
  if (under && !qobject_cast<QLabel*>(under) && !qobject_cast<QGroupBox*>(under)) return false;
  QMenu menu(&dialog);
  QAction* saveAction = menu.addAction(QStringLiteral("保存配置(&S)"));
  QAction* openAction = menu.addAction(QStringLiteral("打开配置(&O)"));
  QAction* chosen = menu.exec(event.globalPos());
  if (chosen == saveAction && save) save();
  // False also after a save or a dismissed menu, where chosen is null.
  return chosen == openAction && open && open();
}
