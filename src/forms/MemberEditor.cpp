/*
 * Moves one member between the tree, the database and the page. TakeSelection or TakeMember fixes
 * whose data is meant, Load gathers the fields and remembers them in shown_, and Save compares,
 * checks and writes, then brings the cached records and the tree label into line. That order
 * matters: Load and Save act on the name and sexes taken last, and the cache is touched only once
 * the write has succeeded. shown_ is the baseline by which an automatic save recognises an
 * unedited page.
 */
#include "forms/MemberEditor.h"

#include <utility>
#include <vector>

#include "forms/MemberChecks.h"
#include "forms/MemberLookups.h"
#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"
#include "store/WriteChecks.h"

namespace {

// The fields a save copies into the member's cached record (the same names
// there; the rank word is the record's listnum_name). The parent's name is
// left out: a save never moves a member.
const std::vector<std::pair<QString MemberFields::*, QString struInfo::*>>& RecordFields() {
  // Load reads through this table and ApplyToRecords writes through it, so a field added here
  // travels both ways. Load handles up by itself.
  static const std::vector<std::pair<QString MemberFields::*, QString struInfo::*>> fields = {
      {&MemberFields::wife, &struInfo::wife},         {&MemberFields::father, &struInfo::father},
      {&MemberFields::mother, &struInfo::mother},     {&MemberFields::gene, &struInfo::gene},
      {&MemberFields::sename, &struInfo::sename},     {&MemberFields::rankName, &struInfo::listnum_name},
      {&MemberFields::brother, &struInfo::brother},   {&MemberFields::sister, &struInfo::sister},
      {&MemberFields::son, &struInfo::son},           {&MemberFields::bdate, &struInfo::bdate},
      {&MemberFields::date2, &struInfo::date2},       {&MemberFields::ad, &struInfo::ad},
      {&MemberFields::ad2, &struInfo::ad2},           {&MemberFields::live, &struInfo::live},
      {&MemberFields::love, &struInfo::love},         {&MemberFields::happy, &struInfo::happy},
      {&MemberFields::guan, &struInfo::guan},         {&MemberFields::name2, &struInfo::name2},
      {&MemberFields::face, &struInfo::face},         {&MemberFields::hight, &struInfo::hight},
      {&MemberFields::weight, &struInfo::weight},     {&MemberFields::study, &struInfo::study},
      {&MemberFields::marry, &struInfo::marry},       {&MemberFields::son2, &struInfo::son2},
      {&MemberFields::memo, &struInfo::memo},         {&MemberFields::statistic, &struInfo::statistic},
  };
  return fields;
}

QString CheckText(const QString& statistic) {
  return statistic == u"1" ? QStringLiteral("1") : QStringLiteral("0");
}

// One spouse or none: the children can be given their other parent.
bool HasOneSpouseAtMost(const QString& spouses) {
  // Spouses share one text, parted by an ASCII or a full-width comma; with two names the text does
  // not tell which one is a given child's parent.
  return !spouses.contains(u',') && !spouses.contains(u'，');
}

// Children recorded as adopted keep their parents, and a mother of a single
// blank marks a row nobody may fill in. Missing values count as empty.
constexpr char kChildrenWhere[] =
    " where bname=? and  up =? and  ifnull(son2,'')='' and ifnull(mother,'')<> ' ' ";

// The same test as kChildrenWhere, for cached records. The two must change together, or the cache
// would show parents that the database did not store.
bool TakesParentsFromSave(const struInfo& child) {
  return child.son2.isEmpty() && child.mother != u" ";
}

}  // namespace

void MemberEditor::ForgetMember() {
  genealogy_.clear();
  memberName_.clear();
  itemText_.clear();
  shown_.reset();
}

// With no tree or no selected item the member taken before stays in place. For the genealogy's own
// item the name and item text are replaced, but sex_, parentName_ and parentSex_ are not.
MemberEditor::Selection MemberEditor::TakeSelection() {
  if (!tree_) return Selection::None;
  const TreeItem* item = tree_->Tree().GetSelectedItem();
  if (!item) return Selection::None;
  // Drops the old baseline, so an automatic save cannot take this member's page for the previous
  // member's unedited one.
  shown_.reset();
  genealogy_ = tree_->m_strGenealogy;
  itemText_ = item->text;
  memberName_ = tree_->GetItemMemberName(item->text);
  if (memberName_ == tree_->m_strGenealogy) return Selection::Root;
  const TreeItem* parent = item->parent;
  parentName_ = parent ? tree_->GetItemMemberName(parent->text) : QString();
  // The item's sex, not its picture: a marked item shows another image.
  sex_ = item->female ? tree_->m_strFemale : tree_->m_strMale;
  parentSex_ = parent && parent->female ? tree_->m_strFemale : tree_->m_strMale;
  return Selection::Member;
}

