#include <QApplication>
#include <gtest/gtest.h>

#include "platform/FontSetup.h"

#ifdef CLANBOOK_HAVE_STORE
#include "store/DatabasePassword.h"
#endif

// Every test binary gets a Qt application object (offscreen in CI) so that
// code using fonts, images or widgets runs as it does in the program.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  ::testing::InitGoogleTest(&argc, argv);
#ifdef CLANBOOK_HAVE_STORE
  // Tests set many passwords; the end-to-end driver keeps the program's cost.
  SetPasswordHashCostForTests(PasswordHashCost::LeastForTests);
#endif
  QApplication app(argc, argv);
  // As the program does at start: the Windows face names resolve through the
  // aliases from the first font on, so no test sees (and caches) a fallback.
  LoadFontAliases();
  return RUN_ALL_TESTS();
}
