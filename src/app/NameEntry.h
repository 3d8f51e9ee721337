#pragma once
#include <QString>
#include <optional>

// What the name-entry dialog asks of the member tree. The member tree
// implements it; the dialog works without one (no proposals, no flag).
class CNameEntryTree {
 public:
  virtual ~CNameEntryTree() = default;
  // 1 when new members get their generation name proposed.
  virtual int DefaultGenerationNameFlag() const = 0;
  virtual void SetDefaultGenerationNameFlag(int flag) = 0;
  // The generation name of the generation below `parentName`.
  virtual QString ChildGenerationName(const QString& parentName) = 0;
};

// Modes of the name-entry dialog.
enum NameEntryMode { kNameEntryAddMember = 1, kNameEntryModifyMember = 2, kNameEntryFind = 3,
                     kNameEntryAddEvent = 4 };

// How the name-entry dialog starts in a mode.
struct NameEntrySetup {
  std::optional<QString> caption;  // empty: the template caption
  bool fatherEditEnabled = true;
  bool defaultGenerationBoxShown = false;
  bool defaultGenerationBoxChecked = false;
  QString memberName;
};

NameEntrySetup SetUpNameEntry(int mode, const QString& memberName, const QString& parentName,
                              CNameEntryTree* tree);

// The default-generation-name box was clicked: stores the choice in key.ini
// [CONTENT] BENAME_2 at once and tells the tree.
void StoreDefaultGenerationChoice(bool checked, CNameEntryTree* tree);
