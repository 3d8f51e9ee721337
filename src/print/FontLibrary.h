#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <mutex>
#include <vector>

typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _FcPattern FcPattern;
typedef struct _FcFontSet FcFontSet;
typedef struct _FcCharSet FcCharSet;

// The installed faces that stand in for the face names the layouts use. A
// name is resolved through fontconfig with the aliases of data/fonts.conf
// (loaded on first use); characters the face lacks come from the next face
// fontconfig ranks for the name, so no text is drawn as empty boxes. Faces
// are made so that a PDF embeds each of their glyphs whole
// (print/WholeSubroutineFaces.h) and cached for the life of the process.
// One library serves several threads (a page written on one while the next
// is measured on another):
// each call holds it alone, and the faces it hands out stay valid.
class FontLibrary {
 public:
  // The one library the devices draw with.
  static FontLibrary& Instance();
  // A library of its own; its faces are released with it.
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // One stretch of text drawn in one installed face.
  struct Run {
    cairo_font_face_t* face = nullptr;
    QByteArray utf8;
  };

  // Splits `text` into runs by the face that has their characters. `runs` is
  // cleared first.
  void Runs(const QString& face, bool bold, bool italic, const QString& text,
            std::vector<Run>& runs);

  // The file of the installed face that stands in for `face` (empty when
  // fontconfig knows no font at all).
  QString FileOf(const QString& face, bool bold, bool italic);

  // True when the font that stands in for `face` answers to that name, by
  // its own family name or through an alias (data/fonts.conf or the
  // system's metric aliases); false when fontconfig only found a substitute.
  bool IsInstalled(const QString& face);

  // True when the installed face that stands in for `face` has a glyph of its
  // own for `c` (not one taken from a fallback face).
  bool Covers(const QString& face, char32_t c);

 private:
  struct Entry;
  Entry& Find(const QString& face, bool bold, bool italic);
  Entry& Lookup(const QString& face, bool bold, bool italic);
  cairo_font_face_t* FallbackFor(Entry& entry, char32_t c);

  std::mutex mutex_;
  QHash<QString, std::shared_ptr<Entry>> entries_;
  // The entry asked for last: texts mostly come in long runs of one font.
  QString lastFace_;
  bool lastBold_ = false;
  bool lastItalic_ = false;
  Entry* last_ = nullptr;
};
