// Every Ou-style, page-index and boxed index flow over one table of texts and
// a few argument sets each: every run is recorded (the drawing calls with
// their fonts and colours, what the flow hands back, the messages shown, and
// the font and colour it leaves selected), and a group's records are compared
// by a hash with those of the layout these flows must keep. A change to any
// glyph, rule, box, remainder or result of any case changes its group's hash.
//
// CLANBOOK_FLOW_RECORDS=DIR writes each group's records to DIR/<group>.txt,
// and the test prints the table's rows, to see what changed and to write the
// table after a change made on purpose.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <functional>

#include "FlowTestSupport.h"
#include "flows/RunFlow.h"

namespace {

// The texts every group walks: plain rows, name runs, brackets, dashes, "T"
// and CR LF breaks, half-width glyphs and digits, punctuation that hangs at
// a full column, the marks only some flows read, and a text over the length
// limit.
QStringList Texts() {
  QStringList t = {
      QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥"),
      QStringLiteral("[张三]公讳某字某[李四]之子[王五]"),
      QStringLiteral("《族谱》（注）「引」【标】『书』“言”"),
      QStringLiteral("甲……乙——丙[丁……]戊"),
      QStringLiteral("甲乙T丙丁\r\n戊己T\r\n庚\r\n\r\n辛T"),
      QStringLiteral("生于1990年3月12日abc.de f 123456789, ok;x:y(z)"),
      QStringLiteral("甲乙丙，丁戊己。」庚辛壬、；癸子丑：“寅”卯"),
      QStringLiteral("@白字一二三&T黑字{窄字ab}<12>尾#后文[名字]"),
      QStringLiteral("[甲乙丙，]丁。[戊己]！？庚[辛壬癸子丑]寅"),
      QStringLiteral("\r\n甲乙丙丁\r\n"),
      QStringLiteral("甲乙丙（丁）戊己庚（辛"),
      QStringLiteral("甲乙#丙丁＃戊己"),
      QStringLiteral("甲<123456>乙>丙<7"),
      QStringLiteral("@黑底白字长长长长长长长长长长长长长长长长"),
      QStringLiteral("甲乙丙丁T\r\n戊己庚辛\r\nT壬癸子丑"),
      QString(),
      // A full column two rows over (the name glyphs of the fixed-font flow
      // fill two rows; half steps fill half a row) with punctuation behind.
      QStringLiteral("[甲乙，。丙]丁戊"),
      QStringLiteral("甲乙a丙，。丁戊己"),
      // An automatic change behind a half-width glyph right before a CR LF.
      QStringLiteral("甲乙a\r\n丙丁戊b\r\n己庚辛壬癸子丑寅c\r\n卯"),
      // Brackets and a "." inside a name run.
      QStringLiteral("[张《三》李]（王）[赵.钱]孙"),
  };
  QString long1;
  for (int i = 0; i < 4; ++i) long1 += t[0] + t[1] + t[5];
  t << long1;
  t << QString(6001, QChar(u'甲'));
  return t;
}

// The surface settings a group runs under.
struct Surface {
  QString hangSwitch = QStringLiteral("1");
  int halfStepMode = 0;
  int wordPos = 0;
  double bodySpacing = 2;
  double nameSpacing = 2;
};
const Surface kCommon{};
const Surface kOther{QStringLiteral("0"), 1, 3, 1.5, 1.2};
const Surface kHalfSteps{QStringLiteral("1"), 1, 0, 2, 2};

struct Group {
  QString name;
  FlowId id;
  FlowArgs args;
};

FlowArgs Args(int perColumn, int limitX, const std::function<void(FlowArgs&)>& more = {}) {
  FlowArgs a;
  a.x = 300;
  a.y = 50;
  a.columnStep = 40;
  a.perColumn = perColumn;
  a.glyphWidth = 30;
  a.glyphStep = 30;
  a.limitX = limitX;
  if (more) more(a);
  return a;
}

// Rules between the columns, from `top` to `bottom` points.
void Ruled(FlowArgs& a, int top = 40, int bottom = 800) {
  a.separator = 1;
  a.sepTop = top;
  a.sepBottom = bottom;
}

// Each flow with the arguments it reads: columns far from any limit, short
// columns cut by a limit, and the centre fold, growing columns, switching
// columns, fitted columns and rules where a flow has them.
std::vector<Group> Groups() {
  std::vector<Group> g;
  const auto add = [&g](const char* name, FlowId id, FlowArgs args) {
    g.push_back({QString::fromLatin1(name), id, std::move(args)});
  };
  for (auto [name, id] : {std::pair{"Ou", FlowId::Ou}, std::pair{"OuSmall", FlowId::OuSmall},
                          std::pair{"OuFixedFont", FlowId::OuFixedFont}}) {
    add((QByteArray(name) + "-open").constData(), id, Args(10, 0));
    add((QByteArray(name) + "-cut").constData(), id, Args(3, 250));
  }
  add("OuFixedFont-four", FlowId::OuFixedFont, Args(4, 0));
  add("OuFold-open", FlowId::OuFold, Args(10, 0));
  add("OuFold-band", FlowId::OuFold, Args(3, 0, [](FlowArgs& a) { a.foldWidth = 500; }));
  add("OuFold-limit", FlowId::OuFold, Args(4, 270, [](FlowArgs& a) { a.foldWidth = 100; }));
  for (auto [name, id] :
       {std::pair{"OuPlain2", FlowId::OuPlain2}, std::pair{"OuPlainFixed", FlowId::OuPlainFixed},
        std::pair{"OuPlain", FlowId::OuPlain}}) {
    add((QByteArray(name) + "-grow").constData(), id, Args(4, 0, [](FlowArgs& a) {
          a.growColumn = 2;
          a.figureChars = 3;
          a.figureHeight = 20;
        }));
    add((QByteArray(name) + "-cut").constData(), id, Args(3, 260, [](FlowArgs& a) {
          a.growColumn = 1;
          a.figureChars = 1;
          a.figureHeight = 7;
        }));
    add((QByteArray(name) + "-nogrow").constData(), id, Args(10, 0));
  }
  add("Ou2Plain-band", FlowId::Ou2Plain, Args(4, 0, [](FlowArgs& a) {
        a.growColumn = 2;
        a.figureChars = 3;
        a.figureHeight = 20;
        a.pageWidth = 500;
      }));
  add("Ou2Plain-limit", FlowId::Ou2Plain, Args(3, 270, [](FlowArgs& a) { a.growColumn = 1; }));
  add("Ou2Plain-nopage", FlowId::Ou2Plain, Args(10, 0, [](FlowArgs& a) { a.pageWidth = -5; }));
  for (auto [name, id] : {std::pair{"Ou2", FlowId::Ou2}, std::pair{"Ou2Alt", FlowId::Ou2Alt}}) {
    add((QByteArray(name) + "-band").constData(), id,
        Args(4, 0, [](FlowArgs& a) { a.pageWidth = 400; }));
    add((QByteArray(name) + "-limit").constData(), id, Args(3, 100, [](FlowArgs& a) {
          a.pageWidth = 0;
          a.columnStep = 12;
        }));
    add((QByteArray(name) + "-open").constData(), id, Args(10, 0, [](FlowArgs& a) {
          a.pageWidth = -2000;
          a.columnStep = 6;
        }));
  }
  add("Index-ruled", FlowId::Index, Args(10, 0, [](FlowArgs& a) { Ruled(a); }));
  add("Index-cut", FlowId::Index, Args(3, 200, [](FlowArgs& a) { a.columnStep = 25; }));
  add("IndexLines-ruled", FlowId::IndexLines, Args(3, 0, [](FlowArgs& a) {
        a.leftX = 100;
        Ruled(a);
      }));
  add("IndexLines-bare", FlowId::IndexLines, Args(10, 0, [](FlowArgs& a) {
        a.x = 200;
        a.leftX = 100;
      }));
  add("IndexLines-narrow", FlowId::IndexLines, Args(10, 0, [](FlowArgs& a) {
        a.x = 105;
        a.leftX = 100;
        a.separator = 1;
      }));
  add("IndexPos-switch", FlowId::IndexPos, Args(3, 0, [](FlowArgs& a) {
        a.columnStep = 25;
        a.switchCount = 2;
        a.perColumnAfter = 5;
        a.topAfter = 100;
      }));
  add("IndexPos-cut", FlowId::IndexPos, Args(4, 250));
  add("IndexBoxed-band", FlowId::IndexBoxed, Args(3, 0, [](FlowArgs& a) {
        a.foldWidth = 400;
        Ruled(a);
      }));
  add("IndexBoxed-limit", FlowId::IndexBoxed, Args(4, 150));
  // The fourth column at 140 points: in the fold band after a "T" or a
  // half-width glyph, not after a full column.
  add("IndexBoxed-edge", FlowId::IndexBoxed, Args(3, 0, [](FlowArgs& a) {
        a.columnStep = 80;
        a.foldWidth = 322;
        Ruled(a);
      }));
  add("IndexBoxed-open", FlowId::IndexBoxed, Args(10, 0, [](FlowArgs& a) {
        a.columnStep = 20;
        a.foldWidth = -2000;
        Ruled(a, 30, 700);
      }));
  add("IndexBoxed2-ruled", FlowId::IndexBoxed2, Args(3, 0, [](FlowArgs& a) {
        a.x = 350;
        a.leftX = 50;
        a.leafMargin = 10;
        Ruled(a);
      }));
  add("IndexBoxed2-bare", FlowId::IndexBoxed2, Args(10, 0, [](FlowArgs& a) {
        a.x = 150;
        a.leftX = 50;
      }));
  add("IndexBoxed2-narrow", FlowId::IndexBoxed2, Args(10, 0, [](FlowArgs& a) {
        a.x = 110;
        a.leftX = 100;
      }));
  add("BoxedOu-band", FlowId::BoxedOu, Args(3, 0, [](FlowArgs& a) {
        a.columnStep = 12;
        a.foldWidth = 400;
        a.pitch = 150;
      }));
  add("BoxedOu-open", FlowId::BoxedOu, Args(10, 0, [](FlowArgs& a) {
        a.columnStep = 6;
        a.foldWidth = -2000;
        a.pitch = 200;
      }));
  // The fourth column at 210 points: at the fold band's right end.
  add("BoxedOu-edge", FlowId::BoxedOu, Args(3, 0, [](FlowArgs& a) {
        a.columnStep = 12;
        a.foldWidth = 332;
        a.pitch = 150;
      }));
  add("BoxedOu-limit", FlowId::BoxedOu, Args(4, 150, [](FlowArgs& a) {
        a.columnStep = 10;
        a.pitch = 80;
      }));
  // A glyph step of 0: the body font measures 孙 0 wide.
  for (auto [name, id] : {std::pair{"Ou", FlowId::Ou}, std::pair{"Index", FlowId::Index},
                          std::pair{"IndexLines", FlowId::IndexLines},
                          std::pair{"IndexBoxed2", FlowId::IndexBoxed2}}) {
    add((QByteArray(name) + "-nostep").constData(), id, Args(4, 0, [](FlowArgs& a) {
          a.glyphStep = 0;
          a.leftX = 100;
          a.separator = 1;
        }));
  }
  return g;
}

QString OutcomeText(const FlowOutcome& out) {
  return QStringLiteral(
             "result=%1 code=%2 refused=%3 remainder=\"%4\" red=%5 counter=%6 read=%7 endY=%8")
      .arg(out.result)
      .arg(out.code)
      .arg(out.refused)
      .arg(out.remainder)
      .arg(out.redPrefixed)
      .arg(out.counter)
      .arg(out.read ? QStringLiteral("\"%1\"").arg(*out.read) : QStringLiteral("-"))
      .arg(out.endY ? QString::number(*out.endY) : QStringLiteral("-"));
}

// The groups' hashes: the layout every flow keeps.
struct Expected {
  const char* group;
  const char* hash;
};
#include "ColumnFlowRecords.inc"

class ColumnFlowRecords {
 public:
  ColumnFlowRecords(RecordedSurface& rs, ScriptedMessages& messages, const char* mode)
      : rs_(rs), messages_(messages), mode_(mode) {}

