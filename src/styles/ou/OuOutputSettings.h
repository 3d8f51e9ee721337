#pragma once
#include <array>
#include <QString>
#include <functional>

#include "settings/FormNumberRanges.h"
#include "settings/PrintSettingsForm.h"
#include "styles/ou/OuFormTable.h"
#include "oucolumns/OuLayoutValues.h"

class GenealogyData;
struct PrintConfig;

// The Ou-style output ("欧式输出") without a window: the form's values as
// typed, the layout values a run reads from them and the flags of a run. The
// dialog moves values between its controls and `form`; the presets, the
// print commands and the drivers work on this object alone.
class OuOutputSettings {
 public:
  // Set by the opener.
  GenealogyData* tree = nullptr;  // the open genealogy; not owned
  QString genealogyName;
  int style = 0;  // the layout style, 0-14
  int lowestGeneration = 0;
  int highestGeneration = 0;

  PrintSettingsForm form;  // the form's texts and check boxes by control id
  OuLayoutValues layout;   // set by SaveSettings
  int branchMode = 0;      // 1 while the branch print runs

  // Fills the form as the dialog opens: the key.ini [EPRINT] values (their
  // defaults where missing), the stored headings, the run's generations,
  // the style's layout boxes and the boxes the form starts with.
  void LoadForm();
  // Ticks the hidden layout box of the style.
  void ApplyStyle(int style);
  // The style group of the built-in preset, from the layout boxes ticked.
  OuStyleGroup StyleGroup() const;
  // A form holding another style group's 普通设置 untouched shows this
  // style's group's instead.
  void ShowStyleGroupPreset();

  // The resolution the sizes are converted for: 72 in PDF mode.
  int SurfaceDpi() const;
  // OuFoldReach of the style on the face the run prints.
  int FoldReach() const;
  // The refusal the form gets now; empty when its pages can be laid out. A
  // frame larger than the sheet is refused unless its side still holds the
  // form's value from before any preset (a check for a run: whatever it
  // holds).
  QString Refusal(int dpi, FrameCheck check = FrameCheck::Save) const;
  // The refusal a run gets: the form's, with any frame larger than the
  // sheet refused, and an address beside the frame that no margin leaves
  // room for on the sheet (the fresh form's 80-point address is saved, and
  // refused only when it is printed), and for 客户家谱's branch print a
  // customer name band the top band's rule leaves no room.
  QString RunRefusal(int dpi, bool branch = false) const;

 private:
  // The form's refusal, taking the address beside the frame with the rest
  // that stands there where `withAddress`.
  QString Refusal(int dpi, FrameCheck check, bool withAddress) const;

 public:
  // The settings step of a print: the form is checked first and a value
  // that cannot be laid out is refused with a message naming the field,
  // nothing written. Otherwise the headings (stored with the genealogy) and
  // the [EPRINT] keys as typed are written as one unit, and the layout
  // values set. False when refused or not written.
  bool SaveSettings(int dpi);

  // The steps of a print command (连续打印's or the branch group's
  // 打印输出) before its run: the branch print refuses without a member
  // selected in the tree ("请在左边窗口树选择族人！"); the form is checked
  // before anything is opened; then the print surface is opened (the
  // caller's step: false when it could not be, having said why), the
  // settings saved at the surface's resolution and the branch flag set.
  // False when the run must not start.
  bool PrepareRun(bool branch, const std::function<bool()>& openSurface = {});

  // 鱼尾位置 and 堂号位置 as the user (or a preset, or key.ini) last set
  // them, and as the form last showed them moved for the headings
  // (ShowOuRunFoldPlaces): a place the form moved for long headings goes
  // back as the headings shorten, to the one set.
  std::array<QString, 2> foldPlacesSet;
  std::array<QString, 2> foldPlacesShown;
};

// How far a style's pages reach past their frame's fold side, points: the
// fold strip of the classic book frame (kFoldStripPastFrame), which the
// plain styles 0, 1 and 8 and the 表格世代 pages draw on either face and the
// family and spouse-page styles (6, 7) on the printer's; 0 for the others.
// The form's margin checks count it.
int OuFoldReach(int style, bool pdf);

// Whether a style shows the colour controls (红, 绿, 蓝, 彩色), and the table
// widths (底部间距, 题头栏宽度, 名称栏宽度) besides.
bool OuStyleShowsColours(int style);
bool OuStyleShowsTableWidths(int style);

// The page-number styles set the page-number switch ([CONTENT] PRINT_PAGE)
// of their run's own configuration: style 9 records the members' pages,
// styles 10 and 14 do not. The genealogy's setting stays as it was, so a
// later run of another style or book is not changed by it.
void OuApplyStylePageSwitch(int style, PrintConfig& config);

// key.ini as the Ou form reads and writes it.
QString OuKeyIni();
