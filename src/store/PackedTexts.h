#pragma once
#include <QString>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "store/GrowingBytes.h"

// The texts of many packed records in one byte string: each text is its
// UTF-8 length (7 bits a byte, low bits first) and its UTF-8 bytes. A record
// keeps only the offset of its first text; its texts are read back in the
// order they were written. Texts are only ever added, so offsets stay valid
// until the whole store is dropped.
class PackedTexts {
 public:
  std::size_t Size() const { return bytes_.size(); }
  void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }
  void Append(std::string_view utf8) {
    // Most texts of a record are short or empty: one length byte.
    if (utf8.size() < 0x80) {
      char* at = bytes_.Extend(1 + utf8.size());
      *at = static_cast<char>(utf8.size());
      if (!utf8.empty()) std::memcpy(at + 1, utf8.data(), utf8.size());
      return;
    }
    AppendLong(utf8);
  }
  void Append(const QString& text);
  // The stored form of the texts between two offsets (where a reader
  // stood), and the same added whole: texts moved from one store to another
  // without being read one by one.
  std::string_view Stored(std::size_t from, std::size_t to) const {
    return bytes_.view().substr(from, to - from);
  }
  void AppendStored(std::string_view stored) { bytes_.append(stored); }

  // Reads the texts written from an offset on, one at a time.
  class Reader {
   public:
    Reader(const PackedTexts& texts, std::size_t offset) : bytes_(texts.bytes_), at_(offset) {}
    QString Next();
    // The next text's UTF-8 bytes, read in place (valid while the store is
    // not added to).
    std::string_view NextUtf8();
    // Passes over the next text without decoding it.
    void Skip();
    // Where the next text starts.
    std::size_t Offset() const { return at_; }

   private:
    std::size_t NextLength();
    const GrowingBytes& bytes_;
    std::size_t at_;
  };

 private:
  void AppendLong(std::string_view utf8);
  GrowingBytes bytes_;
};
