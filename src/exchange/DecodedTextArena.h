#pragma once
#include <QString>
#include <QStringDecoder>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// Texts decoded from UTF-8 into blocks that never move, each handed out as a
// QString that points into its block: no allocation of its own, for the many
// short texts (names, parents) an import keeps for the whole file. The
// QStrings read right while the arena lives.
class DecodedTextArena {
 public:
  // The UTF-8 bytes (valid UTF-8) as text.
  QString Decode(std::string_view utf8);

 private:
  char16_t* Room(std::size_t units);

  std::vector<std::unique_ptr<char16_t[]>> blocks_;
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
  QStringDecoder decoder_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};
