// The member columns of the Ou-style book on the driver's page: title and
// plain columns (NAME or TEXT, X, side 1 front / 0 back), member-name columns
// (NAME, TEXT, X, side; the spaced ones also the portrait columns) and
// generation header columns (X, side, GENERATION; the named one also the
// opening state). The page's genealogy is that of the Ou column tests
// (tests/styles/ou/OuColumnFamily.h).
// Reports the slot's x, side, whether the text goes on, and its rest.
#include "../styles/ou/OuColumnFamily.h"
#include "DrawRoutine.h"
#include "DriverOuValues.h"
#include "oucolumns/OuColumnContext.h"
#include "styles/ou/OuHeaderColumns.h"
#include "oucolumns/OuLayoutValues.h"
#include "styles/ou/OuNameColumns.h"
#include "styles/ou/OuPictureFrameColumns.h"
#include "styles/ou/OuTitleColumns.h"

namespace {

struct DriverFamily {
  DriverFamily() {
    AddOuColumnFamily(family);
    PrintConfig& config = family.tree.Config();
    config.m_strTitleFont = QStringLiteral("宋体");
    config.m_strNameFont = QStringLiteral("宋体");
    config.m_strGeneFontWidth = QStringLiteral("50");
    config.m_strGenerationWord = QStringLiteral("世");
  }
  MiniGenealogy family;
};

// What one routine works on: the page's values, genealogy and run state.
struct OuDrawPage {
  explicit OuDrawPage(DrawCall& call) : c(call.surface, values, genealogy.family.tree, genealogy.family.tree.Config(), run) {
    c.minGeneration = 1;
    // As a print run sets the surface up: the name size, and the glyph
    // spacing factors of the print configuration's defaults unless --set
    // gave others.
    CPrintRX& rx = call.surface;
    rx.SetNameFontSize(values.nameFontSize);
    if (rx.bodySpacing == 0) rx.SetBodySpacing(2.25);
    if (rx.nameSpacing == 0) rx.SetNameSpacing(2.25);
  }
  OuLayoutValues values = DriverOuValues();
  DriverFamily genealogy;
  OuColumnRunState run;
  OuColumnContext c;
};

void Report(DrawCall& call, const OuColumnSlot& slot) {
  call.Result(QStringLiteral("x"), slot.x);
  call.Result(QStringLiteral("front"), slot.front ? 1 : 0);
  call.Result(QStringLiteral("more"), slot.more ? 1 : 0);
  call.Result(QStringLiteral("remainder"), slot.remainder);
}

using TopBandDraw = void (*)(const OuColumnContext&, const QString&, int, bool);

DrawFunction TopBand(TopBandDraw draw) {
  return [draw](DrawCall& call) {
    OuDrawPage page(call);
    draw(page.c, call.Text(0), call.Int(1), call.Int(2) != 0);
  };
}

DRAW_ROUTINE("OuMemberTitleColumn", "sii", TopBand(DrawMemberTitleColumn));
DRAW_ROUTINE("OuMemberTitleColumnFamily", "sii", TopBand(DrawMemberTitleColumnFamily));
DRAW_ROUTINE("OuMemberTitleColumnFamily2", "sii", TopBand(DrawMemberTitleColumnFamily2));
DRAW_ROUTINE("OuMemberTitleColumn2", "sii", TopBand(DrawMemberTitleColumn2));
DRAW_ROUTINE("OuMemberTitleColumn3", "sii", TopBand(DrawMemberTitleColumn3));
DRAW_ROUTINE("OuMemberTitleColumnSideBySide", "sii", TopBand(DrawMemberTitleColumnSideBySide));
DRAW_ROUTINE("OuMemberTitleColumnFamilyPhoto", "sii", TopBand(DrawMemberTitleColumnFamilyPhoto));
DRAW_ROUTINE("OuMemberTitleColumnTaboo", "sii", TopBand([](const OuColumnContext& c, const QString& name, int x, bool front) {
               DrawMemberTitleColumnTaboo(c, name, x, front);
             }));
DRAW_ROUTINE("OuPlainColumnA", "sii", TopBand(DrawPlainColumnA));
DRAW_ROUTINE("OuPlainColumnB", "sii", TopBand(DrawPlainColumnB));
DRAW_ROUTINE("OuPlainColumnC", "sii", TopBand(DrawPlainColumnC));
DRAW_ROUTINE("OuPlainColumnD", "sii", TopBand(DrawPlainColumnD));

using NameDraw = void (*)(const OuColumnContext&, const QString&, const QString&, OuColumnSlot&);

DrawFunction Name(NameDraw draw) {
  return [draw](DrawCall& call) {
    OuDrawPage page(call);
    OuColumnSlot slot{call.Int(2), call.Int(3) != 0, false, {}};
    draw(page.c, call.Text(0), call.Text(1), slot);
    Report(call, slot);
  };
}

using SpacedDraw = void (*)(const OuColumnContext&, const QString&, const QString&, OuColumnSlot&, int);

DrawFunction Spaced(SpacedDraw draw) {
  return [draw](DrawCall& call) {
    OuDrawPage page(call);
    OuColumnSlot slot{call.Int(2), call.Int(3) != 0, false, {}};
    draw(page.c, call.Text(0), call.Text(1), slot, call.Int(4));
    Report(call, slot);
  };
}

DRAW_ROUTINE("OuMemberNameColumn", "ssii", Name(DrawMemberNameColumn));
DRAW_ROUTINE("OuMemberNameColumnStripped", "ssii", Name(DrawMemberNameColumnStripped));
DRAW_ROUTINE("OuMemberNameColumnPaged", "ssii", Name(DrawMemberNameColumnPaged));
DRAW_ROUTINE("OuMemberNameColumnCustomer", "ssii", Name(DrawMemberNameColumnCustomer));
DRAW_ROUTINE("OuMemberNameColumnTaboo", "ssii", Name(DrawMemberNameColumnTaboo));
DRAW_ROUTINE("OuMemberNameColumnSpaced", "ssiii", Spaced(DrawMemberNameColumnSpaced));
DRAW_ROUTINE("OuMemberNameColumnSpacedStripped", "ssiii", Spaced(DrawMemberNameColumnSpacedStripped));

using HeaderDraw = void (*)(const OuColumnContext&, OuColumnSlot&, int);

DrawFunction Header(HeaderDraw draw) {
  return [draw](DrawCall& call) {
    OuDrawPage page(call);
    OuColumnSlot slot{call.Int(0), call.Int(1) != 0, false, {}};
    draw(page.c, slot, call.Int(2));
    Report(call, slot);
  };
}

DRAW_ROUTINE("OuGenerationHeaderColumn", "iii", Header(DrawGenerationHeaderColumn));
DRAW_ROUTINE("OuGenerationHeaderColumnPdf", "iii", Header(DrawGenerationHeaderColumnPdf));
DRAW_ROUTINE("OuGenerationLabelColumn", "iii", Header(DrawGenerationLabelColumn));

// The named header with the run's opening state as it stands before it.
void NamedHeader(DrawCall& call) {
  OuDrawPage page(call);
  page.run.openingState = call.Int(3);
  OuColumnSlot slot{call.Int(0), call.Int(1) != 0, false, {}};
  DrawGenerationHeaderColumnNamed(page.c, slot, call.Int(2));
  Report(call, slot);
  call.Result(QStringLiteral("openingState"), page.run.openingState);
}

DRAW_ROUTINE("OuGenerationHeaderColumnNamed", "iiii", NamedHeader);

// A page of one generation as the classic layout sets it: the header of
// generation 3, then its four members, each with its title column over it
// (side 1 front / 0 back). Shows how the columns meet.
void MemberColumnsPage(DrawCall& call) {
  OuDrawPage page(call);
  OuColumnContext& c = page.c;
  OuColumnSlot slot{0, call.Int(0) != 0, false, {}};
  DrawGenerationHeaderColumn(c, slot, 3);
  const std::pair<const char*, const char*> members[] = {
      {"司马文", "字子章，号南山。生于[乙酉]年三月初八日，卒于[丁未]年。配李氏，生二子：长明，次亮。"},
      {"司马武", "字子威。生于丁亥年五月。配王氏。"},
      {"欧阳文", "字景文。生于庚寅年。配林氏，生一子。"},
      {"欧阳全", "字景全，迁居福州。"},
  };
  for (const auto& [name, text] : members) {
    const int x0 = slot.x;
    DrawMemberNameColumn(c, QString::fromUtf8(name), QString::fromUtf8(text), slot);
    DrawMemberTitleColumn(c, QString::fromUtf8(name), x0, slot.front);
  }
  Report(call, slot);
}

DRAW_ROUTINE("OuMemberColumnsPage", "i", MemberColumnsPage);

}  // namespace
