#include "store/SyntheticGenealogy.h"

#include <QStringList>
#include <cstdint>
#include <deque>
#include <vector>

#include "store/QXDataBase.h"
#include "store/Transaction.h"

namespace {

// A small deterministic generator, so the same count gives the same genealogy.
class Random {
 public:
  int Below(int n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t state_ = 20240601;
};

const QString kGivenChars = QStringLiteral(
    "文武德仁义礼智信忠孝明光世永长兴国家福寿安康建立中华振宇春秋山水云海天地玉金");
const QString kPoem = QStringLiteral(
    "德才兼备承先启后光宗耀祖继往开来诗书传家源远流长孝友为本勤俭持家世泽绵延");
const QString kSpouseSurnames = QStringLiteral("李王张刘赵黄周吴徐孙胡朱高林何郭马罗");

// A unique given name for every index: its digits in base N of kGivenChars.
QString GivenName(int index) {
  const int base = static_cast<int>(kGivenChars.size());
  QString name;
  int n = index;
  do {
    name.prepend(kGivenChars.at(n % base));
    n /= base;
  } while (n > 0);
  if (name.size() < 2) name.prepend(kGivenChars.at(0));
  return name;
}

struct Person {
  int id;
  QString name;
  bool male;
  int gene;
  QString firstWife;
};

}  // namespace

bool GenerateSyntheticMembers(const QString& genealogy, int count,
                              SyntheticGenealogyStats* stats) {
  if (count <= 0) return false;
  CQXDataBase db;
  if (!db.Connection()) return false;
  Random random;
  SyntheticGenealogyStats made;
  const QString male = QStringLiteral("男");
  const QString female = QStringLiteral("女");
  const QByteArray portrait(64, '\x5a');

  std::deque<Person> parents;  // members who still get children, oldest first
  int nextId = 1;
  CTransaction tx(db);
  auto write = [&] {
    bool written = true;
    auto addMember = [&](const Person* parent, int order, bool isMale) {
      const int id = nextId++;
      Person p{id, QStringLiteral("陈") + GivenName(id), isMale, parent ? parent->gene + 1 : 1,
               QString()};
      const QString up = parent ? parent->name : genealogy;
      const QString upsex = parent ? (parent->male ? male : female) : male;
      const int upid = parent ? parent->id : -1;
      const int year = 1500 + p.gene * 25 + random.Below(20);
      const QString bdate = QStringLiteral("%1-%2-%3")
                                .arg(year)
                                .arg(1 + random.Below(12), 2, 10, QLatin1Char('0'))
                                .arg(1 + random.Below(28), 2, 10, QLatin1Char('0'));
      const QString date2 = year < 1950 ? QString::number(year + 40 + random.Below(40)) : QString();
      QStringList wives;
      if (isMale) {
        const int spouseCount = random.Below(5) == 0 ? 2 : 1;
        for (int s = 0; s < spouseCount; ++s) {
          const QString wifeName =
              QString(kSpouseSurnames.at(random.Below(static_cast<int>(kSpouseSurnames.size())))) +
              (s == 0 ? QStringLiteral("氏") : QStringLiteral("氏二"));
          wives << wifeName;
          written = written && tx.Exec(
              "insert into wife (bname,husband,name,gene,bdate,ad,marrylist,name1) "
              "values (?,?,?,?,?,?,?,?)",
              {genealogy, p.name, wifeName, p.gene, bdate, QStringLiteral("江西吉安"), s + 1,
               QStringLiteral("夫人")});
          ++made.spouses;
        }
        p.firstWife = wives.value(0);
      }
      const QString father = parent && parent->male ? parent->name : QString();
      const QString mother = parent && parent->male ? parent->firstWife : QString();
      written = written && tx.Exec(
          "insert into tre (bname,name,sex,up,id,upsex,upid,flag ) values (?,?,?,?,?,?,?,0)",
          {genealogy, p.name, isMale ? male : female, up, p.id, upsex, upid});
      written = written && tx.Exec(
          "insert into info (bname,name,sex,up,upsex,wife,father,mother,gene,listnum,sename,"
          "bdate,date2,ad,happy,marry,memo,statistic,son2) "
          "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
          {genealogy, p.name, isMale ? male : female, up, upsex, wives.join(u','), father, mother,
           p.gene, order, QString(kPoem.at((p.gene - 1) % kPoem.size())), bdate, date2,
           QStringLiteral("江西吉安"), QStringLiteral("江西"), QStringLiteral("已婚"),
           QStringLiteral("生平事迹略。"), QStringLiteral("0"), QString()});
      if (p.id % 10 == 0) {
        written = written && tx.Exec(
            "insert into listinfo values (?,?,'default.jpg','0',?)",
            {genealogy, p.name, SqlValue::FromBlob(portrait)});
        ++made.portraits;
      }
      made.generations = std::max(made.generations, p.gene);
      ++made.members;
      if (isMale) parents.push_back(p);
    };

    for (int founder = 1; founder <= 2 && made.members < count; ++founder)
      addMember(nullptr, founder, true);
    while (written && made.members < count && !parents.empty()) {
      const Person parent = parents.front();
      parents.pop_front();
      const int children = 1 + random.Below(5);
      for (int order = 1; order <= children && made.members < count; ++order)
        addMember(&parent, order, order == 1 || random.Below(2) == 0);
    }
    for (int gene = 1; written && gene <= made.generations; ++gene)
      written = tx.Exec("insert into bf (bname,gene,name) values (?,?,?)",
                           {genealogy, gene, QString(kPoem.at((gene - 1) % kPoem.size()))});
    return written;
  };
  const bool ok = write() && tx.Commit();
  if (stats) *stats = made;
  return ok;
}
