/*
 * Pins down the plot's text side. parsePlotLine turns one line into named values, PlotLineSplitter
 * cuts a byte stream into lines, and PlotSeriesSet collects the values into named series and
 * exports them as CSV. A labelled value takes its label, and a plain number takes its 1-based
 * column as its name. Any token that is not a well-formed number is dropped without renaming the
 * columns after it. The splitter is fed chunk by chunk through cut, so a line end split between
 * reads must still count once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/PlotLines.h"
#include "plot/PlotSeries.h"

// Lets gtest print a field as name=value when a comparison fails.
void PrintTo(const PlotField& f, std::ostream* os) {
  *os << f.name << "=" << f.value;
}

namespace {

struct LineCase {
  const char* name;
  std::string line;
  std::vector<PlotField> fields;
};

// Prints just the case name in gtest messages.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class PlotLineForms : public ::testing::TestWithParam<LineCase> {};

TEST_P(PlotLineForms, YieldTheirNamedValues) {
  const LineCase& c = GetParam();
  EXPECT_EQ(parsePlotLine(c.line), c.fields);
}

// The name lambda at the end turns each case's name into the test's suffix, so every name must be
// unique and made of letters and digits. In MixedLabelAndPlain, 7 is the second token and so is
// named 2; in TrailingLetters, 12abc takes column 1 and 5 keeps the name 2.
INSTANTIATE_TEST_SUITE_P(
    Forms, PlotLineForms,
    ::testing::Values(
        LineCase{"LabelsBySpace", "temp:21.5 hum:40", {{"temp", 21.5}, {"hum", 40}}},
        LineCase{"LabelsByComma", "a:1,b:2", {{"a", 1}, {"b", 2}}},
        LineCase{"LabelsByTab", "a:1\tb:-2", {{"a", 1}, {"b", -2}}},
        LineCase{"ValueAfterColonAndSpace", "temp: 21.5, hum: 40", {{"temp", 21.5}, {"hum", 40}}},
        LineCase{"PlainNumbersByColumn", "1.5 2 -3", {{"1", 1.5}, {"2", 2}, {"3", -3}}},
        LineCase{"PlainByCommaAndSpaces", "10, 20,30", {{"1", 10}, {"2", 20}, {"3", 30}}},
        LineCase{"MixedLabelAndPlain", "x:5 7", {{"x", 5}, {"2", 7}}},
        LineCase{"Signs", "+4 -0.5", {{"1", 4}, {"2", -0.5}}},
        LineCase{"Exponents", "1e3 -2.5E-2 3e+1", {{"1", 1000}, {"2", -0.025}, {"3", 30}}},
        LineCase{"BareDots", ".5 5.", {{"1", 0.5}, {"2", 5}}},
        LineCase{"SeparatorsAroundTheLine", "  \t1,,2 ,", {{"1", 1}, {"2", 2}}},
        LineCase{"NoNumberIsIgnored", "Hello, world", {}}, LineCase{"EmptyLine", "", {}},
        // A malformed value is skipped; the columns after it keep their names.
        LineCase{"MalformedSkippedColumnsKept", "1 1.2.3 3", {{"1", 1}, {"3", 3}}},
        LineCase{"TrailingLetters", "12abc 5", {{"2", 5}}}, LineCase{"DoubleSign", "--5 +-1 6", {{"3", 6}}},
        LineCase{"ExponentWithoutDigits", "1e 2e+ 3", {{"3", 3}}},
        LineCase{"LoneDotAndSign", ". - + 4", {{"4", 4}}},
        LineCase{"DecimalCommaIsTwoNumbers", "3,14", {{"1", 3}, {"2", 14}}},
        LineCase{"NotANumberWords", "nan inf 0x10 2", {{"4", 2}}},
        LineCase{"OutOfRange", "1e999 7", {{"2", 7}}}, LineCase{"LabelWithoutValue", "a: b:2", {{"b", 2}}},
        LineCase{"LabelWithBadValue", "a:x b:2", {{"b", 2}}},
        LineCase{"ColonWithoutLabel", ":5 b:1", {{"b", 1}}},
        LineCase{"LabelWithTwoColons", "a:b:3 c:1", {{"c", 1}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

std::vector<std::string> cut(const std::vector<std::string>& chunks) {
  // One splitter serves all chunks, so a partial line or a trailing CR carries over into the next
  // feed.
  PlotLineSplitter splitter;
  std::vector<std::string> lines;
  for (const std::string& chunk : chunks)
    splitter.feed(chunk, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(PlotLineSplitter, EndsLinesAtCrLfOrCrLfAcrossChunks) {
  // d has no line end yet, so it stays held and is not returned.
  EXPECT_EQ(cut({"a\rb\nc\r\nd"}), (std::vector<std::string>{"a", "b", "c"}));
  // CR LF split between two reads is one line end.
  EXPECT_EQ(cut({"1 2\r", "\n3 4\r", "\n"}), (std::vector<std::string>{"1 2", "3 4"}));
  // A line split between reads comes out whole.
  EXPECT_EQ(cut({"x:1", "2", ".5\n"}), (std::vector<std::string>{"x:12.5"}));
  // Empty lines are lines; LF CR is two ends.
  EXPECT_EQ(cut({"\n\r\r\n"}), (std::vector<std::string>{"", "", ""}));
}

TEST(PlotLineSplitter, DropsALineLongerThanItsLimitWhole) {
  const std::string longLine(PlotLineSplitter::kMaxLine + 10, '7');
  // The overlong line fills its own chunk and is dropped whole up to its line end; 1 and 2 on
  // either side still come through.
  EXPECT_EQ(cut({"1\n", longLine, "\n2\n"}), (std::vector<std::string>{"1", "2"}));
  const std::string atLimit(PlotLineSplitter::kMaxLine, '7');
  // A line of exactly kMaxLine bytes is kept, so the limit is inclusive.
  EXPECT_EQ(cut({atLimit + "\n"}), (std::vector<std::string>{atLimit}));
}

TEST(PlotSeriesSet, NamesAtMostSixteenSeriesInTheOrderTheyCame) {
  PlotSeriesSet set;
  std::vector<PlotField> line;
  // Seventeen labels in one line, one more than kMaxSeries allows.
  for (int i = 1; i <= 17; ++i) line.push_back({"s" + std::to_string(i), static_cast<double>(i)});
  EXPECT_TRUE(set.addLine(line, 0.5));
  ASSERT_EQ(set.series().size(), PlotSeriesSet::kMaxSeries);
  EXPECT_EQ(set.series()[0].name, "s1");
  EXPECT_EQ(set.series()[15].name, "s16");
  EXPECT_FALSE(set.find("s17"));
  // A line holding only the seventeenth adds nothing; a known one still counts.
  EXPECT_FALSE(set.addLine({{"s17", 1}}, 1));
  EXPECT_TRUE(set.addLine({{"s17", 1}, {"s3", 30}}, 1));
  // s3 is the third series; its ring now holds the first line's 3 and this 30.
  EXPECT_EQ(set.series()[2].points.newest().value, 30);
  EXPECT_EQ(set.series()[2].points.size(), 2u);
  EXPECT_EQ(set.lines(), 2);
  // A new label adds a series once room is made.
  set.clear();
  EXPECT_TRUE(set.addLine({{"s17", 4}}, 2));
  EXPECT_EQ(set.series()[0].name, "s17");
}

TEST(PlotSeriesSet, CsvListsEveryHeldPointWithItsSampleNumber) {
  PlotSeriesSet set;
  // A window of 2 keeps the newest two points of each series, so a's first value, 1 at sample 0,
  // is gone by the time of the export.
  set.setWindow(2);
  set.addLine({{"a", 1}, {"b\"q", 2}}, 0);
  set.addLine({{"a", 3}}, 0.25);
  set.addLine({{"a", -4.5}}, 0.5);
  // Rows go series by series in the order the series arrived. Sample numbers count every line a
  // series took, so a's held points are samples 1 and 2 and b's only point is sample 0. Names are
  // quoted with inner quotes doubled, time has six decimals and values print in their shortest
  // form.
  EXPECT_EQ(set.csv(),
            "series,sample,time_s,value\n"
            "\"a\",1,0.250000,3\n"
            "\"a\",2,0.500000,-4.5\n"
            "\"b\"\"q\",0,0.000000,2\n");
}

}  // namespace
