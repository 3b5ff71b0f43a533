/*
 * Renders line settings as translated phrases, filling the numbers into the rate and frame
 * templates with fillIn.
 */
#include "platform/LineSettingsText.h"

#include "core/Translate.h"

std::string rateText(int baud) {
  return fillIn(translateText("LineSettingsText", "скорость %1 бод"), {std::to_string(baud)});
}

std::string parityText(Parity parity) {
  switch (parity) {
    // None breaks out so it shares the fallback phrase after the switch, which also covers any
    // value outside the enum.
    case Parity::None:
      break;
    case Parity::Odd:
      return translateText("LineSettingsText", "контроль нечётности");
    case Parity::Even:
      return translateText("LineSettingsText", "контроль чётности");
    case Parity::Mark:
      return translateText("LineSettingsText", "бит чётности 1 (mark)");
    case Parity::Space:
      return translateText("LineSettingsText", "бит чётности 0 (space)");
  }
  return translateText("LineSettingsText", "работу без контроля чётности");
}

std::string flowText(FlowControl flow) {
  switch (flow) {
    // As in parityText, None and any unlisted value reach the closing phrase.
    case FlowControl::None:
      break;
    case FlowControl::RtsCts:
      return translateText("LineSettingsText", "аппаратное управление потоком (RTS/CTS)");
    case FlowControl::XonXoff:
      return translateText("LineSettingsText", "программное управление потоком (XON/XOFF)");
  }
  return translateText("LineSettingsText", "работу без управления потоком");
}

std::string frameText(const LineSettings& settings) {
  // Stop-bit code 0 is one stop bit, 1 one and a half, 2 two.
  const int code = settings.stopBitsCode;
  // Code 1 is written with a decimal comma as "1,5"; code 0 gives "1", and any other code its own
  // number, so 2 gives "2".
  const std::string stopBits = code == 1 ? "1,5" : std::to_string(code == 0 ? 1 : code);
  return fillIn(translateText("LineSettingsText", "%1 бит данных со стоп-битами %2"),
                {std::to_string(settings.dataBits), stopBits});
}
