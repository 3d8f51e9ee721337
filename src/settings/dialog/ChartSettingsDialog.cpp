/*
 * Builds a chart settings dialog from a form table and moves values between its widgets and form_.
 * ChartSettingsTemplate turns the table into control entries from top to bottom, carrying a
 * running y so that each part starts below the one before. Once open, form_ is the working copy:
 * handlers call ReadForm before they use it and ShowForm after a preset has changed it. OK passes
 * through a chain of checks before the derived dialog takes its values.
 */
#include "settings/dialog/ChartSettingsDialog.h"

#include <QComboBox>
#include <algorithm>

#include "platform/dialog/TemplateControls.h"
#include "settings/dialog/FormWidgets.h"
#include "settings/dialog/PresetList.h"

namespace {

constexpr int kMargin = 7;
constexpr int kRow = 16;
constexpr int kLabelWidth = 58;
constexpr int kFieldWidth = 60;
// 58 + 60 + 12 gap = 130 from one column to the next.
constexpr int kColumn = kLabelWidth + kFieldWidth + 12;
constexpr int kBoxWidth = 76;
// A group box: its frame this far from the dialog's edge, its controls this
// far inside, below a caption row of this height.
constexpr int kGroupInset = 3;
constexpr int kGroupPadding = 2;
constexpr int kGroupCaption = 11;

// Lays out the visible controls `take` accepts from y on, x moved right by
// `indent`: the fields in two columns, then the boxes three to a row a
// little below. Returns the y below them.
template <class Take>
int PlaceControls(std::vector<ControlEntry>& c, const ChartFormLayout& layout, int indent, int y, Take take) {
  using namespace tpl;
  // Counts only the fields placed, so skipped controls leave no gap. The count gives column and
  // row: the fourth field (3) stands in the right column, one row down.
  int field = 0;
  for (const FormField& control : layout.controls) {
    if (control.hidden || control.kind == FormFieldKind::Check || !take(control.id)) continue;
    const int x = kMargin + indent + (field % 2) * kColumn;
    const int top = y + (field / 2) * kRow;
    c.push_back(Text(ChartForm::NameOf(control), x, top + 2, kLabelWidth, 8));
    if (control.kind == FormFieldKind::Edit) c.push_back(Edit(control.id, x + kLabelWidth, top, kFieldWidth, 12));
    else c.push_back(Combo(control.id, x + kLabelWidth, top, kFieldWidth, 120));
    ++field;
  }
  // Rounds up to whole rows: five fields take three rows, 48, plus the gap of 4. With no fields
  // only the gap is added.
  y += ((field + 1) / 2) * kRow + 4;
  int box = 0;
  for (const FormField& control : layout.controls) {
    if (control.hidden || control.kind != FormFieldKind::Check || !take(control.id)) continue;
    c.push_back(Check(control.id, ChartForm::NameOf(control), kMargin + indent + (box % 3) * kBoxWidth,
                      y + (box / 3) * 14, kBoxWidth - 4, 10));
    ++box;
  }
  // Rounds up by three: four boxes take two rows, 28, and no boxes add nothing.
  return y + ((box + 2) / 3) * 14;
}

// Without groups this is false for any id, so the first pass in ChartSettingsTemplate then places
// all visible controls.
bool InAnyGroup(const std::vector<ChartControlGroup>& groups, int id) {
  for (const ChartControlGroup& group : groups)
    if (std::find(group.members.begin(), group.members.end(), id) != group.members.end()) return true;
  return false;
}

}  // namespace

