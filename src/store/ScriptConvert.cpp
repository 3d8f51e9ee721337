/*
 * Converts text between simplified and traditional Chinese in two separate ways. UTF-16 text goes
 * through one OpenCC converter per direction, which binds the library on first use, passes the
 * text through UTF-8 and reports failure as false with the text unchanged. The display functions
 * choose the direction from theSimplifiedOutput at each call. GBK bytes are instead rewritten in
 * place from a lookup table, without OpenCC.
 */
#include "store/ScriptConvert.h"

#include <opencc/opencc.h>

#include <algorithm>
#include <mutex>

#include "store/GbkSimplifiedTable.h"
#include "platform/IniFile.h"
#include "platform/OnDemandLibrary.h"
#include "store/TextConvert.h"

int theSimplifiedOutput = 0;

namespace {

// The OpenCC library (with the dictionary library it brings) is loaded on
// the first conversion, not at every start.
struct OpenCcLibrary {
  decltype(&opencc_open) open = nullptr;
  decltype(&opencc_close) close = nullptr;
  decltype(&opencc_convert_utf8) convert = nullptr;
  decltype(&opencc_convert_utf8_free) free = nullptr;
  bool loaded = false;
};

// Null when the library cannot be loaded: then nothing is converted by it.
const OpenCcLibrary* OpenCc() {
  // Runs once per process, so a failed load is remembered too and not tried again.
  static const OpenCcLibrary openCc = [] {
    static const OnDemandLibrary library("libopencc.so.1.1");
    OpenCcLibrary bound;
    bound.loaded = library.Bind("opencc_open", bound.open) && library.Bind("opencc_close", bound.close) &&
                   library.Bind("opencc_convert_utf8", bound.convert) &&
                   library.Bind("opencc_convert_utf8_free", bound.free);
    return bound;
  }();
  return openCc.loaded ? &openCc : nullptr;
}

// One OpenCC converter per direction for the process, opened on first use.
class OpenCcConverter {
 public:
  // Calling OpenCc() here completes the library's statics before this converter's construction
  // ends, so at exit the converter is destroyed first and can still call close.
  explicit OpenCcConverter(const char* config) : library_(OpenCc()) {
    if (!library_) return;
    handle_ = library_->open(config);
    // Second try by full path, such as /usr/share/opencc/t2s.json.
    if (!ok()) handle_ = library_->open((std::string("/usr/share/opencc/") + config).c_str());
  }
  ~OpenCcConverter() {
    if (ok()) library_->close(handle_);
  }
  OpenCcConverter(const OpenCcConverter&) = delete;
  OpenCcConverter& operator=(const OpenCcConverter&) = delete;

  bool Convert(QString& text) {
    if (!ok()) return false;
    const std::string utf8 = WideToUtf8(text);
    // All callers of one direction share the handle, so conversions run one at a time.
    std::lock_guard lock(mutex_);
    char* converted = library_->convert(handle_, utf8.data(), utf8.size());
    if (converted == nullptr || converted == reinterpret_cast<char*>(-1)) return false;
    text = Utf8ToWide(converted);
    library_->free(converted);
    return true;
  }

 private:
  // opencc_open reports failure as -1, not null; null here means the library was not loaded.
  bool ok() const { return handle_ != nullptr && handle_ != reinterpret_cast<opencc_t>(-1); }

  const OpenCcLibrary* library_;
  opencc_t handle_ = nullptr;
  std::mutex mutex_;
};

QString Mapped(QString text, bool (*map)(QString&)) {
  map(text);  // a failed mapping leaves the text as it was
  return text;
}

const QString kContent = QStringLiteral("CONTENT");
const QString kJian = QStringLiteral("JIAN");
constexpr int kJianBuffer = 50;

}  // namespace

int ReadSimplifiedOutputSetting(const QString& keyIni) {
  return IniFile::GetString(kContent, kJian, QString(), keyIni, kJianBuffer) == u"jian" ? 1 : 0;
}

void LoadSimplifiedOutput(const QString& keyIni) {
  theSimplifiedOutput = ReadSimplifiedOutputSetting(keyIni);
}

bool ToSimplified(QString& text) {
  try {
    // A converter that failed to open stays, and later calls return false at once; only a
    // constructor that throws is run again.
    static OpenCcConverter converter("t2s.json");
    return converter.Convert(text);
  } catch (...) {
    return false;
  }
}

bool ToTraditional(QString& text) {
  try {
    static OpenCcConverter converter("s2t.json");
    return converter.Convert(text);
  } catch (...) {
    return false;
  }
}

QString ToSimplifiedText(const std::string& utf8) {
  if (utf8.empty()) return QString();
  return Mapped(Utf8ToWide(utf8), ToSimplified);
}

QString ToDisplayText(const std::string& utf8) {
  if (theSimplifiedOutput == 1) return ToSimplifiedText(utf8);
  if (utf8.empty()) return QString();
  return Mapped(Utf8ToWide(utf8), ToTraditional);
}

QString ToDisplayText(const QString& text) { return ToDisplayText(WideToUtf8(text)); }

void ConvertGbkTable(std::string& gbk) {
  const auto table = GbkSimplifiedTable();
  // Without a NUL, find gives npos and min picks the size.
  const size_t end = std::min(gbk.size(), gbk.find('\0'));
  for (size_t i = 0; i < end;) {
    const auto lead = static_cast<unsigned char>(gbk[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if (i + 1 >= end) break;  // a lead byte with no trail byte ends the walk
    const auto trail = static_cast<unsigned char>(gbk[i + 1]);
    // Lead byte low, trail byte high: bytes B0 A1 give 0xA1B0. The binary search needs the table
    // sorted ascending by this number.
    const auto key = static_cast<std::uint16_t>(lead | (trail << 8));
    const auto row = std::lower_bound(
        table.begin(), table.end(), key,
        [](const GbkSimplifiedRow& r, std::uint16_t k) { return r.traditional < k; });
    if (row != table.end() && row->traditional == key) {
      gbk[i] = static_cast<char>(row->simplified & 0xFF);
      gbk[i + 1] = static_cast<char>(row->simplified >> 8);
    }
    // Steps over the trail byte even without a match, since it may be below 0x80 and pass for
    // ASCII.
    i += 2;
  }
}
