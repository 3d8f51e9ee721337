#pragma once
#include "platform/dialog/ProgramControls.h"

// The small name dialog the chronicle and figure pages ask a title with
// (增加纪事 for a new entry, 添加修改与查找 for a new title).
class CTitleEntryDialog : public CFeatureDialog {
  Q_OBJECT
 public:
  enum ControlId { kName = 1001 };
  CTitleEntryDialog(const QString& caption, const QString& name, QWidget* parent = nullptr);
  QString m_name;

 protected:
  void OnOK() override;
};
