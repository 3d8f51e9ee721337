#include "store/TextConvert.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace {

std::string_view UpToNul(std::string_view text) {
  const auto nul = text.find('\0');
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

QStringView UpToNul(const QString& text) {
  const auto nul = text.indexOf(QChar(u'\0'));
  return nul < 0 ? QStringView(text) : QStringView(text).left(nul);
}

// One iconv descriptor per direction and thread, reset before each use.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  enum class Result { kDone, kInvalid, kIncomplete };

  // Converts as much of `in` as it can, appending to `out`; `in` is left at
  // the first byte that could not be converted.
  Result Convert(std::string_view& in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[1024];
    while (!in.empty()) {
      char* inPtr = const_cast<char*>(in.data());
      size_t inLeft = in.size();
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      const size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      const int error = errno;
      out.append(buffer, static_cast<size_t>(outPtr - buffer));
      in = std::string_view(inPtr, inLeft);
      if (rc != static_cast<size_t>(-1)) continue;
      if (error == E2BIG) continue;
      return error == EINVAL ? Result::kIncomplete : Result::kInvalid;
    }
    return Result::kDone;
  }

 private:
  iconv_t cd_;
};

Iconv& GbkToUtf8() {
  thread_local Iconv cd("UTF-8", "GBK");
  return cd;
}

Iconv& Utf8ToGbk() {
  thread_local Iconv cd("GBK", "UTF-8");
  return cd;
}

// The length of the UTF-8 sequence a lead byte starts (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

const QString kConversionError = QStringLiteral("error");

}  // namespace

QString Utf8ToWide(std::string_view utf8) {
  try {
    const std::string_view text = UpToNul(utf8);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  } catch (...) {
    return QString();
  }
}

std::string WideToUtf8(const QString& wide) {
  try {
    const QByteArray bytes = UpToNul(wide).toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
  } catch (...) {
    return std::string();
  }
}

QString AnsiToWide(std::string_view gbk) {
  try {
    std::string_view in = UpToNul(gbk);
    if (in.empty()) return QString();
    Iconv& cd = GbkToUtf8();
    if (!cd.ok()) return kConversionError;
    std::string utf8;
    utf8.reserve(in.size() * 3 / 2 + 4);
    if (cd.Convert(in, utf8) != Iconv::Result::kDone) return kConversionError;
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  } catch (...) {
    return kConversionError;
  }
}

std::string WideToAnsi(const QString& wide) {
  try {
    const QByteArray utf8 = UpToNul(wide).toUtf8();
    std::string_view in(utf8.constData(), static_cast<size_t>(utf8.size()));
    std::string out;
    out.reserve(in.size());
    Iconv& cd = Utf8ToGbk();
    if (!cd.ok()) return std::string();
    while (cd.Convert(in, out) != Iconv::Result::kDone) {
      // A character GBK lacks: one '?' for it, then go on after it.
      out.push_back('?');
      in.remove_prefix(std::min(in.size(), Utf8SequenceLength(static_cast<unsigned char>(in[0]))));
    }
    return out;
  } catch (...) {
    return std::string();
  }
}
