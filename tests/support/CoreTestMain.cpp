#include <QGuiApplication>
#include <gtest/gtest.h>

#include "TestStart.h"

// Every window-free test binary gets a GUI application object (offscreen in
// CI) so that code using fonts and images runs as it does in the program,
// without linking widgets.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  StartTestBinary();
  return RUN_ALL_TESTS();
}
