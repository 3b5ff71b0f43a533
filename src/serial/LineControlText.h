#pragma once
// LineControlText: what the user is told about the line's own settings and
// signals (parity, flow control, DTR, RTS, break, the modem lines), as pure
// functions over the port's answers; serial/LineControlController shows
// them. The reasons are the port's (the system's words, UTF-8), framed in
// the program's own sentences. Examples:
//   a parity refused while connected:
//     Устройство не приняло новые настройки линии, остались прежние.
//     Устройство: /dev/pts/3
//     Причина: устройство не принимает контроль чётности
//   the hint on a control a pty cannot serve:
//     Этот порт не поддерживает линию DTR: Inappropriate ioctl for device

#include <string>
#include <string_view>

// Parity or flow control changed while connected and refused by the device.
std::string lineSettingsRefusedText(std::string_view path, std::string_view reason);
// The hint on a control greyed because the port cannot do `what` ("линию
// DTR", "сигнал Break", "модемные линии").
std::string lineUnsupportedHint(std::string_view what, std::string_view reason);
// A serial server on the network answered a request made while connected
// with something else than was asked.
std::string lineAnswerRefusedText(std::string_view address, std::string_view reason);
// A request the port could have done failed this time (the device went
// away, say): "Не удалось изменить линию DTR.\nПричина: ...".
std::string lineRequestFailedText(std::string_view action, std::string_view reason);
