#include "exchange/CsvFile.h"

#include <QFileInfo>
#include <string>

#include "platform/DatabaseFileIdentity.h"
#include "platform/StoredText.h"
#include "platform/TextFileDecode.h"

namespace {

constexpr qsizetype kFlushBytes = 1 << 20;

}  // namespace

namespace {

// One field as the scanner found it: a stretch of the text as it stands, or
// a copy when its text had to change (doubled quotes made single, CRs
// dropped, text after a closing quote joined).
template <typename Unit>
struct ScannedField {
  bool quoted = false;
  bool copied = false;
  std::size_t start = 0;
  std::size_t end = 0;
  std::basic_string<Unit> copy;
};

// The reading of records over the code units of a text, UTF-16 or UTF-8:
// every character the format gives a meaning (comma, double quote, CR, LF)
// is ASCII, and no byte of a multi-byte UTF-8 character is.
template <typename Unit>
class CsvScanner {
 public:
  CsvScanner(const Unit* chars, std::size_t size, std::size_t& pos, int& line)
      : chars_(chars), size_(size), pos_(pos), line_(line) {}

  // Reads the field at the reader's place; true when a comma follows it, so
  // the record holds another field.
  bool Field(ScannedField<Unit>* field) {
    field->copy.clear();
    field->copied = false;
    field->quoted = pos_ < size_ && chars_[pos_] == u'"';
    if (!field->quoted) {
      UnquotedPart(field);
    } else {
      QuotedPart(field);
    }
    if (pos_ < size_ && chars_[pos_] == u',') {
      ++pos_;
      return true;
    }
    return false;
  }

  // Steps over the line end of a record.
  void EndRecord() {
    if (pos_ < size_) {
      ++pos_;
      ++line_;
    }
  }

 private:
  // The text up to the next comma or line end, CR dropped. CRs only at the
  // part's end (the CR of a CR LF line end) just end it there; a CR before
  // another character makes it a copy without its CRs. Appends to a field
  // already copied.
  void UnquotedPart(ScannedField<Unit>* field) {
    const std::size_t start = pos_;
    std::size_t end = start;
    bool crSeen = false;
    bool innerCr = false;
    while (pos_ < size_) {
      const Unit c = chars_[pos_];
      if (c == u',' || c == u'\n') break;
      ++pos_;
      if (c == u'\r') {
        crSeen = true;
      } else {
        innerCr = crSeen;
        end = pos_;
      }
    }
    if (innerCr) {
      if (!field->copied) field->copy.clear();
      for (std::size_t i = start; i < pos_; ++i)
        if (chars_[i] != u'\r') field->copy += chars_[i];
      field->copied = true;
    } else if (field->copied) {
      field->copy.append(chars_ + start, end - start);
    } else {
      field->start = start;
      field->end = end;
    }
  }

  // A field that begins with a double quote: commas, doubled quotes, CR and
  // line breaks inside the quotes are kept; text after the closing quote
  // belongs to the field as it stands.
  void QuotedPart(ScannedField<Unit>* field) {
    const std::size_t start = ++pos_;
    while (pos_ < size_) {
      const Unit c = chars_[pos_];
      if (c == u'"') {
        if (pos_ + 1 < size_ && chars_[pos_ + 1] == u'"') {
          if (!field->copied) field->copy.assign(chars_ + start, pos_ - start);
          field->copied = true;
          field->copy += c;
          pos_ += 2;
          continue;
        }
        break;
      }
      if (c == u'\n') ++line_;
      if (field->copied) field->copy += c;
      ++pos_;
    }
    const std::size_t closing = pos_;
    if (pos_ < size_) ++pos_;  // the closing quote
    if (!field->copied) {
      // Nothing but CRs before the field's end: the text inside the quotes
      // as it stands.
      std::size_t after = pos_;
      while (after < size_ && chars_[after] == u'\r') ++after;
      if (after >= size_ || chars_[after] == u',' || chars_[after] == u'\n') {
        field->start = start;
        field->end = closing;
        pos_ = after;
        return;
      }
      field->copy.assign(chars_ + start, closing - start);
      field->copied = true;
    }
    UnquotedPart(field);
  }

  const Unit* chars_;
  std::size_t size_;
  std::size_t& pos_;
  int& line_;
};

// Reads one record through the scanner, handing each field to `take`.
template <typename Unit, typename Take>
void ScanRecord(CsvScanner<Unit>& scanner, ScannedField<Unit>& field, Take&& take) {
  for (;;) {
    const bool more = scanner.Field(&field);
    take(field);
    if (!more) break;
  }
  scanner.EndRecord();
}

}  // namespace

