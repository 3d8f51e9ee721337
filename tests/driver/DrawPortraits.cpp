#include "DrawRoutine.h"
#include "DriverGenealogy.h"
#include "booktext/PortraitFiles.h"
#include "flows/MemberPortraits.h"
#include "store/TreeListData.h"

// Pictures on the driver's page. A picture of the working folder's bmp
// folder stretched over a rectangle of the printer face: file name, then
// left, top, right and bottom. The portraits of the working folder's
// genealogy GENEALOGY: a member's or a spouse's (KEY, the member's name and
// the spouse's joined) stretched over a printer rectangle, and a member's
// portrait placed on a PDF page at (x, y) in points as the PDF books place
// it (written to bmp/ first). Each reports drawn=1 or 0.
namespace {

DRAW_ROUTINE("DrawBmpFolderPicture", "siiii", [](DrawCall& c) {
  DrawBmpFolderPicture(c.Text(0), *c.surface.GetDC(), RECT{c.Int(1), c.Int(2), c.Int(3), c.Int(4)});
});

using PortraitDraw = bool (*)(const GenealogyData&, const QString&, CDC&, const RECT&);

// The genealogy opened as a print run sees it: PDF mode on a PDF page.
DrawFunction OnGenealogy(PortraitDraw draw) {
  return [draw](DrawCall& c) {
    CTreeListData tree;
    if (!OpenNamedGenealogy(tree, c.Text(0))) return;
    tree.Config().m_nPrintPdf = c.surface.outputMode == 1 ? 1 : 0;
    const bool drawn =
        draw(tree, c.Text(1), *c.surface.GetDC(), RECT{c.Int(2), c.Int(3), c.Int(4), c.Int(5)});
    c.Result(QStringLiteral("drawn"), drawn ? 1 : 0);
  };
}

DRAW_ROUTINE("DrawMemberPortrait", "ssiiii", OnGenealogy(DrawMemberPortrait));
DRAW_ROUTINE("DrawStoredMemberPortrait", "ssiiii", OnGenealogy(DrawStoredMemberPortrait));
DRAW_ROUTINE("DrawSpousePortrait", "ssiiii", OnGenealogy(DrawSpousePortrait));

DRAW_ROUTINE("PdfPlacePortrait", "ssii", [](DrawCall& c) {
  CTreeListData tree;
  if (!OpenNamedGenealogy(tree, c.Text(0))) return;
  const bool exported = ExportPortraitFile(tree, c.Text(1));
  if (exported) c.surface.PdfPlacePhoto(c.Text(1), c.Int(2), c.Int(3));
  c.Result(QStringLiteral("drawn"), exported ? 1 : 0);
});

}  // namespace
