#pragma once
// HelpTopics: the texts of the hover help, one page of twelve lines per
// topic: a title for STH1 and eleven lines for STH2..STH12. The texts are
// exact, blanks included, because the lines are padded by hand to look
// justified in the narrow help column. UTF-8; the help controller converts
// them at the widget boundary. A topic is translated whole, so a language
// breaks its lines where it needs; its lines keep within the width in
// characters of the Russian ones, the help column's.
//
// The first twenty-three topics belong to the controls that show help when
// the pointer rests on them, in the order the housekeeping tick looks at them
// (the thirteen of the main controls, the line bar's seven, then the
// plot's button and the line bar's file and journal buttons);
// OutHelpHelp is the introduction shown at start-up.

#include <array>
#include <cstddef>
#include <string>

enum class HelpTopic {
  OutHelpConnect,
  OutHelpRescan,
  OutHelpAutoConnect,
  OutHelpTimeRX,
  OutHelpFiltr,
  OutHelpModeManual,
  OutHelpModeSel,
  OutHelpModeAfterAns,
  OutHelpModePeriod,
  OutHelpForConnect,
  OutHelpConsol,
  OutHelpAddConsol,
  OutHelpCiklSend,
  OutHelpParity,
  OutHelpFlowControl,
  OutHelpDtr,
  OutHelpRts,
  OutHelpBreak,
  OutHelpBreakLength,
  OutHelpModemLines,
  OutHelpPlot,
  OutHelpSendFile,
  OutHelpJournal,
  OutHelpResponses,
  OutHelpHelp,
};

inline constexpr size_t kHelpPageLines = 12;
// The topics that belong to a control: every topic before OutHelpHelp.
inline constexpr size_t kControlTopicCount = static_cast<size_t>(HelpTopic::OutHelpHelp);

using HelpPage = std::array<std::string, kHelpPageLines>;

// The topic's page in the language chosen at start-up.
HelpPage helpPage(HelpTopic topic);