void MemberEditor::TakeMember(const QString& name, const QString& sex, const QString& parentName,
                              const QString& parentSex) {
  shown_.reset();
  genealogy_ = tree_ ? tree_->m_strGenealogy : QString();
  memberName_ = name;
  sex_ = sex;
  parentName_ = parentName;
  parentSex_ = parentSex;
  const TreeItem* item =
      tree_ && !name.isEmpty() ? tree_->FindItemByMemberName(tree_->Tree(), tree_->Tree().GetRootItem(), name)
                               : nullptr;
  itemText_ = item ? item->text : QString();
}

bool MemberEditor::HasMember() const {
  // The tree can switch to another genealogy after a member was taken. Comparing the names then
  // stops a save from writing that member under the wrong genealogy.
  return tree_ && !memberName_.isEmpty() && genealogy_ == tree_->m_strGenealogy;
}

std::optional<MemberEditor::LoadedMember> MemberEditor::Load() {
  if (!HasMember()) return std::nullopt;
  LoadedMember loaded;
  MemberFields& f = loaded.fields;
  // A simple load keeps no descriptive fields in the records: the row has them.
  const struInfo* record = tree_->m_nSimpleLoad == 1 ? nullptr : tree_->FindMember(memberName_);
  if (record) {
    for (const auto& [field, recordField] : RecordFields()) f.*field = record->*recordField;
    f.up = record->up;
  } else {
    // Column listnum holds the rank's code, which the loop below puts into rankName for the
    // moment; it is kept here and exchanged for the word once the row has been read.
    QString rankCode;
    const bool read = ForEachRow(
        "select wife,father,mother,old,gene,sename,memo,bdate,listnum,brother,sister,son,date2,ad,"
        "ad2,live,love,happy,marry,study,name2,face,hight,weight,guan, statistic, son2, up from "
        "info where bname=? and name=? ",
        {tree_->m_strGenealogy, memberName_}, [&](CQXDataBase& row) {
          for (const MemberFieldControl& control : MemberFieldControls())
            f.*control.field = row.GetString(control.column);
          rankCode = f.rankName;
        });
    if (!read) return std::nullopt;
    f.rankName = GetRankName(*tree_, rankCode);
  }
  f.statistic = CheckText(f.statistic);

  if (f.father.isEmpty()) f.father = GetFatherName(*tree_, memberName_);
  // The recorded parent serves the mother lookups below; f.up itself is replaced by parentName_
  // before the fields are handed out.
  const QString up = f.up;
  if (f.mother.isEmpty()) {
    QString spouses = tree_->GetMemberWife(up);
    // Full-width commas become ASCII ones so that one split serves both: "A，B" gives the choices A
    // and B, and B, the last, is proposed.
    spouses.replace(u'，', u',');
    if (spouses.contains(u',')) {
      ShowMessage(QStringLiteral("父亲多个配偶，选择母亲！"), AppTitle());
      loaded.motherChoices = spouses.split(u',');
      f.mother = loaded.motherChoices.last();
    } else {
      loaded.motherChoices << QString();
    }
  }
  // When no mother has been proposed yet, a male parent gives his wife's text and any other parent
  // with a cached record gives their own name.
  if (f.mother.isEmpty()) f.mother = GetChildrenMother(*tree_, up);
  f.up = parentName_;
  // The baseline includes the proposed parents, so a page that still shows them as loaded does not
  // count as edited.
  shown_ = f;
  return loaded;
}

bool MemberEditor::IsUnchanged(const MemberFields& page) const { return shown_ && *shown_ == page; }

// Reads tree_ unchecked, so callers must have passed HasMember first.
bool MemberEditor::IsMan() const { return sex_ == tree_->m_strMale; }

