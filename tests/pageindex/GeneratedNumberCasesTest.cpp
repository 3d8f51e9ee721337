// The generated number cases: the numbers a family changes on a style's
// form (sizes, spacings, counts, margins), one at a time across the range
// the form takes. Each case is a generated page case (its style's choice,
// genealogy, headings, keys, face, window or driver, generations) with one
// number of the form drawn: mostly near its preset (half to one and a half
// times it), sometimes at an end of its range. Every case either prints
// sound pages with every member of its range on the paper and inside the
// frame, nothing over anything else, or is refused before anything is
// written by a message naming the field ("<label>设置不正确，请修改！"). A run
// that reports texts off the paper or the frame has printed a book that
// loses them: a fault, as is a message naming another field.
//
// The seeds are those of the generated page cases, so a case's draw is the
// page case of its seed with one number changed. CLANBOOK_PAGE_CASES=N
// draws N cases a style, CLANBOOK_PAGE_SEED=S from seed S on, and
// CLANBOOK_PAGE_CASE=Style_seedN runs one again (with
// --gtest_filter='*Number*Style_seedN*').
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "GeneratedPrint.h"
#include "StartedGenealogy.h"

namespace {

// A number of a form: its label, its key.ini key (the Su driver writes the
// form's [SPRINT] keys), 普通设置's value, and the range drawn over: the
// form's lowest and what a family's change reaches (three times the preset
// for sizes, spacings and counts; margins and frames as far as the paper).
struct FormNumber {
  const char* label;
  const char* key;
  double preset;
  double lowest;
  double highest;
  bool whole = false;  // a count: whole numbers only
};

struct StyleNumbers {
  const char* style;  // the generated cases' style name
  std::vector<FormNumber> numbers;
};

const std::vector<StyleNumbers>& Numbers() {
  static const std::vector<StyleNumbers> numbers = {
      {"SuA4",
       {{"正文字号", "TEXT_WIDTH", 12, 1, 36},
        {"名称字号", "TEXT_WIDTH2", 18, 1, 54},
        {"顶部文本字号", "TOP_TITLE_WIDTH", 12, 1, 36},
        {"地址字号", "TITLE_WIDTH", 24, 1, 72},
        {"竖行显示字数", "TEXT_COUNT", 7, 1, 21, true},
        {"竖行文字间距", "TEXT_DIFFER", 7, 1, 21},
        {"族人间距", "BROTHER_DIFFER", 14, 1, 42},
        {"竖线连线位置", "NAME_DIFFER", 33, 1, 99},
        {"正面页边距", "LEFT", 11, 0, 33},
        {"反面页边距", "RIGHT", 17, 0, 51},
        {"页面顶边距", "TOP", 35, 0, 105},
        {"页面宽度", "WIDTH", 178, 89, 210},
        {"页面高度", "HIGHT", 273, 137, 297}}},
      {"A3Su",
       {{"顶部文本字号", "TOP_TITLE_WIDTH", 12, 1, 36},
        {"边框文本字号", "TITLE_WIDTH", 14, 1, 42},
        {"名称字号", "TEXT_WIDTH2", 24, 1, 72},
        {"正文字号", "TEXT_WIDTH", 14, 1, 42},
        {"族人间距", "BROTHER_DIFFER", 13, 1, 39},
        {"竖行显示字数", "TEXT_COUNT", 7, 1, 21, true},
        {"竖行文字间距", "TEXT_DIFFER", 6.5, 1, 19.5},
        {"竖线连线位置", "NAME_DIFFER", 35, 1, 105},
        {"卷号宽度", "JUAN_WIDTH", 25, 1, 75},
        {"页面左边距", "LEFT", 25, 0, 75},
        {"页面顶边距", "TOP", 30, 0, 90},
        {"页面宽度", "WIDTH", 350, 175, 420},
        {"页面高度", "HIGHT", 250, 125, 297}}},
      {"House",
       {{"正文字号", "TEXT_WIDTH", 12, 1, 36},
        {"名称字号", "TEXT_WIDTH2", 24, 1, 72},
        {"顶部文本字号", "TOP_TITLE_WIDTH", 28, 1, 84},
        {"竖行显示字数", "TEXT_COUNT", 7, 1, 21, true},
        {"竖行文字间距", "BROTHER_DIFFER", 7.6, 1, 22.8},
        {"字间距", "WORD_DIFFER", 50, 1, 150},
        {"竖线连线位置", "NAME_DIFFER", 17, 1, 51},
        {"卷号宽度", "JUAN_WIDTH", 22, 1, 66},
        {"页面左边距", "LEFT", 55, 0, 165},
        {"页面顶边距", "TOP", 67, 0, 201},
        {"页面宽度", "WIDTH", 304, 152, 420},
        {"页面高度", "HIGHT", 216, 108, 297}}},
      {"Ou",
       {{"地址字号", "TITLE_WIDTH", 12, 1, 36},
        {"名称字号", "TEXT_WIDTH2", 20, 1, 60},
        {"正文字号", "TEXT_WIDTH", 16, 1, 48},
        {"顶部文本字号", "TOP_TITLE_WIDTH", 15, 1, 45},
        {"顶部栏位置", "TEXT_HEIGHT", 30, 1, 90},
        {"名称栏位置", "TITLE_HEIGHT", 25, 1, 75},
        {"竖行显示字数", "TEXT_COUNT", 32, 1, 96, true},
        {"竖行文字间距", "TEXT_DIFFER", 12, 1, 36},
        {"族人间距", "BROTHER_DIFFER", 4, 1, 12},
        {"正面页边距", "LEFT", 17, 0, 51},
        {"反面页边距", "RIGHT", 11, 0, 33},
        {"页面顶边距", "TOP", 35, 0, 105},
        {"页面宽度", "WIDTH", 178, 89, 210},
        {"页面高度", "HIGHT", 270, 135, 297}}},
      {"A3Ou",
       {{"边框文本字号", "TITLE_WIDTH", 30, 1, 90},
        {"顶部文本字号", "TOP_TITLE_WIDTH", 18, 1, 54},
        {"名称字号", "TEXT_WIDTH2", 22, 1, 66},
        {"正文字号", "TEXT_WIDTH", 18, 1, 54},
        {"顶部栏位置", "TEXT_HEIGHT", 30, 1, 90},
        {"名称栏位置", "TITLE_HEIGHT", 35, 1, 105},
        {"竖行显示字数", "TEXT_COUNT", 28, 1, 84, true},
        {"竖行文字间距", "TEXT_DIFFER", 25, 1, 75},
        {"族人间距", "BROTHER_DIFFER", 4, 1, 12},
        {"页面左边距", "LEFT", 25, 0, 75},
        {"页面顶边距", "TOP", 30, 0, 90},
        {"页面宽度", "WIDTH", 350, 175, 420},
        {"页面高度", "HIGHT", 250, 125, 297}}},
      {"Gua",
       {{"字体字号", "TEXT_WIDTH", 10, 1, 30},
        {"配偶字体字号", "TEXT_WIDTH_WIFE", 8, 1, 24},
        {"地址字号", "TITLE_WIDTH", 18, 1, 54},
        {"顶部文本字号", "TOP_TITLE_WIDTH", 12, 1, 36},
        {"族人间距", "DIFFER", 9, 1, 27},
        {"底部间距", "DIFFER2", 35, 0, 105},
        {"正面页边距", "LEFT", 11, 0, 33},
        {"反面页边距", "RIGHT", 17, 0, 51},
        {"页面顶边距", "TOP", 35, 0, 105},
        {"页面宽度", "WIDTH", 178, 89, 210},
        {"页面高度", "HIGHT", 273, 137, 297}}},
      {"PageIndex",
       {{"地址字号", "TITLE_WIDTH", 18, 1, 54},
        {"正文字号", "TEXT_WIDTH", 18, 1, 54},
        {"顶部文本字号", "TOP_TITLE_WIDTH", 24, 1, 72},
        {"竖行显示字数", "TEXT_COUNT", 39, 1, 117, true},
        {"竖行文字间距", "TEXT_DIFFER_2", 12, 1, 36},
        {"页码行数", "LINE_COUNT", 20, 1, 60, true},
        {"页码竖向间距", "PAGE_DIFFER", 36, 1, 108},
        {"卷号宽度", "JUAN_WIDTH", 25, 1, 75},
        {"正面页边距", "LEFT", 11, 0, 33},
        {"反面页边距", "RIGHT", 17, 0, 51},
        {"页面顶边距", "TOP", 35, 0, 105},
        {"页面宽度", "WIDTH", 178, 89, 210},
        {"页面高度", "HIGHT", 273, 137, 297}}},
      {"FiveGeneration", {{"标题大小", nullptr, 30, 1, 90, true}, {"正文大小", nullptr, 30, 1, 90, true}}},
      // The chart's form takes whole numbers; its offsets, 0 in the preset,
      // are drawn at their ends only (a hundred either way).
      {"Chart",
       {{"字体大小", "WIDTH", 65, 1, 195, true},
        {"配偶字体大小", "WIDTH_WIFE", 65, 1, 195, true},
        {"排行字体大小", "WIDTH_LISTNUM", 65, 1, 195, true},
        {"打印世代数", "GENEC", 10, 0, 30, true},
        {"横向间距", "XWIDTH", 65, 0, 195, true},
        {"竖向间距", "YWIDTH", 197, 1, 591, true},
        {"名字竖向间距", "WIDTH_NAME", 0, -100, 100, true},
        {"名称横向间距", "WIDTH_NAME_3", 0, -100, 100, true},
        {"名称底部间距", "WIDTH_NAME_2", 0, -100, 100, true},
        {"左边距", "WIDTH_LEFT", 250, 0, 750, true},
        {"顶边距", "WIDTH_TOP", 250, 0, 750, true},
        {"世代边距", "WIDTH_X_GENE", 0, -100, 100, true}}},
  };
  return numbers;
}

const StyleNumbers* NumbersOf(const std::string& style) {
  for (const StyleNumbers& s : Numbers())
    if (style == s.style) return &s;
  return nullptr;
}

// The number drawn for a case: the field, and its value as typed.
struct DrawnNumber {
  const FormNumber* field = nullptr;
  QString value;
};

// Near the preset three times in four (half to one and a half times it),
// else one end of the range.
DrawnNumber DrawNumber(const StyleNumbers& s, uint32_t seed) {
  std::mt19937 engine(seed ^ 0x27d4eb2du);
  const auto below = [&engine](int n) { return int(engine() % uint32_t(n)); };
  const FormNumber& f = s.numbers.at(size_t(below(int(s.numbers.size()))));
  double value = 0;
  switch (below(8)) {
    case 0: value = f.lowest; break;
    case 1: value = f.highest; break;
    default: value = f.preset * (0.5 + below(1001) / 1000.0); break;
  }
  value = std::clamp(value, f.lowest, f.highest);
  const double rounded = f.whole ? std::round(value) : std::round(value * 10) / 10;
  return {&f, QString::number(rounded)};
}

struct NumberCase {
  int style = 0;
  uint32_t seed = 0;
};

std::string NumberCaseName(const NumberCase& c) {
  return generatedpages::StyleName(c.style) + "_seed" + std::to_string(c.seed);
}

void PrintTo(const NumberCase& c, std::ostream* os) { *os << NumberCaseName(c); }

// The cases CI runs a style, or as many as CLANBOOK_PAGE_CASES asks.
constexpr int kCiNumberCasesPerStyle = 12;

// Cases a larger run found at fault, run beside the drawn ones once mended.
const std::vector<std::pair<const char*, uint32_t>> kNumberCasesKept = {
    // A frame whose foot, top rule or address column left the A4 sheet was
    // printed, the run reporting pages off the paper: 页面高度 297 and 289.9,
    // 页面顶边距 24.1 and 0, 页面宽度 210.
    {"SuA4", 26000}, {"SuA4", 35000}, {"Gua", 19005}, {"Gua", 14005},
    {"Gua", 21005},  {"Gua", 37005},  {"Gua", 17005}, {"Gua", 28005},
    // (The same on the A3 sheets, 页面顶边距 21.2, 0 and 43 and 页面左边距 75,
    // are among the cases CI draws.) On the Ou form: 正面页边距 51.
    {"Ou", 19003},
    // A text size below the smallest legible one was set, its glyphs on one
    // another: 名称字号 1 (Su), 正文字号 1 (Ou).
    {"SuA4", 36000}, {"Ou", 33003},
    // 正文大小 1 on the five-generation pages: a column began with a pause mark.
    {"FiveGeneration", 15007}, {"FiveGeneration", 19007},
    // 地址字号 36 on 普通欧式 from the window: the address beside the back
    // pages' frame was printed off the sheet.
    {"Ou", 62003},
    // 顶部文本字号 45 on 并列配偶: the band broke each title into five
    // columns, run across the next members' titles.
    {"Ou", 77003},
    // 标题大小 90 on the five-generation pages: the date ran onto the hall
    // name and the hall name past the frame's foot.
    {"FiveGeneration", 65007}, {"FiveGeneration", 76007},
    // 正面页边距 9.3 on the page index of the Ou book: the fish tail's white
    // stroke, cutting the frame's outer rule, reached past the sheet's edge.
    {"PageIndex", 63006},
    // 页面左边距 34.3 and 35.6 on the A3 Ou sheets: the spread's fold, set right
    // of the sheet's middle, had its generation label read as a column's.
    {"A3Ou", 37004}, {"A3Ou", 38004},
    // 名称栏位置 44.7 (A3 Ou 世代版式): a column filled to the frame's foot hung
    // its last pause mark on the foot rule.
    {"A3Ou", 23004},
    // 页面宽度 259.4 (A3 Ou 世代版式, short lines): the generation label wider
    // than its box, and the first column of each block so near the line right
    // of it that its pause marks stood on the line (318.5 is drawn above).
    {"A3Ou", 40004},
    // 竖行显示字数 1 (A3 Ou 普通欧式): names and headings spread glyph by glyph,
    // a column step apart, over the next members and the frame's rules.
    {"A3Ou", 30004},
    // A frame larger than the A3 sheet was printed, the run reporting its
    // rules, page numbers and members off the paper: 页面宽度 420 (A3 Su
    // 小五代, A3 Ou 分栏版式), 页面高度 297 on the page index's A3 sheets.
    {"A3Su", 10001}, {"A3Ou", 32004}, {"PageIndex", 16006},
    // 顶部栏位置 1 (客户家谱): the top band's rule over the frame's top rules,
    // the names on them.
    {"Ou", 32003},
    // A3 Ou names larger than the name band holds, over its rule, the frame's
    // right rule and the text below: 名称字号 66 (普通欧式), 32.9 (分栏版式);
    // at 32.5 (普通欧式) names of three glyphs split over two columns far apart.
    {"A3Ou", 19004}, {"A3Ou", 35004}, {"A3Ou", 61004},
    // An A3 Ou top band's rule too low for the names under it (顶部栏位置 45):
    // names and generation labels over the name band's rules.
    {"A3Ou", 33004},
    // An A3 Ou caption's single-byte "*" in half a step, the next glyph over
    // it (顶部文本字号 16.1).
    {"A3Ou", 28004},
    // A3 Ou short-line captions wider than their slot over the next block's
    // (顶部文本字号 26.9, 世代版式), or at 54 past the half's left rule.
    {"A3Ou", 74004}, {"A3Ou", 77004},
    // 正面页边距 8.4 on the Gua printer's full frame: its rules, 25 points
    // past the fold strip, left the sheet's edge.
    {"Gua", 58005},
    // 页面高度 125 and 142.3 on the A3 世系苏式 sheets: bands too low for the
    // generation label boxes and the members' names, set on one another.
    {"A3Su", 74001}, {"A3Su", 83001},
    // 顶部栏位置 90 (普通欧式 from the window; 客户家谱's continuous print):
    // the top band's rule below the name band's, the names and the text
    // over it.
    {"Ou", 116003}, {"Ou", 131003},
    // 顶部栏位置 23.3 on 普通欧式's PDF face: a member's title set smaller
    // to fit the top band started lower than its room was reckoned from, its
    // last glyph on the band's rule.
    {"Ou", 115003},
    // 名称栏位置 1 (世代版式, 齿录): the name band's rule above the names'
    // first glyphs, names on it and on the text under it.
    {"Ou", 119003}, {"Ou", 135003},
    // 名称栏位置 28.6 on 普通欧式 from the window: a pause mark hanging below
    // a full column stood on the frame's foot rules.
    {"Ou", 103003},
    // 页面高度 137 on the Su A4 PDF face (layout 3): the five generation
    // label boxes, each taller than its band, ran past the frame's foot.
    {"SuA4", 144000},
    // Found with them: 页面顶边距 41.5 (普通欧式 from the window), a title
    // near the page's left edge moved right onto the previous title;
    // 顶部文本字号 19.7 (表格世代), heading glyphs on the table's column rules.
    {"Ou", 101003}, {"Ou", 149003},
    // 字间距 31.8 on the printing house's Su sheets (PDF face): a 9-point
    // glyph pitch under 13.4-point body glyphs, every column's glyphs set on
    // one another.
    {"House", 169002},
    // 名称字号 54 on a Su A4 PDF page (取消世系): a three-glyph name ran past its
    // band and wrapped into a column one step beside its first, its glyphs on
    // one another and the last on the header rule.
    {"SuA4", 62000},
    // 正文字号 1 on the page index's 打印概况: its glyphs set on one another,
    // a column ending with an opening bracket.
    {"PageIndex", 177006},
    // 正面页边距 8 on the page index's printer pages: the book frame's rules,
    // 25 points past the fold strip, left the sheet's edge.
    {"PageIndex", 170006},
    // 页面宽度 108.2 on the page index in rows: cells narrower than the
    // heading bar in cell 0, the first entry set black on the black bar.
    {"PageIndex", 173006},
    // 名称字号 33.7 on the printing house's PDF face: the first member's
    // name, wider than the room the fixed 60-point header left it, across
    // the generation strip's rule (as 竖行文字间距 5.4 did, House_seed21002).
    {"House", 219002},
    // 竖行显示字数 1 on the A3 Su sheets' PDF face from the window: each name
    // set glyph by glyph a body column step apart, its glyphs on one another.
    {"A3Su", 210001},
    // 正文字号 8.8 on the printing house's PDF face: a comma under a glyph
    // whose step only the turned digit above it tells (a glyph step wider
    // than the face), read by the checker a step too high.
    {"House", 262002},
    // 页面宽度 89 on 表格版式's PDF face: lines of 竖行显示字数 glyphs ran
    // across the table's right rule and off the sheet, the address over
    // the hall name above the table.
    {"Ou", 263003},
    // Ou table, modern and register rows (w99c):
    // 地址字号 36 on 现代版式: the kinship line and the biography set 25
    // points under heading lines 40 points high, on their glyphs.
    {"Ou", 224003},
    // 页面宽度 98.3 on 横排齿录: an eleven-digit number filled a line of the
    // narrow text cell and its full stop began the next line.
    {"Ou", 215003},
    // 竖行显示字数 1 on 表格版式: the side cells' kinship and generation set a
    // glyph a line, on one another, and a text line ended with 《.
    {"Ou", 343003},
    // 正面页边距 0 on 表格版式: the table's left rules, 5 points left of the
    // margin, printed off the sheet.
    {"Ou", 350003},
    // 顶部文本字号 45 on 表格版式: the table stamp's address and hall name,
    // 92 points high, set over the table's rules and off the sheet.
    {"Ou", 363003},
    // 竖行显示字数 25 on 表格版式 (PDF face): a text line of 25 glyphs ran
    // past the table's right rule.
    {"Ou", 498003},
    // Titles in the Ou top band. 页面顶边距 41.5 on 普通欧式 from the window
    // (Ou_seed101003, kept above): a title near the page's left edge, moved
    // right off the frame's rules, set on the previous member's title.
    // 顶部栏位置 25.8 on the family pages: a one-column block's title, broken
    // by the low band into three columns, across the rule left of the block.
    {"Ou", 213003},
    // 名称字号 60 and 25.4 on 齿录's printer pages: names set at the name size
    // whatever the band held, over the name band's rule, the text below it
    // and the rules of a one-column block.
    {"Ou", 488003}, {"Ou", 532003},
    // 顶部文本字号 19.3 and 21.3 on 表格版式, 17.6 and 21.3 on style 14 (printer
    // face): the address and hall name over the table hung down across the
    // border's top rule.
    {"Ou", 618003}, {"Ou", 739003}, {"Ou", 679003}, {"Ou", 733003},
    // A3 Su sheets (w99e). 名称字号 35.8 on the printer face: three-glyph
    // names 2.8 points longer than their band, taken to fit by a glyph width
    // rounded down, wrapped their last glyph into a column over the previous
    // member's details and the header strip's texts.
    {"A3Su", 155001},
    // 页面高度 187.8 and 210.3 on the 世系苏式 sheets: the first member's native
    // place in the header column ran down onto the line joining the first
    // band's brothers.
    {"A3Su", 1530001}, {"A3Su", 1777001},
    // 页面高度 125 on the 苏式带资料 sheets: the generation label boxes, taller
    // than their bands, ran over each other and past the frame's foot.
    {"A3Su", 379001},
    // 页面宽度 175 on the 世系苏式 sheets: younger brothers, moved left of the
    // columns by their address room after the new-sheet rule had let them
    // stay, set their names on the frame's left rule.
    {"A3Su", 373001},
    // 竖行显示字数 4 on the 世系苏式 PDF sheets: the top text (某公長子) broken
    // into a second column over the member's name.
    {"A3Su", 617001}, {"A3Su", 644001},
    // Su A4 简单外框 (w99g), on the PDF face:
    // 竖行显示字数 21: columns longer than their band ran over the band rule
    // and the next generation's members (no band floor on the PDF face).
    {"SuA4", 492000},
    // and 页面顶边距 28.4 on the printer: the top wave row, 81 points above it,
    // set its glyphs above the sheet's edge.
    {"SuA4", 535000},
    // A3 Ou, found by a larger run (seed bases 60, 160 and 200):
    // 顶部文本字号 54 on 普通欧式's PDF face: the titles' glyphs reached above
    // the frame's top rules and over its right rule, one glyph a column.
    {"A3Ou", 64004},
    // 页面顶边距 39 on the printer face: the page numbers ended 24.88 points
    // under the frame's foot, past the sheet's edge.
    {"A3Ou", 213004},
    // 名称字号 12.1 under an 18-point body: the check read the sons' names
    // in their fathers' texts, larger than the names, for the members.
    {"A3Ou", 173004},
    // 顶部栏位置 19.1 on 普通欧式's PDF face (seed base 350): titles broken a
    // glyph a column ran onto the next members' titles.
    {"A3Ou", 360004},
    // 边框文本字号 90 on 家族版式 (seed base 440): the branch name, 90 points
    // wide, over the rules of its 55-point column.
    {"A3Ou", 443004},
    // 顶部栏位置 26.8 on 世代版式 (seed base 470): a title moved right off the
    // fold's rule stood on the title before it.
    {"A3Ou", 476004},
    // Seed base 530: titles at 顶部文本字号 54 (分栏版式, PDF) and 23.2 (普通欧式,
    // printer) run onto the next members' titles; 名称字号 15.5 under an
    // 18-point body read by the label check in the fathers' texts.
    {"A3Ou", 534004}, {"A3Ou", 537004}, {"A3Ou", 541004},
    // Su A4 member spacing under the column step (w99a).
    // 族人间距 1 on 资料分支 (printer face) and 简单外框 (PDF face): the member
    // set a second spacing left of his band's x, two spacings short of a
    // column step and of his name glyph, his name on the previous member's
    // last column.
    {"SuA4", 11000}, {"SuA4", 160000},
    // 名称字号 54 on 普通苏式's printer face from the window: names set
    // smaller for their band by a glyph counted in whole points ran past the
    // band's floor and wrapped their last glyph into a further column.
    {"SuA4", 130000}, {"SuA4", 574000},
    // 页面高度 137 on 欧式资料's printer face: the generation label boxes,
    // each taller than its band, ran over the next and past the frame's foot.
    {"SuA4", 358000},
    // 竖行显示字数 1 on the Su A4, A3 Su and printing-house forms, now refused:
    // the top texts over each column (mode 5), the A3 Su caption and the
    // printing house's folded names set glyph by glyph over their
    // neighbours; a closing bracket hung below a one-glyph column, the
    // pause mark after it heading the next (…家』︒); the A3 世系苏式 top
    // texts spread over the names, members set off the sheet.
    {"SuA4", 475000}, {"SuA4", 424000}, {"A3Su", 515001}, {"A3Su", 530001}, {"House", 676002},
    // 正面页边距 0 on the Su A4 printer face from the window: the front
    // pages' rules, 25 points past the fold strip, left the sheet's edge.
    {"SuA4", 489000},
    // Found at seed bases 390 and 420 (the page index, the printing house,
    // Gua and the five-generation pages).
    // 正文大小 90 on the five-generation family pages: a name broken over two
    // columns moved the next column two steps, and a brother's last column,
    // reckoned a step short, stood on the frame's inner rule.
    {"FiveGeneration", 399007},
    // 名称字号 72 on the printing house's sheets: names longer than their
    // generation's band ran over the next generation's names.
    {"House", 442002},
    // 字间距 68.4 on the printing house's PDF face: a column of one glyph and
    // its full stop showed the page checker no step, and it read the mark,
    // set in the upper right of its wide cell, as out of an em-high one.
    {"House", 399002},
    // 正文大小 16 on the five-generation family pages: a column full at ten
    // glyphs ("…1952年") left the comma after it to head the next column.
    {"FiveGeneration", 513007},
    // 页面顶边距 25 on the Gua window's PDF frame: its top rule a point above
    // the sheet, let through as standing on its edge. 页面高度 289.1 on the
    // Gua printer face: the page number's 黑体 digits, 14.88 points tall,
    // reached below the sheet.
    {"Gua", 575005}, {"Gua", 594005},
    // 页面宽度 150.9 on the Gua simple frame (mode 1): the five headings at
    // their fixed size, wider than their columns, the last across the
    // frame's right rules.
    {"Gua", 585005},
    // 正面页边距 0 on the Gua simple frame: its rules, 10 points left of the
    // margin, off the sheet's edge.
    {"Gua", 676005},
    // Found with them: House_seed676002 (kept above); the page index's
    // PageIndex_seed579006 (kept below, w99b).
    {"House", 676002},
    // 正文字号 17.9 on the page index's 打印概况: the page checker read the
    // step of a column from a turned digit above a glyph, half a step, and
    // the comma a full step under that glyph as out of its cell.
    {"PageIndex", 641006},
    // Ou classic name columns, names wider than the member (w99i):
    // 名称字号 60 on 并列配偶 and 齿录: names wider than the step between
    // members' separators stood on the rules, on 齿录 over the name band's
    // rule and the text beside them too.
    {"Ou", 373003}, {"Ou", 488003},
    // Ou address, table headings and modern frame (w99k):
    // 反面页边距 6.2, 5.9 and 8.8 on the PDF faces of 齿录, 世代版式 and 世系版式:
    // the family page's back address, 25 points left of the frame, off the
    // sheet; 5.7 on 普通欧式 (printer face): its first point off the sheet.
    {"Ou", 578003}, {"Ou", 831003}, {"Ou", 643003}, {"Ou", 1085003},
    // 反面页边距 9.5 on 瓜迭 from the window (printer face): the back pages'
    // address, 10 points and its glyphs left of the frame, off the sheet;
    // the run reported it after printing.
    {"Gua", 2305005},
    // 竖行文字间距 5.4 on the printing house from the window (PDF face): the
    // body's fold band, reckoned from a stop line LEFT_DIFFER_2 moves, let
    // a last text column stand on the fold strip's right rule.
    {"House", 2228002},
    // 名称字号 28.9 on 横排齿录 (PDF face): names of three glyphs at the full
    // size, wider than their 70-point column, over its rules and the text.
    {"Ou", 2207003},
    // 竖行文字间距 1 on 普通欧式 from the window (PDF face, seed base 2300):
    // text columns 2 points apart under 16-point glyphs; now refused
    // naming 正文字号.
    {"Ou", 2334003},
    // 正文大小 90 on the five-generation block pages (PDF face): the fold
    // strip's genealogy name and "…世系", set in the body's size, stood on
    // the strip's rule.
    {"FiveGeneration", 2116007},
    // 页面宽度 201 on 现代版式: the two rules above the page, 20 points past
    // the frame's right edge, ran off the sheet on front pages.
    {"Ou", 1092003},
    // 页面顶边距 27.9 on 表格配偶's PDF face: the address and hall name, 85
    // points above the top margin, set above the sheet.
    {"Ou", 675003},
    // Su A4 pages of the plain-origin layouts (w99j):
    // 页面宽度 89 on 简单外框 (printer face): a fresh back page left the member
    // going on less than four member spacings, and the run turned page after
    // blank page until it stopped ("内容无法排入页面").
    {"SuA4", 240000},
    // 名称字号 12 on 世代 (PDF face), names the size of the texts: the checker
    // read a father's name opening his son's text as the father's own.
    {"SuA4", 303000},
    // 名称字号 11 on the lineage layout (after a layout pass): names smaller
    // than the texts, the checker read a name in a list ("林家远、林家…") as
    // the member's own.
    {"SuA4", 526000},
    // 正面页边距 0 on 苏式小五代 (printer face): the front frame's outer rules,
    // 25 points left of the margin past the fold strip, off the sheet.
    {"SuA4", 546000},
    // Su A4 low pages (w99h):
    // 页面高度 177.2 on 图形设置 (layout 3): texts of three glyphs a column,
    // names set at 7 points; the checker read a father's name filling the
    // first column of his son's text as the father's place, a band low.
    {"SuA4", 916000},
    // Page index, five generations and chart (w99b):
    // 竖行显示字数 1 on 打印概况's A3 sheets (printer face), now refused: every
    // column full at one glyph, a full stop hung under its glyph set half
    // over it.
    {"PageIndex", 579006},
    // 页面顶边距 49.6 on the page index in boxed rows (PDF face): the twentieth
    // row's glyphs stood on the frame's inner foot rule, the row check
    // reckoning from the frame's outer foot.
    {"PageIndex", 1452006},
    // 页面高度 137 on 打印概况's A3 sheets (printer face): a column ending at
    // the frame's foot with "…1046年" left its closing bracket ︶, which the
    // flows did not know as one, to head the next column.
    {"PageIndex", 1570006},
    // 正文大小 90 on the five-generation block pages (PDF face): the fold
    // column's genealogy name and lineage heading, 22 points wide at the body
    // size, across the fold edge's rule.
    {"FiveGeneration", 1495007},
    // 页码竖向间距 23.6 on the page index in columns (PDF face): rows closer
    // than a heading's bar is high, each row's entries on the next row's
    // bar.
    {"PageIndex", 1533006},
    // 左边距 0 on the chart's unframed pages (打印多页), now refused: the
    // generation labels, 150 units left of the margin, off the paper.
    {"Chart", 1303008}, {"Chart", 1328008},
    // 字体大小 1 on the one-page chart, now refused against the smallest
    // legible size: "长子" set glyph on glyph over the connectors.
    {"Chart", 1518008},
    // 竖行文字间距 7.9 on 打印概况's A3 sheets (PDF face): the page checker read
    // the first column's commas, set by a face narrowed to 0.89, as wide as
    // their em and so on the frame's right inner rule.
    {"PageIndex", 2150006},
    // A3 Ou sheets (w99d):
    // 页面左边距 0 on 世代版式's PDF face: a block ending at the sheet's edge
    // left a running x of 0 or below, read as a fresh side's, and the next
    // members ran off the sheet, their names piled at the frame's left rule.
    {"A3Ou", 589004},
    // 竖行显示字数 1 on 分栏版式 (seed base 1700), now refused as on the other
    // forms: a closing bracket hung under its glyph, the pause mark after
    // it heading the next column.
    {"A3Ou", 1940004},
    // A3 世系苏式 spacings wider than the fold leaves room for (w99a):
    // 族人间距 39 on the PDF face: header columns a spacing wide each put the
    // first column past the fold, members' texts on the next members' names
    // (now refused); 竖行文字间距 19.5 (printer face), a member spacing of one
    // 55-point step: a block's first member joining the left page set his
    // "上見…頁" reference on the fold's rule.
    {"A3Su", 835001}, {"A3Su", 472001},
    // 名称字号 34.1 (小五代) and 33.6 (苏式带资料) on the PDF face (seed bases
    // 1400 and 1900): the left book page's first name, 30 points from the
    // fold's rule, stood on it.
    {"A3Su", 1415001}, {"A3Su", 1909001},
    // 竖行文字间距 9.2 on 世系苏式's PDF face (seed base 2600): the spacing, one
    // 26-point step less 10, set the top text and the 上見 reference over the
    // member's name and each other.
    {"A3Su", 2619001},
    // A3 小五代 PDF sheets (w99c): 族人间距 39 and 竖行文字间距 8.1 left a
    // bottom-band member's name alone at the sheet's left edge, his 提 mark
    // carried to the next sheet, and the 承 mark heading his next block named
    // that sheet, where his name did not stand; he now starts that sheet.
    {"A3Su", 2642001}, {"A3Su", 3306001}, {"A3Su", 3432001},
    // 竖行文字间距 5.7 on the 世系苏式 printer face (seed base 4500): label
    // boxes a member spacing (22 points) wide under labels set 21 points
    // wide, their glyphs on the boxes' right rule; now set smaller.
    {"A3Su", 4502001},
    // A number as long as its column on the PDF faces, its stop neither
    // hanging below it (the band's floor) nor finding room for six tenths of
    // the body beside the last digit: 竖行文字间距 5.9 (小五代: …2456789，
    // carried to a sheet's first column) and 正文字号 15.7 and 15.5 (世系苏式,
    // seed bases 4000 and 5500) took the last digit on with the stop into
    // the next column; the stop is now set smaller for the room.
    {"A3Su", 4274001}, {"A3Su", 5552001}, {"A3Su", 5611001},
    // A3 世系苏式 continuation sheets (w99k): 竖行文字间距 19.5 on the PDF face
    // (seed base 6500), a 100-point member spacing: the first text column,
    // two spacings from the text's right edge, stood on the native place
    // set three from the frame's right side; the header now keeps room.
    // 竖行显示字数 4 on the PDF face (seed base 5500): members going on left
    // of the fold were set as right-half columns, their texts stopped at the
    // fold and carried whole over the names on the left half; the walk now
    // goes on at the fold.
    {"A3Su", 6740001}, {"A3Su", 5557001},
    // The same with no room beside the last digit even for the smallest
    // legible stop (w99j): 正文字号 17.1 (18-point steps) and 竖行文字间距 5.4
    // (15-point steps under the 14-point body) took the last digit on with
    // the stop; the 5-point stop now reaches into the clear edge of the
    // digit's own cell, the number whole.
    {"A3Su", 4581001}, {"A3Su", 4867001}, {"A3Su", 5546001}, {"A3Su", 6646001},
    // Printing-house sheets at seed bases 1000 to 1250 (w99c):
    // 竖行文字间距 7.2 on 苏式带资料's PDF face from the window: the last text
    // column of a sheet, let through by a stop line LEFT_DIFFER_2 moves 22
    // points left, stood on the frame's inner rule.
    {"House", 1216002},
    // 竖行文字间距 5 on 苏式带资料's printer face from the window: a member's
    // text one column step (14 points) left of his name, its first column on
    // the name's 23-point glyphs, and columns on the fold strip's right rule,
    // the flow's fold band measured from the moved stop line.
    {"House", 1162002},
    // 竖行文字间距 4.7 on the printer face: a text carried to a fresh sheet
    // began its first column a 13-point step from the frame's inner rule, the
    // pause marks in the right half of its 12-point cells on the rule.
    {"House", 1525002},
    // 竖行文字间距 4.9 on the typed genealogy's PDF face: the texts' first
    // columns on the names (Ext-B 𠀋 among them), a step left of them.
    {"House", 1636002},
    // 页面高度 224.2 on the printer face, page numbers under the foot: their
    // digits, 10 points under a foot 10 points above the sheet's edge, printed
    // off the sheet; now refused naming 页面高度.
    {"House", 1655002},
    // Margins against what the frames draw past them (w99f, seed base 2200).
    // 正面页边距 0 on 简单外框 (printer face): the fold column's hall name box,
    // book name and page number, set outside the margin, off the sheet.
    {"SuA4", 2384000}, {"SuA4", 2594000},
    // 页面高度 283.5 on style 14 (printer face): the page number, 20 points
    // under the table's bottom rule 20 under the foot, below the sheet.
    {"Ou", 2581003},
    // 页面顶边距 37.5 on 普通欧式's printer face from the window: a title's
    // column of three glyphs, counted by their step, ended its last glyph's
    // cell (the face's body ratio of a step high) on the top band's rule.
    {"Ou", 2483003},
    // 反面页边距 0 on 表格世代 (printer face, seed base 5000): the address the
    // table frame sets left of a back page's frame, off the sheet.
    {"Ou", 5052003}, {"Ou", 5917003},
    // 页面顶边距 26.2 and 26 on 客户家谱's branch print (PDF face): a name set
    // smaller for the band 50 points under the top margin, counted from its
    // column's y, ended its last glyph on the band's rule, the PDF column
    // beginning its first glyph's cell 5 points lower.
    {"Ou", 2626003}, {"Ou", 2792003},
    // Su A4 简单外框 top margins and fold column (w99i):
    // 页面顶边距 105, 47.3 and 45.8 (PDF face): the family heading over a
    // block's first son, set in its bracket on the frame's head on purpose,
    // read as his names outside the frame, by the run and the page checker.
    {"SuA4", 2206000}, {"SuA4", 2249000}, {"SuA4", 2233000},
    // 页面高度 137 (printer face): the fold column's book name, date, hall
    // name and page number, at their sizes longer than the low frame, set on
    // one another.
    {"SuA4", 2246000},
    // Su A4 横排 rows (w99e):
    // 正文字号 13 on the PDF face: glyphs stepping 12.96 points, counted as
    // whole points, ran a row's lines past the frame's right rule and the
    // last band's lines past the frame's foot.
    {"SuA4", 613000},
    // 顶部文本字号 16.4 on 欧式资料 (printer face): headings broken three
    // glyph steps wide by the low header strip, over entries two wide, set
    // their last column on the next entry's label box and the frame's rules.
    {"SuA4", 460000},
    // Found at seed base 1700: 名称字号 9.2 on 简单外框's PDF face, the descent
    // line from a member's circle began on his name's last glyph.
    {"SuA4", 1738000},
    // Seed base 2500: 正文字号 16.5 on 普通苏式 (printer face), texts the
    // names' size: the check read a list of sons carried to a column's head,
    // its full stop half a cell up over the last name, as a member beside
    // the label of his father's generation.
    {"SuA4", 2536000},
    // Su A4 (w99d):
    // 页面高度 137 in the page-number mode (PDF face): the fold strip's book
    // name, two fish tails and hall name, at their sizes longer than the low
    // frame, the hall name begun on the black lower fish tail; the PDF strip
    // now sets its texts smaller together, as the printer face's does.
    // 族人间距 1 on 世代 (printer face): members 18 points apart, each
    // caption (父名 / 子) two 11-point glyph cells wide over the caption of
    // the member right of it; captions are now set within the step.
    // 页面高度 137 on 横排 (printer face): bands of 3 lines, rows reckoned
    // for 竖行显示字数 7, a text's last two glyphs on a page of their own.
    {"SuA4", 1503000}, {"SuA4", 1513000}, {"SuA4", 2938000},
    // 族人间距 1 on 取消世系 (PDF face): 次子 / 长子 captions over the next member's; now set within the step.
    {"SuA4", 6054000},
    // Ou body columns and table cells (w99g):
    // 页面宽度 89 on 表格世代 (printer face): a text cell one glyph wide set a
    // line a glyph, each pause mark heading a line of its own; the text is
    // now set smaller, four glyphs a line at the least.
    {"Ou", 632003},
    // 竖行文字间距 1 on 普通欧式 from the window (PDF face): 16-point body
    // glyphs in columns 2 points apart, each column on the next; now refused
    // naming 正文字号, as on the Su forms.
    {"Ou", 1082003},
    // 竖行显示字数 1 on 世代版式 and 现代版式: refused, as below 4 on every form.
    {"Ou", 382003}, {"Ou", 557003},
    // 顶部文本字号 45 on 横排齿录输出 (PDF face, seed base 1700): the kinship in
    // the 60-point heading column, 45 points a glyph, ran left off the page
    // and onto the name cell.
    {"Ou", 1716003},
    // 顶部文本字号 22.2 on 世代版式 (PDF face, seed base 1600): a title over a
    // member's one text column, two columns of 14-point glyphs, stood on the
    // column's own rule (a generation header's beside it).
    {"Ou", 1617003},
    // 顶部文本字号 45 on the lineage pages (PDF face, seed base 1): the hall
    // name, 80 points over the top margin, set 37 points high above the
    // sheet's edge.
    {"Ou", 47003},
    // 地址字号 36 on 世系版式 (PDF face, seed base 2000): the back pages'
    // address, its 30-point glyphs run in from 25 points left of the frame,
    // stood on the frame's rules; now refused naming 反面页边距, whose 11 mm
    // leave no room for it beside the frame.
    {"Ou", 2017003},
    // 地址字号 36 on the lineage pages (PDF face, seed base 2200): names and
    // the ruler's labels, 36 points a glyph in rows 25 apart and columns 60
    // apart, set on one another and the ticks.
    {"Ou", 2222003},
    // 顶部文本字号 45 on 表格世代 (printer face, seed base 3100): a spouse
    // row's label (配), 45 points high at the foot of a page, ran across the
    // frame's foot rule; the row now starts the next page.
    {"Ou", 3110003},
    // Su A4 (w99j, seed base 2200):
    // 顶部文本字号 15.4 on 欧式资料 (printer face): each member's caption, three
    // columns of 15-point glyphs, wider than his one-column entry, its last
    // column on the rule closing the entry or over the fold strip's rule.
    {"SuA4", 2235000},
    // 页面高度 137 on 普通苏式 from the window (printer face), now refused:
    // bands whose floor stood 2 points under where their columns' text
    // began left the flows no floor, and the columns ran over the next
    // bands' bars and names and past the frame's foot.
    {"SuA4", 2201000},
    // The chart's framed pages (w99l), seed base 2400:
    // 字体大小 96/97 and 横向间距 195 on 打印边框 pages, now refused: the box
    // that fills a page, a column step past the first, stood on the
    // generation labels set upright inside the inner right rule.
    {"Chart", 2413008}, {"Chart", 2434008}, {"Chart", 2435008},
    // Chart connectors against the names and labels (w99a):
    // 字体大小 195 on 打印多页 pages (as Chart_seed12008, drawn above), now
    // refused: names past their row, over the next generation's names and
    // their connectors.
    {"Chart", 1309008},
    // 名称横向间距 -100 on 打印边框 pages: the connector of the box that
    // fills a page, moved right of its column, ran through the generation
    // labels inside the inner right rule.
    {"Chart", 1336008},
    // 字体大小 75 on the one-page chart: the line to a parent's children,
    // starting a fixed 4 x the size and 129 units under the row, ran through
    // a three-glyph name's last glyph, and a child's rank stood on it.
    {"Chart", 2416008},
    // 名称底部间距 100 on 横向边框 pages (seed base 3000): the line to each
    // child, ended 50 units under the box's top, ran into its first glyph.
    {"Chart", 3029008},
    // 名称底部间距 -100 on the compact one-page chart (seed base 3100): a
    // line crossing under a parent's neighbour, half way between its ends,
    // ran across her female mark; now crossing below the row's texts, or
    // refused where the raised ends leave it no room.
    {"Chart", 3334008},
    // 配偶字体大小 79 and 95 on the one-page chart with horizontal text: the
    // turned spouse glyphs stepped by the name's size, on one another, and
    // at 95 the spouse column, a name column's step right, on the name.
    {"Chart", 3142008}, {"Chart", 3185008},
    // The chart's paged stops and rows past the foot (w99b, seed base 2900):
    // 左边距 750 on 打印多页 pages (text turned), now refused: boxes starting
    // 500 units right of the margin, past the 页面宽度 the page holds them to,
    // stopped the run after its first page with members left out.
    {"Chart", 2914008}, {"Chart", 2938008},
    // 竖向间距 591 on 打印边框 pages on a large sheet, now refused: rows never
    // set closer than the spacing asked ran the deepest generations past the
    // frame's foot.
    {"Chart", 2902008},
    // 竖向间距 591 on 打印多页 pages (seed base 3400), now refused: rows set
    // 1773 units apart ran the fifth generation off the paper's foot.
    {"Chart", 3430008},
    // House and Su A4 cases of the larger runs (w99f):
    // 正文字号 6.1 on the printing-house sheets (window, printer face): 6.7-point
    // glyphs under the preset 字间距 step 14 points apart, over two ems; the
    // check took a pause mark in the upper right of its cell for one sunk
    // under the glyph above.
    {"House", 1458002},
    // 族人间距 8.6 on 苏式带资料页码 (printer face, new folder's keys, 竖行文字间距
    // 4.6): members a step and 3 points apart; the ▲ and page digits, set
    // right of the name's first glyph, stood on the text column of the
    // member right of it.
    {"SuA4", 2284000},
    // Found at fault by the larger runs before the day's Su A4 mends, sound
    // since: 反面页边距 16.9 on 欧式资料 (printer face: 出继 on the frame's left
    // rule), 页面顶边距 105 on 简单外框's PDF face (top texts above the wave
    // row), 顶部文本字号 17 on 资料分支 (printer face), and 反面页边距 19.8 and
    // 页面宽度 175.2 on the main layout (printer face: a generation label read
    // as standing beside another generation's members).
    {"SuA4", 5282000}, {"SuA4", 4084000}, {"SuA4", 2375000}, {"SuA4", 3159000}, {"SuA4", 3573000},
    // 族人间距 1 on 小五代 and 取消世系, 7.4 on the main layout (printer face,
    // seed bases 3100 and 4000), with the 15-point connectors a key.ini
    // without LINE_CONTENT draws: spacings of 3 points set the lines down to
    // members, and the captions over them, on the previous member's last
    // column; the spacing now clears half the pen.
    {"SuA4", 4067000}, {"SuA4", 3181000}, {"SuA4", 4068000},
    // Ou and A3 Ou leftovers of the larger runs (w99e):
    // 页面顶边距 39.6 and 36 on 表格版式: the last page holds one member
    // without a biography, his row's text cell empty, read by the page
    // checker as a frame without text.
    {"Ou", 3969003}, {"Ou", 5196003},
    // 反面页边距 33 on 现代版式's PDF face: a pause mark hanging past a full
    // line ran past the sheet's edge; lines now keep left of the rules'
    // end, marks clear of the sheet's edge.
    {"Ou", 5842003},
    // 地址字号 8.1, 7.7 and 7.7 on 横排齿录输出's printer face: the header band's
    // address, set from the frame's inner left rule, its first glyph on it.
    {"Ou", 3966003}, {"Ou", 3989003}, {"Ou", 5192003},
    // 地址字号 36 on 现代版式 (seed base 12000, both faces): the biography's
    // spouse and sons, set at the address size over 16-point lines, stood
    // over the lines above and below.
    {"Ou", 12014003}, {"Ou", 12029003},
    // 正文字号 11.3 on A3 Ou 世代版式 (PDF face, seed base 5000): a 续修日期 of
    // one digit over the fold's large 世 was read by the label check as a
    // label of generation 2 naming the sheet.
    {"A3Ou", 5086004},
    // 地址字号 36 on 横排齿录排版 (PDF face, seed base 13000): the header band's
    // address and heading, and each generation's header row, 40 points
    // high, set their 40-point glyphs across the rules under them; they are
    // now set smaller for their bands.
    {"Ou", 13087003},
    // 顶部栏位置 44.5 on 齿录's PDF face (seed base 14000): names set smaller
    // for the band, reckoned from their column's y, began their first cell
    // 7 points lower and ended on the name band's rule.
    {"Ou", 14042003},
    // 名称栏位置 18.1 on 世代版式 (printer face, seed base 12000): a vertical
    // colon right under a text's first glyph, a name a shade smaller in its
    // own weight above them, was read against the gap from the name as the
    // text's step; the page is sound.
    {"Ou", 12030003},
    // Larger runs at seed bases 2700 and 2800 (w99g):
    // 页面顶边距 105 on 苏式带资料页码 (printer face): the print set names beside
    // their cross-page marks larger than the layout pass had, a member's
    // texts went to the next page, and the 接 mark naming him pointed to
    // the page before.
    {"SuA4", 2705000},
    // 正文字号 26 on 打印概况 (PDF face): each column's first glyph, its cell
    // reaching higher above the flow's first baseline the larger it is, on
    // the frame's inner top rule.
    {"PageIndex", 2804006},
    // 页面宽度 194 on 横排 (PDF face, seed base 7100): a band's text ending its
    // last line with a number, carried whole to the next page, was read
    // with the next band's carried text, two line steps below past the
    // band's rule, as one number split between lines.
    {"SuA4", 7140000},
    // 页面高度 163.8 on 普通苏式 from the window (PDF face, seed base 2900): a
    // low band's last member on a page, his text opening with his father's
    // name and carried on over the page's turn, was read as the father
    // standing beside his son's generation label.
    {"SuA4", 2910000},
    // 地址字号 36 on 横排齿录排版 (PDF face, seed base 7100): the first page's
    // header band, the address and the generation heading each in a row
    // of 35 points, set its glyphs over the rows' rules; now set smaller.
    {"Ou", 7121003},
    // 字体字号 1 on the Gua pages (printer face, seed base 7100): names of
    // 1-point glyphs set on one another and on the next row's; now refused
    // below the smallest legible size, as on the other forms.
    {"Gua", 7129005},
    // 竖行文字间距 9.2 on 打印概况's A3 sheets (PDF face, seed base 7100): the
    // first column, centred in a step its glyphs (set wider on a PDF sheet)
    // nearly filled, stood against the frame's inner right rule, its pause
    // marks on the rule.
    {"PageIndex", 7109006},
    // 反面页边距 8.8 on the Gua PDF face from the window (seed base 8000): the
    // back pages' address, begun 25 points left of the frame, a point off
    // the sheet, the run saying so after printing; now refused.
    {"Gua", 8060005},
    // 族人间距 8.2 on 小五代 (printer face, 15-point connectors): the line
    // down a father's column stood on the neighbour's last glyph; sound
    // since the spacing clears half the pen.
    {"SuA4", 6090000},
    // Larger runs at seed bases 3000 to 3600 (w99h), each found at fault on
    // the morning's code and sound on today's:
    // 正文字号 6.3 on the printing house from the window (printer face): at
    // 字间距 50 the glyphs 14.04 points apart, over twice the 6.96-point face,
    // each comma read a step too high (as House_seed1458002).
    // 地址字号 36 on 横排齿录输出 (PDF face): the header band's address and
    // heading and the generation heading rows, 40-point glyph cells in
    // 40-point rows, across the rules under them.
    // 反面页边距 8.6 on 瓜迭's PDF face (driver): the back pages' address a
    // point off the sheet (as Gua_seed8060005).
    {"House", 3271002}, {"Ou", 3440003}, {"Gua", 3554005},
    // Mended here: 顶部文本字号 15.1 on 欧式资料 (printer face): an heir's
    // caption, broken two glyphs a column, set the "*" heading its column
    // "*出" in half a step, 出 over it; now in its full-width form, a step
    // like the others.
    {"SuA4", 3440000},
    // 竖行文字间距 6.6 on 打印概况's A3 sheets (PDF face, seed base 4400): the
    // glyphs, set 21.6 points wide in the printer's units, wider than the
    // 18-point step, each pause mark inking the right half of its cell on
    // the next column's glyph; now refused naming 正文字号.
    {"PageIndex", 4428006},
    // A3 Su and House cases of the larger runs (w99e): 竖行显示字数 21 on
    // 世系苏式 (printer face): a younger brother's 21-glyph address ran in
    // one column past his band's floor, over the next band's bar and the
    // frame's foot.
    {"A3Su", 10072001},
    // Larger runs at seed bases 10000 to 11199 (w99d), Su A4:
    // 名称字号 23.1 on 欧式资料 (PDF face): the name cell counted from a
    // first glyph higher than the column sets it, three 19-point glyphs taken
    // to fit, the third across the data header rule.
    {"SuA4", 10021000},
    // 名称字号 22.7 on 欧式资料 (PDF face, seed base 11200, w99h): the same
    // count, a third glyph across the rule at a size under 24.
    {"SuA4", 11278000},
    // 族人间距 42 on 世代 (printer face): the run's first column, half a
    // spacing left of its connectors, left them on the generation labels.
    {"SuA4", 10262000}, {"SuA4", 10600000},
    // 族人间距 42 on 简单外框 (PDF face): a page turned for the last digits
    // of a member's telephone number, read by the check as a page of its
    // headings alone; the digits of a memo are his text.
    {"SuA4", 10914000},
    // 地址字号 33.2 on 欧式资料 (PDF face, seed base 11000): the data's
    // back pages set the address 25 points left of the frame whatever its
    // size, its 27-point glyphs on the frame's outer line.
    {"SuA4", 11059000},
    // 族人间距 10.6 on 普通苏式 from the window (PDF face): the frame's
    // caption over a carried column and the first member's caption a column
    // step left of it, over one another; the spacing now widens for them.
    {"SuA4", 10013000},
    // Found by the larger SuA4 run at seed bases 12000-12399. Mended here:
    // 页面高度 137 on 横排 (PDF face): a member's text whose last glyph
    // filled its row's last line carried the line end after it, and the
    // run turned a last page holding only that carried row's empty frame.
    {"SuA4", 12242000},
    // Still open (kNumberCasesStillOpen): 页面高度 137 on 小五代 after its
    // layout pass (printer face). 族人间距 1 on 打印页码 (PDF face): mended
    // below. 族人间距 42 on 世代 (printer face): mended with SuA4_seed10262000.
    {"SuA4", 12368000}, {"SuA4", 12462000}, {"SuA4", 12548000},
    // 字间距 63 on 普通设置 (PDF face, window): a column of one glyph and its
    // full stop, the page's other columns dates (年1月9) whose turned digits
    // alone showed the step, was read at a glyph's em and the stop taken
    // for one out of its cell.
    {"House", 11646002},
    // Gua and Chart larger runs at seed bases 10000 to 11500 (w99g, Dec 17):
    // 名称横向间距 -100 on the one-page chart with its text turned (PDF face,
    // seed base 11000): the line through the last column, moved right of
    // its text, ran over the generation labels set right of the boxes.
    {"Chart", 11025008},
    // Larger runs of the Ou and A3 Ou cases at seed bases 10000 to 12499
    // (w99f): 顶部栏位置 19.7 on 客户家谱's PDF face: the band held the
    // printer's title glyph, not the PDF face's, set lower: the titles,
    // shrunk to 2 points, stood on the band's rule; now refused.
    // 顶部文本字号 45 on 横排齿录输出 (PDF face): a spouse's row begun under
    // the last row of a page set its 50-point "配" across the frame's foot
    // rule; the row now starts on the next page. Found at seed base 13000:
    // the same with a member's kinship, its second line "长子" under the
    // parent's name (mended by w99c below).
    {"Ou", 12472003}, {"Ou", 12258003}, {"Ou", 13355003},
    // Found by the larger SuA4 runs at seed bases 12800-13199 (the open
    // ones are in kNumberCasesStillOpen; 12943000 and 13078000 mended below):
    // 竖行文字间距 21 on 打印页码 (PDF face); 页面高度 137 on 小五代 after its
    // layout pass (PDF face); 竖线连线位置 31.8 on 简单外框, 页面高度 137
    // on 苏式带资料页码 and 族人间距 9.4 on 普通苏式 (PDF face); 页面高度
    // 171.4 on 苏式带资料 (printer face).
    {"SuA4", 12825000}, {"SuA4", 12923000}, {"SuA4", 12943000}, {"SuA4", 13028000}, {"SuA4", 13078000},
    {"SuA4", 13108000},
    // Mended (w99c): 族人间距 1 on 打印页码 and 9.4 on 普通苏式 (SuA4_seed12462000,
    // SuA4_seed13078000, kept above): members a column step apart under
    // captions two columns wide (the rank beside the parent's name) set each
    // caption's rank on the next caption's name; the spacing now widens by
    // whole column steps until two captions stand apart.
    // Mended (w99c) with them: 族人间距 10.6 on 普通苏式 from the window
    // (SuA4_seed10013000, kept above): a page opened with a carried column
    // set its caption in the frame on the first member's, a column step left.
    // Mended (w99c): 竖线连线位置 31.8 on 简单外框 (SuA4_seed12943000, kept
    // above): at a column step narrower than two glyphs the ethnicity, in
    // the lane left of the descent line, stood on the member's text column;
    // that lane is left out there (his text names the field as well).
    // Mended since (w99d): 页面高度 137 on 小五代 after its layout pass
    // (SuA4_seed12368000, 12923000) and 171.4 on 苏式带资料 (13108000): a low
    // band's last member on a page, his name set no larger than his text
    // (or smaller), his text opening with his father's name and carried
    // over the page's turn, was read as the father standing a band low.
    // 页面高度 137 on 苏式带资料页码 (SuA4_seed13028000): bands 16 points deep
    // from their column top set each cross-page mark (▼ and its page) under
    // a full-size name on the frame's foot rules; bands too low for a name
    // glyph and the mark at the smallest legible size are now refused.
    // 竖行文字间距 21 on 打印页码 (SuA4_seed12825000): a first-band member
    // joined the page when his column cleared the frame by a 正文字号2
    // glyph, but his 12-point name, set TEXT_POS left of the column a cursor
    // step left, stood on the frame's inner rule; the room now counts the
    // name glyph.
    // Mended (w99c): 顶部文本字号 45 on 横排齿录输出 (Ou_seed13355003, kept
    // above): a row's start counted its kinship's first line only, its
    // second line "长子" set across the register's inner foot rule; the row
    // now counts every line of its heading and name as the block flow steps
    // them, down to that rule (HIGHT + 15, not HIGHT).
    // Larger SuA4 runs at seed bases 15000-16499 (w99a, Dec 17):
    // Larger SuA4 runs at seed bases 15000-16799 (w99a, Dec 17):
    // 页面高度 170.6 on 横排 (printer face): the title column's book name,
    // date and generation range, reckoned in whole-point glyph steps, ran
    // across the frame's foot; they are now set smaller together to end
    // above it.
    {"SuA4", 15721000},
    // 竖线连线位置 99 on 简单外框 (PDF face): a descent line to begin below
    // the band's foot was drawn from there up over the son's name in the
    // band below; it now begins below the father's name.
    {"SuA4", 16092000},
    // 族人间距 1 on 简单外框 (PDF face): members a column step apart set the
    // ethnicity, in the lane right of the descent line, on the last text
    // column of the member right of him; that lane is left out there.
    {"SuA4", 16069000},
    // A larger run over A3 Su (w99b, seeds 15000-17036):
    // 竖行显示字数 9 on 苏式带资料, printer face: a son starting the left book
    // page (his father's text carried there from the fold) hung from a line
    // down its first column that crossed the carried text's ninth glyph; the
    // line starts below the carried text.
    {"A3Su", 16193001},
    // 页面高度 191 on 世系苏式, printer face: a bottom-band name set at the
    // sheet's left edge (his line's break put off to its end) had 提 and its
    // page left of his name's foot, on the frame's left rule; they stand
    // right of it where the sheet's edge leaves no room.
    {"A3Su", 16973001},
    // Found by the larger Ou runs at seed bases 15000-16099 (w99c):
    // 页面宽度 89 on 客户家谱's branch print (printer face): a name set
    // alike with the text in its cell above gave the page checker the
    // text's column step across the cell's rule, and the colon under the
    // text's first glyph was read half a cell low; the checker no longer
    // reads a step across a rule.
    {"Ou", 15383003},
    // 族人间距 1 on 取消世系 (PDF face): the page's own caption over a carried
    // column, at full size two glyph cells wide, stood on the caption of the
    // first member a step left, which was set within the step; the page's
    // caption is now set within it on either face as well.
    {"SuA4", 16579000},
    // 反面页边距 33 on 世系版式 (printer face), found at seed base 17700: the
    // back pages' last lineage column, at a fixed place right of the
    // margin, set its names past the sheet's right edge (the run named
    // them); the form now refuses the margin.
    {"Ou", 17778003},
    // House cases of the larger run at seed bases 15000-21699 (w99e):
    // 正文字号 6.5 from the window, printer face: under the preset 字间距 the
    // small body's glyphs stand nearly two ems apart, and a turned 《 or 『 of
    // the smaller bracket face in its own cell was read as ending its
    // column (the glyph it opens more than a column's gap below the
    // bracket's em); the pages were sound, the check now reads the cell
    // between the glyphs above and below.
    {"House", 18921002},
    // 字间距 72.4 on the dedud preset (printer face), found at seed base
    // 21100: the book's last page holds only a carried "六。", its 。 a
    // 20.4-point step under 六 as on every page; with no column of its own
    // telling the step it was read at the glyph's em. The step the book's
    // other pages show now tells it.
    {"House", 21106002},
    // w99i: 竖行文字间距 21 on 普通苏式 from the window (PDF face): a column
    // whose next step landed on x 0 left its band's cursor at 0, read as a
    // band with nothing set, so the page did not turn: the next member
    // started at the page's right over the columns there and the cut text
    // of the member before was lost.
    {"SuA4", 15912000}, {"SuA4", 16401000}, {"SuA4", 16915000},
    // w99i: 页面高度 153.2 on 普通苏式 from the window (printer face): the
    // page checker read a father's name opening his son's text at a page's
    // end as a member of another generation, the son's name column set
    // apart from his text by more than a text step; the layout was sound.
    {"SuA4", 17783000},
    // Brief-lineage fifth bands too low on 苏式带资料页码 (w99h): 页面高度
    // 141.1, 137 and 178.8 (PDF face) left no room above the ▼ mark's for
    // a three-glyph name, which was then set at full size down to the floor
    // and the mark and its digits on the frame's foot rules; the refusal
    // counted one name glyph and not where the PDF and the aligned flows
    // begin the name. Such bands are refused naming 页面高度.
    {"SuA4", 15857000},
    {"SuA4", 16098000},
    {"SuA4", 17971000},
};

// The cases that still hold faults, skipped with what is wrong (checked all
// the same with CLANBOOK_CHECK_EVERY_CASE=1); an entry goes once its fault
// is mended.
const std::vector<std::pair<const char*, const char*>> kNumberCasesStillOpen = {
};

std::vector<NumberCase> NumberCases() {
  bool counted = false;
  const int count = qEnvironmentVariableIntValue("CLANBOOK_PAGE_CASES", &counted);
  const int perStyle = counted && count > 0 ? count : kCiNumberCasesPerStyle;
  bool seeded = false;
  const int base = qEnvironmentVariableIntValue("CLANBOOK_PAGE_SEED", &seeded);
  std::vector<NumberCase> cases;
  for (int style = 0; style < generatedpages::StyleCount(); ++style) {
    if (!NumbersOf(generatedpages::StyleName(style))) continue;
    for (int k = 0; k < perStyle; ++k) cases.push_back({style, uint32_t((seeded ? base : 1) + k) * 1000u + uint32_t(style)});
    for (const auto& [name, seed] : kNumberCasesKept)
      if (generatedpages::StyleName(style) == name &&
          std::none_of(cases.begin(), cases.end(), [&](const NumberCase& c) { return c.seed == seed; }))
        cases.push_back({style, seed});
  }
  const QString only = qEnvironmentVariable("CLANBOOK_PAGE_CASE");
  if (!only.isEmpty()) {
    const qsizetype at = only.lastIndexOf(QStringLiteral("_seed"));
    const uint32_t seed = at < 0 ? 0 : only.mid(at + 5).toUInt();
    for (int style = 0; style < generatedpages::StyleCount(); ++style)
      if (NumberCaseName({style, seed}) == only.toStdString()) return {{style, seed}};
  }
  return cases;
}

// The field a run's refusal names ("<label>设置不正确，请修改！"); empty for none.
QStringList RefusedFields(const QString& output) {
  static const QRegularExpression refusal(QStringLiteral("([^\\s:|：，。！]+)设置不正确，请修改！"));
  QStringList fields;
  for (auto it = refusal.globalMatch(output); it.hasNext();) fields << it.next().captured(1);
  return fields;
}

// Whether `field` is one of the style's numbers.
bool IsFormNumber(const StyleNumbers& s, const QString& field) {
  return std::any_of(s.numbers.begin(), s.numbers.end(),
                     [&](const FormNumber& n) { return field == QString::fromUtf8(n.label); });
}

// What is wrong with a case's run; empty when it printed sound pages or was
// refused before anything was written, naming its field. Numbers make room
// together (a top margin and the column's glyph count share the frame's
// height): a refusal may name another of the form's numbers, never a
// heading's place. A run that prints names a heading it leaves out (the
// heading cases check those): its pages are checked all the same.
QStringList NumberCaseFaults(const generatedpages::FieldsPrinted& p, const StyleNumbers& s, const QString& label) {
  QStringList faults;
  if (const QStringList refused = RefusedFields(p.output); !refused.isEmpty() && !p.written) {
    if (!refused.contains(label) &&
        std::none_of(refused.begin(), refused.end(), [&](const QString& f) { return IsFormNumber(s, f); }))
      faults << QStringLiteral("refused naming %1, not %2").arg(refused.join(u','), label);
    return faults;
  }
  for (const QString& line : p.output.split(u'\n'))
    if (line.contains(QStringLiteral("超出纸张或外框")) || line.contains(QStringLiteral("内容无法排入页面")))
      faults << QStringLiteral("the run says: ") + line;
  if (!p.failure.isEmpty() && faults.isEmpty()) faults << QStringLiteral("the run failed: ") + p.failure;
  return faults + p.faults;
}

class GeneratedNumberCases : public StartedGenealogySuite<NumberCase> {};

TEST_P(GeneratedNumberCases, PrintSoundOrRefuseNamingTheField) {
  const NumberCase& nc = GetParam();
  const std::string name = NumberCaseName(nc);
  const std::string style = generatedpages::StyleName(nc.style);
  for (const auto& [which, what] : kNumberCasesStillOpen)
    if (name == which && qEnvironmentVariableIsEmpty("CLANBOOK_CHECK_EVERY_CASE")) GTEST_SKIP() << name << ": " << what;
  ASSERT_TRUE(started->made);
  const DrawnNumber n = DrawNumber(*NumbersOf(style), nc.seed);
  const QString label = QString::fromUtf8(n.field->label);
  // The Su driver writes the form's keys before it opens; the window and
  // the other drivers type into the form by its labels.
  const auto fields = [&](bool window) {
    const bool byKey = style == "SuA4" && !window;
    return QStringList{QString::fromUtf8(byKey ? n.field->key : n.field->label) + u'=' + n.value};
  };
  const generatedpages::FieldsPrinted p =
      generatedpages::PrintWithFields(nc.style, nc.seed, fields, *started, "numbers-" + name);
  SCOPED_TRACE(name + ": " + p.describe + "\n  (again: CLANBOOK_PAGE_CASE=" + name +
               " pageindex_tests --gtest_filter='*Number*" + name + "*')");
  const QStringList faults = NumberCaseFaults(p, *NumbersOf(style), label);
  EXPECT_TRUE(faults.isEmpty()) << label.toStdString() << "=" << n.value.toStdString() << ": " << faults.size()
                                << " faults:\n  " << faults.mid(0, 12).join(QStringLiteral("\n  ")).toStdString();
}

std::string NumberCaseTestName(const ::testing::TestParamInfo<NumberCase>& info) { return NumberCaseName(info.param); }

INSTANTIATE_TEST_SUITE_P(Generated, GeneratedNumberCases, ::testing::ValuesIn(NumberCases()), NumberCaseTestName);

}  // namespace

namespace generatednumbers {

bool HasNumbers(const std::string& style) { return NumbersOf(style) != nullptr; }

QStringList DrawNumberFields(const std::string& style, uint32_t seed, int count, bool byKey) {
  const StyleNumbers* s = NumbersOf(style);
  QStringList fields, labels;
  for (uint32_t k = 0; s && fields.size() < count && k < uint32_t(8 * count); ++k) {
    const DrawnNumber n = DrawNumber(*s, seed + 7919u * k);
    if (labels.contains(QString::fromUtf8(n.field->label))) continue;
    labels << QString::fromUtf8(n.field->label);
    fields << QString::fromUtf8(byKey ? n.field->key : n.field->label) + u'=' + n.value;
  }
  return fields;
}

QStringList NumberRunFaults(const generatedpages::FieldsPrinted& printed, const std::string& style,
                            const QString& label) {
  const StyleNumbers* s = NumbersOf(style);
  return s ? NumberCaseFaults(printed, *s, label) : printed.faults;
}

}  // namespace generatednumbers
