// A book's worth of single glyphs into a PDF: through the print surface, and
// the same glyphs through cairo directly, in the same run. Each iteration
// writes 1,000 A4 pages of 1,500 glyphs; the counter file_bytes is the size
// of the PDF written.
//
//   build/bench/clanbook-bench --benchmark_filter="PrintSurfacePdf|CairoDirectPdf" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include "platform/FontSetup.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"

namespace {

// Draws one fixed sequence of single characters into a PDF by two routes, so that their times and
// file sizes can be set side by side. Both benchmarks take the characters from one shared table,
// built on first use before either timed loop, and place them on the same column and row grid.
// Each then reads the size of its finished file while its temporary folder still exists.
constexpr int kPages = 1000;
constexpr int kColumns = 30;
constexpr int kRows = 50;  // 1,500 glyphs a page
constexpr int kGlyphPoints = 10;

// Characters of clan-book text: names, kinship and dates, numerals, punctuation.
const char kCharacters[] =
    "孙王李张刘陈杨黄赵吴周徐朱马胡郭林何高梁郑罗宋谢唐韩曹许邓萧冯曾程蔡彭潘袁于董余苏叶吕魏"
    "蒋田杜丁沈姜范江傅钟卢汪戴崔任陆廖姚方金邱夏谭韦贾邹石熊孟秦阎薛侯雷白龙段郝孔邵史毛常万"
    "顾赖武康贺严尹钱施牛洪龚氏宗谱族祖父母子女孙曾玄元配继娶生卒葬于公讳字号行第一二三四五六"
    "七八九十百千世代长次幼嫡庶妣享年寿岁月日时辰年甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌"
    "亥春夏秋冬东南西北山水田园村乡县州府省京城堂祠墓碑文德仁义礼智信忠孝廉耻勤俭善良贤淑温恭"
    "明清民国光绪宣统同治咸丰道光嘉庆乾隆康熙雍正顺治万历崇祯天启洪武永乐正统景泰成化弘治正德学"
    "士进举人贡生员监太庠官吏商农工医师教授科长局县长校书画诗词歌赋志传记谱序跋凡例源流迁徙居"
    "住创业修建重印续编纂录男娶适嫁夫妻兄弟姐妹叔伯侄甥舅姑姨婿媳媳妇赘承嗣出继抚育养，。、；："
    "（）「」〇１２３４５６７８９";

// A fixed sequence of glyphs with the skew of real text: a few characters
// often, most of them now and then.
std::vector<int> GlyphSequence(int distinct) {
  // Seven pages' worth, 10,500 entries, which At() wraps around.
  std::vector<int> sequence(kColumns * kRows * 7);
  unsigned state = 12345;
  for (int& index : sequence) {
    // Unsigned arithmetic wraps on overflow, so the fixed seed yields the same sequence in each
    // run.
    state = state * 1103515245u + 12345u;
    const double u = ((state >> 8) & 0xFFFF) / 65536.0;
    // u is below 1, so the index stays below distinct. Squaring crowds the draws towards the front
    // of the list: with distinct 400, u = 0.5 gives 100, so half of the range of u lands in the
    // first quarter.
    index = static_cast<int>(distinct * u * u);
  }
  return sequence;
}

// The same characters as QString and as UTF-8 under one index, converted ahead so that neither
// timed loop pays for it.
struct Glyphs {
  std::vector<QString> text;
  std::vector<QByteArray> utf8;
  std::vector<int> sequence;
  Glyphs() {
    for (char32_t c : QString::fromUtf8(kCharacters).toUcs4()) {
      text.push_back(QString::fromUcs4(&c, 1));
      utf8.push_back(text.back().toUtf8());
    }
    // Needs the finished list, since its size bounds the indices.
    sequence = GlyphSequence(static_cast<int>(text.size()));
  }
  // Shifts each page's start by 997 entries, so the pages differ: page 11 starts at 10,967 %
  // 10,500 = 467.
  int At(int page, int i) const { return sequence[(page * 997 + i) % sequence.size()]; }
};

const Glyphs& TheGlyphs() {
  static const Glyphs glyphs;
  return glyphs;
}

// With RowY, maps a glyph's number to its cell: 31 is column 1, row 1, at (66, 55). The last,
// 1499, is at (514, 775), still inside the A4 page.
int ColumnX(int i) { return 50 + (i % kColumns) * 16; }
int RowY(int i) { return 40 + (i / kColumns) * 15; }

void SetFileCounter(benchmark::State& state, const QString& path) {
  state.counters["file_bytes"] = static_cast<double>(QFileInfo(path).size());
  state.counters["distinct_glyphs"] = static_cast<double>(TheGlyphs().text.size());
}

void BM_PrintSurfacePdf(benchmark::State& state) {
  const Glyphs& glyphs = TheGlyphs();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("surface.pdf"));
  for (auto _ : state) {
    CPrintRX surface;
    surface.outputMode = 1;
    // The factory holds path by reference; path is declared outside the loop and so outlives each
    // surface.
    surface.SetOutputFactory([&path](CPrintRX::OutputKind, const PrinterChoice&) {
      return std::make_unique<PdfDevice>(path);
    });
    surface.SetMainFontName(QStringLiteral("宋体"));
    surface.OpenPrinter();
    for (int page = 0; page < kPages; ++page) {
      surface.StartPage();
      for (int i = 0; i < kColumns * kRows; ++i)
        surface.DrawTextLine(ColumnX(i), RowY(i), kGlyphPoints, kGlyphPoints,
                             glyphs.text[glyphs.At(page, i)]);
      surface.EndPage();
    }
    if (surface.EndPdfDocument() != 0) state.SkipWithError("the PDF could not be written");
  }
  SetFileCounter(state, path);
}

// The caller owns the returned face and must destroy it.
cairo_font_face_t* DirectFace() {
  LoadFontAliases();
  FcPattern* request = FcPatternCreate();
  FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8*>("宋体"));
  FcPatternAddString(request, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  // Both substitutions must come before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, request, &result);
  FcPatternDestroy(request);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  return face;
}

void BM_CairoDirectPdf(benchmark::State& state) {
  const Glyphs& glyphs = TheGlyphs();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("direct.pdf"));
  cairo_font_face_t* face = DirectFace();
  for (auto _ : state) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.toUtf8().constData(), 595, 842);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, kGlyphPoints);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int page = 0; page < kPages; ++page) {
      for (int i = 0; i < kColumns * kRows; ++i) {
        // cairo places text by its baseline, so row 0 has its baseline at y = 45.
        cairo_move_to(cr, ColumnX(i), RowY(i) + 5);
        cairo_show_text(cr, glyphs.utf8[glyphs.At(page, i)].constData());
      }
      cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes out the rest of the file, so the status is read after it and before the
    // surface is released.
    cairo_surface_finish(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
      state.SkipWithError("the PDF could not be written");
    cairo_surface_destroy(surface);
  }
  cairo_font_face_destroy(face);
  SetFileCounter(state, path);
}

}  // namespace

// One iteration is already a whole 1,000-page book; repetitions come from the command line.
BENCHMARK(BM_PrintSurfacePdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CairoDirectPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

