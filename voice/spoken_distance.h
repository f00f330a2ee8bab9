#pragma once
// A distance in the spoken Chinese form the speech service reads, with ASCII digits: 305 m is
// "3百零5米", 1,234 m "1.2公里", 105 km "1百零5公里".
#include <cstddef>

// Capacity that holds every distance (terminator included).
constexpr size_t kSpokenDistanceBytes = 64;

// Writes the distance into out (capacity bytes, terminated; cut when it does not fit).
void PlaySound_GetDistance(unsigned int metres, char* out, size_t capacity = kSpokenDistanceBytes);
