#pragma once
#include <QString>
#include <functional>

#include "settings/FormNumberRanges.h"
#include "settings/PrintSettingsForm.h"
#include "styles/a3ou/A3OuLayoutValues.h"

class GenealogyData;

// The A3 Ou-style output ("欧式家谱") without a window: the form's values as
// typed, the layout values a run reads from them and the flags of a run.
// The dialog moves values between its controls and `form`; the presets, the
// print commands and the drivers work on this object alone.
class A3OuOutputSettings {
 public:
  // Set by the opener.
  GenealogyData* tree = nullptr;  // the open genealogy; not owned
  QString genealogyName;
  int style = 0;  // 0 普通欧式, 1 家族版式, 2 世代版式
  int lowestGeneration = 0;
  int highestGeneration = 0;

  PrintSettingsForm form;   // the form's texts and check boxes by control id
  A3OuLayoutValues layout;  // set by SaveSettings
  int branchMode = 0;       // 1 while the branch print runs

  // Fills the form as the dialog opens: the key.ini [EPRINT2] values (their
  // defaults where missing; a name size stored empty shows one and a half
  // body sizes), the stored headings, the genealogy's generations, 正面, and
  // 当前节点 ticked. Opening writes nothing.
  void LoadForm();

  // The resolution the sizes are converted for, as the A4 Ou book's.
  int SurfaceDpi() const;
  // The refusal the form gets now; empty when its pages can be laid out. A
  // run refuses a frame larger than the sheet, a Save one no longer at the
  // form's values from before any preset.
  QString Refusal(int dpi, FrameCheck check = FrameCheck::Save) const;
  // The settings step of a print: the form is checked first and a value
  // that cannot be laid out is refused with a message naming the field,
  // nothing written. Otherwise the headings (stored with the genealogy) and
  // the [EPRINT2] keys as typed are written as one unit, the genealogy's
  // print-name flag cleared and the layout values set. False when refused
  // or not written.
  bool SaveSettings(int dpi);
  // The steps of a print command (连续打印's or the branch group's 打印输出)
  // before its run: the branch print refuses without a member selected in
  // the tree ("请在左边窗口树选择族人！"); the form is checked before anything
  // is opened; then the print surface is opened (the caller's step: false
  // when it could not be, having said why), the settings saved and the
  // branch flag set. False when the run must not start.
  bool PrepareRun(bool branch, const std::function<bool()>& openSurface = {});
};

// key.ini as the A3 Ou form reads and writes it.
QString A3OuKeyIni();
