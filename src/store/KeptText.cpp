#include "store/KeptText.h"

#include <QStringDecoder>

#include <algorithm>
#include <vector>

QString KeptTextFromUtf8(std::string_view utf8) {
  // A leading byte order mark is where a decoder and fromUtf8 could differ.
  if (utf8.empty() || utf8.substr(0, 3) == "\xEF\xBB\xBF") {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.squeeze();
    return text;
  }
  // A byte gives at most one UTF-16 unit.
  thread_local std::vector<QChar> scratch;
  thread_local QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  if (scratch.size() < utf8.size()) scratch.resize(utf8.size() * 2);
  const QChar* end =
      decoder.appendToBuffer(scratch.data(), QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
  return QString(scratch.data(), end - scratch.data());
}

QChar* KeptTextBuilder::Room(std::size_t units) {
  if (buffer_.size() < size_ + units) buffer_.resize((size_ + units) * 2);
  return buffer_.data() + size_;
}

KeptTextBuilder& KeptTextBuilder::operator+=(QStringView text) {
  const auto units = static_cast<std::size_t>(text.size());
  std::copy(text.begin(), text.end(), Room(units));
  size_ += units;
  return *this;
}

KeptTextBuilder& KeptTextBuilder::operator+=(std::string_view utf8) {
  // A byte gives at most one UTF-16 unit.
  QChar* start = Room(utf8.size());
  // The ASCII lead (all of most dates, marks and numbers) is widened in
  // place; the decoder takes the rest, which starts on a character.
  std::size_t ascii = 0;
  for (; ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80; ++ascii)
    start[ascii] = QChar(static_cast<char16_t>(utf8[ascii]));
  size_ += ascii;
  if (ascii == utf8.size()) return *this;
  const QChar* end = decoder_.appendToBuffer(
      start + ascii, QByteArrayView(utf8.data() + ascii, static_cast<qsizetype>(utf8.size() - ascii)));
  size_ += static_cast<std::size_t>(end - (start + ascii));
  return *this;
}

QString KeptTextBuilder::Take() {
  QString text(buffer_.data(), static_cast<qsizetype>(size_));
  size_ = 0;
  return text;
}
