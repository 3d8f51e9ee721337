#pragma once
#include <QString>
#include <vector>

// The key.ini sections of the lineage chart ([GPRINT2] for the chart on
// screen, [GPRINT] for the printed chart) are read and written through one
// table per section: each key with its default text, its read buffer and how
// its text becomes a value of the record.
enum class ChartKeyKind {
  Number,       // the text's whole-number value
  Text,         // kept as text
  Flag,         // ticked exactly when the text is "1"
  FlagUnlessZero,  // ticked unless the text is "0"
  Side,         // "正面" is the front (1), any other text the back (0)
};

template <class Record>
struct ChartKey {
  const char* key;
  const char16_t* fallback;
  ChartKeyKind kind;
  int Record::*number = nullptr;   // Number, Flag, FlagUnlessZero and Side keys
  QString Record::*text = nullptr;  // Text keys
  int buffer = 50;                 // the read is cut to buffer - 1 characters
};

// A value of the record that has no key: a box of the dialog (ticked by
// "1") or a text (a font face), named by its label.
template <class Record>
struct ChartLabelled {
  const char16_t* label;
  int Record::*box = nullptr;
  QString Record::*text = nullptr;
};

// The texts of a section's keys as stored (or their defaults), in table order.
struct ChartKeyText {
  QString key;
  QString text;
  ChartKeyKind kind = ChartKeyKind::Text;
};
using ChartKeyTexts = std::vector<ChartKeyText>;

// Reads one key's text as it stands (its default when absent), and writes a
// section's texts: every text given; false when key.ini cannot be written.
QString ReadChartKeyText(const QString& section, const char* key, const char16_t* fallback, int buffer,
                         const QString& keyIni);
bool WriteChartKeyTexts(const QString& section, const ChartKeyTexts& texts, const QString& keyIni);

// The value a key's text gives, and the text a value is stored as.
int ChartKeyValue(ChartKeyKind kind, const QString& text);
QString ChartKeyStoredText(ChartKeyKind kind, int value);

// The record side of a section table.
template <class Record>
class ChartKeyTable {
 public:
  ChartKeyTable(QString section, std::vector<ChartKey<Record>> keys, std::vector<ChartLabelled<Record>> labels)
      : section_(std::move(section)), keys_(std::move(keys)), labels_(std::move(labels)) {}

  const QString& Section() const { return section_; }
  const std::vector<ChartKey<Record>>& Keys() const { return keys_; }
  const ChartKey<Record>* Find(const QString& key) const {
    for (const ChartKey<Record>& k : keys_)
      if (key.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
  }

  ChartKeyTexts ReadTexts(const QString& keyIni) const {
    ChartKeyTexts texts;
    for (const ChartKey<Record>& k : keys_)
      texts.push_back({QLatin1String(k.key), ReadChartKeyText(section_, k.key, k.fallback, k.buffer, keyIni), k.kind});
    return texts;
  }
  bool WriteTexts(const ChartKeyTexts& texts, const QString& keyIni) const {
    return WriteChartKeyTexts(section_, texts, keyIni);
  }

  // One key's text into the record (unknown keys are ignored).
  void Assign(Record& r, const QString& key, const QString& text) const {
    const ChartKey<Record>* k = Find(key);
    if (!k) return;
    if (k->kind == ChartKeyKind::Text) r.*(k->text) = text;
    else r.*(k->number) = ChartKeyValue(k->kind, text);
  }
  void AssignAll(Record& r, const ChartKeyTexts& texts) const {
    for (const ChartKeyText& t : texts) Assign(r, t.key, t.text);
  }
  // The record as the section holds it (values without a key as constructed).
  Record Read(const QString& keyIni) const {
    Record r;
    AssignAll(r, ReadTexts(keyIni));
    return r;
  }
  bool Write(const Record& r, const QString& keyIni) const { return WriteTexts(TextsOf(r), keyIni); }
  // Sets a value by its key or, for one without a key, by its label; false
  // for a name that is neither.
  bool Set(Record& r, const QString& keyOrLabel, const QString& value) const {
    if (Find(keyOrLabel)) return Assign(r, keyOrLabel, value), true;
    for (const ChartLabelled<Record>& l : labels_) {
      if (keyOrLabel != QString::fromUtf16(l.label)) continue;
      if (l.box) r.*(l.box) = value == u"1" ? 1 : 0;
      else r.*(l.text) = value;
      return true;
    }
    return false;
  }

  ChartKeyTexts TextsOf(const Record& r) const {
    ChartKeyTexts texts;
    for (const ChartKey<Record>& k : keys_)
      texts.push_back({QLatin1String(k.key),
                       k.kind == ChartKeyKind::Text ? r.*(k.text) : ChartKeyStoredText(k.kind, r.*(k.number)),
                       k.kind});
    return texts;
  }

 private:
  QString section_;
  std::vector<ChartKey<Record>> keys_;
  std::vector<ChartLabelled<Record>> labels_;
};
