/*
 * Packs recorded drawing calls into one byte stream behind an eight-byte signature, and unpacks
 * them one at a time from a mapped file. Each call is a code byte and the fields that go with that
 * code; a drawing call adds a flags byte, its changed values, its points and its size. Writer and
 * reader each remember the values stored last, so calls can only be read in order from the start,
 * and both sides must handle the fields in the same order with the same types. The first failed
 * read marks the reader damaged, and it returns no more calls.
 */
#include "print/CallLogFile.h"

#include <QBuffer>
#include <QSaveFile>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace {

constexpr char kMagic[8] = {'C', 'B', 'C', 'A', 'L', 'L', 'S', '1'};

// The operations by their code in the file, in this order.
const QString& OpName(std::uint8_t code) {
  // Built once, so the reference handed out stays valid. A code is a position in this table:
  // moving a name changes the meaning of files already written, and kOps must match the number of
  // names.
  static const QString names[] = {
      QStringLiteral("begin-document"), QStringLiteral("end-document"), QStringLiteral("begin-page"),
      QStringLiteral("end-page"),       QStringLiteral("line"),         QStringLiteral("polyline"),
      QStringLiteral("polygon"),        QStringLiteral("rect"),         QStringLiteral("ellipse"),
      QStringLiteral("text"),           QStringLiteral("image")};
  static const QString none;
  return code < std::size(names) ? names[code] : none;
}
constexpr std::uint8_t kOps = 11;
constexpr std::uint8_t kBeginDocument = 0, kEndDocument = 1, kBeginPage = 2, kEndPage = 3, kText = 9, kImage = 10;

std::uint8_t OpCode(const QString& op) {
  for (std::uint8_t code = 0; code < kOps; ++code)
    if (OpName(code) == op) return code;
  return kOps;
}

// What follows a drawing call's code: which of its values are stored and which it has.
enum Flag : std::uint8_t {
  kUnitsFollow = 1,
  // A call with a new pen sets 2 and 4, the next with the same pen sets 2 alone, and one without a
  // pen sets neither and leaves the remembered pen as it was. Fill works the same way with 8 and
  // 16.
  kHasPen = 2,
  kPenFollows = 4,
  kHasFill = 8,
  kFillFollows = 16,
  kFontFollows = 32,
  kColourFollows = 64,
  kCellAnchor = 128,
};

// A colour whole: whether it is valid, and its 16-bit channels.
struct StoredColour {
  std::uint8_t valid = 0;
  std::uint64_t rgba = 0;
};

StoredColour Store(const QColor& c) {
  const QRgba64 v = c.rgba64();
  return {std::uint8_t(c.isValid() ? 1 : 0), std::uint64_t(v)};
}

// An invalid colour must come back as QColor(), since building it from its channels would make it
// a valid one.
QColor Restore(const StoredColour& c) { return c.valid ? QColor(QRgba64::fromRgba64(c.rgba)) : QColor(); }

class Writer {
 public:
  template <typename T>
  void Put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    // Copies the value's own bytes, so the type at the call fixes the width in the file: the casts
    // in PutCall are part of the format, and Take must be given the same types.
    out_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void PutText(const QString& text) {
    // Counts UTF-16 units, not bytes: "宋体" is stored as 2 and then four bytes.
    Put(std::uint32_t(text.size()));
    out_.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
  }
  void PutColour(const QColor& c) {
    const StoredColour s = Store(c);
    // Stored as two values, nine bytes; the struct as a whole would bring its padding along.
    Put(s.valid);
    Put(s.rgba);
  }
  void PutCall(const RecordedCall& call);
  QByteArray& out() { return out_; }

 private:
  QByteArray out_;
  bool first_ = true;  // nothing stored yet: every value follows
  DeviceUnits units_;
  Pen pen_;
  QColor fill_;
  FontStyle font_;
  QColor colour_;
};

