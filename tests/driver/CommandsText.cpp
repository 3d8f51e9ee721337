#include "DriverCommand.h"
#include "store/Pinyin.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"

namespace {

// The pinyin key of a name: the name in GBK, as the index hands it over.
int Pinyin(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  std::string key;
  ToPinyin(WideToAnsi(context.args.first()), key);
  PrintLine(AnsiToWide(key));
  return kDriverOk;
}

// A text in the book's script, as the working folder's key.ini chooses it.
int DisplayText(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  LoadSimplifiedOutput();
  PrintLine(ToDisplayText(WideToUtf8(context.args.first())));
  return kDriverOk;
}

DRIVER_COMMAND_WITHOUT_DATABASE("pinyin", "pinyin TEXT", Pinyin);
DRIVER_COMMAND("display", "display TEXT", DisplayText);

}  // namespace
