#pragma once
#include <QString>
#include <functional>

#include "settings/FormNumberRanges.h"
#include "settings/PrintSettingsForm.h"
#include "styles/a3su/A3SuLayoutValues.h"
#include "vertical/SuPageModel.h"

class GenealogyData;

// The A3 Su-style form ("传统苏式打印") without a window: the form's values
// as typed, the layout values and the page model a run reads from them. The
// dialog moves values between its controls and `form`; the presets, the
// commands and the layout work on this object alone.
class A3SuOutputSettings {
 public:
  // Set by the opener.
  GenealogyData* tree = nullptr;  // the open genealogy; not owned
  QString genealogyName;
  int lowestGeneration = 0;
  int highestGeneration = 0;

  PrintSettingsForm form;     // the form's texts and check boxes by control id
  A3SuLayoutValues layout;    // set by SaveSettings
  SuPageModel page;           // set by SaveSettings: sheets numbered as spreads

  // Fills the form as the dialog opens: the stored headings, the key.ini
  // [SPRINT2] values (the built-in preset's where key.ini lacks a key, the
  // fish tail and hall name placed by the headings as it places them; an
  // empty 名称字号 one and a half 正文字号), the genealogy's generations,
  // 苏式带资料 and 当前节点.
  void LoadForm();

  // The refusal the form gets now; empty when its sheets can be laid out. A
  // run refuses a frame larger than the sheet, a Save one no longer at the
  // form's values from before any preset.
  QString Refusal(int dpi, FrameCheck check = FrameCheck::Save) const;
  // The settings step of a command: a form that cannot be laid out is
  // refused with a message naming the field, nothing written. Otherwise the
  // headings (stored with the genealogy) and the [SPRINT2] keys as typed are
  // written as one unit and the layout values and page model set. False when
  // refused or not written.
  bool SaveSettings(int dpi);

  // What stops a command (a button id of the form) before anything is
  // opened or written: a branch command without a member selected in the
  // tree ("请在左边窗口树选择族人！"), a print of 苏式小五代 before a typeset
  // pass recorded its pages ("请排版再打印！"), a form that cannot be laid
  // out. Empty when the command may go on.
  QString CommandRefusal(int command, bool pagesRecorded, int dpi) const;
  // The steps of a command before its run: the refusal checks (said when
  // one stops it), then the print surface opened (the caller's step: false
  // when it could not be, having said why), then the settings saved at
  // `dpi`. False when the run must not start.
  bool PrepareCommand(int command, bool pagesRecorded, int dpi, const std::function<bool()>& openSurface = {});
};

// key.ini as the A3 Su form reads and writes it.
QString A3SuKeyIni();
