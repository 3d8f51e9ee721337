#pragma once
#include <QDialog>
#include <QMap>
#include <QVector>

#include "convert/dialog/DialogUnits.h"

// The kinds of controls the Convert program's forms use.
enum class ControlKind {
  DropList,       // drop-down list combo box
  Button,         // push button
  DefaultButton,  // default push button
  GroupBox,
  Label,
  Edit,
  ReportList,          // list view in report mode with a column header
  ReportListNoHeader,  // list view in report mode without one
  Icon,                // the program's icon
  EtchedLine,          // etched horizontal line
  Link,                // CLinkLabel
};

// One control of a form: id (0 for a static without one), kind, text and
// place in dialog units.
struct ControlSpec {
  int id;
  ControlKind kind;
  const char16_t* text;
  int x, y, w, h;
};

// A fixed-size dialog built from a control table in dialog units with the
// dialog font (宋体 9 point); controls are found again by id.
class CTemplateDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CTemplateDialog(QWidget* parent = nullptr);

  QWidget* Control(int id) const { return controls_.value(id); }
  template <class T>
  T* Control(int id) const {
    return qobject_cast<T*>(Control(id));
  }
  const DialogUnits& units() const { return units_; }

 protected:
  // Builds the form: caption, size in dialog units, controls in tab order.
  void BuildFromTemplate(const QString& caption, int width, int height,
                         const QVector<ControlSpec>& controls);

 private:
  QWidget* CreateControl(const ControlSpec& control);

  DialogUnits units_;
  QMap<int, QWidget*> controls_;
};
