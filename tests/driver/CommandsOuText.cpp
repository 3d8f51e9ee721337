// clanbook-driver ou-text: a member's biography as the Ou-style books
// compose it for one style, markup included.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "ShownMarkup.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "styles/ou/OuA3Biographies.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuLayoutValues.h"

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

// ou-text GENEALOGY MEMBER [--style N] [--a3] [KEY=VALUE...]: the style is
// the A4 dialog's (0 to 13) or, with --a3, the A3 dialog's (0 to 2).
// KEY=VALUE: SECTION.KEY=VALUE goes into key.ini before the genealogy opens
// (PRINT.SON, PRINT.CHINESE_DATE, CONTENT.FAN ...); a check box by its label
// (1 checked); any other key into the form's section, [EPRINT] or [EPRINT2].
// One output line per line of the text.
int OuText(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  int style = 0;
  bool a3 = false;
  QStringList pairs;
  for (int i = 2; i < a.size(); ++i) {
    const QString& option = a.at(i);
    if (option == u"--style" && i + 1 < a.size() && ParseIntArgument(a.at(i + 1), style)) ++i;
    else if (option == u"--a3") a3 = true;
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
  if (a3) {
    const OuA3BiographyBoxes a3Boxes{boxes.hideSpouses, boxes.hideMother};
    PrintShownLines(OuA3Biographies(data, data.Config(), a3Boxes, style).ComposeBiography(member->name));
    return kDriverOk;
  }
  OuLayoutValues values;
  values.hideSpouses = boxes.hideSpouses;
  values.hideGenerationNames = boxes.hideGenerationNames;
  values.colourTableLayout = boxes.colourTable;
  PrintShownLines(OuBiographies(data, data.Config(), values, style).ComposeForStyle(member->name));
  return kDriverOk;
}

DRIVER_COMMAND("ou-text", "ou-text GENEALOGY MEMBER [--style N] [--a3] [KEY=VALUE...]", OuText);

}  // namespace
