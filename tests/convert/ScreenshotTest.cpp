// Pictures of the era program's windows for a look by eye.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "ConvertTestSupport.h"
#include "Screenshot.h"
#include "convert/dialog/ConvertAboutDlg.h"
#include "convert/dialog/ConvertDlg.h"
#include "platform/FontSetup.h"
#include "TestSupport.h"

namespace {

// Nothing is compared here, so a wrong layout does not fail the test. The query runs by calling
// OnQuery directly, without a click.
TEST(ConvertScreenshots, MainWindowAndAboutBox) {
  LoadFontAliases();
  ScriptedMessages messages;
  CConvertDlg window(nullptr, ShippedEraFile());
  // Eras of both 辽 and 后汉 cover 947, so the result shows several lines.
  window.yearEdit()->setText(QStringLiteral("947"));
  window.OnQuery();
  SaveScreenshot(&window, QStringLiteral("convert-window"));
  CConvertAboutDlg about;
  SaveScreenshot(&about, QStringLiteral("convert-about"));
}

}  // namespace
