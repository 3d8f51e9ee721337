#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class CTreeListData;

// The generation-name manager (字辈管理): one name per generation of a
// genealogy in table bf, and the command that writes a name into every
// member of a generation.
class CGenerationNames {
 public:
  explicit CGenerationNames(const QString& genealogy);

  // 添加, 修改, 删除 with the name and the generation as typed; whether the
  // table changed.
  bool Add(const QString& name, const QString& generation);
  bool Modify(const QString& name, const QString& generation);
  bool Delete(const QString& generation);
  // 更新数据库: after the two confirmations every member of the generation
  // gets the name, in the table and in the tree's records when a tree is
  // given, so a later save of a member cannot write the old name back.
  bool UpdateMembers(const QString& name, const QString& generation, CTreeListData* tree);

  // The confirmation dialog of 更新数据库 ("更新数据库吗？"); true goes on.
  // Unset: asked through a message box.
  std::function<bool()> confirmUpdate;

 private:
  std::optional<int> Generation(const QString& text) const;
  std::optional<bool> Exists(int generation) const;
  // The typed generation when it has a row; nothing (with the message) else.
  std::optional<int> ExistingGeneration(const QString& text) const;
  QString genealogy_;
};

// Where the first label of 字辈显示 stands, in pixels from the left.
constexpr int kGenerationNameLabelsLeft = 400;
// One label of the generation-name display: "name[gene]" at its place in
// pixels (seven to a row).
struct GenerationNameLabel {
  QString text;
  int x = 0;
  int y = 0;
};
// The labels of the genealogy's generation names in generation order; none
// for an empty genealogy name.
std::vector<GenerationNameLabel> GenerationNameLabels(const QString& genealogy);