// Settles insert or update first, then refuses bad input, then writes, and only after that updates
// the cache, the label and the baseline. An automatic save keeps quiet about a missing member, a
// bad generation number or a bad rank, but a field that is too long, a generation out of order and
// a database failure are reported in both modes.
MemberEditor::SaveOutcome MemberEditor::Save(const MemberFields& page, SaveMode mode) {
  const bool button = mode == SaveMode::Button;
  if (!HasMember()) {
    if (button)
      ShowMessage(QStringLiteral("请双击左树族人   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return SaveOutcome::Skipped;
  }
  if (memberName_ == tree_->m_strGenealogy) return SaveOutcome::Skipped;
  // Whether the member has a row decides insert or update for both saves, so
  // an automatic save never inserts a member a second time.
  const std::optional<bool> exists =
      HasRow("select name from info where bname=? and name=? ", {tree_->m_strGenealogy, memberName_});
  // An empty optional means the lookup itself failed, which differs from false, a member without a
  // row. Going on would risk an insert beside an existing row.
  if (!exists) {
    ShowWriteFailure();
    return SaveOutcome::Failed;
  }
  // Only a member with a row can be skipped as unchanged; without one, the data shown is not in
  // info yet. The button writes even an unedited page.
  if (!button && *exists && IsUnchanged(page)) return SaveOutcome::Unchanged;
  // A member without a row is written only while the tree still shows it: a
  // deleted member must not come back from what the page still shows.
  if (!*exists && !tree_->FindItemByMemberName(tree_->Tree(), tree_->Tree().GetRootItem(), memberName_))
    return SaveOutcome::Skipped;

  auto refuse = [](const QString& message) {
    ShowMessage(message, AppTitle());
    return SaveOutcome::Refused;
  };
  auto refuseQuietly = [&](const char* message) {
    return button ? refuse(QString::fromUtf8(message)) : SaveOutcome::Refused;
  };
  if (const std::optional<QString> problem = FirstLengthProblem(page)) return refuse(*problem);
  const std::optional<int> gene = ParseGeneration(page.gene);
  if (!gene) return refuseQuietly(kGenerationMessage);
  if (page.rankName.isEmpty()) return refuseQuietly(kRankMissingMessage);
  const QString rankText = GetRankCode(*tree_, page.rankName);
  const std::optional<int> rankCode = ParseRankCode(rankText);
  // Unknown words arrive as "-1" and failed reads as text that does not parse, and both are
  // refused here; other negative codes, such as -2, pass.
  if (!rankCode || *rankCode == -1) return refuseQuietly(kRankUnknownMessage);
  if (*exists) {
    if (!IsGenerationAfterParent(*tree_, memberName_, page.gene))
      return refuse(QString::fromUtf8(kAfterParentMessage));
    if (!IsGenerationBeforeChildren(*tree_, memberName_, page.gene))
      return refuse(QString::fromUtf8(kBeforeChildrenMessage));
  }

  // The automatic save leaves the children of an adopted member alone.
  const bool propagate = HasOneSpouseAtMost(page.wife) && (button || page.son2.isEmpty());
  bool sexChanged = false;
  if (!WriteMember(page, *exists, *gene, *rankCode, propagate, &sexChanged)) {
    ReportFailedWrite(*tree_, false);
    return SaveOutcome::Failed;
  }
  parentName_ = page.up;
  ApplyToRecords(page, *rankCode, propagate, sexChanged);
  Relabel(page);
  shown_ = page;
  return SaveOutcome::Saved;
}

bool MemberEditor::WriteMember(const MemberFields& page, bool exists, int gene, int rankCode,
                               bool propagate, bool* sexChanged) {
  CQXDataBase db;
  if (!db.Connection()) return false;
  const QString& g = tree_->m_strGenealogy;
  const QString& m = memberName_;
  const QString statistic = CheckText(page.statistic);
  return RunInTransaction(db, [&] {
    // Runs inside the transaction, ahead of the first write, so a refusal here leaves nothing to
    // undo.
    if (!StillAsShown(*tree_, {m})) return false;
    if (!exists) {
      if (!db.ExecSQL(
              "insert into info (bname,name,sex,wife,father,mother,old,gene,sename,memo,bdate,"
              "listnum,brother,sister,son,date2,ad,ad2,up,upsex, live,love,happy,marry,study,name2,"
              "face,hight,weight,guan,statistic, son2 ) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
              "?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
              {g, m, sex_, page.wife, page.father, page.mother, QString(), gene, page.sename,
               page.memo, page.bdate, rankCode, page.brother, page.sister, page.son, page.date2,
               page.ad, page.ad2, page.up, parentSex_, page.live, page.love, page.happy, page.marry,
               page.study, page.name2, page.face, page.hight, page.weight, page.guan, statistic,
               page.son2}))
        return false;
    } else {
      QString storedSex;
      if (!ForEachRow("select sex from info where bname=? and name=? ", {g, m},
                      [&](CQXDataBase& row) { storedSex = row.GetString("sex"); }))
        return false;
      if (!db.ExecSQL(
              " update info set wife=?,father=?,mother=?,old=?,gene=?,sename=?,memo=?,bdate=?,"
              "listnum=?,brother=?,sister=?,son=?,date2=?,ad=?,ad2=?, live=?,love=?,happy=?,"
              "marry=?,study=?,name2=?,face=?,hight=?,weight=?,guan=?, statistic=?, son2=? where "
              "bname=? and name=?",
              {page.wife, page.father, page.mother, QString(), gene, page.sename, page.memo,
               page.bdate, rankCode, page.brother, page.sister, page.son, page.date2, page.ad,
               page.ad2, page.live, page.love, page.happy, page.marry, page.study, page.name2,
               page.face, page.hight, page.weight, page.guan, statistic, page.son2, g, m}))
        return false;
      // The member's sex is the tree item's: when the row says otherwise the
      // row and the children's record of their parent's sex follow it.
      *sexChanged = !sex_.isEmpty() && storedSex != sex_;
      // Both info and tre hold the member's sex, and the children's rows in them carry a copy as
      // upsex. The four must agree; the first failure skips the rest and fails the save.
      if (*sexChanged &&
          !(db.ExecSQL("update info set sex=? where bname=? and name=? ", {sex_, g, m}) &&
            db.ExecSQL("update tre set sex=? where bname=? and name=? ", {sex_, g, m}) &&
            db.ExecSQL("update info set upsex=? where bname=? and up=? ", {sex_, g, m}) &&
            db.ExecSQL("update tre set upsex=? where bname=? and up=? ", {sex_, g, m})))
        return false;
    }
    if (!propagate) return true;
    const QString& spouse = page.wife;
    // The member goes into the parent column of their own sex and the spouse's text into the
    // other. With no spouse that other column is set empty.
    return IsMan() ? db.ExecSQL(QStringLiteral(" update info set father =?, mother = ?") + kChildrenWhere,
                                {m, spouse, g, m}) != 0
                   : db.ExecSQL(QStringLiteral(" update info set father = ?, mother =?") + kChildrenWhere,
                                {spouse, m, g, m}) != 0;
  });
}

// Repeats in the cache what the transaction stored, children included, under the same conditions,
// so that a later load from a record matches the database.
void MemberEditor::ApplyToRecords(const MemberFields& page, int rankCode, bool propagate,
                                  bool sexChanged) {
  auto& members = tree_->theMemberMap;
  if (const auto own = members.find(memberName_); own != members.end()) {
    struInfo& record = own->second;
    for (const auto& [field, recordField] : RecordFields()) record.*recordField = page.*field;
    record.statistic = CheckText(page.statistic);
    record.listnum = rankCode;
    if (sexChanged) record.sex = sex_;
  }
  const bool man = IsMan();
  ForEachChildRecord(members, memberName_, [&](const QString&, struInfo& child) {
    // Set ahead of the filter, since upsex follows the member's sex for adopted children too.
    if (sexChanged) child.upsex = sex_;
    if (!propagate || !TakesParentsFromSave(child)) return;
    child.father = man ? memberName_ : page.wife;
    child.mother = man ? page.wife : memberName_;
  });
}

void MemberEditor::Relabel(const MemberFields& page) {
  TreeModel& tree = tree_->Tree();
  TreeItem* item = tree_->FindItemByText(tree, tree.GetRootItem(), itemText_);
  const QString text =
      tree_->FormatItemText(memberName_, page.wife, page.gene, page.rankName, page.bdate, page.date2);
  if (item) tree.SetItemText(item, text);
  // Remembered for the next save, which searches by this text; keeping the old one would make that
  // search miss the renamed item.
  itemText_ = text;
}
