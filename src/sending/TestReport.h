#pragma once
// TestReport: how a test run reads, for a person and for a CI server. The
// line of a step (its verdict, its times, the answer as the log would show
// it, and what was expected when it did not pass), the summary line, and
// the JUnit XML of the whole run: one test case per step and round, times
// in seconds, the answer and the expectation in the failure's message.
// Toolkit-free. The texts are UTF-8: a test file is written as UTF-8 text,
// and an answer shows every byte outside printable ASCII as its code, so
// no byte of the device's makes a report unreadable.

#include <string>
#include <string_view>
#include <vector>

#include "sending/TestFile.h"
#include "sending/TestVerdict.h"

// The answer on one line: in ASCII, its characters with every byte outside
// printable ASCII as "<0D>"; in HEX, its byte pairs.
std::string answerText(std::string_view bytes, OutputMode mode);

// "PASS     2/3  name  12.345 мс  14.020 мс  «OK<0D><0A>»", with the round
// in front when the plan is run more than once, and ", ожидалось …" after a
// step that did not pass.
std::string stepLine(const TestPlan& plan, const StepResult& result, bool rounds);

// "Пройдено 3 из 4, не пройдено 1, время 1.234 с"; an error follows.
std::string summaryLine(const RunSummary& summary);

// The whole run as JUnit XML; `suite` names the test file.
std::string junitXml(std::string_view suite, const TestPlan& plan, const std::vector<StepResult>& results,
                     const RunSummary& summary, bool rounds);