  // Runs every group under `surface`, naming the groups with `suffix`.
  void Check(const Surface& surface, const QString& suffix) {
    CPrintRX& rx = rs_.surface;
    rx.SetPrintWord2(surface.hangSwitch);
    rx.SetHalfStepMode(surface.halfStepMode);
    rx.SetWordPos(surface.wordPos);
    rx.SetBodySpacing(surface.bodySpacing);
    rx.SetNameSpacing(surface.nameSpacing);
    const QStringList texts = Texts();
    for (const Group& group : Groups()) {
      const QString name =
          QStringLiteral("%1-%2%3").arg(QString::fromLatin1(mode_), group.name, suffix);
      QString record;
      for (qsizetype i = 0; i < texts.size(); ++i) {
        rs_.Clear();
        messages_.clear();
        FlowArgs args = group.args;
        args.text = texts[i];
        const FlowOutcome out = RunFlow(rx, group.id, std::move(args));
        // What the flow leaves selected shows in the next glyph drawn.
        rx.GetDC()->TextOut(0, 0, QStringLiteral("探"));
        record += QStringLiteral("case %1 messages=%2\n%3\n%4\n")
                      .arg(i)
                      .arg(messages_.shown().size())
                      .arg(OutcomeText(out), rs_.Dump());
      }
      Compare(name, record);
    }
  }

