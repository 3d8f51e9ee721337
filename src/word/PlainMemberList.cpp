#include "word/PlainMemberList.h"

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "word/WordOutputRun.h"

namespace {

// The labelled lines of a member, in order: the label (nullptr: the
// generation word's line), the column.
struct PlainLine {
  const char* label;
  const char* column;
};

const PlainLine kPlainLines[] = {
    {"姓名: ", "name"},      {"性别:", "sex"},          {"配偶: ", "wife"},       {"父亲: ", "father"},
    {"母亲: ", "mother"},    {nullptr, "gene"},         {"字辈: ", "sename"},     {"出生日期: ", "bdate"},
    {"纪念日期: ", "date2"}, {"家庭住址: ", "ad"},       {"排行: ", "listnum"},    {"子: ", "brother"},
    {"女: ", "sister"},      {"儿女: ", "son"},          {"职业: ", "guan"},       {"出生地址: ", "happy"},
    {"民族: ", "love"},      {"", "live"},              {"学历: ", "study"},      {"字: ", "name2"},
    {"号: ", "face"},        {"籍贯: ", "hight"},        {"曾用名: ", "weight"},
};

}  // namespace

QString PlainMemberList::WriteDocument() {
  return RunWordOutput(source_.genealogy, QString(), [this](DocxWriter& writer) { Fill(writer); });
}

void PlainMemberList::Fill(DocxWriter& writer) {
  const QString rule = QString(78, u'_') + QStringLiteral("\r\n");
  bool titled = false;
  const auto title = [&] {
    if (titled) return;
    titled = true;
    writer.TypeText(QStringLiteral("族谱名称：%1\r\n \r\n").arg(source_.genealogy) + rule);
  };
  const QString word = source_.GenerationWord();
  const QString contact = source_.ContactLabel();
  const bool showContact = source_.ShowsContact();
  const bool read = ForEachRow(
      QStringLiteral("select name,sex,wife,father,mother,old,gene,sename,memo,bdate,date2,ad,listnum,brother,sister,"
                     "son,live,love,happy,marry,study,name2,face,hight,weight,guan  from info where bname=? order by "
                     "gene,sename,listnum "),
      {source_.genealogy}, [&](CQXDataBase& db) {
        title();
        const QByteArray photo = source_.NamedPicture(db.GetString("name"));
        if (!photo.isEmpty()) writer.AddPicture(photo);
        QString block;
        for (const PlainLine& line : kPlainLines) {
          const QString value = db.GetString(line.column);
          if (!line.label) {
            block += QStringLiteral("\r\n%1: %2").arg(word, value);
          } else if (*line.label == '\0') {
            // The contact line only when it holds something and is no branch name.
            if (showContact && !value.isEmpty()) block += QStringLiteral("\r\n%1: %2").arg(contact, value);
          } else {
            block += QStringLiteral("\r\n") + QString::fromUtf8(line.label) + value;
          }
        }
        block += QStringLiteral("\r\n婚姻: %1\r\n").arg(db.GetString("marry"));
        block += QStringLiteral("描述 %1\r\n").arg(db.GetString("memo"));
        writer.TypeText(block + rule);
      });
  // A genealogy without members still gets its title; a database that
  // cannot be read leaves the document empty.
  if (read) title();
}
