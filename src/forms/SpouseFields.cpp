/*
 * Turns the page's texts into the record to be stored and finds texts that are too long, with the
 * two lookup words already resolved to codes by the caller.
 */
#include "forms/SpouseFields.h"

// The reverse of CSpouseEditor::ShowSpouse: a field added to one needs its line in the other, or
// showing a spouse and saving it again would lose the value.
struInfo SpouseRecordFromFields(const SpouseFields& f, const QString& husband,
                                const QString& orderCode, const QString& rankCode) {
  struInfo r;
  r.husband = husband;
  r.name = f.name;
  r.gene = f.generation;
  r.bdate = f.birthDate;
  r.date2 = f.deathDate;
  r.listnum_name = rankCode;
  r.father = f.father;
  r.mother = f.mother;
  r.sename = f.generationName;
  r.memo = f.description;
  r.brother = f.brothers;
  r.sister = f.sisters;
  r.ad = f.birthAddress;
  r.live = f.contact;
  r.guan = f.occupation;
  r.happy = f.burialAddress;
  r.love = f.nationality;
  r.face = f.literaryName;
  r.name2 = f.courtesyName;
  r.hight = f.nativePlace;
  r.weight = f.formerName;
  r.study = f.education;
  r.name1 = f.appellation;
  r.marrylist = orderCode;
  return r;
}

QString SpouseLengthProblem(const SpouseFields& f) {
  // A text must be shorter than its limit (UTF-16 units).
  const struct {
    // Points into the caller's fields, so no text is copied; the table lives only for this call.
    const QString* text;
    int limit;
    const char16_t* message;
  } checks[] = {
      {&f.brothers, 100, u"兄弟100个汉字, 请减少！"},
      {&f.sisters, 100, u"姐妹100个汉字, 请减少！"},
      {&f.birthDate, 50, u"出生日期50个汉字, 请减少！"},
      {&f.deathDate, 50, u"纪念日期50个汉字, 请减少！"},
      {&f.birthAddress, 150, u"出生地址150个汉字, 请减少！"},
      {&f.burialAddress, 150, u"安葬地址150个汉字, 请减少！"},
      {&f.contact, 50, u"通讯50个汉字, 请减少！"},
      {&f.nationality, 50, u"民族50个汉字, 请减少！"},
      {&f.nativePlace, 50, u"籍贯50个汉字, 请减少！"},
      {&f.formerName, 50, u"曾用名50个汉字, 请减少！"},
      {&f.literaryName, 50, u"号50个汉字, 请减少！"},
      {&f.courtesyName, 50, u"字50个汉字, 请减少！"},
      {&f.education, 50, u"学历50个汉字, 请减少！"},
      {&f.occupation, 50, u"职业50个汉字, 请减少！"},
      {&f.description, 5000, u"其他信息5000个汉字, 请减少！"},
  };
  // The limit itself is already too long: with 50, a text of 49 units passes and one of 50 is
  // reported.
  for (const auto& c : checks)
    if (c.text->size() >= c.limit) return QString::fromUtf16(c.message);
  return {};
}
