#pragma once
#include <QString>

#include "pageindex/PageIndexLayout.h"
#include "settings/FormNumberRanges.h"
#include "settings/PrintSettingsForm.h"

class GenealogyData;

// The page-number output ("打印输出") without a window: the form's values as
// typed, the layout a print command reads from them, and what the opener
// hands over. The dialog moves values between its controls and `form`; the
// presets, the print runs and the pages work on this object alone.
class PageIndexSettings {
 public:
  // Set by the opener.
  GenealogyData* tree = nullptr;  // the open genealogy; not owned
  QString genealogyName;
  int outputMode = 0;    // PageIndexOutputMode: the frame variant
  int hasGivenText = 0;  // 1: 打印概况 prints givenText (the chronicle's text)
  QString givenText;

  PrintSettingsForm form;   // the form's texts and check boxes by control id
  PageIndexLayout layout;   // set by ReadLayoutSettings
  // Run state: the page counter of the running print (odd: front frame)
  // and whether a print surface was opened while the form is open.
  int pageCounter = 0;
  bool printerOpen = false;

  // Fills the form as the dialog opens and after a configuration was
  // opened: the side from [PRINT_PAGE] DOUBLE, the stored headings, the
  // keyed values (their defaults where missing), 左边页码, the paper choice
  // from CHECK_RADIO and the hidden 横向页码 ticked.
  void LoadForm();
  // The paper radios as one choice: 0 双面(a4纸张), 1 单面(a3纸张) (the
  // box of 单面(a3纸张) decides; the other follows it).
  void SetPaper(int paperChoice);
  int PaperChoice() const;
  // 对称: the back margin mirroring the front one on a 206 mm sheet.
  void MirrorMargins();
  // "<label>设置不正确，请修改！" for the first size, position or count that
  // is not a number in its range, or the field that takes the frame off the
  // sheet chosen (an A4 page's or an A3 sheet's; a run refuses a frame
  // larger than it, a Save one no longer at the form's values from before
  // any preset); empty when the pages can be laid out.
  QString Refusal(FrameCheck check = FrameCheck::Save) const;
  // The start of each print command, after the surface is open: a refusal
  // shown and nothing written; else the layout at the surface's `dpi`, the
  // headings stored with the genealogy and the [PRINT_PAGE] keys as typed,
  // written as one unit; the genealogy's print-name flag cleared. False
  // (having said why) when refused or not written.
  bool ReadLayoutSettings(int dpi);
};

// key.ini as the form reads and writes it.
QString PageIndexKeyIni();
