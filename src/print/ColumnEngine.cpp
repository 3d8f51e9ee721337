#include "print/ColumnEngine.h"

namespace {

int Scaled(double factor, int step) { return static_cast<int>(factor * step); }

}  // namespace

ColumnResult SetColumns(const QString& text, const ColumnGeometry& geometry,
                        const ColumnStart& start, ColumnPainter& painter) {
  ColumnResult at{start.trackerX, 0, start.x, start.top};
  bool inName = false;
  double count = 0;
  auto step = [&] { return inName ? geometry.nameStep : geometry.bodyStep; };
  auto newColumn = [&](double factor) {
    at.x -= geometry.fixedShift ? *geometry.fixedShift : Scaled(factor, step());
    at.tracker -= start.columnStep;
    at.y = start.top;
    count = 0;
    ++at.columns;
  };

  for (const MarkupToken& token : ReadMarkup(text, start.honoured)) {
    switch (token.kind) {
      case MarkupKind::BreakLetter:
        newColumn(geometry.fullShift);
        continue;
      case MarkupKind::NameRunStart:
        inName = true;
        painter.NameRun(true);
        continue;
      case MarkupKind::NameRunEnd:
        inName = false;
        painter.NameRun(false);
        continue;
      case MarkupKind::Glyph:
        break;
      default:
        continue;  // a mark the routine reads but does not place
    }
    if (token.text == QLatin1String(" ")) {
      at.y += geometry.spaceAdvance ? *geometry.spaceAdvance : Scaled(geometry.advance, step());
      continue;
    }
    painter.Draw({token.text, at.x, at.y, step(), token.fullWidth, inName});
    at.y += Scaled(geometry.advance, step());
    count += token.fullWidth ? 1.0 : 0.5;
    if (count >= start.perColumn) newColumn(token.fullWidth ? geometry.fullShift : geometry.halfShift);
  }
  return at;
}
