// The CSV reader and writer shared by every exchange file.
#include <gtest/gtest.h>

#include "QStringPrinting.h"

#include <QDir>
#include <QStringEncoder>

#include "TestSupport.h"
#include "CsvRecordsOfFile.h"
#include "exchange/CsvFile.h"

namespace {

// One CSV text and the records that three readers must all get from it: copied fields, borrowed
// fields and UTF-8 fields. Each pair holds the line a record starts on, counted from 1, and its
// fields.
struct ParseCase {
  const char* name;
  const char* text;  // UTF-8
  std::vector<std::pair<int, QStringList>> records;
};

class CsvParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CsvParse, ReadsRecordsWithTheLineTheyStartOn) {
  const ParseCase& c = GetParam();
  const std::vector<CsvRecord> records = ParseCsvText(QString::fromUtf8(c.text));
  // The sizes are asserted, not just expected, because the loop indexes both lists with the same
  // i.
  ASSERT_EQ(records.size(), c.records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].line, c.records[i].first) << i;
    EXPECT_EQ(records[i].fields, c.records[i].second) << i;
  }
}

TEST_P(CsvParse, BorrowedFieldsReadTheSameWhileTheTextLives) {
  const ParseCase& c = GetParam();
  // The text needs a name of its own here: borrowed fields refer to its characters, so it must
  // outlive the reader and the records compared below.
  const QString text = QString::fromUtf8(c.text);
  CsvRecordReader reader(text, CsvFieldText::Borrowed);
  std::vector<CsvRecord> records;
  for (CsvRecord record; reader.Next(&record);) records.push_back(record);
  ASSERT_EQ(records.size(), c.records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].line, c.records[i].first) << i;
    EXPECT_EQ(records[i].fields, c.records[i].second) << i;
  }
}

TEST_P(CsvParse, Utf8FieldsReadTheSameWithoutDecoding) {
  const ParseCase& c = GetParam();
  CsvRecordReaderUtf8 reader(c.text);
  std::vector<std::pair<int, QStringList>> records;
  for (CsvRecordUtf8 record; reader.Next(&record);) {
    QStringList fields;
    // The fields are views of UTF-8 bytes; they are decoded only here, to compare them with the
    // same expected lists.
    for (const std::string_view field : record.fields)
      fields.append(QString::fromUtf8(field.data(), qsizetype(field.size())));
    records.emplace_back(record.line, fields);
  }
  ASSERT_EQ(records.size(), c.records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].first, c.records[i].first) << i;
    EXPECT_EQ(records[i].second, c.records[i].second) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParse,
    ::testing::Values(
        ParseCase{"Plain", "a,b\r\nc,d\r\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        ParseCase{"LfOnly", "a\nb\n", {{1, {"a"}}, {2, {"b"}}}},
        ParseCase{"NoFinalLineEnd", "a,b\r\nc", {{1, {"a", "b"}}, {2, {"c"}}}},
        ParseCase{"QuotedComma", "\"a,b\",c\r\n", {{1, {"a,b", "c"}}}},
        ParseCase{"DoubledQuotes", "\"say \"\"hi\"\"\",x", {{1, {"say \"hi\"", "x"}}}},
        ParseCase{"CrLfInsideQuotes", "\"l1\r\nl2\",x\r\nnext\r\n",
                  {{1, {"l1\r\nl2", "x"}}, {3, {"next"}}}},
        ParseCase{"LoneCrInsideQuotesKept", "\"a\rb\",c", {{1, {"a\rb", "c"}}}},
        ParseCase{"CrOutsideQuotesDropped", "a\rb,c\r\n", {{1, {"ab", "c"}}}},
        // CRs before, inside and after a part's text, and a part of CRs alone.
        ParseCase{"CrsAroundAndAlone", "\ra\r\rb\r\r,\r,c\r\r\n", {{1, {"ab", "", "c"}}}},
        ParseCase{"QuoteInsideUnquotedField", "a\"b,c", {{1, {"a\"b", "c"}}}},
        ParseCase{"EmptyLineIsARecord", "h\n\nx\n", {{1, {"h"}}, {2, {""}}, {3, {"x"}}}},
        ParseCase{"EmptyQuotedAndTrailingEmpty", "\"\",,\r\n", {{1, {"", "", ""}}}},
        ParseCase{"FullWidthCommaIsText", "甲，乙,丙", {{1, {"甲，乙", "丙"}}}},
        // Text after a closing quote joins the field as it stands.
        ParseCase{"TextAfterClosingQuote", "\"甲\"乙,丙\r\n", {{1, {"甲乙", "丙"}}}},
        ParseCase{"CrsAfterClosingQuoteDropped", "\"ab\"\r,c", {{1, {"ab", "c"}}}},
        ParseCase{"CrsBeforeTextAfterClosingQuote", "\"a\"\r\rb,c", {{1, {"ab", "c"}}}},
        ParseCase{"DoubledQuoteThenTextWithCr", "\"a\"\"b\"x\ry,z", {{1, {"a\"bxy", "z"}}}},
        ParseCase{"UnclosedQuoteRunsToTheEnd", "x\n\"a,b\nc", {{1, {"x"}}, {2, {"a,b\nc"}}}}),
    [](const auto& info) { return info.param.name; });

