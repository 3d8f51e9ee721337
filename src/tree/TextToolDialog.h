#pragma once
#include "app/DialogBase.h"

// The simplified / traditional text tool (繁体工具): a text box whose whole
// text the buttons turn into the book's script (繁体) or into simplified
// characters (简体). It reads and writes nothing else.
class CDialogFan : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogFan(QWidget* parent = nullptr);

  enum ControlId { kTraditional = 5, kSimplified = 1447, kText = 1448, kUnusedEdit = 1049 };

  void OnTraditional();
  void OnSimplified();

 protected:
  void OnCommand(int id) override;
};
