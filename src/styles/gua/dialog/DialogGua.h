#pragma once
#include <functional>

#include "platform/dialog/ProgramControls.h"
#include "styles/gua/GuaOutputSettings.h"

// Dialog 250 "瓜迭家谱输出": the form of the Gua-style book. It only moves
// values between its controls and the headless GuaOutputSettings, which the
// presets, the print command and the layout read.
class CDialogGua : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogGua(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, mode,
  // generation range).
  GuaOutputSettings m_settings;
  // The right-click menu "瓜迭配置": the opener's naming dialogs save or open
  // a named configuration; true when one was opened (the form reloads).
  std::function<bool()> m_saveConfiguration;
  std::function<bool()> m_openConfiguration;
  // The print run of 打印家谱, once the form has been read, checked and
  // saved; `m_openSurface` opens the print surface before the settings are
  // saved (false: it could not, and has said why) and `m_surfaceDpi` gives
  // the resolution the sizes are saved for. Without a run 打印家谱 stays
  // disabled.
  std::function<bool()> m_openSurface;
  std::function<int()> m_surfaceDpi;
  std::function<void()> m_run;

  // The controls into the settings' form, and back.
  void ReadForm();
  void ShowForm();
  // The list entry at `index` of "默认设置" chosen: asks, then fills the form.
  void ApplyPreset(int index);
  // 对称: the back margin from the page width and the front margin.
  void MirrorMargins();
  void AddPreset();
  void DeletePreset();
  // 打印家谱: the steps before the run, then the run. The dialog stays open.
  void Print();

 protected:
  bool OnInitDialog() override;
  // Enter presses the default button; the dialog never closes through OK.
  void OnOK() override {}
  void OnCommand(int id) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void LoadControls();
};

// The tool tip of 打印家谱 while no run is connected.
QString GuaPrintUnavailableTip();
