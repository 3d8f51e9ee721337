#include "platform/TextFileDecode.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <cstdint>
#include <cstring>

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// The length of the well-formed UTF-8 sequence (no overlong form, no
// surrogate, nothing past U+10FFFF) that starts at `at`, of the `left`
// bytes from there; 0 when none does.
inline qsizetype Utf8SequenceAt(const uchar* at, qsizetype left) {
  const uchar lead = at[0];
  qsizetype length = 0;
  uchar low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (left < length || at[1] < low || at[1] > high) return 0;
  for (qsizetype i = 2; i < length; ++i)
    if ((at[i] & 0xC0) != 0x80) return 0;
  return length;
}

QStringDecoder DecoderFor(TextFileEncoding encoding) {
  return encoding == TextFileEncoding::Utf8 ? QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
                                            : QStringDecoder("GB18030", QStringDecoder::Flag::Stateless);
}

// The number (from 1) of the first line that does not decode alone.
int FirstUndecodableLine(const QByteArray& bytes, TextFileEncoding encoding) {
  int line = 1;
  for (qsizetype start = 0; start < bytes.size(); ++line) {
    qsizetype end = bytes.indexOf('\n', start);
    end = end < 0 ? bytes.size() : end + 1;
    QStringDecoder decoder = DecoderFor(encoding);
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(start, end - start));
    if (!decoder.isValid() || decoder.hasError()) return line;
    start = end;
  }
  return line;
}

}  // namespace

QString DecodeTextFileBytes(QByteArray bytes) {
  if (bytes.startsWith(kUtf8Mark)) bytes.remove(0, 3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  QStringDecoder gbk("GB18030");
  return gbk.isValid() ? gbk.decode(bytes) : text;
}

TextFileEncoding ChooseTextFileEncoding(const QByteArray& bytes) {
  if (bytes.startsWith(kUtf8Mark)) return TextFileEncoding::Utf8;
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  const qsizetype size = bytes.size();
  qsizetype whole = 0, stray = 0;
  for (qsizetype i = 0; i < size;) {
    if (data[i] < 0x80) {
      ++i;
    } else if (const qsizetype length = Utf8SequenceAt(data + i, size - i)) {
      whole += length;
      i += length;
    } else {
      ++stray;
      ++i;
    }
  }
  return whole >= stray ? TextFileEncoding::Utf8 : TextFileEncoding::ChineseCodePage;
}

bool DecodeTextFileStrictly(QByteArray bytes, QString* text, int* badLine) {
  const bool marked = bytes.startsWith(kUtf8Mark);
  if (marked) bytes.remove(0, 3);
  // A NUL is no character of a text in either encoding (no GB18030 sequence
  // holds the byte 0): the file is no text a member's data may come from.
  if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) {
    text->clear();
    if (badLine) *badLine = int(QByteArrayView(bytes).first(nul).count('\n')) + 1;
    return false;
  }
  // Bytes that decode whole as UTF-8 have no stray byte, so UTF-8 is what
  // the count would choose: a file of valid UTF-8 is read without counting.
  QStringDecoder utf8 = DecoderFor(TextFileEncoding::Utf8);
  *text = utf8.decode(bytes);
  if (utf8.isValid() && !utf8.hasError()) return true;
  text->clear();
  const TextFileEncoding encoding = marked ? TextFileEncoding::Utf8 : ChooseTextFileEncoding(bytes);
  if (encoding == TextFileEncoding::ChineseCodePage) {
    QStringDecoder decoder = DecoderFor(encoding);
    *text = decoder.decode(bytes);
    if (decoder.isValid() && !decoder.hasError()) return true;
    text->clear();
  }
  if (badLine) *badLine = FirstUndecodableLine(bytes, encoding);
  return false;
}

bool IsUtf8WithoutNul(QByteArrayView bytes) {
  const auto* data = reinterpret_cast<const uchar*>(bytes.data());
  const qsizetype size = bytes.size();
  qsizetype i = 0;
  while (i < size) {
    // Eight ASCII bytes at a time: no high bit set and no zero byte.
    if (i + 8 <= size) {
      std::uint64_t word;
      std::memcpy(&word, data + i, sizeof word);
      const bool ascii = (word & 0x8080808080808080ull) == 0;
      const bool zero = ((word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull) != 0;
      if (ascii && !zero) {
        i += 8;
        continue;
      }
    }
    const uchar c = data[i];
    if (c == 0) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    const qsizetype length = Utf8SequenceAt(data + i, size - i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

bool DecodeTextFileToUtf8Strictly(QByteArray bytes, QByteArray* utf8, int* badLine) {
  const qsizetype mark = bytes.startsWith(kUtf8Mark) ? 3 : 0;
  if (IsUtf8WithoutNul(QByteArrayView(bytes).sliced(mark))) {
    // Removing the mark moves the start of the bytes, no copy.
    bytes.remove(0, mark);
    *utf8 = std::move(bytes);
    return true;
  }
  QString text;
  utf8->clear();
  if (!DecodeTextFileStrictly(std::move(bytes), &text, badLine)) return false;
  *utf8 = text.toUtf8();
  return true;
}
