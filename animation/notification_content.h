#pragma once
// The default content of the UI effects, made by code: the notification template "Notification" that
// the HUD and the tests pop up, and the screen fader template "ScreenFader".
//
//   Host::GameObject* look = OrvaneEngine::Interpolations::RegisterNotificationTemplate();
//   manager->templates = {look};
//
// "Notification": a centred, bold, white 44-pixel label with a dark brown-black outline (3 pixels),
// on a 480 x 96 layout transform anchored at the canvas centre, with a group-opacity component and a
// QuickNotification linked to its label and outline. It suits both entry styles; the colours are the
// caller's to set per notification.
//
// "ScreenFader": a layout transform stretched over its parent (put it under a root canvas, last, so
// it covers everything) with a ScreenFader (0.4 s, SineInOut) whose cover is the child "Cover", a
// black image stretched the same way that catches the pointer while it is shown.
//
// Templates belong to the engine that is current when they are made; the registry only points at
// them (Host::Resources), so each engine gets its own on its first call.

#include "host/core/game_object.h"

namespace OrvaneEngine::Interpolations {

inline constexpr const char* kNotificationTemplateName = "Notification";
inline constexpr const char* kScreenFaderTemplateName = "ScreenFader";

// The registered template "Notification", built and registered first when there is none.
Host::GameObject* RegisterNotificationTemplate();
// The registered template "ScreenFader", built and registered first when there is none.
Host::GameObject* RegisterScreenFaderTemplate();

}  // namespace OrvaneEngine::Interpolations
