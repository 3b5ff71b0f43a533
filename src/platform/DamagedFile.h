#pragma once
// A data file found damaged, or one that could not be read, is never
// destroyed. The save that replaces it keeps it beside itself as
// NAME.damaged-YYYYMMDD-hhmmss (local time; FileStore::writeKeepingOld), so
// a user's months of macros or history survive one flipped byte or one
// unreadable start. Used by the three data files.

#include <string>

#include "platform/Clock.h"

// ".damaged-20240305-140307" for 2024-03-05 14:03:07.
std::string damagedSuffix(const LocalTime& time);

// "CmdConfig.damaged-20240305-140307": where `path` is kept at that time.
std::string damagedName(const std::string& path, const LocalTime& time);
