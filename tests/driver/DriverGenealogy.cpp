/*
 * Opens genealogies and looks up members for the driver's commands, and can stop a run until a
 * file appears. One stop is HoldBeforeWrite, which a successful OpenNamedGenealogy reaches by
 * itself; the other is HoldAtPoint, called back from inside the program. They share the chosen
 * flag, which HoldBeforeWrite sets and the write point waits for. Each stop is used up once it has
 * waited.
 */
#include "DriverGenealogy.h"

#include <QFileInfo>
#include <QThread>

#include <vector>

#include "DriverCommand.h"

#include "platform/HoldPoint.h"
#include "platform/MessageService.h"
#include "store/TreeListData.h"

CTreeListData& ModelKeptToProcessEnd() {
  // Held from storage that is never destroyed: a leak checker finds the
  // models reachable to the end.
  static auto* const kept = new std::vector<CTreeListData*>;
  // The vector stores pointers, so references returned by earlier calls stay valid when it grows.
  kept->push_back(new CTreeListData);
  return *kept->back();
}

bool OpenNamedGenealogy(CTreeListData& data, const QString& name) {
  if (!data.GenealogyExists(name)) {
    ShowMessage(QStringLiteral("原家谱不存在，请重新填写"));
    return false;
  }
  if (!data.OpenGenealogy(name, data.OpenOptions())) return false;
  // The model is loaded by now, so a change another program makes during the stop is newer than
  // what the command holds.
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

// The --hold-at point, its file, and whether the command has opened or
// chosen its genealogy (a write's hold waits for that: an open may write).
struct PointHold {
  HoldPointId point = HoldPointId::WriteBegins;
  QString file;
  bool chosen = false;
};
PointHold& Held() {
  static PointHold hold;
  return hold;
}

void WaitForFile(QString& file) {
  PrintLine(QStringLiteral("held"));
  // A minute at most, as the tests wait for a driver run.
  for (int waited = 0; waited < 60000 && !QFileInfo::exists(file); waited += 10) QThread::msleep(10);
  // Clears the caller's own stored name, and an empty name means no stop, so the next pass goes
  // straight through. The run goes on even if the minute ended without the file.
  file.clear();
}

void HoldAtPoint(HoldPointId point) {
  PointHold& hold = Held();
  if (hold.file.isEmpty() || point != hold.point) return;
  // Returns without clearing the file, so a write met too early does not use up the stop.
  if (point == HoldPointId::WriteBegins && !hold.chosen) return;
  WaitForFile(hold.file);
}

}  // namespace

void SetHoldFile(const QString& file) { HoldFile() = file; }

// An unknown point returns before the file and the handler are set, leaving any earlier hold as it
// was.
bool SetHoldPoint(const QString& point, const QString& file) {
  if (point == QStringLiteral("write"))
    Held().point = HoldPointId::WriteBegins;
  else if (point == QStringLiteral("open"))
    Held().point = HoldPointId::BetweenOpenReads;
  else
    return false;
  Held().file = file;
  SetHoldPointHandler(HoldAtPoint);
  return true;
}

void HoldBeforeWrite() {
  // Set ahead of the early return, because the write point needs it even when no --hold file was
  // given.
  Held().chosen = true;
  if (HoldFile().isEmpty()) return;
  WaitForFile(HoldFile());
}

TreeItem* FindNamedMember(CTreeListData& data, const QString& member) {
  TreeModel& tree = data.Tree();
  // The genealogy's own name is compared first, so it wins over a member who bears the same name.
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
