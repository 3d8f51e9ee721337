/*
 * Keeps a long document body from standing whole in memory. Finished paragraphs and filled copies
 * of a repeated block are printed to temporary files and taken out of the XML tree, where marker
 * elements hold their places. Repeat must set up the block before CopyTable can make, hand out and
 * spill its copies. Write prints the remaining tree and records the body as a list of pieces,
 * which DocxBodyBytes then reads in sequence. The pieces hold bare file descriptors, so the spills
 * must outlive that reading.
 */
#include "word/DocxBodyStream.h"

#include <QDir>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace {

// The first three stand empty in the tree and so print as one fixed string that can be searched
// for. The last holds the untouched block and is left out of the output.
constexpr char kTypedMarker[] = "clanbook-typed";
constexpr char kCopiesMarker[] = "clanbook-copies";
constexpr char kPendingMarker[] = "clanbook-pending";
constexpr char kPristineHolder[] = "clanbook-pristine";

bool IsNamed(const pugi::xml_node& node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// Looks at the node itself only: tables nested inside its cells do not count in the numbering of
// copies.
int CountTables(const pugi::xml_node& node) {
  if (IsNamed(node, "w:tbl")) return 1;
  return 0;
}

// Passes pugixml's output on to a file, a marker element replaced by what
// a callback makes of it (told the file's length at that point), and the
// element `skip` left out with all it holds. A marker may be cut across two
// writes: the bytes that may begin one wait for the next write.
class MarkerWriter : public pugi::xml_writer {
 public:
  using Expand = std::function<bool(std::string_view marker, unsigned long long offset)>;
  // The skipped element is watched for in two forms, since without content it prints as a single
  // tag. longest_ limits how many bytes Pass may hold back.
  MarkerWriter(std::FILE* out, std::vector<std::string> markers, const std::string& skip, Expand expand)
      : out_(out), markers_(std::move(markers)), expand_(std::move(expand)) {
    skipOpen_ = "<" + skip + ">";
    skipClose_ = "</" + skip + ">";
    skipEmpty_ = "<" + skip + "/>";
    markers_.push_back(skipOpen_);
    markers_.push_back(skipEmpty_);
    for (const std::string& m : markers_) longest_ = std::max(longest_, m.size());
  }
  void write(const void* data, size_t size) override {
    waiting_.append(static_cast<const char*>(data), size);
    Pass(false);
  }
  // Must follow the last write, or the bytes held back never reach the file. A skipped element
  // left unclosed counts as a failure.
  bool Finish() {
    Pass(true);
    return ok_ && !skipping_;
  }

 private:
  // Sweeps through waiting_ once: it drops skipped content, passes on the bytes up to the nearest
  // marker, expands that marker and goes on behind it.
  void Pass(bool last) {
    std::size_t from = 0;
    for (;;) {
      if (skipping_) {
        const std::size_t end = waiting_.find(skipClose_, from);
        if (end == std::string::npos) {
          // Everything but what may begin the closing tag is dropped.
          const std::size_t keep = std::min(skipClose_.size() - 1, waiting_.size() - from);
          // One byte less than the closing tag is enough to keep, because a complete tag would
          // have been found.
          waiting_.erase(0, waiting_.size() - keep);
          return;
        }
        from = end + skipClose_.size();
        skipping_ = false;
      }
      // npos is the largest value, so the comparison below picks the earliest hit and ignores
      // misses. Taking the earliest marker keeps the output in document order.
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
      // Must come before the callback, which is told the length written so far.
      Put(std::string_view(waiting_).substr(from, at - from));
      from = at + found->size();
      if (*found == skipOpen_) skipping_ = true;
      else if (*found != skipEmpty_) ok_ = expand_(*found, written_) && ok_;
    }
    // What may be the start of a marker waits, unless nothing more comes.
    std::size_t keep = last ? 0 : std::min(longest_ - 1, waiting_.size() - from);
    // Every marker begins with an angle bracket, so only the tail from its first bracket waits. If
    // that bracket stands six bytes before the end, six bytes are kept and the rest goes out.
    if (keep > 0) {
      const std::size_t lt = waiting_.find('<', waiting_.size() - keep);
      keep = lt == std::string::npos ? 0 : waiting_.size() - lt;
    }
    Put(std::string_view(waiting_).substr(from, waiting_.size() - from - keep));
    waiting_.erase(0, waiting_.size() - keep);
  }
  void Put(std::string_view bytes) {
    if (bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) ok_ = false;
    written_ += bytes.size();
  }

  std::FILE* out_;
  std::vector<std::string> markers_;
  std::string skipOpen_, skipClose_, skipEmpty_;
  Expand expand_;
  std::size_t longest_ = 0;
  std::string waiting_;
  unsigned long long written_ = 0;
  bool skipping_ = false;
  bool ok_ = true;
};

// Gathers what pugixml writes; the spill's file takes it in large pieces.
class StringWriter : public pugi::xml_writer {
 public:
  explicit StringWriter(std::string& into) : into_(into) {}
  void write(const void* data, size_t size) override { into_.append(static_cast<const char*>(data), size); }

 private:
  std::string& into_;
};

// A spill's bytes are gathered to this many before they go to its file.
constexpr std::size_t kSpillBuffer = 1 << 20;

std::string MarkerText(const char* name) { return std::string("<") + name + "/>"; }

// Uses the same flags and encoding as the spills, so bytes cut from this text can stand in for a
// node printed there.
std::string Printed(const pugi::xml_node& node) {
  std::string bytes;
  StringWriter writer(bytes);
  node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return bytes;
}

// The cells a writer reaches: the w:tc of the table's w:tr.
std::vector<pugi::xml_node_struct*> CellsOf(const pugi::xml_node& table) {
  // Only direct rows and their direct cells are listed, row by row. A position in this list is the
  // index shared by the model, the change marks and the cut bytes.
  std::vector<pugi::xml_node_struct*> cells;
  for (pugi::xml_node row : table.children("w:tr"))
    for (pugi::xml_node cell : row.children("w:tc")) cells.push_back(cell.internal_object());
  return cells;
}

// Whether the bytes hold the start of a w:tc element.
bool HoldsCellStart(const std::string& bytes) {
  // The character after the name is checked because other elements, such as w:tcPr, begin with the
  // same letters.
  for (std::size_t at = bytes.find("<w:tc"); at != std::string::npos; at = bytes.find("<w:tc", at + 1)) {
    const char next = at + 5 < bytes.size() ? bytes[at + 5] : '\0';
    if (next == '>' || next == '/' || next == ' ') return true;
  }
  return false;
}

}  // namespace

