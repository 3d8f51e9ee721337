#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// The values of a print dialog's form (the print configuration, the Su-style
// output), by control id: the texts of its edits and combo boxes and the
// states of its check boxes. The dialog moves them to and from its widgets;
// loading, saving and the presets work on this object alone.
class PrintSettingsForm {
 public:
  QString Text(int id) const { return texts_.value(id); }
  void SetText(int id, const QString& text) { texts_.insert(id, text); }
  bool Checked(int id) const { return checks_.value(id, false); }
  void SetChecked(int id, bool checked) { checks_.insert(id, checked); }

  // The faces the font lists offer (the member tree's font choices). Without
  // a list every face is taken as given.
  void SetFontList(const QStringList& faces) { fonts_ = faces; }
  const std::optional<QStringList>& FontList() const { return fonts_; }
  // Selects in a font list the first face that begins with `face`, letter
  // case ignored; the selection stays when none does.
  void SelectFont(int id, const QString& face);

 private:
  QHash<int, QString> texts_;
  QHash<int, bool> checks_;
  std::optional<QStringList> fonts_;
};
