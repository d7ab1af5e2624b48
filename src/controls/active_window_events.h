// The events a palette or dialog sends to the active chart window (the attribute changes 1001 to
// 1021): the chart windows install the receiver at start-up; the stand-in host's dialog command
// prints them instead. Without a receiver an event is dropped.
#pragma once

#include <string>

#include "platform/toolkit/event_message.h"

namespace controls {

using ActiveWindowEventFn = void (*)(toolkit::EventMessage& message);
void SetActiveWindowEventReceiver(ActiveWindowEventFn receiver);
// Hands the message to the receiver at once (the caller keeps it).
void SendEventToActive(toolkit::EventMessage& message);
// "event 1001 03 00": the id and the data bytes in hexadecimal.
std::string DescribeEvent(const toolkit::EventMessage& message);

}  // namespace controls
