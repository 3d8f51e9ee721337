#include "word/ThreeGenerationTexts.h"

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"

QString ThreeGenerationTexts::GetParentName(const QString& member) const {
  if (member.isEmpty() || member == source_.genealogy) return {};
  return LastValue(QStringLiteral("select  up  from tre where bname=? and name = ? "), {source_.genealogy, member},
                   "up");
}

void ThreeGenerationTexts::ComposeChildrenList(const QString& father, QString& out) const {
  QString text;
  const bool read = ForEachRow(
      QStringLiteral("select  name, bdate,date2,listnum,  mother   from vtre where bname=? and up = ? order by id"),
      {source_.genealogy, father}, [&](CQXDataBase& db) {
        text += db.GetString("name");
        const auto add = [&](const char* column, const char* label) {
          const QString value = db.GetString(column);
          if (!value.isEmpty()) text += QString::fromUtf8(label) + value;
        };
        add("mother", ",母亲 ");
        add("bdate", ",生辰 ");
        add("date2", "~");
        add("listnum", ",排行 ");
        text += QStringLiteral("\r\n");
      });
  if (read) out = text;
}

void ThreeGenerationTexts::ComposeMemberDescription(const QString& member, QString& out, bool withDescriptions) const {
  QString own;
  QString spouses;
  bool first = true;
  const QString contact = source_.ContactLabel();
  const bool showContact = source_.ShowsContact();
  const bool read = ForEachRow(
      QStringLiteral("select  *  from vwife1 where bname=? and name = ? "), {source_.genealogy, member},
      [&](CQXDataBase& db) {
        const auto add = [&](QString& text, const char* column, const QString& label) {
          const QString value = db.GetString(column);
          if (!value.isEmpty()) text += label + value;
        };
        const auto u = [](const char* text) { return QString::fromUtf8(text); };
        if (first) {
          first = false;
          own = db.GetString("name") + QStringLiteral("\r\n  父亲 ") + db.GetString("father");
          add(own, "mother", u(",母亲 "));
          add(own, "bdate", u(",生辰 "));
          add(own, "date2", u("~"));
          add(own, "listnum", u(",排行 "));
          add(own, "ad", u(",地址 "));
          add(own, "ad2", u(",葬于 "));
          add(own, "sename", u(",字辈 "));
          add(own, "guan", u(",职业 "));
          add(own, "happy", u(",出生地址 "));
          add(own, "love", u(",民族 "));
          if (showContact) add(own, "live", u(",") + contact + u(" "));
          add(own, "name2", u(",字 "));
          add(own, "study", u(",学历 "));
          add(own, "face", u(",号 "));
          add(own, "hight", u(",籍贯 "));
          add(own, "weight", u(",曾用名 "));
          if (withDescriptions) add(own, "memo", u(",描述 "));
          own += QStringLiteral("\r\n\r\n");
        }
        add(spouses, "name_f", u("配偶 "));
        add(spouses, "bdate_f", u(",生辰 "));
        add(spouses, "date2_f", u("~"));
        add(spouses, "listnum_f", u(",排行 "));
        add(spouses, "father_f", u(",父亲 "));
        add(spouses, "mother_f", u(",母亲 "));
        add(spouses, "gene_f", u(",") + source_.GenerationWord());
        add(spouses, "sename_f", u(",字辈 "));
        add(spouses, "name2_f", u(",别名 "));
        add(spouses, "ad_f", u(",地址 "));
        if (showContact) add(spouses, "live_f", u(",") + contact + u(" "));
        add(spouses, "brother_f", u(",子 "));
        add(spouses, "sister_f", u(",女 "));
        add(spouses, "guan_f", u(",职业 "));
        add(spouses, "happy_f", u(",出生地址 "));
        add(spouses, "love_f", u(",民族 "));
        add(spouses, "hight_f", u(",籍贯 "));
        add(spouses, "weight_f", u(",曾用名 "));
        add(spouses, "study_f", u(",学识 "));
        add(spouses, "marrylist", u(",嫁娶顺序 "));
        if (withDescriptions) add(spouses, "memo_f", u(",描述"));
        spouses += QStringLiteral("\r\n\r\n");
      });
  if (read) out = own + spouses;
}

QString ThreeGenerationTexts::GetChildName(const QString& parent) const {
  return LastValue(QStringLiteral("select  name  from tre where bname=? and up = ? "), {source_.genealogy, parent},
                   "name");
}

QString ThreeGenerationTexts::JoinChildNames(const QString& parent) const {
  QString names;
  ForEachRow(QStringLiteral("select name from vtre where bname=? and up=? order by listnum "),
             {source_.genealogy, parent}, [&](CQXDataBase& db) { names += db.GetString("name"); });
  return names.isEmpty() ? QStringLiteral("无") : names;
}