void Writer::PutCall(const RecordedCall& call) {
  const std::uint8_t code = OpCode(call.op);
  Put(code);
  switch (code) {
    case kBeginDocument:
      PutText(call.text);
      PutText(call.creator);
      return;
    case kBeginPage:
      Put(call.size.width());
      Put(call.size.height());
      return;
    case kEndDocument:
    case kEndPage:
    case kOps:
      return;
    default:
      break;
  }
  std::uint8_t flags = 0;
  if (first_ || call.units != units_) flags |= kUnitsFollow;
  if (call.pen) {
    flags |= kHasPen;
    const Pen& p = *call.pen;
    if (first_ || p.width != pen_.width || p.colour != pen_.colour || p.cap != pen_.cap || p.join != pen_.join)
      flags |= kPenFollows;
  }
  if (call.fill) {
    flags |= kHasFill;
    if (first_ || *call.fill != fill_) flags |= kFillFollows;
  }
  if (code == kText) {
    if (first_ || call.font != font_) flags |= kFontFollows;
    if (first_ || call.colour != colour_) flags |= kColourFollows;
    if (call.anchor == TextAnchor::CellTopLeft) flags |= kCellAnchor;
  }
  // Cleared only once the flags are worked out, and not by document or page calls, which return
  // earlier, so the first drawing call stores its units and whichever pen, fill, font and colour
  // it uses.
  first_ = false;
  Put(flags);
  if (flags & kUnitsFollow) {
    units_ = call.units;
    Put(units_.perInch);
    Put(std::uint8_t(units_.yUp ? 1 : 0));
  }
  if (flags & kPenFollows) {
    pen_ = *call.pen;
    Put(pen_.width);
    PutColour(pen_.colour);
    Put(std::uint8_t(pen_.cap));
    Put(std::uint8_t(pen_.join));
  }
  if (flags & kFillFollows) {
    fill_ = *call.fill;
    PutColour(fill_);
  }
  if (flags & kFontFollows) {
    font_ = call.font;
    PutText(font_.face);
    Put(font_.emSize);
    Put(font_.horizontalScale);
    Put(std::int32_t(font_.weight));
    Put(std::uint8_t(font_.italic ? 1 : 0));
    Put(font_.rotation);
    Put(std::int32_t(font_.charset));
  }
  if (flags & kColourFollows) {
    colour_ = call.colour;
    PutColour(colour_);
  }
  Put(std::uint32_t(call.points.size()));
  for (const QPointF& p : call.points) {
    Put(p.x());
    Put(p.y());
  }
  Put(call.size.width());
  Put(call.size.height());
  if (code == kText) PutText(call.text);
  if (code == kImage) {
    QByteArray pixels;
    // A null image is stored as length 0, which the reader leaves as a null image.
    if (!call.image.isNull()) {
      QBuffer buffer(&pixels);
      buffer.open(QIODevice::WriteOnly);
      call.image.save(&buffer, "PNG");
    }
    Put(std::uint32_t(pixels.size()));
    out_.append(pixels);
  }
}

}  // namespace

bool WriteCallLog(const CallLog& log, const QString& path) {
  Writer writer;
  writer.out().append(kMagic, sizeof kMagic);
  for (const RecordedCall& call : log) writer.PutCall(call);
  // QSaveFile writes to a temporary file and replaces the target at commit(), so a failed write
  // leaves an earlier log as it was.
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(writer.out()) == writer.out().size() && file.commit();
}

CallLogReader::CallLogReader(const QString& path) : file_(path) {
  if (!file_.open(QIODevice::ReadOnly)) return;
  size_ = file_.size();
  // A file shorter than the signature is not mapped. data_ is set only after the signature
  // matches, and the mapping lives until file_ is destroyed.
  const uchar* mapped = size_ >= qint64(sizeof kMagic) ? file_.map(0, size_) : nullptr;
  if (!mapped || std::memcmp(mapped, kMagic, sizeof kMagic) != 0) return;
  data_ = mapped;
  at_ = sizeof kMagic;
}

bool CallLogReader::Damage() {
  damaged_ = true;
  return false;
}

template <typename T>
bool CallLogReader::Take(T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  if (size_ - at_ < qint64(sizeof value)) return Damage();
  // Values can lie at any offset, so they are copied out rather than read through a cast pointer.
  std::memcpy(&value, data_ + at_, sizeof value);
  at_ += sizeof value;
  return true;
}

