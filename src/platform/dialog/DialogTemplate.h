#pragma once
#include <QString>
#include <vector>

// A dialog's control table as its template gives it: numeric id, kind, text
// and rectangle in dialog units. Controls without an id of their own (static
// texts, group boxes, lines) share the id -1.
enum class ControlKind {
  Static,      // text label
  Picture,     // picture (the dialog sets the pixmap)
  Icon,        // 32 x 32 icon (the dialog sets the pixmap)
  Edit,
  PushButton,  // system-drawn push button
  VxButton,    // flat owner-drawn push button (a program supplies its own)
  CheckBox,
  Radio,
  GroupBox,
  ComboBox,    // drop-down list
  ListBox,
  ListView,    // list in report mode (a program may supply its own)
  RichEdit,
  EtchedLine,  // etched horizontal line
  Link,        // static text that opens a link (a program supplies its own)
};

enum ControlStyle : unsigned {
  kHidden = 1u << 0,
  kDisabled = 1u << 1,
  kDefault = 1u << 2,      // the default push button (Enter)
  kNotify = 1u << 3,       // a static text that reports clicks
  kMultiline = 1u << 4,
  kReadOnly = 1u << 5,
  kGroupStart = 1u << 6,   // starts a new radio group
  kHoverButton = 1u << 7,  // a system-drawn push button with the flat buttons' hover look
  kCentre = 1u << 8,       // centred static text
  kNoHeader = 1u << 9,     // a report list without its column header
};

struct ControlEntry {
  int id = -1;
  ControlKind kind = ControlKind::Static;
  QString text;
  int x = 0, y = 0, cx = 0, cy = 0;
  unsigned style = 0;
};

struct DialogTemplate {
  int resourceId = 0;
  QString caption;
  int cx = 0, cy = 0;
  QString fontFace = QStringLiteral("MS Shell Dlg");
  int pointSize = 8;
  std::vector<ControlEntry> controls;
};