// A failure sticks: once it is set, later calls write nothing and report it again.
bool DocxBodyStream::Spill::Flush() {
  if (failed || buffered.empty()) return !failed;
  if (file->write(buffered.data(), qint64(buffered.size())) != qint64(buffered.size()) || !file->flush())
    failed = true;
  buffered.clear();
  return !failed;
}

// Opened on first need, so a body that spills nothing creates no temporary file.
void DocxBodyStream::Spill::Open() {
  if (file) return;
  file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/clanbook-docx-XXXXXX"));
  if (!file->open()) failed = true;
  // A quarter is added because the buffer is flushed only after it has passed its limit: 1048576
  // plus 262144 bytes are reserved.
  buffered.reserve(kSpillBuffer + (kSpillBuffer >> 2));
}

// The nodes leave the tree even when the spill has failed; Write reports the failure when it
// flushes.
void DocxBodyStream::WriteOut(Spill& spill, const std::vector<pugi::xml_node>& nodes) {
  spill.Open();
  StringWriter writer(spill.buffered);
  for (const pugi::xml_node& node : nodes) {
    if (!spill.failed) node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    node.parent().remove_child(node);
  }
  if (spill.buffered.size() >= kSpillBuffer) spill.Flush();
}

// A table with usable cut bytes is put together from them, and only its changed cells are printed
// afresh. With remove false the nodes stay in the tree for Recycle.
void DocxBodyStream::WriteOut(Spill& spill, const HeldCopy& copy, bool remove) {
  spill.Open();
  if (!spill.failed) {
    for (const pugi::xml_node& node : copy.nodes) {
      const HeldTable* table = nullptr;
      for (const HeldTable& t : copy.tables)
        if (t.table == node) table = &t;
      const TableBytes* bytes = table && !table->whole ? &tableBytes_[table->bytes] : nullptr;
      if (!bytes || !bytes->cut || bytes->cells.size() != table->cells.size()) {
        StringWriter writer(spill.buffered);
        node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
        continue;
      }
      std::string& out = spill.buffered;
      StringWriter writer(out);
      // There is one gap more than there are cells: two cells go out as gap, cell, gap, cell, gap.
      for (std::size_t i = 0; i < bytes->cells.size(); ++i) {
        out += bytes->gaps[i];
        if (table->changed[i]) pugi::xml_node(table->cells[i]).print(writer, "", pugi::format_raw, pugi::encoding_utf8);
        else out += bytes->cells[i];
      }
      out += bytes->gaps.back();
    }
  }
  if (remove)
    for (const pugi::xml_node& node : copy.nodes) node.parent().remove_child(node);
  if (spill.buffered.size() >= kSpillBuffer) spill.Flush();
}

