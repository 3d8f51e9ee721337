// clanbook-driver wrap-name: the column breaks the Su-style books put into a
// member text's long name, and the older wrap of a text without a name.
#include "DriverCommand.h"
#include "pages/NameWrap.h"

namespace {

// wrap-name TEXT: "name=" the text with its bracketed name wrapped,
// "older=" the text by the older wrap.
int WrapName(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  const QString& text = context.args.at(0);
  PrintLine(QStringLiteral("name=") + WrapLongName(text));
  PrintLine(QStringLiteral("older=") + WrapLongTextOld(text));
  return kDriverOk;
}

DRIVER_COMMAND("wrap-name", "wrap-name TEXT", WrapName);

}  // namespace
