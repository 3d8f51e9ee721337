/*
 * Sets up a small family, page geometry and recording surface for the layout cases. Visit fills
 * the visit list, Context copies it into a fresh run state and builds the columns and context
 * around that state, and PlaceFather runs the placement through them. Lines then reads the drawn
 * strokes back from the recording.
 */
#include "SuLayoutPage.h"

#include "vertical/SuPageFull.h"
#include "vertical/SuPlacement.h"

SuLayoutPage::SuLayoutPage() {
  g.page.topMargin = 75;
  g.page.frameBottom = 750;
  g.textPos = 5;
  g.suPos = 0;
  family.Add(QStringLiteral("父"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
  family.Add(QStringLiteral("子一"), QStringLiteral("男"), QStringLiteral("父")).gene = QStringLiteral("2");
  family.Add(QStringLiteral("孙"), QStringLiteral("男"), QStringLiteral("子一")).gene = QStringLiteral("3");
  family.Add(QStringLiteral("子二"), QStringLiteral("男"), QStringLiteral("父")).gene = QStringLiteral("2");
  s.runStartGeneration = 1;
  s.runEndGeneration = 12;
}

// Each call replaces the run, columns and context, so a reference from an earlier call no longer
// holds.
SuLayoutContext& SuLayoutPage::Context(int counter, const QString& overflowAt) {
  // Overwrites the settings' geometry, so a case must change g, not s.geometry.
  s.geometry = g;
  run = std::make_unique<SuRunState>(s);
  run->visits = visits;
  run->sequence.pageCounter = counter;
  // Needs the counter set above: with start page 10 and the front side first, counter 3 prints 12.
  run->sequence.pages.push_back({run->sequence.PrintedPageNumber(), {}});
  columns = std::make_unique<CSuColumns>(rs.surface, family.tree, family.tree.Config(), s.geometry, RecordingFlows(overflowAt), &pages);
  SuRunHooks hooks;
  hooks.renderPage = [this](CPrintRX&, const SuPageHead& head) { heads.push_back(head); };
  context = std::make_unique<SuLayoutContext>(SuLayoutContext{rs.surface, family.tree, family.tree.Config(), pages, s, *run, *columns, hooks});
  return *context;
}

void SuLayoutPage::LayOutOrder() { Visit({QStringLiteral("父"), QStringLiteral("子一"), QStringLiteral("孙"), QStringLiteral("子二")}); }

void SuLayoutPage::Visit(const QStringList& order) {
  visits.Clear();
  for (const QString& name : order) visits.Record(family.tree, name);
  // Null until the first Context call, which copies the visits itself.
  if (run) run->visits = visits;
}

const TreeItem* SuLayoutPage::Item(const QString& name) const {
  // The name must be in the family, and at() throws when its id has no node.
  return family.tree.theMemberNodeMap.at(family.tree.FindMember(name)->id.toInt());
}

QStringList SuLayoutPage::Lines() const {
  QStringList out;
  // Rounding absorbs whole device units: 485 points is stored as 4041, which converts back to
  // 484.92.
  auto pt = [](double v) { return QString::number(qRound(v * 72 / 600)); };
  for (const RecordedCall& c : rs.Calls(QStringLiteral("line")))
    out << pt(c.points[0].x()) + u',' + pt(c.points[0].y()) + u'-' + pt(c.points[1].x()) + u',' + pt(c.points[1].y());
  return out;
}

SuBlockState SuLayoutPage::PlaceFather(int counter) {
  LayOutOrder();
  SuLayoutContext& c = Context(counter);
  CSuPageFull pageFull(c, SuMainPageFullPolicy(s));
  CSuPlacement placement(c, SuMainPlacementPolicy(c), pageFull);
  SuBlockState block;
  block.blockStart = 1;
  block.lastGeneration = 1;
  placement.Place(Item(QStringLiteral("父")), block, block.carried);
  return block;
}