bool CsvRecordReader::Next(CsvRecord* record) {
  const std::size_t size = static_cast<std::size_t>(text_.size());
  if (pos_ >= size) return false;
  record->line = line_;
  record->fields.clear();
  record->quoted.clear();
  const auto* chars = reinterpret_cast<const char16_t*>(text_.constData());
  CsvScanner<char16_t> scanner(chars, size, pos_, line_);
  ScannedField<char16_t> field;
  ScanRecord(scanner, field, [&](const ScannedField<char16_t>& f) {
    record->quoted.push_back(f.quoted);
    if (f.copied) {
      record->fields.append(QString(reinterpret_cast<const QChar*>(f.copy.data()), qsizetype(f.copy.size())));
    } else {
      const auto* from = reinterpret_cast<const QChar*>(chars + f.start);
      const auto length = static_cast<qsizetype>(f.end - f.start);
      record->fields.append(borrowed_ ? QString::fromRawData(from, length) : QString(from, length));
    }
  });
  return true;
}

bool CsvRecordUtf8::Quoted(std::size_t field) const { return field < quoted.size() && quoted[field]; }

bool CsvRecordReaderUtf8::Next(CsvRecordUtf8* record) {
  if (pos_ >= text_.size()) return false;
  record->line = line_;
  record->fields.clear();
  record->quoted.clear();
  copies_.clear();
  CsvScanner<char> scanner(text_.data(), text_.size(), pos_, line_);
  ScannedField<char> field;
  ScanRecord(scanner, field, [&](const ScannedField<char>& f) {
    record->quoted.push_back(f.quoted);
    if (f.copied) {
      record->fields.push_back(copies_.emplace_back(f.copy));
    } else {
      record->fields.push_back(text_.substr(f.start, f.end - f.start));
    }
  });
  return true;
}

std::vector<CsvRecord> ParseCsvText(const QString& text) {
  std::vector<CsvRecord> records;
  CsvRecordReader reader(text);
  CsvRecord record;
  while (reader.Next(&record)) records.push_back(record);
  return records;
}

namespace {

// Opens the file for reading; false with the message of a file that cannot
// be read.
bool OpenCsvFile(const QString& path, QFile* file, QString* error) {
  // The database is no member file, and must not be opened beside its
  // connection: it is refused as a file that is no text.
  if (IsDatabaseFileOrCompanion(path)) {
    if (error) *error = QStringLiteral("第1行,文件格式错误！");
    return false;
  }
  if (!file->exists() || !file->open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("文件不存在：") + QFileInfo(path).fileName();
    return false;
  }
  return true;
}

}  // namespace

bool ReadCsvFileText(const QString& path, QString* text, QString* error) {
  text->clear();
  QFile file(path);
  if (!OpenCsvFile(path, &file, error)) return false;
  int badLine = 0;
  if (DecodeTextFileStrictly(file.readAll(), text, &badLine)) return true;
  if (error) *error = QStringLiteral("第%1行,文件格式错误！").arg(badLine);
  return false;
}

bool ReadCsvFileUtf8(const QString& path, QByteArray* utf8, QString* error) {
  utf8->clear();
  QFile file(path);
  if (!OpenCsvFile(path, &file, error)) return false;
  int badLine = 0;
  if (DecodeTextFileToUtf8Strictly(file.readAll(), utf8, &badLine)) return true;
  if (error) *error = QStringLiteral("第%1行,文件格式错误！").arg(badLine);
  return false;
}

namespace {

QString Quoted(QString value) {
  value.replace(u'"', QStringLiteral("\"\""));
  return u'"' + value + u'"';
}

}  // namespace

QString CsvField(const QString& value) {
  bool quote = false;
  for (const QChar c : value) {
    if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') {
      quote = true;
      break;
    }
  }
  return quote ? Quoted(value) : value;
}

QString CsvLine(const QStringList& values, qsizetype quotedField) {
  QString line;
  for (qsizetype i = 0; i < values.size(); ++i) {
    if (i) line += u',';
    const QString value = WithoutNul(values.at(i));
    line += i == quotedField ? Quoted(value) : CsvField(value);
  }
  line += QStringLiteral("\r\n");
  return line;
}

CsvWriter::CsvWriter(const QString& path) : file_(path) {}

CsvWriter::~CsvWriter() { Close(); }

bool CsvWriter::Open() {
  failed_ = !file_.Open();
  open_ = !failed_;
  return open_;
}

void CsvWriter::WriteRow(const QStringList& values, qsizetype quotedField) {
  buffer_ += CsvLine(values, quotedField).toUtf8();
  if (buffer_.size() >= kFlushBytes) Flush();
}

void CsvWriter::Flush() {
  if (buffer_.isEmpty()) return;
  if (!open_ || !file_.Write(buffer_)) failed_ = true;
  buffer_.clear();
}

bool CsvWriter::Close() {
  if (!open_) return false;
  Flush();
  open_ = false;
  if (failed_) {
    file_.Cancel();
    return false;
  }
  failed_ = !file_.Commit();
  return !failed_;
}
