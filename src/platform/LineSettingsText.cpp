#include "platform/LineSettingsText.h"

std::string rateText(int baud) {
  return "скорость " + std::to_string(baud) + " бод";
}

std::string parityText(Parity parity) {
  switch (parity) {
    case Parity::None:
      break;
    case Parity::Odd:
      return "контроль нечётности";
    case Parity::Even:
      return "контроль чётности";
    case Parity::Mark:
      return "бит чётности 1 (mark)";
    case Parity::Space:
      return "бит чётности 0 (space)";
  }
  return "работу без контроля чётности";
}

std::string flowText(FlowControl flow) {
  switch (flow) {
    case FlowControl::None:
      break;
    case FlowControl::RtsCts:
      return "аппаратное управление потоком (RTS/CTS)";
    case FlowControl::XonXoff:
      return "программное управление потоком (XON/XOFF)";
  }
  return "работу без управления потоком";
}

std::string frameText(const LineSettings& settings) {
  // Stop-bit code 0 is one stop bit, 1 one and a half, 2 two.
  const int code = settings.stopBitsCode;
  const std::string stopBits = code == 1 ? "1,5" : std::to_string(code == 0 ? 1 : code);
  return std::to_string(settings.dataBits) + " бит данных со стоп-битами " + stopBits;
}
