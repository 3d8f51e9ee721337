#pragma once
#include <QString>
#include <vector>

#include "platform/dialog/ProgramControls.h"
#include "settings/ChartForm.h"

class CTreeListData;

// What the two chart settings dialogs share: their controls are laid out
// from the form's table, and opening, OK, the preset list and its buttons
// only move values between the widgets and the form.
class CChartSettingsDialog : public CFeatureDialog {
  Q_OBJECT
 public:
  // The member tree: its fonts, font list and print settings.
  CTreeListData* m_pTreeList = nullptr;

  const ChartForm& Form() const { return form_; }

 protected:
  CChartSettingsDialog(const ChartFormLayout& layout, const DialogTemplate& dialogTemplate, int presetCombo,
                       QWidget* parent);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCommand(int id) override;
  // After a successful OK: the dialog takes the values its opener reads.
  virtual void TakeValues() = 0;
  // At OK, the fields being whole numbers: whether the form's values may be
  // stored; false after telling the user why (nothing is stored then).
  virtual bool AcceptsValues() { return true; }

  // Widgets → form and form → widgets.
  void ReadForm();
  void ShowForm();

  ChartForm form_;

 private:
  void ApplyPreset(int index);
  int presetCombo_;
};

// A captioned frame around some of a form's visible controls.
struct ChartControlGroup {
  int id;
  QString caption;
  std::vector<int> members;
};

// The controls of a chart settings form laid out as a dialog: the preset
// list and its buttons on top, the visible fields in two columns, the boxes
// below, then each group's frame with its own fields and boxes, the buttons
// at the foot; hidden controls stay hidden.
DialogTemplate ChartSettingsTemplate(const ChartFormLayout& layout, int resourceId, const QString& caption, int presetCombo,
                                     bool withCancel, const QStringList& notes,
                                     const std::vector<ChartControlGroup>& groups = {});

enum ChartDialogButtons { kAddChartPreset = 1419, kDeleteChartPreset = 1418 };
