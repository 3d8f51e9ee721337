#pragma once
#include <QString>
#include <optional>

#include "settings/PrintSettingsForm.h"
#include "styles/su/SuLayoutFromForm.h"
#include "vertical/SuPageModel.h"

class SettingsWriteSet;

class GenealogyData;

// The Su-style output ("苏式树形输出") without a window: the form's values as
// typed, the layout values a run reads from them, the page model they feed
// and the flags of a run. The dialog moves values between its controls and
// `form`; the print runs and layout passes read only this object.
class SuOutputSettings {
 public:
  // Set by the opener.
  GenealogyData* tree = nullptr;  // the open genealogy; not owned
  QString genealogyName;
  int printMode = -1;  // 0-8; anything else arranges nothing
  int lowestGeneration = 0;
  int highestGeneration = 0;

  int layoutChoice = 0;   // the nine layout choices, 0-8
  PrintSettingsForm form;  // the form's texts and check boxes by control id
  SuLayoutValues layout;   // in points, set by ReadLayoutSettings
  SuPageModel page;

  // Run state shared by the drivers, placers and page-full handlers.
  int layoutPass = 0;
  int branchRun = 0;
  int stopWalk = 0;
  int pageFull = 0;

  // Fills the form as the dialog opens: the stored headings, the key.ini
  // [SPRINT] values (their defaults when missing), the run generations and
  // the check boxes the form starts with.
  void LoadForm();
  // The layout choice a print mode forces, if any.
  static std::optional<int> ForcedLayoutChoice(int printMode);
  // Takes the print mode's forced choice and, for modes 5 and 6, its page
  // print flag (key.ini [CONTENT] PRINT_PAGE, and the genealogy's loaded
  // print settings, so the runs after it see the stored value).
  void ApplyPrintMode();

  // The start of every run: validates the form's geometry first; a value
  // that cannot be laid out is refused with a message naming the field and
  // nothing is written. Otherwise the layout values, the headings (stored
  // with the genealogy), the key.ini [SPRINT] values as typed and the run
  // flags are set (the name alignment goes into each run's own print
  // settings, SuRunSettingsOf). False when refused.
  bool ReadLayoutSettings(int dpi = 600);
  // The refusal the form's geometry gets now; empty when it can be laid out.
  // A frame larger than the sheet is refused unless its side still holds the
  // form's value from before any preset (a run's check: whatever it holds).
  QString Refusal(int dpi = 600, FrameCheck check = FrameCheck::Save) const;

 private:
  void StageFormKeys(SettingsWriteSet& keys) const;
};

// key.ini as the Su form reads and writes it.
QString SuKeyIni();