// Recycle can restore only single cells, so a table changed in any other way rules the copy out.
bool DocxBodyStream::Reusable(const HeldCopy& copy) const {
  for (const HeldTable& table : copy.tables)
    if (table.whole || table.cells.size() != tableBytes_[table.bytes].model.size()) return false;
  return true;
}

// Turns a copy already written out back into an unfilled one and queues it as the newest. Only the
// cells marked as changed are replaced, so the work follows the cells filled, not the size of the
// block.
void DocxBodyStream::Recycle(HeldCopy copy) {
  for (HeldTable& table : copy.tables) {
    const std::vector<pugi::xml_node_struct*>& model = tableBytes_[table.bytes].model;
    for (std::size_t i = 0; i < table.cells.size(); ++i) {
      if (!table.changed[i]) continue;
      const pugi::xml_node old(table.cells[i]);
      pugi::xml_node row = old.parent();
      table.cells[i] = row.insert_copy_after(pugi::xml_node(model[i]), old).internal_object();
      row.remove_child(old);
      table.changed[i] = 0;
    }
  }
  pugi::xml_node body = pending_.parent();
  // The block itself, the first copy, stands without the paragraph that
  // keeps a copy apart from the one before.
  if (separated_ && !IsNamed(copy.nodes.front(), "w:p"))
    copy.nodes.insert(copy.nodes.begin(), body.insert_child_before("w:p", pending_));
  for (const pugi::xml_node& node : copy.nodes) body.insert_move_before(node, pending_);
  held_.push_back(std::move(copy));
}

DocxBodyStream::HeldCopy DocxBodyStream::Held(std::vector<pugi::xml_node> nodes) const {
  HeldCopy copy;
  std::size_t tables = 0;
  for (const pugi::xml_node& node : nodes) {
    if (!IsNamed(node, "w:tbl")) continue;
    HeldTable table;
    table.table = node;
    // The tables of a copy are numbered in block order, the order in which Repeat fills
    // tableBytes_.
    table.bytes = tables++;
    table.cells = CellsOf(node);
    table.changed.assign(table.cells.size(), 0);
    copy.tables.push_back(std::move(table));
  }
  copy.nodes = std::move(nodes);
  return copy;
}

// A change to a held table has to be reported here, or the spill may write the untouched block's
// bytes in place of the new text. A change that names no known cell marks the whole table for
// printing.
void DocxBodyStream::Changed(pugi::xml_node table, pugi::xml_node cell) {
  // The copy changed is nearly always the one made last.
  for (auto copy = held_.rbegin(); copy != held_.rend(); ++copy)
    for (HeldTable& held : copy->tables) {
      if (held.table != table) continue;
      const auto at = std::find(held.cells.begin(), held.cells.end(), cell.internal_object());
      if (!cell || at == held.cells.end()) held.whole = true;
      else held.changed[std::size_t(at - held.cells.begin())] = 1;
      return;
    }
}

void DocxBodyStream::ParagraphTyped(pugi::xml_node body, pugi::xml_node current) {
  if (++heldTyped_ <= kHeldTypedParagraphs) return;
  if (!typedMarker_) typedMarker_ = body.prepend_child(kTypedMarker);
  std::vector<pugi::xml_node> finished;
  // Collected before WriteOut removes them, since a removed node has no next sibling to step to.
  // The run ends at the current paragraph or the first node that is not a paragraph, because the
  // spill fills a single place in the body.
  for (pugi::xml_node n = typedMarker_.next_sibling(); n && n != current && IsNamed(n, "w:p"); n = n.next_sibling())
    finished.push_back(n);
  WriteOut(typed_, finished);
  heldTyped_ = 0;
}

