#pragma once
#include <QString>
#include <functional>

#include "settings/FormNumberRanges.h"
#include "settings/PrintSettingsForm.h"
#include "styles/gua/GuaLayoutValues.h"

class GenealogyData;

// The Gua-style output ("瓜迭家谱输出") without a window: the form's values as
// typed, the layout values a run reads from them and the dialog's mode. The
// dialog moves values between its controls and `form`; the presets, the
// print command and the layout work on this object alone.
class GuaOutputSettings {
 public:
  // Set by the opener.
  GenealogyData* tree = nullptr;  // the open genealogy; not owned
  QString genealogyName;
  int mode = 0;  // 1 from 瓜迭打印输出: 族人页码 and 简单外框 ticked
  int lowestGeneration = 0;
  int highestGeneration = 0;

  PrintSettingsForm form;   // the form's texts and check boxes by control id
  GuaLayoutValues layout;   // set by SaveSettings

  // Fills the form as the dialog opens: the key.ini [GUA] values (their
  // defaults where missing), the stored headings, the genealogy's
  // generations, 左边页码 and, in mode 1, 族人页码 and 简单外框.
  void LoadForm();
  // 对称: the back margin mirroring the front one on a 206 mm sheet.
  void MirrorMargins();

  // The refusal the form gets now; empty when its pages can be laid out. A
  // frame larger than the sheet is refused unless its side still holds the
  // form's value from before any preset (a check for a run: whatever it
  // holds).
  QString Refusal(int dpi, FrameCheck check = FrameCheck::Save) const;
  // The settings step of a print: the form is checked first and a value
  // that cannot be laid out is refused with a message naming the field,
  // nothing written. Otherwise the headings (stored with the genealogy) and
  // the [GUA] keys as typed are written as one unit, the genealogy's
  // print-name flag cleared and the layout values set. False when refused
  // or not written.
  bool SaveSettings(int dpi);
  // The steps of 打印家谱 before its run: a member must be selected in the
  // tree ("请在左边窗口树选择族人！"), the form is checked, then the print
  // surface is opened (the caller's step: false when it could not be,
  // having said why) and the settings saved at `dpi`. False when the run
  // must not start; nothing is opened or written before the checks pass.
  bool PrepareRun(int dpi, const std::function<bool()>& openSurface = {});
};

// key.ini as the Gua form reads and writes it.
QString GuaKeyIni();