DialogTemplate ChartSettingsTemplate(const ChartFormLayout& layout, int resourceId, const QString& caption, int presetCombo,
                                     bool withCancel, const QStringList& notes,
                                     const std::vector<ChartControlGroup>& groups) {
  using namespace tpl;
  std::vector<ControlEntry> c;
  c.push_back(Text(QStringLiteral("默认设置"), kMargin, kMargin + 2, 36, 8));
  c.push_back(Combo(presetCombo, kMargin + 38, kMargin, 96, 120));
  c.push_back(Flat(kAddChartPreset, QStringLiteral("增加设置"), kMargin + 140, kMargin, 46, 14));
  c.push_back(Flat(kDeleteChartPreset, QStringLiteral("删除设置"), kMargin + 190, kMargin, 46, 14));
  // Controls outside the groups come first. Groups should not share a member: each group places
  // its own list, so a shared id would be laid out twice.
  int y = PlaceControls(c, layout, 0, kMargin + 24, [&](int id) { return !InAnyGroup(groups, id); });
  // Each group: its caption on the frame's top edge, its controls inside.
  for (const ChartControlGroup& group : groups) {
    const int top = y + 4;
    // An index is kept instead of a reference, because the push_backs that follow can reallocate
    // the vector. The frame goes in with height 0 and gets its real height once its controls are
    // placed.
    const std::size_t frame = c.size();
    // The frame is 2 * 130 + 2 * 4 = 268 wide and starts at 3, which leaves 3 free on the right of
    // the 274 wide dialog.
    c.push_back({group.id, ControlKind::GroupBox, group.caption, kGroupInset, top,
                 2 * kColumn + 2 * (kMargin - kGroupInset), 0, 0});
    const int bottom = PlaceControls(c, layout, kGroupPadding, top + kGroupCaption, [&](int id) {
      return std::find(group.members.begin(), group.members.end(), id) != group.members.end();
    });
    y = bottom + 2;
    c[frame].cy = y - top;
  }
  y += 6;
  for (const QString& note : notes) {
    c.push_back(Text(note, kMargin, y, 2 * kColumn, 8));
    y += 11;
  }
  // Hidden controls get widgets too, so their ids exist in the dialog like the visible ones. Their
  // position does not matter and they add nothing to y.
  for (const FormField& control : layout.controls) {
    if (!control.hidden) continue;
    switch (control.kind) {
      case FormFieldKind::Edit: c.push_back(Edit(control.id, 0, 0, 20, 12, kHidden)); break;
      case FormFieldKind::Check: c.push_back(Check(control.id, ChartForm::NameOf(control), 0, 0, 40, 10, kHidden)); break;
      default: {
        ControlEntry combo = Combo(control.id, 0, 0, 40, 120);
        // Added to the style Combo has set, so its own flags remain.
        combo.style |= kHidden;
        c.push_back(combo);
      }
    }
  }
  const int width = 2 * kColumn + 2 * kMargin;
  // With a width of 274 the OK button stands at 217 when alone, or at 163 with 取消 at 217.
  ControlEntry ok = Flat(1, QStringLiteral("确定"), width - kMargin - (withCancel ? 104 : 50), y + 4);
  ok.style |= kDefault;
  c.push_back(ok);
  if (withCancel) c.push_back(Flat(2, QStringLiteral("取消"), width - kMargin - 50, y + 4));
  return Template(resourceId, caption, width, y + 4 + 14 + kMargin, std::move(c));
}

// The form starts without a tree because the opener sets m_pTreeList only after construction.
// OnInitDialog hands it over.
CChartSettingsDialog::CChartSettingsDialog(const ChartFormLayout& layout, const DialogTemplate& dialogTemplate,
                                           int presetCombo, QWidget* parent)
    : CFeatureDialog(dialogTemplate, parent), form_(layout, nullptr), presetCombo_(presetCombo) {}

bool CChartSettingsDialog::OnInitDialog() {
  // The tree must be set before Open and Faces, and the side and font boxes need their entries
  // before ShowForm selects values in them.
  form_.SetTree(m_pTreeList);
  form_.Open();
  InstallFormTips(*this, form_.Layout());
  // The side box is a drop list: the side stored is always one of the two shown.
  FillSideBoxes(*this, form_.Layout());
  QStringList faces = form_.Faces();
  faces.sort();
  FillFontBoxes(*this, form_.Layout(), faces, FontEntry::Typed);
  ShowForm();
  auto* presets = Item<QComboBox>(presetCombo_);
  FillPresetList(*presets, form_.Family());
  // The activated signal comes from a user's choice only, so filling or selecting in code does not
  // apply a preset.
  connect(presets, &QComboBox::activated, this, &CChartSettingsDialog::ApplyPreset);
  return true;
}

void CChartSettingsDialog::ReadForm() { ReadFormValues(*this, form_.Layout(), form_.Values()); }

void CChartSettingsDialog::ShowForm() {
  ShowFormValues(*this, form_.Layout(), form_.Values(), UnlistedText::FirstEntry);
}

// Reads the widgets first, so that edits not yet in form_ survive when ShowForm writes the
// controls back from it.
void CChartSettingsDialog::ApplyPreset(int index) {
  ReadForm();
  if (form_.ApplyPreset(index, Item<QComboBox>(presetCombo_)->itemText(index))) ShowForm();
}

void CChartSettingsDialog::OnOK() {
  ReadForm();
  // The order matters: AcceptsValues relies on the fields having passed CheckFields, and Ok comes
  // last so that a refusal stores nothing. If one of them fails, the dialog stays open with the
  // user's entries.
  if (!form_.CheckFields() || !AcceptsValues() || !form_.Ok()) return;
  // Must come before EndDialog, since the opener reads the values once DoModal returns.
  TakeValues();
  EndDialog(IDOK_RESULT);
}

// Adding stores the form as it stands, so it reads and checks the fields first. Deleting needs
// only the list. Other ids are ignored.
void CChartSettingsDialog::OnCommand(int id) {
  auto* presets = Item<QComboBox>(presetCombo_);
  if (id == kAddChartPreset) {
    ReadForm();
    if (form_.CheckFields()) AddListedPreset(*presets, form_.Family(), form_.PresetOfForm());
  } else if (id == kDeleteChartPreset) {
    RemoveListedPreset(*presets, form_.Family());
  }
}
