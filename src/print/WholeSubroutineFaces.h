#pragma once

typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _FcPattern FcPattern;

// The cairo face for a font fontconfig matched, made so that a PDF embeds
// every glyph of it whole.
//
// cairo subsets a CFF font program (the Noto CJK faces that stand in for 宋体
// and 黑体) by following each glyph's subroutine calls, keeping the
// subroutines it finds and blanking the rest. Its reading of a glyph loses
// count at a hint mask that comes after drawing operators and skips the calls
// behind it: the subroutine is blanked, and unless another glyph on the same
// font happens to call it, the glyph prints nothing (poppler) or the
// missing-glyph box (Ghostscript), while the text layer still holds it.
//
// cairo keeps every subroutine of a font whose glyphs it cannot read, and
// reads the missing-glyph glyph (.notdef) first. A face whose font program
// is CFF is therefore opened from a private copy of its file whose .notdef
// begins with an operator cairo does not follow and draws nothing: the
// glyphs' programs are embedded as they are, hints and all, with every
// subroutine beside them. TrueType faces are made from the pattern as they
// are.
//
// The pattern's options (hinting, emboldening) apply as before, and every
// glyph but .notdef measures and draws as the font's own. Safe to call from
// several threads.
cairo_font_face_t* CreateWholeSubroutineFace(FcPattern* pattern);
