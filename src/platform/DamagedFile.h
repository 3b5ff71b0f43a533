#pragma once
// A data file found damaged is never destroyed. Before the program resets
// and rewrites it, the file is kept beside it as NAME.damaged-YYYYMMDD-hhmmss
// (local time), so a user's months of macros or history survive one flipped
// byte. Used by the macro store and the command history.

#include <string>

#include "platform/Clock.h"
#include "platform/FileStore.h"

// "CmdConfig.damaged-20240305-140307" for 2024-03-05 14:03:07.
std::string damagedName(const std::string& path, const LocalTime& time);

// Renames `path` to its damaged name. Fails, leaving the file where it is,
// when the rename does: the caller must then not write over it.
FileResult keepDamaged(FileStore& files, const std::string& path, const LocalTime& time);