// The block needs at least one node, and its nodes must be neighbours under one parent, because
// markers go directly before the first and after the last.
void DocxBodyStream::Repeat(const std::vector<pugi::xml_node>& block, int copies, bool separated) {
  pugi::xml_node body = block.front().parent();
  for (pugi::xml_node n = body.first_child(); n && n != block.front(); n = n.next_sibling())
    tablesBefore_ += CountTables(n);
  pristine_ = body.root().append_child(kPristineHolder);
  for (const pugi::xml_node& node : block) {
    pristine_.append_copy(node);
    tablesPerCopy_ += CountTables(node);
  }
  // Each table's bytes, cut where its cells are found in order. A table
  // whose cells cannot be told apart that way (one holding cells that no
  // writer reaches, before them) is printed whole instead.
  for (pugi::xml_node node : pristine_.children("w:tbl")) {
    TableBytes bytes;
    const std::vector<pugi::xml_node_struct*> model = CellsOf(node);
    const std::string whole = Printed(node);
    std::size_t from = 0;
    bytes.cut = true;
    for (pugi::xml_node_struct* cell : model) {
      std::string printed = Printed(pugi::xml_node(cell));
      // Searching on from the end of the previous cell keeps equal cells apart: three empty cells
      // print alike and are matched at three successive places.
      const std::size_t at = whole.find(printed, from);
      if (at == std::string::npos) {
        bytes.cut = false;
        break;
      }
      bytes.gaps.push_back(whole.substr(from, at - from));
      bytes.cells.push_back(std::move(printed));
      from = at + bytes.cells.back().size();
    }
    if (bytes.cut) bytes.gaps.push_back(whole.substr(from));
    for (const std::string& gap : bytes.gaps) bytes.cut = bytes.cut && !HoldsCellStart(gap);
    // Only the cut bytes are dropped; the model cells are still stored below, as Recycle needs
    // them for tables printed whole too.
    if (!bytes.cut) bytes = TableBytes{};
    bytes.model = model;
    tableBytes_.push_back(std::move(bytes));
  }
  // The body now reads copies marker, held copies, pending marker, so written copies come out
  // ahead of the held ones and unmade copies behind them.
  body.insert_child_before(kCopiesMarker, block.front());
  pending_ = body.insert_child_after(kPendingMarker, block.back());
  copies_ = copies;
  separated_ = separated;
  // The block itself serves as copy 0.
  held_.push_back(Held(block));
}

void DocxBodyStream::MakeCopy() {
  std::vector<pugi::xml_node> copy;
  pugi::xml_node body = pending_.parent();
  if (separated_) copy.push_back(body.insert_child_before("w:p", pending_));
  for (pugi::xml_node node : pristine_.children()) copy.push_back(body.insert_copy_before(node, pending_));
  held_.push_back(Held(std::move(copy)));
}

// n counts tables across all copies from 0: with two tables per copy, table 5 is the second table
// of copy 2. A copy already written out can no longer be reached and gives an empty node.
pugi::xml_node DocxBodyStream::CopyTable(int n) {
  if (tablesPerCopy_ == 0 || n < 0) return {};
  const int copy = n / tablesPerCopy_;
  if (copy >= copies_ || copy < written_) return {};
  while (written_ + int(held_.size()) <= copy) MakeCopy();
  // The oldest copy leaves first, which keeps the spill in document order.
  while (copy - written_ > kHeldCopies) {
    HeldCopy out = std::move(held_.front());
    held_.pop_front();
    ++written_;
    // The copy written out is made again as the next one, rather than
    // freed and the next one copied whole from the block.
    const bool again = written_ + int(held_.size()) < copies_ && Reusable(out);
    WriteOut(copiesOut_, out, !again);
    // Recycled only after writing, because Recycle replaces the filled cells.
    if (again) Recycle(std::move(out));
  }
  int table = n % tablesPerCopy_;
  for (const pugi::xml_node& node : held_[std::size_t(copy - written_)].nodes) {
    if (!IsNamed(node, "w:tbl")) continue;
    if (table-- == 0) return node;
  }
  return {};
}

