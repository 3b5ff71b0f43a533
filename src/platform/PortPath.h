#pragma once
// PortPath: how the names in the port chooser map onto Linux device paths.
//
// The settings file keeps only five characters of a port name, so the
// chooser shows short names: /dev/ttyUSB0 is listed as "USB0". A name typed
// by the user or read from the settings resolves, in this order: an absolute
// path as is; "COMn" (the fallback list, n >= 1) to /dev/ttyS(n-1); /dev/NAME
// when that exists (so "pts/3" works); otherwise /dev/ttyNAME.
// A name may also stand for a port on the network: "host:port" (a raw TCP
// connection to a serial server) or "rfc2217://host:port"; portKind tells
// them apart before any of this resolving happens.
// Pure functions; the file-system check is passed in. Used by the
// PortFactory and by the system port list.

#include <functional>
#include <string>

enum class PortKind { LocalDevice, TcpServer, Rfc2217Server };

// What kind of port a chooser name stands for. An absolute path and any
// name without a ":NUMBER" end are local devices.
PortKind portKind(const std::string& name);

// The device path for a chooser name; empty for an empty name.
std::string resolvePortPath(const std::string& name, const std::function<bool(const std::string&)>& exists);

// The chooser name for a device name under /dev: "ttyUSB0" -> "USB0".
std::string shortPortName(const std::string& devName);

// Orders port names as a person would: digit runs compare by value, so
// "S2" comes before "S10", and "S9" before "USB0".
bool naturalLess(const std::string& a, const std::string& b);
