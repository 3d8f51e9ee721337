/*
 * Builds a small test genealogy on disk whose memos carry a character list read from the source
 * tree. The list is cut into equal shares, one a member, and each member is added under the one
 * before. Making it moves the process-wide working folder for a while, so the databases are closed
 * on both sides of each move.
 */
#include "CommonCharactersGenealogy.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>

#include "GenealogyEdits.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// Enough members that each memo is a few columns of a page, not a book's
// worth of one member.
constexpr int kMemberCount = 10;

}  // namespace

// The file is read once a process and the result kept, even an empty one, while the count is
// checked at each call.
QString CommonCharactersGenealogy::Characters() {
  static const QString characters = [] {
    QFile list(QStringLiteral(CLANBOOK_SOURCE_DIR "/tests/support/common-characters.txt"));
    if (!list.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(list.readAll()).trimmed();
  }();
  EXPECT_EQ(characters.size(), 3500) << "tests/support/common-characters.txt";
  return characters;
}

QStringList CommonCharactersGenealogy::Members() {
  // Ten given names, as many as kMemberCount: with fewer, the last shares would land in no memo.
  static const QString kGiven = QStringLiteral("始甲乙丙丁戊己庚辛壬");
  QStringList names;
  for (const QChar given : kGiven) names << QStringLiteral("黄") + given;
  return names;
}

QString CommonCharactersGenealogy::Memo(int k) {
  const QString all = Characters();
  // Rounded up so that no character is left over: 3500 gives 350 each, 3501 would give 351 with
  // 342 for the last member.
  const qsizetype share = (all.size() + kMemberCount - 1) / kMemberCount;
  return all.mid(k * share, share);
}

bool CommonCharactersGenealogy::Make(const QString& folder) {
  const QString previous = WorkingFolder();
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  bool made = !Characters().isEmpty() && CQXDataBase::CreateDatabase();
  EXPECT_TRUE(made);
  if (made) {
    CTreeListData data;
    made = data.CreateGenealogy(Name()) && data.OpenGenealogy(Name(), data.OpenOptions());
    EXPECT_TRUE(made);
    const QStringList names = Members();
    for (int k = 0; made && k < names.size(); ++k) {
      // The founder hangs from the root; each later name needs its predecessor already in the
      // tree.
      TreeItem* parent = k == 0 ? data.Tree().GetRootItem()
                                : data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), names.at(k - 1));
      made = parent != nullptr;
      EXPECT_TRUE(made) << names.at(k).toStdString();
      if (!made) break;
      data.Tree().SelectItem(parent);
      made = data.AddMember(names.at(k), 0);
      EXPECT_TRUE(made) << names.at(k).toStdString();
      if (!made) break;
      std::map<QString, QString> fields{{"memo", Memo(k)}};
      if (k == 0) fields["gene"] = QStringLiteral("1");
      made = SaveTypedFields(data, names.at(k), fields);
    }
  }
  // Also reached after a failure, with `data` already destroyed, so the caller's folder comes back
  // either way.
  CQXDataBase::CloseAll();
  SetWorkingFolder(previous);
  return made;
}
