#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ReplacingFile.h"

// The comma-separated files of the exchange: the member and spouse lists
// and the copy of a downloaded genealogy.
//
// Writing: UTF-8 without a byte-order mark, every line ended by CR LF, a
// value quoted (RFC 4180) only when it holds an ASCII comma, a double quote,
// CR or LF, so files of values without them read as they always did.
//
// Reading: a field that begins with a double quote is quoted (commas, doubled
// quotes, CR and line breaks inside it are kept); any other field runs to the
// next comma or line end as it stands, a quote inside it included, and CR
// bytes outside quotes are dropped. An empty line counts as a record of one
// empty field; a final line end does not start an empty last record.

// One record of a file and the line it starts on (the first line is 1).
struct CsvRecord {
  int line = 0;
  QStringList fields;
  // Per field: whether it began with a double quote in the file.
  std::vector<bool> quoted;
  bool Quoted(qsizetype field) const { return field < qsizetype(quoted.size()) && quoted[size_t(field)]; }
};

std::vector<CsvRecord> ParseCsvText(const QString& text);

// How the fields of a reader's records hold their text.
enum class CsvFieldText {
  Copied,    // each field owns its characters
  Borrowed,  // a field read as it stands points into the text: no copy per
             // field, but the text must outlive every copy of the field
};

// The records of a text one at a time, so a long file is never held as
// records all at once. The text must outlive the reader.
class CsvRecordReader {
 public:
  explicit CsvRecordReader(const QString& text, CsvFieldText fields = CsvFieldText::Copied)
      : text_(text), borrowed_(fields == CsvFieldText::Borrowed) {}
  // The next record into record (its field list reused); false at the end.
  bool Next(CsvRecord* record);

 private:
  const QString& text_;
  bool borrowed_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// One record read from UTF-8 bytes and the line it starts on: each field a
// view of the bytes where it stands, or of a copy the reader keeps until its
// next record (a field whose text changed: doubled quotes, CRs dropped).
struct CsvRecordUtf8 {
  int line = 0;
  std::vector<std::string_view> fields;
  std::vector<bool> quoted;
  bool Quoted(std::size_t field) const;
};

// The records of UTF-8 text one at a time, read as CsvRecordReader reads
// them, with no decoding: the text must outlive the reader and its records.
class CsvRecordReaderUtf8 {
 public:
  explicit CsvRecordReaderUtf8(std::string_view text) : text_(text) {}
  bool Next(CsvRecordUtf8* record);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  // The fields of the current record that are copies; a deque, so the views
  // of those already made stay valid as more are added.
  std::deque<std::string> copies_;
};

// Reads the file like ReadCsvFileText, as UTF-8 for a CsvRecordReaderUtf8:
// a UTF-8 file's bytes as they are, a file in the Chinese code page
// converted, the same refusals.
bool ReadCsvFileUtf8(const QString& path, QByteArray* utf8, QString* error);

// Reads the file (read-only) as text for a CsvRecordReader, in the
// encoding ChooseTextFileEncoding ("platform/TextFileDecode.h") finds: UTF-8
// unless it is plainly in the Chinese code page. False with "文件不存在：<name>"
// in error when the file is missing or cannot be read, and with
// "第N行,文件格式错误！" when line N holds a byte that is not valid in that
// encoding: a file read half garbled would import names nobody wrote.
bool ReadCsvFileText(const QString& path, QString* text, QString* error);

// A value as it stands in a file: quoted when it must be.
QString CsvField(const QString& value);
// The values as one line, CR LF included; the value at quotedField (when
// given) is quoted even when it need not be. A stored NUL is left out, as
// the books leave it out (and as ReadCsvFileText refuses it).
QString CsvLine(const QStringList& values, qsizetype quotedField = -1);

// Writes a file line by line; the whole file replaces what stood under its
// name (platform/ReplacingFile.h) when it closes. A write that fails is
// remembered, so Close tells whether the whole file was written; a file that
// failed replaces nothing.
class CsvWriter {
 public:
  explicit CsvWriter(const QString& path);
  ~CsvWriter();
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;

  // False when the file cannot be created.
  bool Open();
  void WriteRow(const QStringList& values, qsizetype quotedField = -1);
  // Flushes and closes; false when any part of the file could not be written.
  bool Close();
  // Why Open or Close failed, the cause and the path named.
  QString Trouble() const { return file_.Trouble(); }

 private:
  void Flush();

  ReplacingFile file_;
  QByteArray buffer_;
  bool open_ = false;
  bool failed_ = false;
};
