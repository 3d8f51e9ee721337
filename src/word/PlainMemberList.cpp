#include "word/PlainMemberList.h"

#include "booktext/TextPieces.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "word/WordOutputRun.h"

namespace {

// The labelled lines of a member, each starting a line; every one is
// written, empty or not, but the contact line.
LabelledPieces PlainMemberLines(const WordDocumentSource& source) {
  const auto u = [](const char* text) { return QString::fromUtf8(text); };
  const auto line = [&](const QString& label, const char* field) {
    return LabelledPiece{u("\r\n") + label, u(field), {}, true};
  };
  LabelledPieces lines = {line(u("姓名: "), "name"),         line(u("性别:"), "sex"),
                          line(u("配偶: "), "wife"),         line(u("父亲: "), "father"),
                          line(u("母亲: "), "mother"),       line(source.GenerationWord() + u(": "), "gene"),
                          line(u("字辈: "), "sename"),       line(u("出生日期: "), "bdate"),
                          line(u("纪念日期: "), "date2"),    line(u("家庭住址: "), "ad"),
                          line(u("排行: "), "listnum"),      line(u("子: "), "brother"),
                          line(u("女: "), "sister"),         line(u("儿女: "), "son"),
                          line(u("职业: "), "guan"),         line(u("出生地址: "), "happy"),
                          line(u("民族: "), "love")};
  // Only when it holds something and is no branch name.
  if (source.ShowsContact()) lines.push_back({u("\r\n") + source.ContactLabel() + u(": "), u("live"), {}});
  lines.insert(lines.end(), {line(u("学历: "), "study"), line(u("字: "), "name2"), line(u("号: "), "face"),
                             line(u("籍贯: "), "hight"), line(u("曾用名: "), "weight")});
  lines.push_back({u("\r\n婚姻: "), u("marry"), u("\r\n"), true});
  lines.push_back({u("描述 "), u("memo"), u("\r\n"), true});
  return lines;
}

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
  const LabelledPieces lines = PlainMemberLines(source_);
  const bool read = ForEachRow(
      QStringLiteral("select name,sex,wife,father,mother,old,gene,sename,memo,bdate,date2,ad,listnum,brother,sister,"
                     "son,live,love,happy,marry,study,name2,face,hight,weight,guan  from info where bname=? order by "
                     "gene,sename,listnum "),
      {source_.genealogy}, [&](CQXDataBase& db) {
        title();
        const QByteArray photo = source_.NamedPicture(db.GetString("name"));
        if (!photo.isEmpty()) writer.AddPicture(photo);
        // A founder's father is the genealogy's name, which names no father.
        const QString block = BuildLabelledText(lines, [&db, this](const QString& field) {
          const QString value = db.GetString(field.toUtf8().constData());
          return field == u"father" ? source_.PrintedFather(value) : value;
        });
        writer.TypeText(block + rule);
      });
  // A genealogy without members still gets its title; a database that
  // cannot be read leaves the document empty.
  if (read) title();
}
