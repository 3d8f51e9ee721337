#include "store/PackedTexts.h"

void PackedTexts::AppendLong(std::string_view utf8) {
  std::size_t length = utf8.size();
  do {
    const auto low = static_cast<char>(length & 0x7f);
    length >>= 7;
    bytes_.push_back(length ? static_cast<char>(low | 0x80) : low);
  } while (length);
  bytes_.append(utf8);
}

void PackedTexts::Append(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  Append(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

std::size_t PackedTexts::Reader::NextLength() {
  std::size_t length = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(bytes_[at_++]);
    length |= static_cast<std::size_t>(byte & 0x7f) << shift;
    if (!(byte & 0x80)) return length;
  }
}

void PackedTexts::Reader::Skip() { at_ += NextLength(); }

std::string_view PackedTexts::Reader::NextUtf8() {
  const std::size_t length = NextLength();
  const std::string_view text(bytes_.data() + at_, length);
  at_ += length;
  return text;
}

QString PackedTexts::Reader::Next() {
  const std::string_view text = NextUtf8();
  if (text.empty()) return QString();
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
