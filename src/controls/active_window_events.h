// The events a palette or dialog sends to the active chart window (the attribute changes 1001 to
// 1021, controls/palette_events.h): the engine's start-up installs the chart windows' receiver;
// the stand-in host's dialog command prints them instead while it runs. Without a receiver an
// event is dropped.
#pragma once

#include <string>

#include "platform/toolkit/event_message.h"

namespace controls {

using ActiveWindowEventFn = void (*)(toolkit::EventMessage& message);
// Answers the receiver it replaces, for a caller that puts it back.
ActiveWindowEventFn SetActiveWindowEventReceiver(ActiveWindowEventFn receiver);
// Hands the message to the receiver at once (the caller keeps it).
void SendEventToActive(toolkit::EventMessage& message);
// "event 1001 03 00": the id and the data bytes in hexadecimal.
std::string DescribeEvent(const toolkit::EventMessage& message);

}  // namespace controls
