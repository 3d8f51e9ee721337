#pragma once
#include <QDialog>
#include <functional>
#include <map>
#include <vector>

#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/DialogUnits.h"

class QAbstractButton;
class QLabel;

// Pages that place a row of controls by pixels when they are resized keep
// the row's controls apart: a control that would start under the one before
// it moves right to `gap` pixels after it, and a row that then runs past
// `right` moves left as a whole.
void KeepRowApart(const std::vector<QWidget*>& row, int right, int gap = 2);

// A one-line static text too wide for its control (a rule of dashes) is
// drawn in a smaller size of its face, the largest at which it fits.
void FitTextToControl(QLabel& label);

// Makes a program's own widget for a control of the table (a flat button, a
// coloured list, a link); nullptr leaves the control to the shared kinds.
using ControlFactory = std::function<QWidget*(const ControlEntry& entry, QWidget* parent)>;

// The base of every dialog built from a template, in both programs: it
// creates the controls of the table at their converted positions, keeps
// their numeric ids, finds a control by id, and maps the buttons 1 and 2,
// Esc and the close box to IDOK (1) and IDCANCEL (2). A subclass fills its
// controls in OnInitDialog and reads them back in OnOK.
class CTemplateDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CTemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr,
                           const ControlFactory& programControls = {});

  // Runs the dialog modally; returns IDOK or IDCANCEL (or what EndDialog gave).
  int DoModal();
  // Shows the dialog modeless as a window owned by `owner`.
  void CreateModeless(QWidget* owner);
  // Closes the dialog with `result`.
  void EndDialog(int result);

  int TemplateId() const { return resourceId_; }
  QWidget* GetDlgItem(int id) const;
  // The control at `index` of the template's table (static texts share an id).
  QWidget* ControlAt(int index) const;
  template <class T>
  T* Item(int id) const { return qobject_cast<T*>(GetDlgItem(id)); }
  QString GetDlgItemText(int id) const;
  void SetDlgItemText(int id, const QString& text);
  bool IsDlgButtonChecked(int id) const;
  void CheckDlgButton(int id, bool checked);
  void ShowDlgItem(int id, bool show);
  void EnableDlgItem(int id, bool enable);
  const DialogUnits& Units() const { return units_; }

  // Triggers the control's command as a click would (tests, keyboard).
  void SendCommand(int id) { OnControlCommand(id); }

 protected:
  // One-time initialisation before the dialog first shows; return true to
  // put the focus on the first control that takes it.
  virtual bool OnInitDialog() { return true; }
  virtual void OnOK() { EndDialog(IDOK_RESULT); }
  virtual void OnCancel() { EndDialog(IDCANCEL_RESULT); }
  // A click on a button, check box, radio button or notifying static other
  // than 1 and 2.
  virtual void OnCommand(int /*id*/) {}
  // Paints the whole client area in `colour` (and lets static texts show it).
  void SetBackgroundColour(const QColor& colour);

  void accept() override { OnOK(); }
  void reject() override { OnCancel(); }
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  static constexpr int IDOK_RESULT = 1;
  static constexpr int IDCANCEL_RESULT = 2;

 private:
  void BuildControls(const DialogTemplate& dialogTemplate, const ControlFactory& programControls);
  QWidget* MakeControl(const ControlEntry& entry, const ControlFactory& programControls);
  // Narrows a label whose end lies under a neighbouring control of its row
  // to end short of it, where its text still fits.
  void KeepLabelsClear(const DialogTemplate& dialogTemplate);
  void EnsureInitialised();
  void OnControlCommand(int id);

  int resourceId_ = 0;
  DialogUnits units_;
  std::vector<std::pair<int, QWidget*>> controls_;
  std::map<QObject*, int> notifyingStatics_;
  bool initialised_ = false;
};
