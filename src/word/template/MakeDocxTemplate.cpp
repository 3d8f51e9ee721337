// Builds a shipped Word template from the XML source of its body:
//   clanbook-docx-template BODY.xml OUT.docx
#include <QFile>
#include <cstdio>

#include "word/DocxDocument.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: clanbook-docx-template BODY.xml OUT.docx\n");
    return 2;
  }
  QFile source(QFile::decodeName(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const std::optional<DocxDocument> document = DocxDocument::FromBodyXml(source.readAll());
  if (!document) {
    std::fprintf(stderr, "%s is not a well-formed body\n", argv[1]);
    return 1;
  }
  if (!document->Save(QFile::decodeName(argv[2]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
