#pragma once
// LineSettingsText: one line setting in the words a refusal uses, "скорость
// 115200 бод", "контроль чётности", "8 бит данных со стоп-битами 1,5". A
// local port that does not take a setting and a serial server that answers
// another value than the one asked for say it alike ("... не принимает "
// and these words). Pure.

#include <string>

#include "platform/SerialPort.h"

std::string rateText(int baud);
std::string parityText(Parity parity);
std::string flowText(FlowControl flow);
std::string frameText(const LineSettings& settings);
