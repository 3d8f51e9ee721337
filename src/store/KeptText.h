#pragma once
#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <string_view>
#include <vector>

// A text decoded from UTF-8 that a loaded genealogy keeps for its life (an
// item text, a member's or husband's name), allocated at the size it needs:
// QString::fromUtf8 leaves room for as many UTF-16 units as there are
// bytes, three times what a Chinese text takes. Decoded as fromUtf8
// decodes.
QString KeptTextFromUtf8(std::string_view utf8);

// A kept text made of pieces, some already decoded and some UTF-8 bytes:
// each piece is decoded into one buffer as it comes, and the text is
// allocated once at its size. A piece's bytes decode as fromUtf8 decodes
// them (a byte order mark at its start is kept, as inside a text).
class KeptTextBuilder {
 public:
  KeptTextBuilder& operator+=(QStringView text);
  KeptTextBuilder& operator+=(std::string_view utf8);
  KeptTextBuilder& operator+=(const char* ascii) { return *this += std::string_view(ascii); }
  // The text made so far; the builder starts again empty.
  QString Take();

 private:
  QChar* Room(std::size_t units);
  std::vector<QChar> buffer_;
  std::size_t size_ = 0;
  QStringDecoder decoder_{QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};
