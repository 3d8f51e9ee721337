#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The look of a run of text: face, size in points and the three switches.
struct DocxRunFormat {
  QString face = QStringLiteral("楷体");
  double size = 11;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// A Word document (.docx) held as its parts: the body (paragraphs and tables)
// and the package's other parts, kept as they were loaded. It is written
// whole by Save; nothing reaches the disk before that.
class DocxDocument {
 public:
  // The built-in empty document: one empty paragraph, 楷体 11 pt.
  DocxDocument();
  ~DocxDocument();
  DocxDocument(DocxDocument&&) noexcept;
  DocxDocument& operator=(DocxDocument&&) noexcept;

  // A document read from a .docx file; nothing when the file is missing or
  // is not a readable Word document.
  static std::optional<DocxDocument> Load(const QString& path);
  // The empty document with the body given as the XML of a w:body's content
  // (the templates' sources); nothing when the XML does not parse.
  static std::optional<DocxDocument> FromBodyXml(const QByteArray& bodyXml);

  // Writes the package to a temporary name beside `path` and renames it over
  // `path`, so a failed write leaves an earlier file whole. False when it
  // could not be written, with the cause and the path put in `failure`.
  bool Save(const QString& path, QString* failure = nullptr) const;

  // ---- Reading back ----
  struct Run {
    QString text;
    DocxRunFormat format;
    bool picture = false;
  };
  struct Cell {
    int table = 0, row = 0, column = 0;  // 1-based
    QStringList paragraphs;
  };
  // The texts of the paragraphs that stand directly in the body, in order.
  QStringList BodyParagraphTexts() const;
  // The runs of the body's paragraphs (not those in tables), in order.
  std::vector<Run> BodyRuns() const;
  int TableCount() const;
  std::vector<Cell> Cells() const;
  // The embedded pictures' bytes, in the order the document shows them.
  std::vector<QByteArray> Pictures() const;
  // The text width of the page in EMU (the widest a picture is shown).
  long long TextWidthEmu() const;

  struct Impl;
  Impl& impl() { return *impl_; }
  const Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};
