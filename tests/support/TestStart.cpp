#include "TestStart.h"

#include "platform/FontSetup.h"

#ifdef CLANBOOK_HAVE_STORE
#include "store/DatabasePassword.h"
#endif

void StartTestBinary() {
#ifdef CLANBOOK_HAVE_STORE
  SetPasswordHashCostForTests(PasswordHashCost::LeastForTests);
#endif
  LoadFontAliases();
}
