#pragma once
// The texts of the screens by id, from the core data's language string file. Missing ids,
// a missing file and no core data all give an empty text.

// The text of id in one static record shared by every caller: valid until the next call.
const unsigned short* LoadString(long id);
// Copies at most n units of the text of id into buffer; 0 (buffer untouched) when id is missing.
int LoadString(long id, unsigned short* buffer, unsigned short n);
