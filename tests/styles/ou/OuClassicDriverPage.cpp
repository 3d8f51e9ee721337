/*
 * Runs one classic driver method over a hand-made record map and turns what it left behind into
 * plain values a test can compare. Print wires the run together: flows that can be made to
 * overflow, frames that only log, then the driver between StartRun and CloseLastPage. It copies
 * the outcome into the fixture's fields, from which Frames reads afterwards; Lines and Xs read the
 * recorded drawing instead.
 */
#include "OuClassicDriverPage.h"

namespace {

// Frames that draw nothing and note the pair and the generation.
OuDecoration FrameLoggingPair(const QString& slot) {
  // The routine name is captured by value because the logging callback outlives this call; slot
  // "classic" logs as "classic front" or "classic back".
  auto side = [slot](const char* face) {
    const QString routine = slot + u' ' + QString::fromLatin1(face);
    return OuDecorationSide{routine, [routine](OuPageRun& run, int generation) {
                              run.LogFrame(routine, QString::number(generation));
                            }};
  };
  return {side("front"), side("back")};
}

}  // namespace

PrintRecordMap OuClassicDriverPage::Members(std::initializer_list<std::pair<int, const char*>> members) {
  PrintRecordMap map;
  for (const auto& [generation, name] : members) {
    PrintRecord record;
    record.name = QString::fromUtf8(name);
    map.Add(generation, record);
  }
  return map;
}

PrintRecordMap OuClassicDriverPage::Generation3(std::initializer_list<const char*> names) {
  PrintRecordMap map;
  for (const char* name : names) {
    PrintRecord record;
    record.name = QString::fromUtf8(name);
    map.Add(3, record);
  }
  return map;
}

// The real flow still runs and draws; only its outcome is replaced while `overflows` lasts.
// Wrapped flows share that one counter, so with 2 the first two calls through any of them leave
// "余下1" and "余下0", and the third keeps its own outcome.
OuColumnDraws::Flow OuClassicDriverPage::Overflowing(OuColumnDraws::Flow flow) {
  return [this, flow](CPrintRX& rx, FlowArgs a) {
    FlowOutcome out = flow(rx, std::move(a));
    if (overflows > 0) {
      --overflows;
      out.refused = false;
      out.code = 2;
      out.remainder = QStringLiteral("余下%1").arg(overflows);
    }
    return out;
  };
}

std::vector<QStringList> OuClassicDriverPage::Print(const PrintRecordMap& map, PrintConfig config, Driver driver,
                                                    int first, int last) {
  config.m_nPrintAdobe = 1;
  OuColumnContext columns = Context();
  columns.draws.ou = Overflowing(columns.draws.ou);
  columns.draws.ouFixedFont = Overflowing(columns.draws.ouFixedFont);
  OuPageRun run(rs.surface, family.tree, values, config);
  run.decorations.classic = FrameLoggingPair(QStringLiteral("classic"));
  run.decorations.customer = FrameLoggingPair(QStringLiteral("customer"));
  run.decorations.picture = FrameLoggingPair(QStringLiteral("picture"));
  run.StartRun();
  const OuBiographies biographies(family.tree, run.config, run.values, 0);
  BookPageRecords pages;
  OuClassicDriver classic(run, columns, biographies, pages, places);
  EXPECT_TRUE((classic.*driver)(map, first, last));
  // Must precede the copies below, so that they include the last page.
  run.CloseLastPage();
  aborted = run.sequence.abortMessage;
  stopped = classic.stopWalk;
  frames = run.frameLog;
  std::vector<QStringList> members;
  for (const BookPageLog& page : run.sequence.pages) members.push_back(page.members);
  return members;
}

QStringList OuClassicDriverPage::Lines() const {
  QStringList out;
  for (const RecordedCall& line : rs.Calls(QStringLiteral("line"))) {
    // Device units to points: 300 at 600 per inch gives 36. The second point's x is dropped, so a
    // slanted line reads like a vertical one.
    auto pt = [&line](double v) { return qRound(v * 72 / line.units.perInch); };
    out << QStringLiteral("%1:%2-%3")
               .arg(pt(line.points[0].x()))
               .arg(pt(line.points[0].y()))
               .arg(pt(line.points[1].y()));
  }
  return out;
}

QStringList OuClassicDriverPage::Frames() const {
  QStringList out;
  for (const BookFrameLogEntry& f : frames) out << f.routine + u'|' + f.pageText;
  return out;
}

std::vector<int> OuClassicDriverPage::Xs(const char* routine) const {
  std::vector<int> xs;
  for (const OuDrawn& d : drawn)
    if (d.routine == QLatin1String(routine)) xs.push_back(d.x);
  return xs;
}
