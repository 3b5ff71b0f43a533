#pragma once
// EventPump: runs the Qt event loop (timers, notifiers, repaints) until a
// condition holds or a deadline passes. The one way tests wait for the
// program: never a bare sleep, never an unbounded loop.

#include <functional>

// Returns done() as it stands when the loop stops.
bool runEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);
