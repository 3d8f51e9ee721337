/*
 * Flattens a run's layout values into an ordered list of name and text pairs, the integers and the
 * flag first, the three free texts last.
 */
#include "vertical/SuLayoutValues.h"

QList<std::pair<QString, QString>> SuLayoutNamedValues(const SuLayoutValues& v) {
  QList<std::pair<QString, QString>> out;
  // Names are read as Latin-1, so a name with other characters would come out garbled.
  auto add = [&out](const char* name, int value) {
    out.append({QString::fromLatin1(name), QString::number(value)});
  };
  add("topMargin", v.geometry.topMargin);
  add("frontMargin", v.geometry.frontMargin);
  add("backMargin", v.geometry.backMargin);
  // Here textWidth is the frame's width, not a glyph size, and pageHeight below is the frame's
  // foot.
  add("textWidth", v.geometry.frameWidth);
  add("pageHeight", v.geometry.frameBottom);
  add("frontRightStart", v.frontRightStart);
  add("backRightStart", v.backRightStart);
  add("memberSpacing", v.memberSpacing);
  // The spacing in effect, not the raw field: memberSpacing 12 with edgeSpacing 0 lists 12.
  add("edgeSpacing", v.EdgeSpacing());
  add("columnSpacing", v.columnSpacing);
  add("fishTailPos", v.fishTailPos);
  add("hallNamePos", v.hallNamePos);
  add("addressPos", v.addressPos);
  add("bookNamePos", v.bookNamePos);
  add("bodyHeight", v.bodyHeight);
  add("connectorPos", v.connectorPos);
  add("charsPerColumn", v.charsPerColumn);
  add("blockGenerations", v.blockGenerations);
  add("addressFontSize", v.addressFontSize);
  add("bodyFontSize", v.bodyFontSize);
  add("nameFontSize", v.nameFontSize);
  add("topTextFontSize", v.topTextFontSize);
  add("leftPageNumber", v.leftPageNumber);
  add("startPageNumber", v.startPageNumber);
  add("frontSideFirst", v.frontSideFirst ? 1 : 0);
  add("runStartGeneration", v.runStartGeneration);
  add("runEndGeneration", v.runEndGeneration);
  // Texts go in unchanged; an empty one still gets its pair.
  out.append({QStringLiteral("interText"), v.interText});
  out.append({QStringLiteral("brotherInterText"), v.brotherInterText});
  out.append({QStringLiteral("branchTagText"), v.branchTagText});
  return out;
}
