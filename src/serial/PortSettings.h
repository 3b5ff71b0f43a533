#pragma once
// PortSettings: the settings rows of the port controls (ui/TopBar's
// PortControls): the port name, the three line settings and AutoConnect.
// app/SettingsController applies them first, in this order, after the
// window's place.

#include "ui/SettingRows.h"

class ConnectionController;
struct PortControls;

struct PortSettingRows {
  // The record holds five characters of the name; the whole name comes back
  // from Quorvane.ini while those five still begin it.
  SettingRow portName;
  SettingRow baudRate;
  SettingRow dataBits;
  SettingRow stopBits;
  // A stored tick runs AutoConnect's handler, as the user's click would.
  SettingRow autoConnect;
};

PortSettingRows portSettingRows(const PortControls& port, ConnectionController& connection);
