// clanbook-driver ou-text: a member's biography as the Ou-style books
// compose it for one style, markup included, and the other member texts of
// their composers (heir text, children count); ou-breaks: their column
// breaks.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "ShownMarkup.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "oucolumns/OuA3Biographies.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuColumnBreaks.h"
#include "oucolumns/OuLayoutValues.h"

namespace {

// The check boxes the biographies read, by their labels.
struct OuTextBoxes {
  bool hideSpouses = false;
  bool hideGenerationNames = false;
  bool colourTable = false;
  bool hideMother = false;

  // False when the label names no such box of the book.
  bool Set(const QString& label, bool checked, bool a3) {
    if (label == u"隐藏配偶") hideSpouses = checked;
    else if (label == u"隐藏字辈" && !a3) hideGenerationNames = checked;
    else if (label == u"颜色表格版式" && !a3) colourTable = checked;
    else if (label == u"隐藏母亲" && a3) hideMother = checked;
    else return false;
    return true;
  }
};

bool IsBoxLabel(const QString& key) {
  return key == u"隐藏配偶" || key == u"隐藏字辈" || key == u"颜色表格版式" || key == u"隐藏母亲";
}

// What ou-text prints of the member.
enum class OuTextShown { Biography, WithoutMarriages, Heir, Children };

// The count line; false when the database could not be read.
bool PrintChildrenCount(const std::optional<QString>& numeral) {
  if (!numeral) {
    PrintLine(QStringLiteral("children count not read: the database cannot be read"));
    return false;
  }
  PrintLine(QStringLiteral("children=") + *numeral);
  return true;
}

// ou-text GENEALOGY MEMBER [--style N] [--a3] [--a3-second | --heir |
// --children] [KEY=VALUE...]: the style is the A4 dialog's (0 to 13) or,
// with --a3, the A3 dialog's (0 to 2). --a3-second: the A3 text without
// its spouse-and-children piece (implies --a3); --heir: "heir=" and the
// heir text; --children: "children=" and the numeral of the member's
// children in the database (exit 1 when it cannot be read).
// KEY=VALUE: SECTION.KEY=VALUE goes into key.ini before the genealogy opens
// (PRINT.SON, PRINT.CHINESE_DATE, CONTENT.FAN ...); a check box by its label
// (1 checked); any other key into the form's section, [EPRINT] or [EPRINT2].
// One output line per line of the text.
int OuText(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  int style = 0;
  bool a3 = false;
  OuTextShown shown = OuTextShown::Biography;
  QStringList pairs;
  for (int i = 2; i < a.size(); ++i) {
    const QString& option = a.at(i);
    if (option == u"--style" && i + 1 < a.size() && ParseIntArgument(a.at(i + 1), style)) ++i;
    else if (option == u"--a3") a3 = true;
    else if (option == u"--a3-second") {
      a3 = true;
      shown = OuTextShown::WithoutMarriages;
    } else if (option == u"--heir") shown = OuTextShown::Heir;
    else if (option == u"--children") shown = OuTextShown::Children;
    else if (option.indexOf(u'=') > 0) pairs << option;
    else return UsageError(context);
  }
  if (style < 0 || style > (a3 ? 2 : 13)) return UsageError(context);

  OuTextBoxes boxes;
  for (const QString& pair : pairs) {
    const qsizetype eq = pair.indexOf(u'=');
    const QString key = pair.left(eq);
    const QString value = pair.mid(eq + 1);
    if (IsBoxLabel(key)) {
      if (!boxes.Set(key, value == u"1", a3)) return UsageError(context);
      continue;
    }
    const qsizetype dot = key.indexOf(u'.');
    const QString section = dot < 0 ? (a3 ? QStringLiteral("EPRINT2") : QStringLiteral("EPRINT")) : key.left(dot);
    if (!IniFile::WriteString(section, key.mid(dot + 1), value, QStringLiteral(".\\key.ini"))) {
      PrintLine(QStringLiteral("key.ini not written"));
      return kDriverFailed;
    }
  }

  CTreeListData data;
  const struInfo* member = OpenGenealogyMember(data, a.at(0), a.at(1));
  if (!member) return kDriverFailed;
  const QString& name = member->name;
  if (a3) {
    const OuA3BiographyBoxes a3Boxes{boxes.hideSpouses, boxes.hideMother};
    const OuA3Biographies book(data, data.Config(), a3Boxes, style);
    switch (shown) {
      case OuTextShown::Biography: PrintShownLines(book.ComposeBiography(name)); break;
      case OuTextShown::WithoutMarriages: PrintShownLines(book.ComposeBiographyWithoutMarriages(name)); break;
      case OuTextShown::Heir: PrintLine(QStringLiteral("heir=") + ShownMarkup(book.GetHeirName(name))); break;
      case OuTextShown::Children: return PrintChildrenCount(book.CountChildren(name)) ? kDriverOk : kDriverFailed;
    }
    return kDriverOk;
  }
  OuLayoutValues values;
  values.hideSpouses = boxes.hideSpouses;
  values.hideGenerationNames = boxes.hideGenerationNames;
  values.colourTableLayout = boxes.colourTable;
  const OuBiographies book(data, data.Config(), values, style);
  switch (shown) {
    case OuTextShown::Biography: PrintShownLines(book.ComposeForStyle(name)); break;
    case OuTextShown::WithoutMarriages: return UsageError(context);
    case OuTextShown::Heir: PrintLine(QStringLiteral("heir=") + ShownMarkup(book.GetHeirName(name))); break;
    case OuTextShown::Children: return PrintChildrenCount(book.CountChildren(name)) ? kDriverOk : kDriverFailed;
  }
  return kDriverOk;
}

// ou-breaks TEXT: the print text (a mark character after a backslash is
// data) with the column breaks of the Ou books: "long=" broken every four
// glyphs, "name=" its first name run broken.
int OuBreaks(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  const QString text = ReadShownMarkup(context.args.at(0));
  PrintLine(QStringLiteral("long=") + ShownMarkup(OuBreakLongText(text)));
  PrintLine(QStringLiteral("name=") + ShownMarkup(OuBreakFirstNameRun(text)));
  return kDriverOk;
}

DRIVER_COMMAND("ou-text",
               "ou-text GENEALOGY MEMBER [--style N] [--a3] [--a3-second | --heir | --children] [KEY=VALUE...]",
               OuText);
DRIVER_COMMAND("ou-breaks", "ou-breaks TEXT", OuBreaks);

}  // namespace
