#pragma once
// Where a wide segment gets round caps: 0 on its first point, 1 on its second, 2 on both (the
// first point's drawn first), any other value on neither.
typedef unsigned char CAP_TYPE;

constexpr CAP_TYPE kCapFirst = 0;
constexpr CAP_TYPE kCapSecond = 1;
constexpr CAP_TYPE kCapBoth = 2;
constexpr CAP_TYPE kCapNone = 3;