 private:
  void Compare(const QString& name, const QString& record) {
    const QByteArray hash =
        QCryptographicHash::hash(record.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString dir = qEnvironmentVariable("CLANBOOK_FLOW_RECORDS");
    if (!dir.isEmpty()) {
      QDir().mkpath(dir);
      QFile file(dir + u'/' + name + QStringLiteral(".txt"));
      if (file.open(QIODevice::WriteOnly)) file.write(record.toUtf8());
      std::printf("    {\"%s\", \"%s\"},\n", name.toUtf8().constData(), hash.constData());
    }
    const Expected* expected = nullptr;
    for (const Expected& e : kExpected)
      if (name == QLatin1String(e.group)) expected = &e;
    ASSERT_NE(expected, nullptr) << "no expected hash for " << name.toStdString();
    EXPECT_EQ(hash, QByteArray(expected->hash))
        << "the records of " << name.toStdString() << " changed";
  }

  RecordedSurface& rs_;
  ScriptedMessages& messages_;
  const char* mode_;
};

using ColumnFlowRecordsPrinter = FlowPage;
using ColumnFlowRecordsPdf = PdfFlowPage;

TEST_F(ColumnFlowRecordsPrinter, EveryFlowKeepsItsLayout) {
  ColumnFlowRecords records(rs, messages, "printer");
  records.Check(kCommon, QString());
  records.Check(kOther, QStringLiteral("-other"));
  records.Check(kHalfSteps, QStringLiteral("-halfsteps"));
}

// In PDF mode the flows without a PDF form draw their printer form on the
// page; the others hand over to the Ou-style PDF flow.
TEST_F(ColumnFlowRecordsPdf, EveryFlowKeepsItsLayout) {
  ColumnFlowRecords records(rs, messages, "pdf");
  records.Check(kCommon, QString());
}

}  // namespace
