#pragma once
#include "platform/dialog/DialogTemplate.h"

// Short forms for the control rows of dialog templates.
namespace tpl {

inline ControlEntry Text(const QString& text, int x, int y, int cx, int cy, unsigned style = 0) {
  return {-1, ControlKind::Static, text, x, y, cx, cy, style};
}
inline ControlEntry Edit(int id, int x, int y, int cx, int cy, unsigned style = 0) {
  return {id, ControlKind::Edit, QString(), x, y, cx, cy, style};
}
// A flat owner-drawn button (CVxPushButton).
inline ControlEntry Flat(int id, const QString& text, int x, int y, int cx = 50, int cy = 14) {
  return {id, ControlKind::VxButton, text, x, y, cx, cy, 0};
}
// A system-drawn push button.
inline ControlEntry Push(int id, const QString& text, int x, int y, unsigned style = 0, int cx = 50,
                         int cy = 14) {
  return {id, ControlKind::PushButton, text, x, y, cx, cy, style};
}
inline ControlEntry Check(int id, const QString& text, int x, int y, int cx, int cy, unsigned style = 0) {
  return {id, ControlKind::CheckBox, text, x, y, cx, cy, style};
}
inline ControlEntry Combo(int id, int x, int y, int cx, int cy) {
  return {id, ControlKind::ComboBox, QString(), x, y, cx, cy, 0};
}

inline DialogTemplate Template(int id, const QString& caption, int cx, int cy,
                               std::vector<ControlEntry> controls) {
  DialogTemplate t;
  t.resourceId = id;
  t.caption = caption;
  t.cx = cx;
  t.cy = cy;
  t.controls = std::move(controls);
  return t;
}

}  // namespace tpl