// A field value and the exact form CsvField must write for it.
struct FieldCase {
  const char* name;
  const char* value;
  const char* written;
};

class CsvFieldQuoting : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldQuoting, QuotesOnlyWhatMustBeQuotedAndReadsItBack) {
  const FieldCase& c = GetParam();
  const QString value = QString::fromUtf8(c.value);
  EXPECT_EQ(CsvField(value), QString::fromUtf8(c.written));
  // The second field shows that the value ends where it should: if 江西,吉安 were written without
  // quotes, three fields would come back instead of two.
  const std::vector<CsvRecord> back = ParseCsvText(CsvLine({value, QStringLiteral("备注")}));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].fields, QStringList({value, QStringLiteral("备注")}));
}

// A comma, a quote or a line break calls for quotes; a leading blank or a full-width comma does
// not. Quotes inside are doubled, so 号"松" grows by two doubled marks and the outer pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvFieldQuoting,
    ::testing::Values(FieldCase{"Plain", "陈甲", "陈甲"},
                      FieldCase{"LeadingBlank", " 陈父", " 陈父"},
                      FieldCase{"FullWidthComma", "甲，乙", "甲，乙"},
                      FieldCase{"Comma", "江西,吉安", "\"江西,吉安\""},
                      FieldCase{"BlankAndComma", " 甲,乙", "\" 甲,乙\""},
                      FieldCase{"Quote", "号\"松\"", "\"号\"\"松\"\"\""},
                      FieldCase{"LineBreak", "一\r\n二", "\"一\r\n二\""},
                      FieldCase{"LoneLf", "一\n二", "\"一\n二\""},
                      FieldCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

class CsvFiles : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return folder.file(name); }
  TempWorkingFolder folder{false};
};

TEST_F(CsvFiles, TheWriterWritesUtf8WithoutMarkAndEndsEveryLineWithCrLf) {
  CsvWriter writer(Path("out.csv"));
  ASSERT_TRUE(writer.Open());
  writer.WriteRow({"姓名", "备注"});
  writer.WriteRow({"陈甲", "a,b"});
  ASSERT_TRUE(writer.Close());
  // Comparing the whole file byte for byte also rules out a byte order mark, which would stand
  // before 姓名.
  EXPECT_EQ(ReadFileBytes(Path("out.csv")),
            QStringLiteral("姓名,备注\r\n陈甲,\"a,b\"\r\n").toUtf8());
}

TEST_F(CsvFiles, AFileThatCannotBeCreatedIsReported) {
  CsvWriter writer(Path("missing-folder/out.csv"));
  EXPECT_FALSE(writer.Open());
  // Close fails too after a failed Open, so a caller that checks only the end of the writing still
  // learns of it.
  EXPECT_FALSE(writer.Close());
}

TEST_F(CsvFiles, ALongFileKeepsEveryRow) {
  // The character takes three bytes in UTF-8, so a memo is 60,000 bytes and 400 rows come to about
  // 24 MB.
  const QString memo(20000, u'长');
  {
    CsvWriter writer(Path("long.csv"));
    ASSERT_TRUE(writer.Open());
    // 400 rows of 60 kB: past the old 20 MB limit.
    for (int i = 0; i < 400; ++i) writer.WriteRow({QString::number(i), memo});
    ASSERT_TRUE(writer.Close());
  }
  std::vector<CsvRecord> records;
  ASSERT_TRUE(ReadCsvFile(Path("long.csv"), &records, nullptr));
  ASSERT_EQ(records.size(), 400u);
  EXPECT_EQ(records.back().fields, QStringList({"399", memo}));
}

// The same two-row table as the bytes of one encoding.
struct EncodingCase {
  const char* name;
  QByteArray bytes;
};

// WithParamInterface is used because TestWithParam derives from Test itself, and CsvFiles already
// brings that base.
class CsvEncodings : public CsvFiles, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(CsvEncodings, ReadsUtf8WithOrWithoutMarkAndOtherwiseGbk) {
  WriteFileBytes(Path("in.csv"), GetParam().bytes);
  std::vector<CsvRecord> records;
  ASSERT_TRUE(ReadCsvFile(Path("in.csv"), &records, nullptr));
  ASSERT_EQ(records.size(), 2u);
  // An exact match of the first field also shows that a byte order mark was not taken as part of
  // it.
  EXPECT_EQ(records[0].fields, QStringList({"姓名", "备注"}));
  EXPECT_EQ(records[1].fields, QStringList({"陈甲", "江西"}));
}

