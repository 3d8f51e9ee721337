// The labelled-paragraph Word writers and the five-generation tables'
// parent count from the command line: each writer fills a document of its
// own, whose paragraphs are printed.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "word/DocxDocument.h"
#include "word/FiveGenerationTables.h"
#include "word/LabelledMemberWriters.h"
#include "store/TreeListData.h"

namespace {

// labelled-word GENEALOGY genealogy|described|group PARENT|member NAME|spouses NAME:
// the document's body paragraphs (paragraph= lines), its italic runs and
// pictures, and the group writer's records.
int LabelledWord(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  const QString& kind = a.at(1);
  const bool named = kind == u"group" || kind == u"member" || kind == u"spouses";
  const bool whole = kind == u"genealogy" || kind == u"described";
  if ((named && a.size() != 3) || (whole && a.size() != 2) || (!named && !whole)) return UsageError(context);
  CTreeListData data;
  data.LoadContactLabel();
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  const LabelledMemberWriters writers(WordDocumentSource{data, data.GenealogyName()});
  DocxDocument document;
  DocxWriter writer(document);
  std::vector<LabelledMemberWriters::GroupRecord> records;
  if (whole) writers.WriteGenealogyBiographies(writer, kind == u"described");
  else if (kind == u"group") writers.WriteGroupBiographies(writer, a.at(2), records, false);
  else if (kind == u"member") writers.WriteMemberFields(writer, a.at(2));
  else writers.WriteSpouseParagraphs(writer, a.at(2));
  for (const QString& paragraph : document.BodyParagraphTexts()) PrintLine(QStringLiteral("paragraph=") + paragraph);
  QStringList italic;
  for (const DocxDocument::Run& run : document.BodyRuns())
    if (run.format.italic && !run.text.trimmed().isEmpty()) italic << run.text;
  if (!italic.isEmpty()) PrintLine(QStringLiteral("italic=") + italic.join(u'|'));
  PrintLine(QStringLiteral("pictures=%1").arg(document.Pictures().size()));
  for (const auto& r : records)
    PrintLine(QStringLiteral("record=") + QStringList{r.name, r.rank, r.bdate, r.date2, r.wife, r.parent}.join(u'|'));
  return kDriverOk;
}

// five-gen-parents GENEALOGY: for every generation of the genealogy's
// members, how many distinct parents its members have.
int FiveGenParents(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, context.args.first())) return kDriverFailed;
  const FiveGenerationTables tables(WordDocumentSource{data, data.GenealogyName()});
  for (const int generation : tables.MemberGenerations())
    PrintLine(QStringLiteral("generation.%1=%2").arg(generation).arg(tables.CountParentsInGeneration(generation)));
  return kDriverOk;
}

DRIVER_COMMAND("labelled-word", "labelled-word GENEALOGY genealogy|described|group PARENT|member NAME|spouses NAME",
               LabelledWord);
DRIVER_COMMAND("five-gen-parents", "five-gen-parents GENEALOGY", FiveGenParents);

}  // namespace
