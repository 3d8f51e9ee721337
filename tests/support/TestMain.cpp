#include <QApplication>
#include <gtest/gtest.h>

#include "TestStart.h"

// Every window test binary gets a widgets application object (offscreen in
// CI) so that code using fonts, images or widgets runs as it does in the
// program.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  StartTestBinary();
  return RUN_ALL_TESTS();
}
