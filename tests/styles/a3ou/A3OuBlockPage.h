#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "../ou/OuColumnPage.h"
#include "A3OuBlockFamily.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "pages/BookSurface.h"
#include "store/PrintConfig.h"
#include "styles/a3ou/A3OuBlockContext.h"

// One routine or flow call as a block made it: the routine is the member
// of A3OuBlockDraws.
using A3OuDrawn = OuDrawn;

// A printer page (600 dpi) on a recording device, opened as a book run opens
// it (spacings 2, 名称字号 on the surface), the genealogy and the spread of
// A3OuBlockFamily.h.
class A3OuBlockPage : public ::testing::Test {
 protected:
  A3OuBlockPage() { AddA3OuBlockFamily(family); }
  void SetUp() override { Open(rs); }
  void Open(RecordedSurface& surface) {
    PrintConfig& config = family.tree.Config();
    config.m_fWordDiffer2 = 2;
    config.m_fNameDiffer2 = 2;
    ConfigureBookSurface(surface.surface, config, QStringLiteral("宋体"), 25, values.nameSize);
    ASSERT_EQ(surface.surface.OpenPrinter(), 0);
    if (surface.surface.outputMode != 1) {
      ASSERT_EQ(surface.surface.StartDoc(), 0);
    }
    ASSERT_EQ(surface.surface.StartPage(), 0);
    surface.Clear();
  }

  // A context over the page drawing through the surface's own routines.
  A3OuBlockContext RealContext() { return A3OuBlockContext(rs.surface, family.tree, family.tree.Config(), values); }
  // A context whose routines draw nothing and log their calls; a column
  // routine returns x - 50, a flow its x + flowReturn and the code and rest
  // the next entry of `codes` gives ({0, ""} when they are used up).
  A3OuBlockContext Context() {
    A3OuBlockContext c = RealContext();
    auto columns = [this](const char* name) {
      return [this, routine = QString::fromLatin1(name)](CPrintRX&, int x, int y, int step, int count, QString text,
                                                          int w, int h, QString face) {
        drawn.push_back({routine, x, y, step, count, text, w, h, face});
        return x - 50;
      };
    };
    auto flow = [this](const char* name) {
      return [this, routine = QString::fromLatin1(name)](CPrintRX&, FlowArgs a) {
        drawn.push_back({routine, a.x, a.y, a.columnStep, a.perColumn, a.text, a.glyphWidth, a.glyphStep, QString(),
                         a.limitX});
        return Report(a.x + flowReturn);
      };
    };
    c.draws.plainName = columns("plainName");
    c.draws.runName = columns("runName");
    c.draws.topBand = columns("topBand");
    c.draws.body = flow("body");
    c.draws.shortLine = flow("shortLine");
    c.draws.portrait = [this](CPrintRX&, FlowArgs a) {
      drawn.push_back({QStringLiteral("portrait"), a.x, a.y, a.columnStep, a.perColumn, a.text, a.glyphWidth,
                       a.glyphStep, QString(), a.limitX, a.growColumn});
      return Report(a.x + flowReturn);
    };
    return c;
  }
  // The calls of one routine.
  std::vector<A3OuDrawn> Of(const QString& routine) const {
    std::vector<A3OuDrawn> out;
    for (const A3OuDrawn& d : drawn)
      if (d.routine == routine) out.push_back(d);
    return out;
  }
  // The calls as "routine(x,y)text" joined by blanks.
  QString Places() const {
    QStringList places;
    for (const A3OuDrawn& d : drawn) places << QStringLiteral("%1(%2,%3)%4").arg(d.routine).arg(d.x).arg(d.y).arg(d.text);
    return places.join(u' ');
  }
  int HalfBody() { return rs.surface.GlyphSize(values.bodySize) / 2; }
  int HalfName() { return rs.surface.GlyphSize(values.nameSize) / 2; }

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(1190, 842)}};
  ScriptedMessages messages;
  RecordedSurface rs{0};
  MiniGenealogy family;
  A3OuBlockValues values = A3OuBlockTestValues();
  std::vector<A3OuDrawn> drawn;
  int flowReturn = -100;
  std::vector<std::pair<int, QString>> codes;

 private:
  // A recording flow's outcome: its result, and the next scripted code and rest.
  FlowOutcome Report(int result) {
    std::pair<int, QString> next{0, QString()};
    if (!codes.empty()) {
      next = codes.front();
      codes.erase(codes.begin());
    }
    FlowOutcome out;
    out.result = result;
    out.code = next.first;
    out.remainder = next.second;
    return out;
  }
};
