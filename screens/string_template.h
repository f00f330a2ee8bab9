#pragma once
// Language strings with a place for a name ("正在规划前往“%s”的路线…"). The language file is data
// under the data root, so such a string is never handed to printf as a format: its "%s" marks are
// filled by plain replacement, and every other character of it, '%' included, stands as it is.

// Copies pattern into out (cap units, terminator included), its first count "%s" marks replaced by
// the arguments in order (a null argument is empty); marks beyond count stay as they are. The
// result is cut to cap - 1 units, never between the two halves of a surrogate pair. A null pattern
// gives an empty out. Returns the units written; nothing for a null out or cap < 1.
int FillStringTemplate(const unsigned short* pattern, const unsigned short* const* arguments, int count,
                       unsigned short* out, int cap);
