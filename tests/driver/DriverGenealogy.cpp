#include "DriverGenealogy.h"

#include <QFileInfo>
#include <QThread>

#include <vector>

#include "DriverCommand.h"

#include "platform/MessageService.h"
#include "store/TreeListData.h"

CTreeListData& ModelKeptToProcessEnd() {
  // Held from storage that is never destroyed: a leak checker finds the
  // models reachable to the end.
  static auto* const kept = new std::vector<CTreeListData*>;
  kept->push_back(new CTreeListData);
  return *kept->back();
}

bool OpenNamedGenealogy(CTreeListData& data, const QString& name) {
  if (!data.GenealogyExists(name)) {
    ShowMessage(QStringLiteral("原家谱不存在，请重新填写"));
    return false;
  }
  if (!data.OpenGenealogy(name, data.OpenOptions())) return false;
  HoldBeforeWrite();
  return true;
}

bool OpenNamedGenealogyOrNone(CTreeListData& data, const QString& name) {
  return name.isEmpty() || OpenNamedGenealogy(data, name);
}

const struInfo* OpenGenealogyMember(CTreeListData& data, const QString& genealogy, const QString& member) {
  data.LoadContactLabel();
  if (!OpenNamedGenealogy(data, genealogy)) return nullptr;
  if (const struInfo* found = data.FindMember(member)) return found;
  PrintLine(QStringLiteral("no member ") + member);
  return nullptr;
}

namespace {

QString& HoldFile() {
  static QString file;
  return file;
}

}  // namespace

void SetHoldFile(const QString& file) { HoldFile() = file; }

void HoldBeforeWrite() {
  if (HoldFile().isEmpty()) return;
  PrintLine(QStringLiteral("held"));
  // A minute at most, as the tests wait for a driver run.
  for (int waited = 0; waited < 60000 && !QFileInfo::exists(HoldFile()); waited += 10)
    QThread::msleep(10);
  HoldFile().clear();
}

TreeItem* FindNamedMember(CTreeListData& data, const QString& member) {
  TreeModel& tree = data.Tree();
  TreeItem* item = member == data.GenealogyName() ? data.GenealogyRootItem()
                                                   : data.FindItemByMemberName(tree, tree.GetRootItem(), member);
  if (!item) PrintLine(QStringLiteral("unknown member: ") + member);
  return item;
}

bool SelectNamedMember(CTreeListData& data, const QString& member) {
  TreeItem* item = FindNamedMember(data, member);
  if (item) data.Tree().SelectItem(item);
  return item != nullptr;
}
