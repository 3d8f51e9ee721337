#include "exchange/CsvFile.h"

#include <QFileInfo>

#include "platform/DatabaseFileIdentity.h"
#include "platform/StoredText.h"
#include "platform/TextFileDecode.h"

namespace {

constexpr qsizetype kFlushBytes = 1 << 20;

}  // namespace

// The text from the reader's place up to the next comma or line end, CR
// dropped.
QString CsvRecordReader::UnquotedPart() {
  const QString& text = text_;
  qsizetype& pos = pos_;
  const qsizetype start = pos;
  const qsizetype size = text.size();
  const QChar* chars = text.constData();
  // CRs only at the part's end (the CR of a CR LF line end) just end it
  // there; a CR before another character makes it a copy without its CRs.
  qsizetype end = start;
  bool crSeen = false;
  bool innerCr = false;
  while (pos < size) {
    const QChar c = chars[pos];
    if (c == u',' || c == u'\n') break;
    ++pos;
    if (c == u'\r') {
      crSeen = true;
    } else {
      innerCr = crSeen;
      end = pos;
    }
  }
  if (innerCr) return text.mid(start, pos - start).remove(u'\r');
  return borrowed_ ? QString::fromRawData(chars + start, end - start) : text.mid(start, end - start);
}

bool CsvRecordReader::Next(CsvRecord* record) {
  const QString& text = text_;
  const qsizetype size = text.size();
  qsizetype& pos = pos_;
  if (pos >= size) return false;
  record->line = line_;
  record->fields.clear();
  record->quoted.clear();
  for (;;) {
    QString field;
    record->quoted.push_back(pos < size && text.at(pos) == u'"');
    if (record->quoted.back()) {
      ++pos;
      while (pos < size) {
        const QChar c = text.at(pos);
        if (c == u'"') {
          if (pos + 1 < size && text.at(pos + 1) == u'"') {
            field += u'"';
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        if (c == u'\n') ++line_;
        field += c;
        ++pos;
      }
      // Text after the closing quote belongs to the field as it stands.
      field += UnquotedPart();
    } else {
      field = UnquotedPart();
    }
    record->fields.append(field);
    if (pos < size && text.at(pos) == u',') {
      ++pos;
      continue;
    }
    break;
  }
  if (pos < size) {  // a line end
    ++pos;
    ++line_;
  }
  return true;
}

std::vector<CsvRecord> ParseCsvText(const QString& text) {
  std::vector<CsvRecord> records;
  CsvRecordReader reader(text);
  CsvRecord record;
  while (reader.Next(&record)) records.push_back(record);
  return records;
}

bool ReadCsvFileText(const QString& path, QString* text, QString* error) {
  text->clear();
  // The database is no member file, and must not be opened beside its
  // connection: it is refused as a file that is no text.
  if (IsDatabaseFileOrCompanion(path)) {
    if (error) *error = QStringLiteral("第1行,文件格式错误！");
    return false;
  }
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("文件不存在：") + QFileInfo(path).fileName();
    return false;
  }
  int badLine = 0;
  if (DecodeTextFileStrictly(file.readAll(), text, &badLine)) return true;
  if (error) *error = QStringLiteral("第%1行,文件格式错误！").arg(badLine);
  return false;
}

bool ReadCsvFile(const QString& path, std::vector<CsvRecord>* records, QString* error) {
  records->clear();
  QString text;
  if (!ReadCsvFileText(path, &text, error)) return false;
  *records = ParseCsvText(text);
  return true;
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