TEST_P(CsvEncodings, ReadsTheSameFieldsAsUtf8) {
  WriteFileBytes(Path("in.csv"), GetParam().bytes);
  QByteArray utf8;
  ASSERT_TRUE(ReadCsvFileUtf8(Path("in.csv"), &utf8, nullptr));
  // The reader works on a view of utf8, so that array must stay alive and unchanged while records
  // are read; the loop copies each field into a string of its own.
  CsvRecordReaderUtf8 reader(std::string_view(utf8.constData(), std::size_t(utf8.size())));
  std::vector<std::vector<std::string>> records;
  for (CsvRecordUtf8 record; reader.Next(&record);) records.emplace_back(record.fields.begin(), record.fields.end());
  EXPECT_EQ(records, (std::vector<std::vector<std::string>>{{"姓名", "备注"}, {"陈甲", "江西"}}));
}

// Files either reading refuses, and the message both give.
struct RefusedFileCase {
  const char* name;
  QByteArray bytes;
  const char* error;
};

class CsvRefusedFiles : public CsvFiles, public ::testing::WithParamInterface<RefusedFileCase> {};

TEST_P(CsvRefusedFiles, BothReadingsRefuseWithTheLineNamed) {
  WriteFileBytes(Path("in.csv"), GetParam().bytes);
  QString text, textError, utf8Error;
  // Filled beforehand so that the last check proves a refused reading empties its output.
  QByteArray utf8 = "left";
  EXPECT_FALSE(ReadCsvFileText(Path("in.csv"), &text, &textError));
  EXPECT_FALSE(ReadCsvFileUtf8(Path("in.csv"), &utf8, &utf8Error));
  EXPECT_EQ(textError, QString::fromUtf8(GetParam().error));
  EXPECT_EQ(utf8Error, textError);
  EXPECT_TRUE(utf8.isEmpty());
}

// The length 8 is given because a QByteArray made from a plain literal would stop at the NUL. C0
// AF is never valid UTF-8, and ED A0 80 would encode a surrogate, which UTF-8 forbids. Both stand
// on the third line, the one the message must name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRefusedFiles,
    ::testing::Values(
        RefusedFileCase{"NulOnLineTwo", QByteArray("h\r\na\0b\r\n", 8), "第2行,文件格式错误！"},
        // A marked file is UTF-8: a stray byte is refused, not read as GBK.
        RefusedFileCase{"MarkedWithStrayByte", "\xEF\xBB\xBFh\r\nx\r\n\xC0\xAF\r\n", "第3行,文件格式错误！"},
        RefusedFileCase{"Utf8WithSurrogate", QStringLiteral("姓名\r\n陈甲\r\n").toUtf8() + "\xED\xA0\x80\r\n",
                        "第3行,文件格式错误！"}),
    [](const auto& info) { return info.param.name; });

// GB18030 gives these characters the same bytes as GBK. The encoder's result is converted to a
// QByteArray by the return, while the encoder still exists.
QByteArray Gbk(const QString& text) {
  QStringEncoder encoder("GB18030");
  return encoder.encode(text);
}

// The marked case also ends its lines with a lone LF and has no final line end; all three must
// still give the same two records.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvEncodings,
    ::testing::Values(
        EncodingCase{"Utf8", QStringLiteral("姓名,备注\r\n陈甲,江西\r\n").toUtf8()},
        EncodingCase{"Utf8WithMark", "\xEF\xBB\xBF" + QStringLiteral("姓名,备注\n陈甲,江西").toUtf8()},
        EncodingCase{"Gbk", Gbk(QStringLiteral("姓名,备注\r\n陈甲,江西\r\n"))}),
    [](const auto& info) { return info.param.name; });

TEST_F(CsvFiles, AMissingFileIsNamed) {
  std::vector<CsvRecord> records;
  QString error;
  EXPECT_FALSE(ReadCsvFile(Path("无此文件.csv"), &records, &error));
  // The expected message holds the file name without a folder.
  EXPECT_EQ(error, QStringLiteral("文件不存在：无此文件.csv"));
}

TEST_F(CsvFiles, AReadOnlyFileCanBeRead) {
  WriteFileBytes(Path("ro.csv"), "h\r\nx\r\n");
  // With only the owner's read permission left, an ordinary user's reader that also asked for
  // write access would fail to open the file.
  QFile::setPermissions(Path("ro.csv"), QFileDevice::ReadOwner);
  std::vector<CsvRecord> records;
  EXPECT_TRUE(ReadCsvFile(Path("ro.csv"), &records, nullptr));
  EXPECT_EQ(records.size(), 2u);
}

}  // namespace
