#include "word/DocxBodyStream.h"

#include <QDir>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace {

constexpr char kTypedMarker[] = "clanbook-typed";
constexpr char kCopiesMarker[] = "clanbook-copies";
constexpr char kPendingMarker[] = "clanbook-pending";

bool IsNamed(const pugi::xml_node& node, const char* name) { return std::strcmp(node.name(), name) == 0; }

int CountTables(const pugi::xml_node& node) {
  if (IsNamed(node, "w:tbl")) return 1;
  return 0;
}

// Passes pugixml's output on to a file, a marker element replaced by the
// bytes a callback writes in its place. A marker may be cut across two
// writes: the bytes that may begin one wait for the next write.
class MarkerWriter : public pugi::xml_writer {
 public:
  using Expand = std::function<bool(std::string_view marker, std::FILE* out)>;
  MarkerWriter(std::FILE* out, std::vector<std::string> markers, Expand expand)
      : out_(out), markers_(std::move(markers)), expand_(std::move(expand)) {
    for (const std::string& m : markers_) longest_ = std::max(longest_, m.size());
  }
  void write(const void* data, size_t size) override {
    waiting_.append(static_cast<const char*>(data), size);
    Pass(false);
  }
  bool Finish() {
    Pass(true);
    return ok_;
  }

 private:
  void Pass(bool last) {
    std::size_t from = 0;
    for (;;) {
      std::size_t at = std::string::npos;
      const std::string* found = nullptr;
      for (const std::string& m : markers_) {
        const std::size_t p = waiting_.find(m, from);
        if (p < at) {
          at = p;
          found = &m;
        }
      }
      if (!found) break;
      Put(std::string_view(waiting_).substr(from, at - from));
      ok_ = expand_(*found, out_) && ok_;
      from = at + found->size();
    }
    // What may be the start of a marker waits, unless nothing more comes.
    std::size_t keep = last ? 0 : std::min(longest_ - 1, waiting_.size() - from);
    if (keep > 0) {
      const std::size_t lt = waiting_.find('<', waiting_.size() - keep);
      keep = lt == std::string::npos ? 0 : waiting_.size() - lt;
    }
    Put(std::string_view(waiting_).substr(from, waiting_.size() - from - keep));
    waiting_.erase(0, waiting_.size() - keep);
  }
  void Put(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) ok_ = false;
  }

  std::FILE* out_;
  std::vector<std::string> markers_;
  Expand expand_;
  std::size_t longest_ = 0;
  std::string waiting_;
  bool ok_ = true;
};

class FileWriter : public pugi::xml_writer {
 public:
  explicit FileWriter(QFile& file) : file_(file) {}
  void write(const void* data, size_t size) override {
    if (file_.write(static_cast<const char*>(data), qint64(size)) != qint64(size)) failed = true;
  }
  bool failed = false;

 private:
  QFile& file_;
};

// Copies a spill's bytes to the output.
bool CopySpill(QTemporaryFile* file, std::FILE* out) {
  if (!file) return true;
  if (!file->flush() || !file->seek(0)) return false;
  char buffer[1 << 16];
  for (;;) {
    const qint64 n = file->read(buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) break;
    if (std::fwrite(buffer, 1, std::size_t(n), out) != std::size_t(n)) return false;
  }
  return file->seek(file->size());
}

std::string MarkerText(const char* name) { return std::string("<") + name + "/>"; }

}  // namespace

void DocxBodyStream::WriteOut(Spill& spill, const std::vector<pugi::xml_node>& nodes) {
  if (!spill.file) {
    spill.file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/clanbook-docx-XXXXXX"));
    if (!spill.file->open()) spill.failed = true;
  }
  FileWriter writer(*spill.file);
  for (const pugi::xml_node& node : nodes) {
    if (!spill.failed) node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    node.parent().remove_child(node);
  }
  if (writer.failed) spill.failed = true;
}

void DocxBodyStream::ParagraphTyped(pugi::xml_node body, pugi::xml_node current) {
  if (++heldTyped_ <= kHeldTypedParagraphs) return;
  if (!typedMarker_) typedMarker_ = body.prepend_child(kTypedMarker);
  std::vector<pugi::xml_node> finished;
  for (pugi::xml_node n = typedMarker_.next_sibling(); n && n != current && IsNamed(n, "w:p"); n = n.next_sibling())
    finished.push_back(n);
  WriteOut(typed_, finished);
  heldTyped_ = 0;
}

void DocxBodyStream::Repeat(const std::vector<pugi::xml_node>& block, int copies, bool separated) {
  pugi::xml_node body = block.front().parent();
  for (pugi::xml_node n = body.first_child(); n && n != block.front(); n = n.next_sibling())
    tablesBefore_ += CountTables(n);
  for (const pugi::xml_node& node : block) {
    pristine_.append_copy(node);
    tablesPerCopy_ += CountTables(node);
  }
  body.insert_child_before(kCopiesMarker, block.front());
  pending_ = body.insert_child_after(kPendingMarker, block.back());
  copies_ = copies;
  separated_ = separated;
  held_.push_back(block);
}

void DocxBodyStream::MakeCopy() {
  std::vector<pugi::xml_node> copy;
  pugi::xml_node body = pending_.parent();
  if (separated_) copy.push_back(body.insert_child_before("w:p", pending_));
  for (pugi::xml_node node : pristine_.children()) copy.push_back(body.insert_copy_before(node, pending_));
  held_.push_back(std::move(copy));
}

pugi::xml_node DocxBodyStream::CopyTable(int n) {
  if (tablesPerCopy_ == 0 || n < 0) return {};
  const int copy = n / tablesPerCopy_;
  if (copy >= copies_ || copy < written_) return {};
  while (written_ + int(held_.size()) <= copy) MakeCopy();
  while (copy - written_ > kHeldCopies) {
    WriteOut(copiesOut_, held_.front());
    held_.pop_front();
    ++written_;
  }
  int table = n % tablesPerCopy_;
  for (const pugi::xml_node& node : held_[std::size_t(copy - written_)]) {
    if (!IsNamed(node, "w:tbl")) continue;
    if (table-- == 0) return node;
  }
  return {};
}

bool DocxBodyStream::Write(const pugi::xml_document& document, std::FILE* out) const {
  if (typed_.failed || copiesOut_.failed) return false;
  const auto expand = [&](std::string_view marker, std::FILE* to) {
    if (marker == MarkerText(kTypedMarker)) return CopySpill(typed_.file.get(), to);
    if (marker == MarkerText(kCopiesMarker)) return CopySpill(copiesOut_.file.get(), to);
    // The copies not made yet, each as the block was before any filling.
    std::string copy;
    struct StringWriter : pugi::xml_writer {
      std::string& s;
      explicit StringWriter(std::string& into) : s(into) {}
      void write(const void* data, size_t size) override { s.append(static_cast<const char*>(data), size); }
    } writer(copy);
    if (separated_) copy += "<w:p/>";
    for (pugi::xml_node node : pristine_.children()) node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    for (int c = written_ + int(held_.size()); c < copies_; ++c)
      if (std::fwrite(copy.data(), 1, copy.size(), to) != copy.size()) return false;
    return true;
  };
  MarkerWriter writer(out, {MarkerText(kTypedMarker), MarkerText(kCopiesMarker), MarkerText(kPendingMarker)},
                      expand);
  document.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return writer.Finish();
}
