#pragma once
#include <QString>

#include "settings/PrintSettingsForm.h"
#include "styles/sujp/SuJiapuLayoutValues.h"

class GenealogyData;

// The printing-house Su-style book form without a window: the form's values
// as typed, the checked style and the layout values a run reads from them.
// The dialog moves values between its controls and `form`; the presets, the
// print commands and the layout work on this object alone.
class SuJiapuOutputSettings {
 public:
  // Set by the opener.
  GenealogyData* tree = nullptr;  // the open genealogy; not owned
  QString genealogyName;
  int mode = 0;  // 0 客户家谱, 1 小五代, 2 直系家谱
  int lowestGeneration = 0;
  int highestGeneration = 0;

  PrintSettingsForm form;    // the form's texts and check boxes by control id
  int styleChoice = 0;       // the checked style radio, 0-5; -1 none
  SuJiapuLayoutValues layout;  // set by ReadLayoutSettings

  // Fills the form as the dialog opens: the stored headings, the key.ini
  // [SPRINT2_JIAPU] values (their defaults where missing; a 名称字号 stored
  // empty shows one and a half 正文字号), the style, the genealogy's
  // generations, 正面 and 当前节点. Opening writes nothing.
  void LoadForm();

  // The refusal the form gets now; empty when its sheets can be laid out.
  QString Refusal(int dpi) const;
  // The settings step of every command, once its surface's resolution is
  // known: a form that cannot be laid out is refused with a message naming
  // the field and nothing is written. Otherwise the headings (stored with
  // the genealogy), the [SPRINT2_JIAPU] keys as typed and the style are
  // written as one unit and the layout values set. False when refused or
  // not written.
  bool ReadLayoutSettings(int dpi);
};

// key.ini as the printing-house form reads and writes it.
QString SuJiapuKeyIni();
