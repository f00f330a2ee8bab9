#pragma once
// Road names as the searches compare them.

// 1 when the first '|' fields of both names, each cut at its first ';' and its first '(', are
// equal unit for unit; else 0 (also for a null name).
int IsTheSameRoad(const unsigned short* a, const unsigned short* b);
