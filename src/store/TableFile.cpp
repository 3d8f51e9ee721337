#include "store/TableFile.h"

#include "platform/NumberParse.h"

namespace {

// Removes the front record of a queue of text pairs and hands its texts to
// the pointers given; false when the queue is empty.
template <class Queue>
bool PopTexts(Queue& queue, QString* text1, QString* text2) {
  if (queue.empty()) return false;
  if (text1) *text1 = queue.front().text1;
  if (text2) *text2 = queue.front().text2;
  queue.pop_front();
  return true;
}

}  // namespace

CTableFile::CTableFile(const QString& fileName) : file_(fileName, 0) {}

CTableFile::~CTableFile() = default;

CTableFile::LineFields CTableFile::SplitLine(const QString& line) {
  const QStringList pieces = line.split(u',');
  LineFields fields;
  if (pieces.size() >= 2) fields.field1 = pieces.at(0);
  if (pieces.size() >= 3) fields.field2 = pieces.at(1);
  fields.last = pieces.last();
  return fields;
}

bool CPro::Process() {
  ForEachLine([this](const LineFields& f) {
    records_.push_back({WToI(f.field1), WToI(f.field2), f.last});
  });
  return true;
}

bool CSup::Process() {
  ForEachLine([this](const LineFields& f) { Add(WToI(f.field1), f.field2, f.last); });
  return true;
}

bool CSup::FillRecord(struSup& record, int id, const QString& text1, const QString& text2) {
  if (id <= 0) return false;
  if (text1.toUtf8().size() > kMaxTextBytes || text2.toUtf8().size() > kMaxTextBytes)
    return false;
  record = {id, text1, text2};
  return true;
}

bool CSup::Add(int id, const QString& text1, const QString& text2) {
  CYsLockGuard guard(lock_);
  if (static_cast<int>(queue_.size()) >= kMaxRecords) return false;
  if (id != 0) {
    for (const struSup& r : queue_)
      if (r.id == id) return false;
  }
  struSup record;
  if (!FillRecord(record, id, text1, text2)) return false;
  queue_.push_back(std::move(record));
  return true;
}

bool CSup::PopFront(int, QString* text1, QString* text2) {
  CYsLockGuard guard(lock_);
  return PopTexts(queue_, text1, text2);
}

std::optional<CSup::struSup> CSup::Find(int id) {
  CYsLockGuard guard(lock_);
  for (const struSup& r : queue_)
    if (r.id == id) return r;
  return std::nullopt;
}

bool CSup::Contains(int id) { return Find(id).has_value(); }

int CSup::Count() {
  CYsLockGuard guard(lock_);
  return static_cast<int>(queue_.size());
}

bool CSor::Process() {
  for (const struSor& r : records_) {
    const QString line = QStringList{QString::number(r.number), QString::number(r.id), r.text3,
                                     r.text1, r.text2}
                             .join(u',');
    if (!file_.AppendLine(line)) return false;
  }
  return true;
}

bool CTxt::Push(const QString& text1, const QString& text2) {
  CYsLockGuard guard(lock_);
  if (static_cast<int>(queue_.size()) >= kMaxRecords) return false;
  if (text1.toUtf8().size() > kMaxTextBytes || text2.toUtf8().size() > kMaxTextBytes)
    return false;
  queue_.push_back({text1, text2});
  return true;
}

bool CTxt::Pop(QString* text1, QString* text2) {
  CYsLockGuard guard(lock_);
  return PopTexts(queue_, text1, text2);
}

int CTxt::Count() {
  CYsLockGuard guard(lock_);
  return static_cast<int>(queue_.size());
}
