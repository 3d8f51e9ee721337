/*
 * Types the members of a span of generations, each with his biography and portraits. Fill gathers
 * the descendants on its first call, has the portrait index read, and passes each generation
 * inside the span to WriteGenerationMembers. lastHeading_ carries the generation of the last typed
 * heading from one of those calls to the next.
 */
#include "word/GenerationRangeDocument.h"

#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "word/MemberBiographyWriters.h"
#include "word/WordOutputRun.h"

QString GenerationRangeDocument::WriteDocument(int startGeneration, int endGeneration) {
  return RunWordOutput(source_.genealogy, QStringLiteral("temp_rar"),
                       [&](DocxWriter& writer) { Fill(writer, startGeneration, endGeneration); });
}

void GenerationRangeDocument::Fill(DocxWriter& writer, int startGeneration, int endGeneration) {
  // -1 stands for no heading yet. Without the reset a second document from the same object would
  // open with the underscore rule, or lack its first heading.
  lastHeading_ = -1;
  if (!generations_) {
    generations_ = std::make_unique<PrintRecordMap>();
    generations_->AddDescendantsOf(source_.tree, source_.tree.Tree().GetRootItem());
  }
  MemberBiographyWriters writers(source_);
  writers.ReadPortraitIndex();
  for (const auto& [generation, members] : generations_->Generations()) {
    // Stopping here relies on the generations coming in ascending order.
    if (generation > endGeneration) break;
    if (generation >= startGeneration && !members.empty()) WriteGenerationMembers(writer, writers, members);
  }
}

void GenerationRangeDocument::WriteGenerationMembers(DocxWriter& writer, const MemberBiographyWriters& writers,
                                                     const PrintRecordMap::Records& members) {
  writer.SetFace(QStringLiteral("楷体"));
  writer.SetSize(11);
  writer.SetItalic(false);
  writer.SetUnderline(false);
  // The first member's generation stands for the whole list, which must not be empty; Fill checks
  // that.
  const int generation = source_.tree.GetMemberGene(members.front()->name);
  for (const auto& member : members) {
    const QString name = member->name;
    writer.SetBold(true);
    if (lastHeading_ == generation) {
      writer.TypeText(QStringLiteral("\r\n      %1\r\n").arg(name.trimmed()));
    } else {
      if (lastHeading_ != -1) writer.TypeText(QString(73, u'_'));
      // The number is filled to two digits: 3 gives "03", while 12 and 105 stay as they are.
      writer.TypeText(QStringLiteral("\r\n%1    %2\r\n").arg(generation, 2, 10, QChar(u'0')).arg(name.trimmed()));
      lastHeading_ = generation;
    }
    writer.SetSize(11);
    writer.SetItalic(false);
    writer.SetBold(false);
    const QString biography = writers.ComposeBiography(name);
    if (!biography.isEmpty()) writer.TypeText(QStringLiteral("      ") + biography);
    writers.InsertPortrait(writer, name);
    writers.InsertSpousePortraits(writer, name);
  }
}
