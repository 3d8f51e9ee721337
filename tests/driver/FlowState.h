#pragma once

class CPrintRX;

// The engine state a print command would set before a member-text flow runs,
// from defaults a member page commonly has (name font 1.5 x the glyph width,
// 黑体 names and extra face, spacing factors 2, hanging punctuation on), each
// replaceable through the environment: CLANBOOK_FLOW_STATE="nameFontSize=60,
// bodySpacing=2.5,nameSpacing=2,printNameWord=1,wordPos=0,printWord2=0,
// nameFont=黑体,mainFont=宋体,extraFont=楷体".
void SetFlowState(CPrintRX& rx, int glyphWidth);
