#include "print/FontLibrary.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <utility>

#include "platform/FontSetup.h"
#include "print/WholeSubroutineFaces.h"

struct FontLibrary::Entry {
  FcPattern* request = nullptr;  // the substituted request, for fallbacks
  FcPattern* match = nullptr;
  FcCharSet* coverage = nullptr;  // owned by `match`
  cairo_font_face_t* face = nullptr;
  bool installed = false;       // the match answers to the name asked for
  FcFontSet* ranked = nullptr;  // fallback order, made when first needed
  QHash<char32_t, cairo_font_face_t*> fallbackByChar;  // faces owned elsewhere in the entry
  QHash<int, cairo_font_face_t*> fallbackByRank;        // owns its faces

  Entry() = default;
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  ~Entry() {
    for (cairo_font_face_t* fallback : std::as_const(fallbackByRank))
      cairo_font_face_destroy(fallback);
    if (face) cairo_font_face_destroy(face);
    if (ranked) FcFontSetDestroy(ranked);
    if (match) FcPatternDestroy(match);
    if (request) FcPatternDestroy(request);
  }
};

namespace {

// Whether `match` has one of the families the request leads with: the face
// asked for and what the aliases put beside it, all bound strongly. The
// general fallbacks fontconfig appends later (sans-serif and what stands for
// it, some of those strong again) do not count.
bool AnswersToRequest(FcPattern* request, FcPattern* match) {
  FcValue value;
  FcValueBinding binding;
  for (int r = 0;
       FcPatternGetWithBinding(request, FC_FAMILY, r, &value, &binding) == FcResultMatch &&
       binding == FcValueBindingStrong;
       ++r) {
    if (value.type != FcTypeString) continue;
    FcChar8* matched = nullptr;
    for (int m = 0; FcPatternGetString(match, FC_FAMILY, m, &matched) == FcResultMatch; ++m)
      if (FcStrCmpIgnoreCase(value.u.s, matched) == 0) return true;
  }
  return false;
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() { LoadFontAliases(); }

FontLibrary::~FontLibrary() = default;

FontLibrary::Entry& FontLibrary::Find(const QString& face, bool bold, bool italic) {
  if (last_ && bold == lastBold_ && italic == lastItalic_ && face == lastFace_) return *last_;
  Entry& entry = Lookup(face, bold, italic);
  last_ = &entry;
  lastFace_ = face;
  lastBold_ = bold;
  lastItalic_ = italic;
  return entry;
}

FontLibrary::Entry& FontLibrary::Lookup(const QString& face, bool bold, bool italic) {
  QString key = face;
  key += bold ? u'\x01' : u'\x02';
  key += italic ? u'\x01' : u'\x02';
  auto it = entries_.constFind(key);
  if (it != entries_.constEnd()) return **it;

  auto entry = std::make_shared<Entry>();
  FcPattern* request = FcPatternCreate();
  const QByteArray family = face.toUtf8();
  if (!family.isEmpty())
    FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
  FcPatternAddInteger(request, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(request, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Chinese text first: a Latin face falls back to a Chinese face of its own kind.
  FcPatternAddString(request, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcConfigSubstitute(nullptr, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, request, &result);
  entry->request = request;
  entry->match = match;
  if (match) {
    FcPatternGetCharSet(match, FC_CHARSET, 0, &entry->coverage);
    entry->face = CreateWholeSubroutineFace(match);
    entry->installed = !family.isEmpty() && AnswersToRequest(request, match);
  } else {
    entry->face = cairo_toy_font_face_create("serif", CAIRO_FONT_SLANT_NORMAL,
                                             CAIRO_FONT_WEIGHT_NORMAL);
  }
  entries_.insert(key, entry);
  return *entry;
}

cairo_font_face_t* FontLibrary::FallbackFor(Entry& entry, char32_t c) {
  auto known = entry.fallbackByChar.constFind(c);
  if (known != entry.fallbackByChar.constEnd()) return *known;
  cairo_font_face_t* chosen = entry.face;
  if (!entry.ranked) {
    FcResult result = FcResultNoMatch;
    entry.ranked = FcFontSort(nullptr, entry.request, FcTrue, nullptr, &result);
  }
  if (entry.ranked) {
    for (int i = 0; i < entry.ranked->nfont; ++i) {
      FcCharSet* coverage = nullptr;
      if (FcPatternGetCharSet(entry.ranked->fonts[i], FC_CHARSET, 0, &coverage) != FcResultMatch ||
          !FcCharSetHasChar(coverage, c))
        continue;
      auto rank = entry.fallbackByRank.constFind(i);
      if (rank != entry.fallbackByRank.constEnd()) {
        chosen = *rank;
      } else {
        FcPattern* prepared = FcFontRenderPrepare(nullptr, entry.request, entry.ranked->fonts[i]);
        // A stand-in face (the rare characters of clan names) is drawn as
        // it is: thickened by a synthetic bold, its dense glyphs close up
        // into blots.
        FcPatternDel(prepared, FC_EMBOLDEN);
        FcPatternAddBool(prepared, FC_EMBOLDEN, FcFalse);
        chosen = CreateWholeSubroutineFace(prepared);
        FcPatternDestroy(prepared);
        entry.fallbackByRank.insert(i, chosen);
      }
      break;
    }
  }
  entry.fallbackByChar.insert(c, chosen);
  return chosen;
}

void FontLibrary::Runs(const QString& face, bool bold, bool italic, const QString& text,
                       std::vector<Run>& runs) {
  runs.clear();
  const std::lock_guard lock(mutex_);
  Entry& entry = Find(face, bold, italic);
  const char16_t* data = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype n = text.size();
  qsizetype runStart = 0;
  cairo_font_face_t* runFace = nullptr;
  auto flush = [&](qsizetype end) {
    if (end > runStart && runFace)
      runs.push_back(Run{runFace, QStringView(text).mid(runStart, end - runStart).toUtf8()});
    runStart = end;
  };
  for (qsizetype i = 0; i < n;) {
    char32_t c = data[i];
    // A NUL stored in a member's data prints as nothing: it ends the run
    // before it and starts none. Handed to cairo inside a run, it breaks the
    // text's clusters and puts the whole document in an error state.
    if (c == 0) {
      flush(i);
      runStart = ++i;
      continue;
    }
    qsizetype width = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(data[i + 1])) {
      c = QChar::surrogateToUcs4(data[i], data[i + 1]);
      width = 2;
    }
    cairo_font_face_t* face = entry.face;
    if (entry.coverage && c >= 0x20 && !FcCharSetHasChar(entry.coverage, c))
      face = FallbackFor(entry, c);
    if (face != runFace) {
      flush(i);
      runFace = face;
    }
    i += width;
  }
  flush(n);
}

QString FontLibrary::FileOf(const QString& face, bool bold, bool italic) {
  const std::lock_guard lock(mutex_);
  Entry& entry = Find(face, bold, italic);
  FcChar8* file = nullptr;
  if (!entry.match || FcPatternGetString(entry.match, FC_FILE, 0, &file) != FcResultMatch)
    return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(file));
}

bool FontLibrary::IsInstalled(const QString& face) {
  const std::lock_guard lock(mutex_);
  return Find(face, false, false).installed;
}

bool FontLibrary::Covers(const QString& face, char32_t c) {
  const std::lock_guard lock(mutex_);
  const Entry& entry = Find(face, false, false);
  return entry.coverage && FcCharSetHasChar(entry.coverage, c);
}
