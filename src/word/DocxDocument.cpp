#include "word/DocxDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>
#include <zip.h>

#include "platform/FolderTrouble.h"
#include "platform/KillPoint.h"
#include "platform/OnDemandLibrary.h"
#include "platform/ReplacingFile.h"
#include "platform/WriteFailure.h"
#include "word/DocxParts.h"

namespace {

constexpr char kDocumentPart[] = "word/document.xml";
constexpr char kDocumentRelsPart[] = "word/_rels/document.xml.rels";
constexpr char kStylesPart[] = "word/styles.xml";
constexpr char kContentTypesPart[] = "[Content_Types].xml";
constexpr char kPackageRelsPart[] = "_rels/.rels";
constexpr char kRelsNs[] = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr char kImageRelType[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

// The namespaces a body may use; the templates' sources and the writer's
// pictures rely on these prefixes.
constexpr char kDocumentOpen[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>";
constexpr char kDocumentClose[] =
    "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
    "<w:pgMar w:top=\"1440\" w:right=\"1800\" w:bottom=\"1440\" w:left=\"1800\" w:header=\"851\""
    " w:footer=\"992\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";

constexpr char kContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "</Types>";
constexpr char kPackageRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>";
constexpr char kDocumentRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/styles\" Target=\"styles.xml\"/></Relationships>";
// Every run without a look of its own is 楷体 11 pt.
constexpr char kStyles[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr>"
    "<w:rFonts w:ascii=\"楷体\" w:hAnsi=\"楷体\" w:eastAsia=\"楷体\" w:cs=\"楷体\"/>"
    "<w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/><w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/>"
    "</w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
    "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
    "<w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/>"
    "<w:left w:w=\"108\" w:type=\"dxa\"/><w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" "
    "w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>"
    "</w:styles>";

QByteArray Bytes(const char* text) { return QByteArray(text); }

// The content types of the image extensions the writer embeds.
const char* ImageContentType(const std::string& extension) {
  if (extension == "png") return "image/png";
  if (extension == "gif") return "image/gif";
  if (extension == "bmp") return "image/bmp";
  return "image/jpeg";
}

// Appends what pugixml writes straight to the bytes: a large body is not
// copied again on its way into the package.
class ByteArrayWriter : public pugi::xml_writer {
 public:
  explicit ByteArrayWriter(QByteArray& bytes) : bytes_(bytes) {}
  void write(const void* data, size_t size) override {
    bytes_.append(static_cast<const char*>(data), qsizetype(size));
  }

 private:
  QByteArray& bytes_;
};

QByteArray Serialise(const pugi::xml_document& document) {
  QByteArray bytes;
  ByteArrayWriter writer(bytes);
  document.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return bytes;
}

bool ParseInto(pugi::xml_document& document, const QByteArray& bytes) {
  // A text of blanks alone (<w:t> </w:t>) is text, not layout.
  return bool(document.load_buffer(bytes.constData(), size_t(bytes.size()),
                                   pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8));
}

// The zip library (with the compression and crypto libraries it brings) is
// loaded when a Word document is first read or written, not at every start.
struct ZipLibrary {
  decltype(&zip_open) open = nullptr;
  decltype(&zip_get_num_entries) getNumEntries = nullptr;
  decltype(&zip_stat_index) statIndex = nullptr;
  decltype(&zip_fopen_index) fopenIndex = nullptr;
  decltype(&zip_fread) readFile = nullptr;
  decltype(&zip_fclose) closeFile = nullptr;
  decltype(&zip_discard) discard = nullptr;
  decltype(&zip_source_buffer) sourceBuffer = nullptr;
  decltype(&zip_source_function) sourceFunction = nullptr;
  decltype(&zip_file_add) fileAdd = nullptr;
  decltype(&zip_source_free) sourceFree = nullptr;
  decltype(&zip_close) close = nullptr;
  bool loaded = false;
};

// Null when the library cannot be loaded: then no archive is read or written.
const ZipLibrary* Zip() {
  static const ZipLibrary zip = [] {
    static const OnDemandLibrary library("libzip.so.4");
    ZipLibrary bound;
    bound.loaded = library.Bind("zip_open", bound.open) &&
                   library.Bind("zip_get_num_entries", bound.getNumEntries) &&
                   library.Bind("zip_stat_index", bound.statIndex) &&
                   library.Bind("zip_fopen_index", bound.fopenIndex) &&
                   library.Bind("zip_fread", bound.readFile) && library.Bind("zip_fclose", bound.closeFile) &&
                   library.Bind("zip_discard", bound.discard) &&
                   library.Bind("zip_source_buffer", bound.sourceBuffer) &&
                   library.Bind("zip_source_function", bound.sourceFunction) &&
                   library.Bind("zip_file_add", bound.fileAdd) &&
                   library.Bind("zip_source_free", bound.sourceFree) &&
                   library.Bind("zip_close", bound.close);
    return bound;
  }();
  return zip.loaded ? &zip : nullptr;
}

// Every entry of a zip archive; nothing when it cannot be read.
std::optional<std::map<std::string, QByteArray>> ReadArchive(const QString& path) {
  const ZipLibrary* zip = Zip();
  if (!zip) return std::nullopt;
  int error = 0;
  zip_t* archive = zip->open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
  if (!archive) return std::nullopt;
  std::map<std::string, QByteArray> entries;
  bool ok = true;
  const zip_int64_t count = zip->getNumEntries(archive, 0);
  for (zip_int64_t i = 0; ok && i < count; ++i) {
    zip_stat_t stat;
    if (zip->statIndex(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
      ok = false;
      break;
    }
    const std::string name = stat.name;
    if (!name.empty() && name.back() == '/') continue;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    zip_file_t* file = zip->fopenIndex(archive, zip_uint64_t(i), 0);
    if (!file) {
      ok = false;
      break;
    }
    const zip_int64_t read = stat.size ? zip->readFile(file, bytes.data(), stat.size) : 0;
    zip->closeFile(file);
    ok = read == zip_int64_t(stat.size);
    entries[name] = bytes;
  }
  zip->discard(archive);
  if (!ok) return std::nullopt;
  return entries;
}

// The document part's bytes as the archive reads them when it is closed.
zip_int64_t ReadBody(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  DocxBodyBytes& body = *static_cast<DocxBodyBytes*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      body.Rewind();
      return 0;
    case ZIP_SOURCE_READ:
      return body.Read(static_cast<char*>(data), length);
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
      return 0;
    case ZIP_SOURCE_STAT: {
      // Stamped now, as a file just written would be.
      zip_stat_t* stat = static_cast<zip_stat_t*>(data);
      stat->size = body.Size();
      stat->mtime = std::time(nullptr);
      stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {
      int* error = static_cast<int*>(data);
      error[0] = ZIP_ER_READ;
      error[1] = 0;
      return 2 * sizeof(int);
    }
    case ZIP_SOURCE_SUPPORTS:
      return ZIP_SOURCE_SUPPORTS_READABLE;
    default:
      return -1;
  }
}

// The parts, the document's read from `body` (which outlives the archive).
bool WriteArchive(const QString& path, const std::map<std::string, QByteArray>& parts, DocxBodyBytes& body) {
  const ZipLibrary* zip = Zip();
  int error = 0;
  zip_t* archive =
      zip ? zip->open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error) : nullptr;
  if (!archive) return false;
  // The content types come first, as readers that stream the package expect.
  std::vector<const std::pair<const std::string, QByteArray>*> order;
  for (const auto& part : parts)
    if (part.first == kContentTypesPart) order.insert(order.begin(), &part);
    else order.push_back(&part);
  for (const auto* part : order) {
    // The source reads the bytes when the archive is closed; parts outlives it.
    zip_source_t* source =
        part->first == kDocumentPart
            ? zip->sourceFunction(archive, ReadBody, &body)
            : zip->sourceBuffer(archive, part->second.constData(), zip_uint64_t(part->second.size()), 0);
    if (!source || zip->fileAdd(archive, part->first.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      if (source) zip->sourceFree(source);
      zip->discard(archive);
      return false;
    }
  }
  return zip->close(archive) == 0;
}

// The text of the runs under `top`, walked without recursion: a document
// may nest its elements as deep as it likes.
void CollectText(const pugi::xml_node& top, QString& text) {
  pugi::xml_node node = top.first_child();
  while (node) {
    const char* name = node.name();
    pugi::xml_node inner;
    if (std::strcmp(name, "w:t") == 0) text += QString::fromUtf8(node.text().get());
    else if (std::strcmp(name, "w:tab") == 0) text += u'\t';
    else if (std::strcmp(name, "w:br") == 0) text += u'\n';
    else inner = node.first_child();
    if (inner) {
      node = inner;
      continue;
    }
    // The next node after this one and its children, climbing back
    // towards `top`.
    while (node != top && !node.next_sibling()) node = node.parent();
    if (node == top) break;
    node = node.next_sibling();
  }
}

// Whether the entries make a package Word opens: the content types, the
// package's relationships and the styles read as such, and the document part
// is there. The documents take their paragraph and table styles from the
// template, so a template without them would give a document that names
// styles it does not hold.
bool IsWordPackage(const std::map<std::string, QByteArray>& entries) {
  const auto readsAs = [&](const char* part, const char* root) {
    const auto found = entries.find(part);
    pugi::xml_document xml;
    return found != entries.end() && ParseInto(xml, found->second) && xml.child(root);
  };
  return entries.count(kDocumentPart) && readsAs(kContentTypesPart, "Types") &&
         readsAs(kPackageRelsPart, "Relationships") && readsAs(kStylesPart, "w:styles");
}

DocxRunFormat FormatOf(const pugi::xml_node& run) {
  DocxRunFormat format;
  format.face.clear();
  const pugi::xml_node properties = run.child("w:rPr");
  const pugi::xml_node fonts = properties.child("w:rFonts");
  if (fonts) format.face = QString::fromUtf8(fonts.attribute("w:eastAsia").as_string(fonts.attribute("w:ascii").as_string()));
  if (const pugi::xml_node size = properties.child("w:sz")) format.size = size.attribute("w:val").as_double() / 2;
  const auto on = [&](const char* name) {
    const pugi::xml_node flag = properties.child(name);
    if (!flag) return false;
    const std::string value = flag.attribute("w:val").as_string("true");
    return value != "0" && value != "false" && value != "none";
  };
  format.bold = on("w:b");
  format.italic = on("w:i");
  format.underline = on("w:u");
  return format;
}

}  // namespace

QString DocxText(const pugi::xml_node& node) {
  QString text;
  CollectText(node, text);
  return text;
}

QString DocxParagraphText(const pugi::xml_node& paragraph) { return DocxText(paragraph); }

pugi::xml_node DocxDocument::Impl::Body() const { return document.child("w:document").child("w:body"); }

std::string DocxDocument::Impl::PartOfRelationship(const std::string& id) const {
  for (const Media& m : media)
    if (m.id == id) return m.part;
  const auto rels = parts.find(kDocumentRelsPart);
  if (rels == parts.end()) return {};
  pugi::xml_document xml;
  if (!ParseInto(xml, rels->second)) return {};
  for (pugi::xml_node r : xml.child("Relationships").children("Relationship"))
    if (id == r.attribute("Id").as_string()) {
      const std::string target = r.attribute("Target").as_string();
      return target.rfind('/', 0) == 0 ? target.substr(1) : "word/" + target;
    }
  return {};
}

std::string DocxDocument::Impl::AddMedia(const QByteArray& bytes, const std::string& extension) {
  const std::string number = std::to_string(media.size() + 1);
  std::string part = "word/media/clanbook" + number + "." + extension;
  parts[part] = bytes;
  media.push_back({"rIdClanbookImage" + number, part, extension});
  return media.back().id;
}

std::map<std::string, QByteArray> DocxDocument::Impl::PackageParts() const {
  std::map<std::string, QByteArray> out = parts;
  out[kDocumentPart] = QByteArray();
  if (media.empty()) return out;

  pugi::xml_document rels;
  if (!ParseInto(rels, out.count(kDocumentRelsPart) ? out[kDocumentRelsPart] : Bytes(kDocumentRels)))
    ParseInto(rels, Bytes(kDocumentRels));
  pugi::xml_node relationships = rels.child("Relationships");
  if (!relationships) {
    relationships = rels.append_child("Relationships");
    relationships.append_attribute("xmlns") = kRelsNs;
  }
  for (const Media& m : media) {
    pugi::xml_node r = relationships.append_child("Relationship");
    r.append_attribute("Id") = m.id.c_str();
    r.append_attribute("Type") = kImageRelType;
    r.append_attribute("Target") = m.part.substr(5).c_str();  // relative to word/
  }
  out[kDocumentRelsPart] = Serialise(rels);

  pugi::xml_document types;
  if (!ParseInto(types, out.count(kContentTypesPart) ? out[kContentTypesPart] : Bytes(kContentTypes)))
    ParseInto(types, Bytes(kContentTypes));
  pugi::xml_node root = types.child("Types");
  for (const Media& m : media) {
    bool known = false;
    for (pugi::xml_node d : root.children("Default"))
      known = known || QString::fromUtf8(d.attribute("Extension").as_string()).compare(
                           QString::fromStdString(m.extension), Qt::CaseInsensitive) == 0;
    if (known) continue;
    pugi::xml_node d = root.prepend_child("Default");
    d.append_attribute("Extension") = m.extension.c_str();
    d.append_attribute("ContentType") = ImageContentType(m.extension);
  }
  out[kContentTypesPart] = Serialise(types);
  return out;
}

DocxDocument::DocxDocument() : impl_(std::make_unique<Impl>()) {
  impl_->parts[kContentTypesPart] = Bytes(kContentTypes);
  impl_->parts[kPackageRelsPart] = Bytes(kPackageRels);
  impl_->parts[kDocumentRelsPart] = Bytes(kDocumentRels);
  impl_->parts[kStylesPart] = Bytes(kStyles);
  ParseInto(impl_->document, Bytes(kDocumentOpen) + "<w:p/>" + Bytes(kDocumentClose));
}

DocxDocument::~DocxDocument() = default;
DocxDocument::DocxDocument(DocxDocument&&) noexcept = default;
DocxDocument& DocxDocument::operator=(DocxDocument&&) noexcept = default;

std::optional<DocxDocument> DocxDocument::FromBodyXml(const QByteArray& bodyXml) {
  DocxDocument document;
  if (!ParseInto(document.impl_->document, Bytes(kDocumentOpen) + bodyXml + Bytes(kDocumentClose)))
    return std::nullopt;
  return document;
}

std::optional<DocxDocument> DocxDocument::Load(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  std::optional<std::map<std::string, QByteArray>> entries = ReadArchive(path);
  if (!entries || !IsWordPackage(*entries)) return std::nullopt;
  const auto main = entries->find(kDocumentPart);
  DocxDocument document;
  if (!ParseInto(document.impl_->document, main->second) || !document.impl_->Body()) return std::nullopt;
  entries->erase(main);
  document.impl_->parts = std::move(*entries);
  return document;
}

bool DocxDocument::Save(const QString& path, QString* failure) const {
  const QFileInfo target(path);
  const auto failed = [&](const QString& why) {
    if (failure) *failure = why;
    return false;
  };
  errno = 0;
  if (!QDir().mkpath(target.absolutePath()))
    return failed(WriteFailureText(QFileInfo::exists(target.absolutePath()) ? ENOTDIR : errno, path));
  // The package is written by name into the temporary beside the target,
  // which then replaces the target's name. A document is not synced: the
  // archive library writes a file of its own in the temporary's place.
  ReplacingFile file(target.absoluteFilePath(), ReplacingFile::Sync::No);
  if (!file.Open()) return failed(file.Trouble());
  KillPoint();
  // The document part is read from files: the tree from one of its own,
  // the parts already streamed out from theirs, where they are. A long
  // body is never held whole in memory a second time, nor copied.
  DocxBodyBytes document;
  if (!impl_->stream.Write(impl_->document, std::tmpfile(), document) ||
      !WriteArchive(file.TemporaryPath(), impl_->PackageParts(), document)) {
    // The archive library tells no cause: a disk without room is seen on the disk.
    const bool full = TroubleOfFolder(target.absolutePath()) == FolderTrouble::DiskFull;
    return failed(WriteFailureText(full ? ENOSPC : 0, path));
  }
  return file.Commit() || failed(file.Trouble());
}

QStringList DocxDocument::BodyParagraphTexts() const {
  QStringList texts;
  for (pugi::xml_node node : impl_->Body().children("w:p")) texts << DocxParagraphText(node);
  return texts;
}

std::vector<DocxDocument::Run> DocxDocument::BodyRuns() const {
  std::vector<Run> runs;
  for (pugi::xml_node paragraph : impl_->Body().children("w:p"))
    for (pugi::xml_node run : paragraph.children("w:r"))
      runs.push_back({DocxText(run), FormatOf(run), bool(run.child("w:drawing"))});
  return runs;
}

int DocxDocument::TableCount() const {
  int count = 0;
  for (pugi::xml_node table : impl_->Body().children("w:tbl")) {
    (void)table;
    ++count;
  }
  return count;
}

std::vector<DocxDocument::Cell> DocxDocument::Cells() const {
  std::vector<Cell> cells;
  int t = 0;
  for (pugi::xml_node table : impl_->Body().children("w:tbl")) {
    ++t;
    int r = 0;
    for (pugi::xml_node row : table.children("w:tr")) {
      ++r;
      int c = 0;
      for (pugi::xml_node cell : row.children("w:tc")) {
        Cell out{t, r, ++c, {}};
        for (pugi::xml_node paragraph : cell.children("w:p")) out.paragraphs << DocxParagraphText(paragraph);
        cells.push_back(out);
      }
    }
  }
  return cells;
}

std::vector<QByteArray> DocxDocument::Pictures() const {
  std::vector<QByteArray> pictures;
  // The document element alone: a block kept for copies is no picture shown.
  const pugi::xpath_node_set blips = impl_->document.child("w:document").select_nodes(".//a:blip");
  for (const pugi::xpath_node& blip : blips) {
    const std::string part = impl_->PartOfRelationship(blip.node().attribute("r:embed").as_string());
    const auto found = impl_->parts.find(part);
    if (found != impl_->parts.end()) pictures.push_back(found->second);
  }
  return pictures;
}

long long DocxDocument::TextWidthEmu() const {
  const pugi::xml_node section = impl_->Body().child("w:sectPr");
  const long long page = section.child("w:pgSz").attribute("w:w").as_llong(11906);
  const pugi::xml_node margins = section.child("w:pgMar");
  const long long twips =
      page - margins.attribute("w:left").as_llong(1800) - margins.attribute("w:right").as_llong(1800);
  return std::max(twips, 1440LL) * 635;  // one twip is 635 EMU
}
