/*
 * Collects a record of each text placed for a member during a layout pass, and writes such a
 * record as one line of fields. Begin resets the pass; each Add then joins the member's stored
 * data, the place on the page and the waiting scratch texts into a record appended under that
 * member. The records go into a map the recorder only refers to, so they outlast it.
 */
#include "booktext/PrintSetMap.h"

#include <QStringList>
#include <utility>

#include "booktext/BookText.h"
#include "store/GenealogyData.h"
#include "store/MemberRecord.h"

PrintSetMap thePrintSetMap;

// The leading T goes first because it can hide the "[]" behind it. Line breaks become T only
// afterwards, so one at the start survives as a T: "T[]A\r\nB" gives "ATB".
QString PrintRecordText(const QString& placed) {
  QString t = placed;
  if (t.startsWith(u'T')) t.remove(0, 1);
  if (t.startsWith(QStringLiteral("[]"))) t.remove(0, 2);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("T"));
  t.replace(u'￥', QStringLiteral("|《"));
  t.replace(u'％', QStringLiteral("》|"));
  // An ＠ with no ＃ after it is closed at the end: "A＠B" becomes "A＠B＃".
  const qsizetype red = t.lastIndexOf(u'＠');
  if (red >= 0 && red > t.lastIndexOf(u'＃')) t += u'＃';
  return t;
}

// The counter starts at 1, so start page 5 and counter 3 give page 7.
int PrintRecordPage(int startPage, int counter) { return startPage + counter - 1; }

CPrintRecorder::CPrintRecorder(PrintSetMap& map, const GenealogyData& tree, const PrintConfig& config, Setup setup)
    : map_(map), tree_(tree), config_(config), setup_(std::move(setup)) {}

void CPrintRecorder::Begin() {
  // With recording off, the records of an earlier pass stay in the map.
  if (setup_.on) map_.clear();
  scratch_.Clear();
  sequence_ = 0;
  generationNames_.clear();
}

// When recording is off or the member is unknown, it returns before touching the scratch texts,
// which then wait for the next record.
void CPrintRecorder::Add(const QString& member, const QString& placed, const PrintRecordPlace& place, bool carried) {
  if (!setup_.on) return;
  const struInfo* m = tree_.FindMember(member);
  if (!m) return;
  struInfo_print r;
  r.id = m->id;
  r.number = m->gene;
  r.parent_id = m->upid;
  r.name = m->name;
  r.wife = m->wife;
  r.content = PrintRecordText(placed);
  r.page = QString::number(PrintRecordPage(setup_.startPage, place.counter));
  // Taking the text also empties it, so it lands in one record only.
  r.mark1 = std::exchange(scratch_.reference, QString());
  const int band = place.generation - place.blockStart;
  // Rows run from 1 to 5 and repeat. Adding 5 covers generations before the block start, where %
  // gives a negative: band 7 gives row 3, band -1 gives row 5.
  r.row = QString::number(((band % 5) + 5) % 5 + 1);
  r.daid = m->son2;
  r.xiat = m->love;
  r.address = m->ad;
  r.number_txt = CBookText(tree_, config_).FormatNumeralNian(place.generation);
  r.number_status = place.headerColumns;
  r.title = place.currentNativePlace;
  // The name is asked for once per generation in a pass and reused from then on.
  auto bei = generationNames_.find(place.generation);
  if (bei == generationNames_.end())
    bei = generationNames_.emplace(place.generation, tree_.QueryGenerationName(place.generation)).first;
  r.bei = bei->second;
  r.father = std::exchange(scratch_.topText, QString());
  r.mark2 = std::exchange(scratch_.continuesOn, QString());
  r.shang = setup_.frontDate;
  r.xia = setup_.hallName;
  r.sort = QString::number(++sequence_);
  r.name_status = carried ? QStringLiteral("0") : QStringLiteral("1");
  r.unreadNumber = place.blockStart;
  r.jiguan = tree_.GetMemberNativePlace(m->name);
  map_[member].push_back(std::move(r));
}

// Readers of the line depend on the field order; unreadNumber is not written.
QString PrintRecordLine(const struInfo_print& r) {
  const QString fields[] = {r.id,     r.number,  r.parent_id,  r.name,     r.wife,
                            r.content, r.page,   r.mark1,      r.row,      r.daid,
                            r.xiat,   r.address, r.number_txt, QString::number(r.number_status),
                            r.title,  r.bei,     r.father,     r.mark2,    r.shang,
                            r.xia,    r.sort,    r.name_status, r.jiguan};
  QStringList out;
  for (QString f : fields) {
    // Backslashes are doubled first; done second, this would also double those added before the
    // bars.
    f.replace(u'\\', QStringLiteral("\\\\"));
    f.replace(u'|', QStringLiteral("\\|"));
    out << f;
  }
  return out.join(u'|');
}
