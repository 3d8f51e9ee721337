#include "ReplayCalls.h"

bool ReplayCalls(const CallLog& log, PageDevice& device) {
  bool accepted = true;
  for (const RecordedCall& call : log) {
    const QString& op = call.op;
    if (op == u"begin-document") {
      accepted = device.BeginDocument(DocumentInfo{call.text, call.creator}) && accepted;
      continue;
    }
    if (op == u"end-document") {
      accepted = device.EndDocument() && accepted;
      continue;
    }
    if (op == u"begin-page") {
      accepted = device.BeginPage(call.size) && accepted;
      continue;
    }
    if (op == u"end-page") {
      accepted = device.EndPage() && accepted;
      continue;
    }
    if (device.Units() != call.units) device.SetUnits(call.units);
    if (op == u"text") device.DrawText(call.points.front(), call.anchor, call.font, call.text, call.colour);
    else if (op == u"line") device.DrawLine(call.points[0], call.points[1], *call.pen);
    else if (op == u"polyline") device.DrawPolyline(call.points, *call.pen);
    else if (op == u"polygon") device.DrawPolygon(call.points, call.pen, call.fill);
    else if (op == u"rect") device.DrawRect(call.points[0], call.points[1], call.size, call.pen, call.fill);
    else if (op == u"ellipse")
      device.DrawEllipse(call.points.front(), call.size.width(), call.size.height(), call.pen, call.fill);
    else if (op == u"image" && !call.image.isNull()) device.DrawImage(call.image, call.points[0], call.points[1]);
  }
  return accepted;
}