bool CallLogReader::TakeText(QString& text) {
  std::uint32_t length = 0;
  if (!Take(length)) return false;
  const qint64 bytes = qint64(length) * qint64(sizeof(char16_t));
  // Checked before the resize, so that a damaged length cannot ask for gigabytes.
  if (size_ - at_ < bytes) return Damage();
  // The call's own text is refilled in place, keeping its room.
  text.resize(length);
  std::memcpy(text.data(), data_ + at_, bytes);
  at_ += bytes;
  return true;
}

const RecordedCall* CallLogReader::Next() {
  // Running out here, between two calls, is the ordinary end; running out inside a call is damage.
  if (!data_ || damaged_ || at_ == size_) return nullptr;
  std::uint8_t code = 0;
  if (!Take(code)) return nullptr;
  if (code >= kOps) {
    Damage();
    return nullptr;
  }
  RecordedCall& call = call_;
  call.op = OpName(code);
  // Units, font and text colour are left alone in call_: a later call omits them when unchanged
  // and then relies on the values read before.
  call.points.clear();
  call.size = QSizeF();
  call.pen.reset();
  call.fill.reset();
  call.image = QImage();
  switch (code) {
    case kBeginDocument:
      return TakeText(call.text) && TakeText(call.creator) ? &call : nullptr;
    case kBeginPage: {
      double w = 0, h = 0;
      if (!Take(w) || !Take(h)) return nullptr;
      call.size = QSizeF(w, h);
      return &call;
    }
    case kEndDocument:
    case kEndPage:
      return &call;
    default:
      break;
  }
  std::uint8_t flags = 0;
  if (!Take(flags)) return nullptr;
  if (flags & kUnitsFollow) {
    std::uint8_t yUp = 0;
    if (!Take(call.units.perInch) || !Take(yUp)) return nullptr;
    call.units.yUp = yUp != 0;
  }
  const auto takeColour = [this](QColor& c) {
    StoredColour s;
    if (!Take(s.valid) || !Take(s.rgba)) return false;
    c = Restore(s);
    return true;
  };
  if (flags & kPenFollows) {
    std::uint8_t cap = 0, join = 0;
    if (!Take(pen_.width) || !takeColour(pen_.colour) || !Take(cap) || !Take(join)) return nullptr;
    pen_.cap = LineCap(cap);
    pen_.join = LineJoin(join);
  }
  // pen_ is kept apart from call.pen, which is reset each time, so a call without a pen does not
  // lose the one a later call repeats.
  if (flags & kHasPen) call.pen = pen_;
  if ((flags & kFillFollows) && !takeColour(fill_)) return nullptr;
  if (flags & kHasFill) call.fill = fill_;
  if (flags & kFontFollows) {
    std::int32_t weight = 0, charset = 0;
    std::uint8_t italic = 0;
    FontStyle& f = call.font;
    if (!TakeText(f.face) || !Take(f.emSize) || !Take(f.horizontalScale) || !Take(weight) || !Take(italic) ||
        !Take(f.rotation) || !Take(charset))
      return nullptr;
    f.weight = weight;
    f.italic = italic != 0;
    f.charset = charset;
  }
  if ((flags & kColourFollows) && !takeColour(call.colour)) return nullptr;
  call.anchor = (flags & kCellAnchor) ? TextAnchor::CellTopLeft : TextAnchor::Baseline;
  std::uint32_t count = 0;
  // Each point is two doubles, 16 bytes. Checking the whole count first keeps a damaged one from
  // sizing the list, and means the Take calls in the loop cannot fail.
  if (!Take(count) || size_ - at_ < qint64(count) * 16) {
    Damage();
    return nullptr;
  }
  call.points.resize(count);
  for (QPointF& p : call.points) {
    double x = 0, y = 0;
    Take(x);
    Take(y);
    p = QPointF(x, y);
  }
  double w = 0, h = 0;
  if (!Take(w) || !Take(h)) return nullptr;
  call.size = QSizeF(w, h);
  if (code == kText) {
    if (!TakeText(call.text)) return nullptr;
  } else {
    call.text.resize(0);
  }
  if (code == kImage) {
    std::uint32_t bytes = 0;
    if (!Take(bytes) || size_ - at_ < qint64(bytes)) {
      Damage();
      return nullptr;
    }
    if (bytes > 0) call.image.loadFromData(data_ + at_, int(bytes), "PNG");
    at_ += bytes;
  }
  return &call;
}
