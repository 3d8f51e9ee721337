#pragma once
// The inside of a DocxDocument, shared by the document and its writer only.
#include <QByteArray>
#include <QString>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "word/DocxBodyStream.h"
#include "word/DocxDocument.h"

struct DocxDocument::Impl {
  // word/document.xml, edited in place; what a writer finished of its
  // body is in `stream`, no longer in the tree.
  pugi::xml_document document;
  DocxBodyStream stream;
  // Every other part of the package by its name, as loaded.
  std::map<std::string, QByteArray> parts;
  // Pictures added since the load: relationship id, part name, extension.
  struct Media {
    std::string id;
    std::string part;  // "word/media/imageN.ext"
    std::string extension;
  };
  std::vector<Media> media;

  pugi::xml_node Body() const;
  // The part a relationship id of the document names ("" when none).
  std::string PartOfRelationship(const std::string& id) const;
  // Stores picture bytes as a new media part; its relationship id.
  std::string AddMedia(const QByteArray& bytes, const std::string& extension);
  // The package's parts as they are written: its relationships and content
  // types brought up to date; the document itself is written apart
  // (streamed), its entry here empty.
  std::map<std::string, QByteArray> PackageParts() const;
};

// Text of a w:t / w:p element and its descendants' w:t.
QString DocxText(const pugi::xml_node& node);
QString DocxParagraphText(const pugi::xml_node& paragraph);
