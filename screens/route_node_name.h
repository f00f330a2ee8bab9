#pragma once
// The name a screen gives a route node it adds for a chosen place: the place's own name, or for a
// place without one a stand-in by the node's role.

enum class ERouteNodeRole { kStart, kDestination };

// name when it is not empty; else the language string fallbackString (none for 0) when the
// language file holds it; else "StartPoint" or "TargetPoint". out holds cap units (cut to cap - 1);
// nothing for a null out or cap < 1.
void RouteNodeName(const unsigned short* name, long fallbackString, ERouteNodeRole role, unsigned short* out,
                   int cap);
