// The Word and text outputs from the command line: word-out, text-chart and
// biography (the clan-book data documents' biography), child-count.
#include <QDir>
#include <QFile>

#include "DriverCommand.h"
#include "platform/ReplacingFile.h"
#include "platform/WriteFailure.h"
#include "DriverFormKeys.h"
#include "DriverGenealogy.h"
#include "booktext/BiographyComposer.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "platform/WorkingFolder.h"
#include "store/TreeListData.h"
#include "word/ClanBookDataDocuments.h"
#include "word/CoupleTableDocument.h"
#include "word/ThreeGenerationTables.h"
#include "word/DocxDocument.h"
#include "word/PrintInfoForm.h"
#include "word/PrintOutputForm.h"

namespace {

// Selects MEMBER ("" selects nothing; the genealogy's name its own item).
bool SelectWordMember(CTreeListData& data, const QString& member) {
  TreeModel& tree = data.Tree();
  if (member.isEmpty()) {
    tree.SelectItem(nullptr);
    return true;
  }
  TreeItem* item = member == data.GenealogyName() ? data.GenealogyRootItem()
                                                   : data.FindItemByMemberName(tree, tree.GetRootItem(), member);
  if (!item) {
    PrintLine(QStringLiteral("no member ") + member);
    return false;
  }
  tree.SelectItem(item);
  return true;
}

void PrintDocument(const DocxDocument& document) {
  const QStringList paragraphs = document.BodyParagraphTexts();
  const std::vector<DocxDocument::Cell> cells = document.Cells();
  PrintLine(QStringLiteral("paragraphs=%1").arg(paragraphs.size()));
  PrintLine(QStringLiteral("tables=%1").arg(document.TableCount()));
  PrintLine(QStringLiteral("pictures=%1").arg(document.Pictures().size()));
  for (const QString& p : paragraphs) PrintLine(QStringLiteral("p=") + p);
  for (const DocxDocument::Cell& c : cells)
    PrintLine(QStringLiteral("cell=%1|%2|%3|%4").arg(c.table).arg(c.row).arg(c.column).arg(c.paragraphs.join(u'/')));
}

// The kinds of 统谱家谱打印输出 by the mode each runs.
int OutputFormMode(const QString& kind) {
  const std::pair<const char*, int> kinds[] = {{"plain", 1}, {"rar", 2}, {"wife", 3}, {"su3", 4},
                                               {"su5", 5},   {"gene", 7}, {"rel", 8}};
  for (const auto& [name, mode] : kinds)
    if (kind == QString::fromUtf8(name)) return mode;
  return 0;
}

// word-out GENEALOGY KIND OUT.docx [--select MEMBER] [--read-back] [KEY=VALUE...]:
// the output as its dialog's button runs it, copied to OUT.docx. tree and
// generations are 家谱资料打印's; plain, rar, wife, su3, su5, gene and rel the
// modes of 统谱家谱打印输出. --read-back reads the written document again and
// prints its paragraphs, tables and cells; without it the command costs what
// the window's output costs (a whole-genealogy document read back holds its
// whole XML tree in memory).
int WordOut(DriverContext& context) {
  QStringList args = context.args;
  const bool readBack = args.removeAll(QStringLiteral("--read-back")) > 0;
  QString member;
  bool selectGiven = false;
  const qsizetype select = args.indexOf(QStringLiteral("--select"));
  if (select >= 0) {
    if (select + 1 >= args.size()) return UsageError(context);
    member = args.at(select + 1);
    selectGiven = true;
    args.remove(select, 2);
  }
  if (args.size() < 3) return UsageError(context);
  const QString kind = args.at(1);
  const int infoMode = kind == u"tree" ? 2 : kind == u"generations" ? 1 : 0;
  const int outputMode = OutputFormMode(kind);
  if (infoMode == 0 && outputMode == 0) return UsageError(context);
  FormKeyArgs form;
  for (const QString& arg : args.mid(3))
    if (!ReadFormKeyArg(arg, form)) return UsageError(context);
  if (!WriteFormKeys(form, QStringLiteral("EPRINT"), QStringLiteral(".\\key.ini"))) return kDriverFailed;

  CTreeListData data;
  data.LoadContactLabel();
  if (!OpenNamedGenealogyOrNone(data, args.at(0))) return kDriverFailed;
  data.LoadContactLabel();
  if (selectGiven && !SelectWordMember(data, member)) return kDriverFailed;
  QString written;
  if (outputMode != 0) {
    PrintOutputForm dialog(data, outputMode, QString());
    dialog.Load();
    for (const auto& [label, value] : form.typed)
      if (!dialog.SetByLabel(label, value)) {
        PrintLine(QStringLiteral("no control ") + label);
        return kDriverUsage;
      }
    written = dialog.Output();
  } else {
    const bool open = !data.GenealogyName().isEmpty();
    const CTreeListData::GeneRange range = open ? data.GetGeneRange() : CTreeListData::GeneRange{};
    PrintInfoForm dialog(data, data.GenealogyName(), infoMode, WToI(range.lowest), WToI(range.highest));
    dialog.Load();
    for (const auto& [label, value] : form.typed)
      if (!dialog.SetByLabel(label, value)) {
        PrintLine(QStringLiteral("no control ") + label);
        return kDriverUsage;
      }
    written = dialog.Output();
  }
  if (written.isEmpty()) return kDriverFailed;
  const QString out = QDir(QDir::currentPath()).absoluteFilePath(args.at(2));
  // Copied as the program writes its outputs: whole or not at all, never
  // over the database, the cause said when it cannot be.
  QFile copied(written);
  ReplacingFile copy(out);
  if (!copied.open(QIODevice::ReadOnly) || !copy.Open() || !copy.Write(copied.readAll()) || !copy.Commit()) {
    ShowMessage(copy.Trouble().isEmpty() ? WriteFailureText(0, out) : copy.Trouble());
    return kDriverFailed;
  }
  PrintLine(QStringLiteral("file=") + QDir(WorkingFolder()).relativeFilePath(written));
  if (!readBack) return kDriverOk;
  const std::optional<DocxDocument> document = DocxDocument::Load(out);
  if (!document) {
    PrintLine(QStringLiteral("cannot read ") + out);
    return kDriverFailed;
  }
  PrintDocument(*document);
  return kDriverOk;
}

DRIVER_COMMAND("word-out",
               "word-out GENEALOGY tree|generations|plain|rar|wife|su3|su5|gene|rel OUT.docx [--select MEMBER] "
               "[--read-back] [KEY=VALUE...]",
               WordOut);

// text-chart GENEALOGY MEMBER [输出排行=1] [输出日期=1]: 家谱世系图 of the member
// ("" for none selected).
int TextChart(DriverContext& context) {
  if (context.args.size() < 2) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  if (!data.GenealogyName().isEmpty() && !SelectWordMember(data, context.args.at(1))) return kDriverFailed;
  PrintOutputForm dialog(data, 6, QStringLiteral("家谱世系图"));
  for (const QString& arg : context.args.mid(2)) {
    const qsizetype eq = arg.indexOf(u'=');
    const QString label = arg.left(eq);
    if (eq < 0 || (label != u"输出排行" && label != u"输出日期")) return UsageError(context);
    (label == u"输出排行" ? dialog.chart.withRank : dialog.chart.withDates) = WToI(arg.mid(eq + 1)) != 0;
  }
  const QString written = dialog.Output();
  if (written.isEmpty()) return kDriverFailed;
  PrintLine(QStringLiteral("file=") + QDir(WorkingFolder()).relativeFilePath(written));
  return kDriverOk;
}

DRIVER_COMMAND("text-chart", "text-chart GENEALOGY MEMBER [输出排行=1] [输出日期=1]", TextChart);

// biography GENEALOGY MEMBER [KEY=VALUE...]: the biography of the clan-book
// data documents with the dialog's boxes (隐藏母亲=1, 隐藏字辈=1, 隐藏配偶=1).
// biography GENEALOGY MEMBER --sentences: the sentence biography of the
// Word member documents.
int Biography(DriverContext& context) {
  if (context.args.size() < 2) return UsageError(context);
  if (context.args.size() == 3 && context.args.at(2) == u"--sentences") {
    CTreeListData data;
    if (!OpenGenealogyMember(data, context.args.at(0), context.args.at(1))) return kDriverFailed;
    BiographyOptions options;
    options.sentences = true;
    for (const QString& line :
         ComposeMemberBiographyText(data, data.Config(), context.args.at(1), options).split(QStringLiteral("\r\n")))
      PrintLine(line);
    return kDriverOk;
  }
  FormKeyArgs form;
  for (const QString& arg : context.args.mid(2))
    if (!ReadFormKeyArg(arg, form)) return UsageError(context);
  if (!WriteFormKeys(form, QStringLiteral("EPRINT"), QStringLiteral(".\\key.ini"))) return kDriverFailed;
  CTreeListData data;
  if (!OpenGenealogyMember(data, context.args.at(0), context.args.at(1))) return kDriverFailed;
  PrintInfoForm dialog(data, data.GenealogyName(), 2, 0, 0);
  for (const auto& [label, value] : form.typed)
    if (!dialog.SetByLabel(label, value)) {
      PrintLine(QStringLiteral("no control ") + label);
      return kDriverUsage;
    }
  ClanBookDataDocuments documents(data, data.GenealogyName());
  for (const QString& line : documents.ComposeBiography(context.args.at(1), dialog.Options()).split(QStringLiteral("\r\n")))
    PrintLine(line);
  return kDriverOk;
}

DRIVER_COMMAND("biography", "biography GENEALOGY MEMBER [KEY=VALUE...|--sentences]", Biography);

// word-counts GENEALOGY: the row counts of the Word tables: the couples of
// the couple tables ("couples=N"), the distinct parents of the three-
// generation tables ("parents=N") and the members of each generation of the
// genealogy's range ("generation.G=N").
int WordCounts(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, context.args.first())) return kDriverFailed;
  const WordDocumentSource source{data, data.GenealogyName()};
  PrintLine(QStringLiteral("couples=%1").arg(CoupleTableDocument(source).CountCoupleRows()));
  const ThreeGenerationTables tables(source);
  PrintLine(QStringLiteral("parents=%1").arg(tables.CountParents()));
  const CTreeListData::GeneRange range = data.GetGeneRange();
  for (int g = WToI(range.lowest); g <= WToI(range.highest); ++g)
    PrintLine(QStringLiteral("generation.%1=%2").arg(g).arg(tables.CountGenerationMembers(g)));
  return kDriverOk;
}

DRIVER_COMMAND("word-counts", "word-counts GENEALOGY", WordCounts);

// child-count GENEALOGY PARENT: "children=" and the number of the parent's
// children in the database as the clan-book data documents write numerals
// (empty for none); exit 1 when the database cannot be read.
int ChildCount(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  const std::optional<QString> numeral =
      ClanBookDataDocuments(data, data.GenealogyName()).GetChildCountNumeral(context.args.at(1));
  if (!numeral) {
    PrintLine(QStringLiteral("children count not read: the database cannot be read"));
    return kDriverFailed;
  }
  PrintLine(QStringLiteral("children=") + *numeral);
  return kDriverOk;
}

DRIVER_COMMAND("child-count", "child-count GENEALOGY PARENT", ChildCount);

}  // namespace
