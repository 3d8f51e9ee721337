/*
 * Keeps the generation names of one genealogy in table bf and can copy a name into the members of
 * a generation. Each command checks the typed text, looks up the generation where it matters,
 * writes, and then reports success. The helpers return nothing when a step cannot go on, and the
 * commands stop there. A last function lays the stored names out as a grid of labels.
 */
#include "tools/GenerationNames.h"

#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"
#include "tools/LookupEditor.h"
#include "tools/NumberField.h"

namespace {

void Notice(const char* text) {
  ShowMessage(QString::fromUtf8(text), QStringLiteral("提示"), MessageIcon::Warning);
}

// A failed connection and a failed statement end in the same message, shown here, so callers just
// return false without a second one.
bool Write(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  if (db.Connection() && db.ExecSQL(sql, args)) return true;
  ShowWriteFailure();
  return false;
}

}  // namespace

CGenerationNames::CGenerationNames(const QString& genealogy) : genealogy_(genealogy) {}

// Shows the message itself when the text is not a number; callers need only stop.
std::optional<int> CGenerationNames::Generation(const QString& text) const {
  const std::optional<int> generation = ReadNumberField(text);
  if (!generation) ShowNumberMessage(QStringLiteral("代数请填写数字"));
  return generation;
}

// Has three outcomes: a row, no row, or nothing when the lookup failed. Callers must test for
// nothing first, since a failed lookup says nothing about the generation.
std::optional<bool> CGenerationNames::Exists(int generation) const {
  return HasRow("select gene from bf where bname=? and gene=? ", {genealogy_, generation});
}

bool CGenerationNames::Add(const QString& name, const QString& text) {
  // Trimming serves the test only; the name is stored as typed, with any spaces around it.
  if (name.trimmed().isEmpty()) return Notice("名称不能为空！"), false;
  const std::optional<int> generation = Generation(text);
  if (!generation) return false;
  // Zero reads as a number but is refused for a new name, with the same message as text that is no
  // number.
  if (*generation == 0) {
    ShowNumberMessage(QStringLiteral("代数请填写数字"));
    return false;
  }
  const std::optional<bool> exists = Exists(*generation);
  if (!exists) return false;
  // This lookup before the insert is what keeps Add from giving a generation a second name.
  if (*exists) {
    Notice("字辈已添加，返回   !");
    return false;
  }
  if (!Write("insert into bf (bname,name,gene) values (?,?,?)", {genealogy_, name, *generation}))
    return false;
  Notice("字辈添加完成   !");
  return true;
}

std::optional<int> CGenerationNames::ExistingGeneration(const QString& text) const {
  const std::optional<int> generation = Generation(text);
  if (!generation) return std::nullopt;
  const std::optional<bool> exists = Exists(*generation);
  if (!exists) return std::nullopt;
  if (!*exists) {
    Notice("没有字辈，返回   !");
    return std::nullopt;
  }
  return generation;
}

bool CGenerationNames::Modify(const QString& name, const QString& text) {
  if (name.trimmed().isEmpty()) return Notice("名称不能为空！"), false;
  const std::optional<int> generation = ExistingGeneration(text);
  // The write is tried only when the generation was found; each failing step before it ends the
  // command here without the completion notice.
  if (!generation ||
      !Write("update bf set name=? where bname=? and gene=? ", {name, genealogy_, *generation}))
    return false;
  Notice("修改完成   !");
  return true;
}

bool CGenerationNames::Delete(const QString& text) {
  const std::optional<int> generation = ExistingGeneration(text);
  if (!generation || !Write("delete from bf where bname=? and gene=? ", {genealogy_, *generation}))
    return false;
  Notice("删除完成   !");
  return true;
}

bool CGenerationNames::UpdateMembers(const QString& name, const QString& text,
                                     CTreeListData* tree) {
  Notice("该功能将更新数据库   !");
  const bool confirmed = confirmUpdate
      ? confirmUpdate()
      : ShowMessage(QStringLiteral("更新数据库吗？"), QStringLiteral("更新"), MessageIcon::Question,
                    MessageButtons::OkCancel) == IDOK;
  if (!confirmed) return false;
  // Tested ahead of the number so that an empty field gets its own message.
  if (text.isEmpty()) {
    Notice("代数不能为空   !");
    return false;
  }
  const std::optional<int> generation = Generation(text);
  if (!generation) return false;
  if (!Write("update info set sename=? where bname=? and gene=? ", {name, genealogy_, *generation}))
    return false;
  // The records follow only after the table was written. A tree showing another genealogy is left
  // alone, as its members can have the same generation numbers. A record whose generation does not
  // read as a number never equals the wanted one and keeps its name.
  if (tree && tree->m_strGenealogy == genealogy_)
    for (auto& [member, record] : tree->theMemberMap)
      if (ReadNumberField(record.gene) == *generation) record.sename = name;
  Notice("更新数据库完成   !");
  return true;
}

std::vector<GenerationNameLabel> GenerationNameLabels(const QString& genealogy) {
  std::vector<GenerationNameLabel> labels;
  if (genealogy.isEmpty()) return labels;
  ForEachRow("select name, gene from bf where bname=? order by gene ", {genealogy},
             [&](CQXDataBase& db) {
               // The index is taken before the label is added. The ninth row has i = 8, so it
               // stands at x = 1 * 70 + 400 = 470 and y = 1 * 20 + 10 = 30.
               const int i = static_cast<int>(labels.size());
               labels.push_back({db.GetString("name") + u'[' + db.GetString("gene") + u']',
                                 (i % 7) * 70 + kGenerationNameLabelsLeft, (i / 7) * 20 + 10});
             });
  return labels;
}
