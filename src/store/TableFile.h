#pragma once
#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "store/FilePhy.h"
#include "store/YsLock.h"

// Small comma-separated record files over a line file. Each class reads or
// writes one record shape; Process does the class's whole pass over the file.
class CTableFile {
 public:
  // The line file is opened on an existing file only.
  explicit CTableFile(const QString& fileName);
  virtual ~CTableFile();
  CTableFile(const CTableFile&) = delete;
  CTableFile& operator=(const CTableFile&) = delete;

  virtual bool Process() = 0;
  CFilePhy& File() { return file_; }

 protected:
  // The fields of a line: the piece before the first comma, the piece before
  // the second comma, and the rest after the last comma (the whole line when
  // it has no comma). Extra commas move the last text to the last piece.
  struct LineFields {
    QString field1;
    QString field2;
    QString last;
  };
  static LineFields SplitLine(const QString& line);
  // Hands the fields of every line that reads to `use`, in order.
  template <class Use>
  void ForEachLine(Use use) {
    const int count = file_.GetLineCount();
    for (int i = 0; i < count; ++i) {
      QString line;
      if (file_.ReadLine(i, line)) use(SplitLine(line));
    }
  }

  CFilePhy file_;
};

// Reads lines "number,number,text".
class CPro : public CTableFile {
 public:
  struct struPro {
    int number1 = 0;
    int number2 = 0;
    QString text;
  };

  using CTableFile::CTableFile;
  // Reads every line; a missing or non-numeric number reads as 0.
  bool Process() override;
  const std::vector<struPro>& Records() const { return records_; }

 private:
  std::vector<struPro> records_;
};

// Reads lines "identifier,text,text" into a queue of at most kMaxRecords
// records with distinct identifiers.
class CSup : public CTableFile {
 public:
  static constexpr int kMaxRecords = 256;
  static constexpr int kMaxTextBytes = 254;  // UTF-8 bytes of each text

  struct struSup {
    int id = 0;
    QString text1;
    QString text2;
  };

  using CTableFile::CTableFile;
  // Reads every line and queues it; lines that Add refuses are skipped.
  bool Process() override;

  // Refused when the queue is full, when a nonzero id is already queued, or
  // when FillRecord refuses the values.
  bool Add(int id, const QString& text1, const QString& text2);
  // Removes the front record and hands its texts to the pointers given.
  // Refused only when the queue is empty.
  bool PopFront(int reserved, QString* text1, QString* text2);
  bool Contains(int id);
  // The first queued record with this id.
  std::optional<struSup> Find(int id);
  int Count();

  // Requires an id above 0 and texts of at most kMaxTextBytes each.
  static bool FillRecord(struSup& record, int id, const QString& text1, const QString& text2);

 private:
  CYsLock lock_;
  std::deque<struSup> queue_;
};

// Writes lines "number,identifier,text3,text1,text2".
class CSor : public CTableFile {
 public:
  struct struSor {
    int number = 0;
    int id = 0;
    QString text1;
    QString text2;
    QString text3;
  };

  using CTableFile::CTableFile;
  // Appends every record as one line, in order. False when a line could not
  // be written (the file is missing, or full); the lines before it stay.
  bool Process() override;
  void Add(const struSor& record) { records_.push_back(record); }
  const std::vector<struSor>& Records() const { return records_; }

 private:
  std::vector<struSor> records_;
};

// A queue of text pairs beside a line file (the file is not read).
class CTxt : public CTableFile {
 public:
  static constexpr int kMaxRecords = 256;
  static constexpr int kMaxTextBytes = 254;

  struct struTxt {
    QString text1;
    QString text2;
  };

  using CTableFile::CTableFile;
  bool Process() override { return true; }
  // Refused when the queue is full or a text is longer than kMaxTextBytes.
  bool Push(const QString& text1, const QString& text2);
  // Removes the front pair; refused only when the queue is empty.
  bool Pop(QString* text1, QString* text2);
  int Count();

 private:
  CYsLock lock_;
  std::deque<struTxt> queue_;
};

// The same queue under a second name.
class CTxt1 : public CTxt {
 public:
  using CTxt::CTxt;
};
