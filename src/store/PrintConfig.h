#pragma once
#include <QString>
#include <map>

// The print settings of a genealogy, as one value: the open genealogy holds
// the one LoadPrintConfig fills from key.ini and the print-field rows whenever
// it is opened or created (and after the print settings are saved); a print
// run copies it at its start and works on its copy. Texts start empty,
// numbers 0.
struct PrintConfig {
  QString m_strPageNumerals;        // [PRINT] PAGE
  QString m_strBirthPlaceLabel;     // infocfg 114
  QString m_strSonsAfterMark;       // infocfg 100
  QString m_strBrothersAfterMark;   // infocfg 101
  QString m_strBrotherSeparator;    // infocfg 102
  QString m_strSpouseEndMark;       // infocfg 103
  QString m_strSpouseNameMark;      // infocfg 104
  QString m_strSonsBeforeMark;      // infocfg 105
  QString m_strLineOut;
  QString m_strLineInter;
  QString m_strLineContent;
  QString m_strGeneWidth;
  QString m_strGeneHeight;
  QString m_strGeneFontWidth;
  QString m_strBenameWidth;
  QString m_strBenameHeight;
  QString m_strBenameWordDiffer;
  QString m_strDateWidth;
  QString m_strTangWidth;
  QString m_strJuanWidth;
  QString m_strLeftDiffer;
  QString m_strLeftDiffer2;
  QString m_strLeftDifferPic;
  QString m_strDifferColor;
  QString m_strFish;
  QString m_strBookNameFont;        // infocfg 300
  QString m_strTitleFont;           // infocfg 301
  QString m_strDateFont;            // infocfg 303
  QString m_strHallFont;            // infocfg 304
  QString m_strNameFont;            // infocfg 302
  QString m_strCharset;             // [CONTENT] CHARSET
  double m_fWordDiffer2 = 0;
  double m_fNameDiffer2 = 0;
  int m_nSuTitleHeight = 0;
  int m_nPrintNameWord = 0;
  int m_nTitleCount = 0;
  QString m_strGenerationWord;      // infocfg 117 ("世" when empty)
  QString m_strMemberNameLabel;     // infocfg 109
  QString m_strEllipse;
  QString m_strEllipse2;
  QString m_strFormerNameLabel;     // infocfg 107
  QString m_strBirthDateLabel;      // infocfg 108
  QString m_strMemorialDateLabel;   // infocfg 112
  QString m_strCourtesyNameLabel;   // infocfg 111
  QString m_strStyleNameLabel;      // infocfg 118
  QString m_strSurname;             // infocfg 116: the print surname
  QString m_strCheckNameSecond;     // [PRINT] CHECK_NAME_SECOND: "1" adds the surname
  QString m_strSonsCountText;       // infocfg 106
  QString m_strSonsCountPart1;      // son label before the count
  QString m_strSonsCountPart2;      // son label after the count
  QString m_strSonsCountPart3;      // daughter label before the count
  QString m_strSonsCountPart4;      // daughter label after the count
  QString m_strHomeAddressLabel;    // infocfg 113
  QString m_strBurialPlaceLabel;    // infocfg 115
  QString m_strGenerationNameLabel; // infocfg 110
  QString m_strTextPos;
  QString m_strWordPos;
  QString m_strTopPos;
  QString m_strSuPos;
  int m_nWordPos = 0;
  int m_nTopPos = 0;
  int m_nSuPos = 0;
  QString m_strSon;
  QString m_strWifeList;
  QString m_strWifeNum;

  // Flags: 1 when the key's text equals the compared text.
  int m_nFan = 0;
  int m_nPrintName = 0;
  int m_nPrintSingle = 0;
  int m_nPrintAdobe = 0;
  int m_nPrintEnglish = 0;
  int m_nPrintFemale = 0;
  int m_nPrintWordNext = 0;
  int m_nPrintGene = 0;
  int m_nPrintPage = 0;
  int m_nPrintDeletePage = 0;
  int m_nPrintWord2 = 0;
  int m_nChineseDate = 0;
  int m_nWifeAddr = 0;
  int m_nGeneLuoma = 0;
  int m_nListnumFan = 0;
  int m_nListnumSonPre = 0;
  int m_nPrintPdf = 0;
  int m_nPrintKuang = 0;
  int m_nBename2 = 0;               // [CONTENT] BENAME_2: default generation name
  int m_nTotalGenerationOffset = 0;
  QString m_strTotalTitle;
  int m_nSuPrintName = 0;
  // Face name -> its four metrics as "bodyRatio,bodyWeight,nameRatio,
  // nameWeight" (from the 'word' rows; a face whose row has no comma has no
  // entry). The print layer turns them into its metrics records.
  std::map<QString, QString> m_fontMetricTexts;
  // Name alignment of the column name blocks: 0 writes "T  [", 1 "T[". The
  // Su-style book sets it in its run's copy from its form; nothing else does.
  int m_nNameAlign = 0;
};
