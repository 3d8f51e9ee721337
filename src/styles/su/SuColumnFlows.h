#pragma once
#include <QString>
#include <functional>

class CPrintRX;

// The vertical member-text flows the Su tree book's columns set their texts
// with (see flows/MemberFlows.h for the arguments). The columns reach them
// through this set, so a test can see which flow set which text where.
struct SuColumnFlows {
  using Flow = std::function<int(CPrintRX&, int x, int y, int columnStep, int perColumn, QString text,
                                 int glyphWidth, int glyphStep, bool* overflow, QString* remainder,
                                 void* reserved, int limitX)>;
  Flow text;                // the name column, and the compact body's text
  Flow noPhoto;             // a text without portraits
  Flow noPhotoAligned;      // the same with 名称对齐
  Flow besidePhoto;         // the details after the name column and portraits
  Flow besidePhotoAligned;  // the same with 名称对齐
  Flow photoColumn;         // a carried text at the top of a new page
  Flow photoColumnAligned;  // the same with 名称对齐
  Flow arrows;              // the ▲ / ▼ marks
  Flow fixedFont;           // the simple-frame layout

  // The member-text flows of the print surface.
  static SuColumnFlows Standard();
};
