#pragma once
// OpenFailureText: what the user is told when Connect cannot open the port.
//
// The notice always begins with "Что-то не открывается порт." and goes on,
// one line each, with the device path that was tried, the system's reason
// and, where there is one, what to do about it: join the group that owns
// the device for a permission refusal, close the other program for a busy
// device. Example, for /dev/ttyUSB0 owned by dialout:
//   Устройство: /dev/ttyUSB0
//   Причина: Permission denied
//   Нет прав на доступ к устройству. Нужно состоять в группе dialout, ...
// A port on the network is named by its address ("Адрес: bridge:4001"),
// with what to check for a refusal, a silence or a server that closed at once.
// A pure function over the port's PortFailure, whose texts are UTF-8 (the
// system's reason already is; the controller decodes the path); the
// connection controller shows the result.

#include <string>

#include "platform/SerialPort.h"

std::string openFailureText(const PortFailure& failure);
