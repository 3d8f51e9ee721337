// The member page from the command line: show-member prints what the page
// shows when a member is selected (or, given the sexes and father, what it
// shows when told of the member directly); save-member changes fields on the
// page and presses 保存 (its messages are printed as boxes); member-lists
// prints the page's small queries about a member and export-member-photos
// writes the shown member's pictures to bmp/.
#include "app/DialogInfo.h"
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "forms/MemberFields.h"
#include "store/TreeListData.h"

namespace {

// Opens the genealogy into `data`, hands it to the page and lets the page
// show the named member as a click in the tree would.
bool ShowOnPage(CTreeListData& data, CDialogInfo& page, const QString& genealogy, const QString& member) {
  if (!OpenNamedGenealogy(data, genealogy)) return false;
  TreeItem* item = data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), member);
  if (!item || member == genealogy) {
    PrintLine(QStringLiteral("unknown member: ") + member);
    return false;
  }
  data.Tree().SelectItem(item);
  page.SetTreeList(&data);
  page.OnGenealogyOpened();
  page.OnMemberSelected();
  return true;
}

// One line per value: newlines of the description are written as \n.
QString OneLineText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
  text.replace(u'\n', QStringLiteral("\\n"));
  return text;
}

void PrintPage(const CDialogInfo& page) {
  PrintLine(QStringLiteral("name=") + page.GetDlgItemText(CDialogInfo::kMemberName));
  PrintLine(QStringLiteral("sex=") + page.GetDlgItemText(CDialogInfo::kSex));
  const MemberFields fields = page.ReadFields();
  for (const MemberFieldControl& control : MemberFieldControls())
    PrintLine(QString::fromLatin1(control.column) + u'=' + OneLineText(fields.*control.field));
}

int ShowMember(DriverContext& context) {
  const qsizetype count = context.args.size();
  if (count != 2 && count != 5 && count != 6) return UsageError(context);
  CTreeListData data;
  CDialogInfo page;
  if (count == 2) {
    if (!ShowOnPage(data, page, context.args.at(0), context.args.at(1))) return kDriverFailed;
  } else {
    if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
    page.SetTreeList(&data);
    page.OnGenealogyOpened();
    page.ShowMember(context.args.at(1), context.args.at(2), context.args.at(3), context.args.at(4),
                    context.args.value(5));
  }
  PrintPage(page);
  return kDriverOk;
}

int MemberLists(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  CDialogInfo page;
  if (!ShowOnPage(data, page, context.args.at(0), context.args.at(1))) return kDriverFailed;
  const QString& member = context.args.at(1);
  PrintLine(QStringLiteral("next-id=") + page.GetNextMemberId(member));
  PrintLine(QStringLiteral("children=") + page.GetChildrenList(member));
  PrintLine(QStringLiteral("brothers=") + page.GetBrothersList(member));
  PrintLine(QStringLiteral("sisters=") + page.GetSistersList(member));
  return kDriverOk;
}

int ExportMemberPhotos(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  CDialogInfo page;
  if (!ShowOnPage(data, page, context.args.at(0), context.args.at(1))) return kDriverFailed;
  QStringList written;
  const PhotoExport result = page.ExportMemberPhotos(&written);
  for (const QString& name : written) PrintLine(QStringLiteral("written=bmp/") + name);
  switch (result) {
    case PhotoExport::Done:
      return kDriverOk;
    case PhotoExport::NoMember:
      PrintLine(QStringLiteral("no member shown"));
      break;
    case PhotoExport::BadName:
      PrintLine(QStringLiteral("a stored file name would leave bmp/"));
      break;
    case PhotoExport::CannotWrite:
      PrintLine(QStringLiteral("cannot write bmp/"));
      break;
    case PhotoExport::Failed:
      PrintLine(QStringLiteral("cannot read the pictures"));
      break;
  }
  return kDriverFailed;
}

int SaveMember(DriverContext& context) {
  if (context.args.size() < 3) return UsageError(context);
  // Every assignment is checked before anything is opened.
  std::vector<std::pair<const MemberFieldControl*, QString>> changes;
  for (const QString& assignment : context.args.mid(2)) {
    const qsizetype equals = assignment.indexOf(u'=');
    const MemberFieldControl* control =
        equals > 0 ? FindMemberFieldControl(assignment.left(equals)) : nullptr;
    if (!control) {
      PrintLine(QStringLiteral("unknown field: ") + assignment.left(equals));
      return UsageError(context);
    }
    changes.emplace_back(control, assignment.mid(equals + 1));
  }
  CTreeListData data;
  CDialogInfo page;
  if (!ShowOnPage(data, page, context.args.at(0), context.args.at(1))) return kDriverFailed;
  MemberFields fields = page.ReadFields();
  for (const auto& [control, value] : changes) fields.*control->field = value;
  page.ShowFields(fields);
  const bool stored = [&] {
    bool saved = false;
    QObject::connect(&page, &CDialogInfo::MemberSaved, [&saved] { saved = true; });
    page.SaveMember();
    return saved;
  }();
  return stored ? kDriverOk : kDriverFailed;
}

DRIVER_COMMAND("show-member", "show-member GENEALOGY NAME [SEX FATHER FATHER_SEX [FOLDER_PREFIX]]", ShowMember);
DRIVER_COMMAND("member-lists", "member-lists GENEALOGY NAME", MemberLists);
DRIVER_COMMAND("export-member-photos", "export-member-photos GENEALOGY NAME", ExportMemberPhotos);
DRIVER_COMMAND("save-member", "save-member GENEALOGY NAME FIELD=VALUE...", SaveMember);

}  // namespace
