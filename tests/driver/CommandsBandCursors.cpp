// The band cursors of a biography sheet's five bands, stored and read as
// its walker does, from the command line.
#include "DriverCommand.h"
#include "vertical/SuPageModel.h"

namespace {

// band-cursors RIGHT [store VALUE GENERATION BLOCKSTART | get GENERATION BLOCKSTART]...
// The five cursors start unset (0); each store prints "bands=c1|...|c5",
// each get "x=N".
int BandCursors(DriverContext& context) {
  const QStringList& a = context.args;
  int right = 0;
  if (a.isEmpty() || !ParseIntArgument(a.first(), right)) return UsageError(context);
  SuBands<int> cursors{};
  qsizetype i = 1;
  const auto number = [&](int& out) { return i < a.size() && ParseIntArgument(a.at(i++), out); };
  while (i < a.size()) {
    const QString step = a.at(i++);
    int value = 0, generation = 0, blockStart = 0;
    if (step == u"store" && number(value) && number(generation) && number(blockStart)) {
      SuPageModel::SetBandCursorOrReset(value, generation, blockStart, right, cursors);
      QStringList shown;
      for (const int c : cursors) shown << QString::number(c);
      PrintLine(QStringLiteral("bands=") + shown.join(u'|'));
    } else if (step == u"get" && number(generation) && number(blockStart)) {
      PrintLine(QStringLiteral("x=%1").arg(SuPageModel::BandCursorOrRight(generation, blockStart, right, cursors)));
    } else {
      return UsageError(context);
    }
  }
  return kDriverOk;
}

DRIVER_COMMAND_WITHOUT_DATABASE("band-cursors",
                                "band-cursors RIGHT [store VALUE GENERATION BLOCKSTART | get GENERATION BLOCKSTART]...",
                                BandCursors);

}  // namespace
