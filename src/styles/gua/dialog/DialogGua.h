#pragma once
#include <functional>

#include "settings/dialog/LayoutFormDialog.h"
#include "styles/gua/GuaOutputSettings.h"

// Dialog 250 "瓜迭家谱输出": the form of the Gua-style book over the headless
// GuaOutputSettings. Its right-click menu is "瓜迭配置".
class CDialogGua : public CLayoutFormDialog {
  Q_OBJECT
 public:
  explicit CDialogGua(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, mode,
  // generation range).
  GuaOutputSettings m_settings;
  // The print run of 打印家谱, once the form has been read, checked and
  // saved; `m_openSurface` opens the print surface before the settings are
  // saved (false: it could not, and has said why) and `m_surfaceDpi` gives
  // the resolution the sizes are saved for. Without a run 打印家谱 stays
  // disabled.
  std::function<bool()> m_openSurface;
  std::function<int()> m_surfaceDpi;
  std::function<void()> m_run;

  void MirrorMargins() override;
  // 打印家谱: the steps before the run, then the run. The dialog stays open.
  void Print();

 protected:
  // Enter presses the default button; the dialog never closes through OK.
  void OnOK() override {}
  PrintSettingsForm& Form() override;
  void LoadSettings() override;
  bool ApplyPresetEntry(int position, const QString& name) override;
  std::optional<StoredPreset> PresetOfForm() override;
  void ArrangeControls() override;
  void OnFormCommand(int id) override;
};

// The tool tip of 打印家谱 while no run is connected.
QString GuaPrintUnavailableTip();
