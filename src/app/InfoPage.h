#pragma once
#include <QString>
#include <QWidget>

class CTreeListData;

// One page of the information form. The member tree tells the pages what
// happened through these calls (and through the queued messages of
// CPaneMessages); a page that has nothing to do with a call ignores it. The
// member and spouse pages store what they show when asked to save silently;
// the other pages have nothing to store.
class CInfoPage {
 public:
  virtual ~CInfoPage() = default;
  virtual QWidget* PageWidget() = 0;
  // Stores what the page shows without asking.
  virtual void AutoSave() {}
  // The member tree the page reads from, and the open genealogy's name.
  virtual void SetTreeList(CTreeListData* /*tree*/) {}
  // The spouse page: the member whose spouses it shows.
  virtual void SetMemberName(const QString& /*name*/) {}
  // Loads at once what the tree's selection asks for (the member page the
  // selected member, the spouse page its member's spouses).
  virtual void LoadSelection() {}
  // A genealogy was created: empty the page and refill its lists.
  virtual void ResetForNewGenealogy() {}
  // A genealogy was opened (or created) and the page has the tree: show
  // what the page keeps of it.
  virtual void LoadForGenealogy(bool /*created*/) {}
  // The member page's generation box, hidden while generations are hidden.
  virtual void ShowGenerationBox(bool /*show*/) {}
  // The member page's spouse field, after the spouses of its member changed.
  virtual void ShowSpouseList(const QString& /*spouses*/) {}
};

// Stands in for a page whose feature is not built yet: an empty page in
// the form's colours that stores nothing.
class CPlaceholderPage : public QWidget, public CInfoPage {
  Q_OBJECT
 public:
  explicit CPlaceholderPage(QWidget* parent = nullptr);
  QWidget* PageWidget() override { return this; }
};
