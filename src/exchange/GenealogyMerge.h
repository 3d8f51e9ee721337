#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// 合并家谱: one genealogy of a database file (the source) copied into a
// genealogy of another or the same file (the target): its tree rows, member
// rows and spouse rows. A member whose name the target already holds, or the
// merge has already given, gets "*1" appended (then "*1*2", ...); its
// children's parent and father follow the new name. Tree ids are shifted
// past the target's largest id.
//
// Both files are opened by their paths; the working folder never changes.

// The genealogies of a database file, sorted; nothing when the file cannot
// be read as a genealogy database.
std::optional<QStringList> ListFileGenealogies(const QString& databaseFile);

struct MergeChoice {
  QString sourceFile;
  QString source;
  QString targetFile;
  QString target;
  // 族人重名 ticked (as the dialog always opens): a taken name gets "*1" ...
  // Cleared: it gets "重名" appended instead, and a merge that would give a
  // name the target or the merge already holds that way (the genealogy
  // merged a second time) is refused whole, "家谱不能重复合并".
  bool renameOnConflict = true;
};

// Receives the progress text ("族人基本信息 %d   %s", ...) as the merge runs.
using MergeProgress = std::function<void(const QString&)>;

// The merge in one transaction of the target file. False, with a message,
// when a genealogy is missing ("原家谱不存在，请重新填写"), a file cannot be
// read or a row cannot be written (the target is then as it was), and
// before anything is opened when a file is the working database under
// another name ("所选文件就是当前数据库，请直接选择 systeminfo.db！") or one of
// the files SQLite keeps beside it ("所选文件不是家谱数据库！").
bool MergeGenealogies(const MergeChoice& choice, const MergeProgress& progress = {});

// The command's follow-up of a committed merge: when the target is a
// genealogy of the working folder's database, it becomes the open one (open
// receives its name), then "族谱合并完成".
void FinishMergeCommand(const MergeChoice& choice, const std::function<void(const QString&)>& open);

// The merge and, when it committed, the command's follow-up.
bool RunMergeCommand(const MergeChoice& choice, const std::function<void(const QString&)>& open,
                     const MergeProgress& progress = {});
