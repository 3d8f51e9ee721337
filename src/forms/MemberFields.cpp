/*
 * Ties each data control of the member page to its info column and its field in MemberFields, so
 * code that loads a row or looks up a control can use one table instead of naming the fields one
 * by one.
 */
#include "forms/MemberFields.h"

const std::vector<MemberFieldControl>& MemberFieldControls() {
  // Built on first use and not changed afterwards, so pointers into it stay valid for the rest of
  // the run. A column added here must also be in the select list of MemberEditor::Load, which
  // reads every entry's column.
  static const std::vector<MemberFieldControl> controls = {
      {"wife", 1036, &MemberFields::wife},       {"father", 1033, &MemberFields::father},
      {"mother", 1402, &MemberFields::mother},   {"gene", 1059, &MemberFields::gene},
      {"sename", 1034, &MemberFields::sename},   {"listnum", 1040, &MemberFields::rankName},
      {"brother", 1039, &MemberFields::brother}, {"sister", 1038, &MemberFields::sister},
      {"son", 1037, &MemberFields::son},         {"bdate", 1042, &MemberFields::bdate},
      {"date2", 1041, &MemberFields::date2},     {"ad", 1048, &MemberFields::ad},
      {"ad2", 1049, &MemberFields::ad2},         {"live", 1101, &MemberFields::live},
      {"love", 1099, &MemberFields::love},       {"happy", 1098, &MemberFields::happy},
      {"guan", 1097, &MemberFields::guan},       {"name2", 1096, &MemberFields::name2},
      {"face", 1100, &MemberFields::face},       {"hight", 1089, &MemberFields::hight},
      {"weight", 1090, &MemberFields::weight},   {"study", 1095, &MemberFields::study},
      {"marry", 1094, &MemberFields::marry},     {"son2", 1046, &MemberFields::son2},
      {"memo", 1064, &MemberFields::memo},       {"statistic", 1214, &MemberFields::statistic},
      {"up", 1043, &MemberFields::up},
  };
  return controls;
}

const MemberFieldControl* FindMemberFieldControl(const QString& column) {
  for (const MemberFieldControl& control : MemberFieldControls())
    if (column == QLatin1String(control.column)) return &control;
  return nullptr;
}
