#pragma once
#include <functional>
#include <initializer_list>
#include <optional>

#include "platform/dialog/ProgramControls.h"
#include "settings/FormFields.h"
#include "settings/PrintPresets.h"
#include "settings/dialog/FormWidgets.h"

// What a book's layout form is made of besides its own print commands: the
// control table its values move through, its preset family and list, and
// the ids of the commands every such form has.
struct LayoutFormParts {
  const FormTable& table;
  const PrintPresetFamily& presets;
  int presetCombo = 0;
  int addPreset = 0;
  int deletePreset = 0;
  int symmetric = 0;  // 对称; 0 when the form has none
  FontEntry fonts = FontEntry::ChosenOrTyped;
};

// The form of a book's layout: it only moves values between its controls and
// the style's headless settings, which the presets, the print commands and
// the runs read. The presets, the named configurations and the form's
// loading are the same on every such form and are written here; each style
// adds its settings and its print commands.
class CLayoutFormDialog : public CFeatureDialog {
  Q_OBJECT
 public:
  // The right-click menu of named configurations: the opener's naming
  // dialogs save or open one; true when one was opened. The form then
  // reloads and `m_configurationOpened` is told (the next print opens its
  // surface again).
  std::function<bool()> m_saveConfiguration;
  std::function<bool()> m_openConfiguration;
  std::function<void()> m_configurationOpened;

  // The controls into the settings' form, and back.
  void ReadForm();
  void ShowForm();
  // The list entry at `index` of "默认设置" chosen: asks, then fills the form.
  void ApplyPreset(int index);
  // 增加配置 / 删除配置 of the name typed or chosen in the list.
  void AddPreset();
  void DeletePreset();
  // After a configuration was opened: the form again from the restored
  // key.ini and headings, the first preset entry chosen.
  void ReloadForm();
  // 对称: the back margin from the page width and the front margin.
  virtual void MirrorMargins() {}

 protected:
  CLayoutFormDialog(const DialogTemplate& dialogTemplate, const LayoutFormParts& parts, QWidget* parent);

  // The style's settings: their form of typed values, and their loading
  // from key.ini and the genealogy.
  virtual PrintSettingsForm& Form() = 0;
  virtual void LoadSettings() = 0;
  // The preset at `position` named `name` put into the settings; false when
  // refused (it has said why).
  virtual bool ApplyPresetEntry(int position, const QString& name) = 0;
  // The form as a preset to store; none when refused (it has said why).
  virtual std::optional<StoredPreset> PresetOfForm() = 0;
  // Choices kept outside the control table (style radios, paper).
  virtual void ReadChoices() {}
  virtual void ShowChoices() {}
  // Before the form is filled as it opens: the controls the mode or style
  // shows. After it: the commands offered, the controls the mode arranges.
  virtual void PrepareControls() {}
  virtual void ArrangeControls() {}
  // A command that is not one of the form's common ones.
  virtual void OnFormCommand(int id) { (void)id; }

  // Enables the commands when a run is connected; otherwise they are
  // disabled with `tip` as their tool tip.
  void OfferCommandsIf(bool canRun, std::initializer_list<int> ids, const QString& tip);
  void LoadControls();

  bool OnInitDialog() override;
  void OnCommand(int id) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  LayoutFormParts parts_;
};
