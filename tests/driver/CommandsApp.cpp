#include <QMenuBar>

#include "app/App.h"
#include "DriverCommand.h"
#include "app/MainFrame.h"
#include "app/MenuOutline.h"

namespace {

// Prints the main window's menu as the user sees it after start-up.
int Menu(DriverContext& context) {
  if (!context.args.isEmpty()) return UsageError(context);
  CappApp app;
  if (!app.InitInstance()) return kDriverFailed;
  for (const QString& line : MenuOutline(app.MainFrame()->menuBar())) PrintLine(line);
  return kDriverOk;
}

DRIVER_COMMAND("menu", "menu", Menu);

}  // namespace
