#pragma once
// The pulse of the route arrows: one process-wide value that runs from -255 to 255 and back every
// 1.5 seconds, started on the first frame with a route. The arrow colours are their palette
// colours brightened or darkened by it, so the arrows pulse between dark and light.
#include <cstdint>

constexpr float kRouteArrowPulseSeconds = 1.5f;
constexpr float kRouteArrowPulseReach = 255.0f;

// Advances the pulse by the seconds since the previous call (none on the first) and returns its
// value truncated to an integer.
int AdvanceRouteArrowPulse();
// The colour (0x00BBGGRR) with d added to each of red, green and blue, each clipped to 0..255.
uint32_t PulseColour(uint32_t colour, int d);
// Forgets the pulse, so the next frame starts it again (for tests: one process runs many cases).
void ResetRouteArrowPulse();
