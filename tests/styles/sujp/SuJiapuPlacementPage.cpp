/*
 * Builds a placement run whose drawing is replaced by recorders, so that cases can check positions
 * as plain numbers. The constructor fixes the sheet's measures, SetUp opens a page on the
 * recording printer, and Setup then wires run state, columns and context to the fixture's own
 * members. Change the values and record the visits before Setup, which takes them as they stand.
 */
#include "SuJiapuPlacementPage.h"

#include "booktext/BlockWalkers.h"
#include "store/GenealogyData.h"
#include "styles/sujp/SuJiapuSheet.h"

SuJiapuPlacementPage::SuJiapuPlacementPage() {
  v.geometry.frontMargin = v.geometry.backMargin = 30;
  v.geometry.topMargin = 60;
  v.geometry.frameWidth = 1000;
  v.geometry.frameBottom = 560;
  v.fishWidth = 20;
  v.rightLimit = 985;
  v.columnSpacing = 30;
  v.linkPos = 10;
  v.vlinkPos = 0;
  v.textCount = 20;
  v.textFontSize = 20;
  v.topTitleFontSize = 20;
  v.firstPageNumber = 1;
  v.startGene = 1;
  v.endGene = 20;
  v.styleChoice = 0;
  v.pageSideCheck = false;
  // The generation range stands in both s and v; a case that narrows it sets both.
  s.runStartGeneration = 1;
  s.runEndGeneration = 20;
  family.tree.Config().m_strDifferColor = QStringLiteral("0");
  family.tree.Config().m_strLineContent = QStringLiteral("2");
}

void SuJiapuPlacementPage::SetUp() {
  CPrintRX& x = rs.surface;
  x.SetMainFontName(QStringLiteral("宋体"));
  ASSERT_EQ(x.OpenPrinter(), 0);
  ASSERT_EQ(x.StartDoc(), 0);
  ASSERT_EQ(x.StartPage(), 0);
  // Drops the calls made while opening, so that a case counts just its own page starts.
  rs.Clear();
}

QString SuJiapuPlacementPage::Gen(int g) { return QString::number(g) + QStringLiteral("世"); }

void SuJiapuPlacementPage::Line(int count) {
  QString parent = family.tree.GenealogyName();
  visits.Clear();
  for (int g = 1; g <= count; ++g) {
    family.Add(Gen(g), QStringLiteral("男"), parent).gene = QString::number(g);
    visits.Record(family.tree, Gen(g));
    parent = Gen(g);
  }
}

// A further call replaces the run state, columns and context, but keeps drawn and frames; a case
// that calls it twice clears those itself.
SuJiapuPlacementSetup& SuJiapuPlacementPage::Setup(int sheet) {
  run = std::make_unique<SuRunState>(s);
  run->visits = visits;
  run->page.folded = SuJiapuPageModel(v).folded;
  // Set before the first page entry, whose printed number is taken from the run's sequence.
  run->sequence.pageCounter = sheet;
  run->sequence.pages.push_back({run->sequence.PrintedPageNumber(), {}});
  columns = std::make_unique<CSuColumns>(rs.surface, family.tree, family.tree.Config(), s.geometry);
  context = std::make_unique<SuLayoutContext>(
      SuLayoutContext{rs.surface, family.tree, family.tree.Config(), pages, s, *run, *columns, {}});
  setup = std::make_shared<SuJiapuPlacementSetup>(*context, v,
                                                  SuJiapuRunLinks{currentX, endedAtFold, lastPageEnded, headerWidth});
  setup->lowestGeneration = 1;
  setup->drawMember = [this](const SuColumnInput& in, SuColumnState& state) {
    // A column laid out on trial (is the name kept with its mark?) is not drawn.
    if (in.trialLeftOver == 0) drawn.push_back({in.name, state.cursor, 0, in.text});
    const Overflow o = overflowAt.count(in.name) ? overflowAt[in.name] : Overflow{};
    // The cursor moves on a trial too: a column at 900 leaves it at 870.
    state.cursor -= v.columnSpacing;
    state.carry = o.carry;
    return o.state;
  };
  setup->flow = [this](int x, int y, const QString& text, QString& rest, int& state) {
    drawn.push_back({QString(), x, y, text});
    // Cuts the two-character "[]" put before a carried text: "[]长文" comes back as "长文", so nothing
    // is used up.
    rest = carriedNeverFits ? text.mid(2) : QString();
    state = carriedNeverFits ? 2 : 0;
    return x - v.columnSpacing;
  };
  setup->frame = [this](SuJiapuFrame frame, const SuPageHead&) {
    frames.push_back(frame);
    if (frame != SuJiapuFrame::Continuation) headerWidth = 60;
  };
  setup->headerColumnsDirect = [this](const PrintRecord&, int, int x) { headerColumnsX.push_back(x); };
  return *setup;
}

const TreeItem* SuJiapuPlacementPage::Item(const QString& name) const {
  // The name must already be in the family.
  return family.tree.theMemberNodeMap.at(family.tree.FindMember(name)->id.toInt());
}

QStringList SuJiapuPlacementPage::Lines() const {
  QStringList out;
  // From 600 units an inch to points: 7575 gives 909.
  auto pt = [](double d) { return QString::number(qRound(d * 72 / 600)); };
  for (const RecordedCall& c : rs.Calls(QStringLiteral("line")))
    out << pt(c.points[0].x()) + u',' + pt(c.points[0].y()) + u'-' + pt(c.points[1].x()) + u',' + pt(c.points[1].y());
  return out;
}