// bytes takes over the open file at once and closes it in its destructor, even when this call
// fails.
bool DocxBodyStream::Write(const pugi::xml_document& document, std::FILE* out, DocxBodyBytes& bytes) {
  bytes.tree_ = out;
  bytes.pieces_.clear();
  bytes.copy_.clear();
  if (!out) return false;
  // The spills are flushed (and no longer written to) before they are read.
  if (!typed_.Flush() || !copiesOut_.Flush()) return false;
  const int fd = fileno(out);
  // Start of the tree's output not yet covered by a piece. With markers met at 200 and 500, the
  // tree gives the pieces 0 to 200, 200 to 500 and the rest, each spill's piece falling between
  // them.
  unsigned long long treeFrom = 0;
  const auto piece = [&](DocxBodyBytes::Piece p) {
    if (p.length > 0) bytes.pieces_.push_back(p);
  };
  const auto expand = [&](std::string_view marker, unsigned long long offset) {
    piece({fd, nullptr, treeFrom, offset - treeFrom});
    treeFrom = offset;
    const Spill* spill = marker == MarkerText(kTypedMarker)    ? &typed_
                         : marker == MarkerText(kCopiesMarker) ? &copiesOut_
                                                               : nullptr;
    if (spill) {
      if (spill->file) piece({int(spill->file->handle()), nullptr, 0, (unsigned long long)(spill->file->size())});
      return true;
    }
    // The copies not made yet, each as the block was before any filling.
    std::string& copy = bytes.copy_;
    copy.clear();
    StringWriter writer(copy);
    if (separated_) copy += "<w:p/>";
    for (pugi::xml_node node : pristine_.children()) node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    // Of 100 copies with 40 written out and 3 held, 57 are unmade. They become one piece that
    // repeats the same bytes 57 times, and copy_ belongs to bytes because the piece keeps a
    // pointer to it.
    const int unmade = copies_ - written_ - int(held_.size());
    if (unmade > 0) piece({-1, &copy, 0, (unsigned long long)(unmade) * copy.size()});
    return true;
  };
  MarkerWriter writer(out, {MarkerText(kTypedMarker), MarkerText(kCopiesMarker), MarkerText(kPendingMarker)},
                      kPristineHolder, expand);
  document.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
  // Flushed because the pieces are later read through the descriptor, which does not see what
  // stdio still buffers.
  if (!writer.Finish() || std::fflush(out) != 0) return false;
  const long end = std::ftell(out);
  if (end < 0) return false;
  piece({fd, nullptr, treeFrom, (unsigned long long)(end) - treeFrom});
  return true;
}

DocxBodyBytes::~DocxBodyBytes() {
  if (tree_) std::fclose(tree_);
}

unsigned long long DocxBodyBytes::Size() const {
  unsigned long long size = 0;
  for (const Piece& p : pieces_) size += p.length;
  return size;
}

// Reading can start over because pread leaves the files' positions alone and no piece is used up.
void DocxBodyBytes::Rewind() {
  at_ = 0;
  within_ = 0;
}

// Reads across piece borders and returns less than size only at the end of the body, or -1 when a
// file cannot be read.
long long DocxBodyBytes::Read(char* into, unsigned long long size) {
  unsigned long long done = 0;
  while (done < size && at_ < pieces_.size()) {
    const Piece& p = pieces_[at_];
    if (within_ >= p.length) {
      ++at_;
      within_ = 0;
      continue;
    }
    const unsigned long long want = std::min(p.length - within_, size - done);
    long long got = 0;
    if (p.bytes) {
      // A repeated piece is read by position modulo the copy's length. With a copy of 300 bytes,
      // position 700 is byte 100 of the third repeat, and at most 200 bytes are taken before the
      // loop comes round again.
      const std::size_t from = std::size_t(within_ % p.bytes->size());
      got = (long long)(std::min<unsigned long long>(want, p.bytes->size() - from));
      std::memcpy(into + done, p.bytes->data() + from, std::size_t(got));
    } else {
      got = ::pread(p.fd, into + done, std::size_t(want), off_t(p.offset + within_));
      if (got < 0 && errno == EINTR) continue;
      // A file shorter than it was written is as unreadable as one that fails.
      if (got <= 0) return -1;
    }
    done += (unsigned long long)(got);
    within_ += (unsigned long long)(got);
  }
  return (long long)(done);
}
