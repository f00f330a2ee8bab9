#pragma once
// UTF-8 text of the data files (layouts, string tables) as the UTF-16 units the system stores.
#include <string>

namespace databuilder {

// The units of utf8; false (and out holding what came before) at the first byte that does not
// start a whole, shortest-form character outside the surrogate range.
bool Utf16FromUtf8(const std::string& utf8, std::u16string* out);

}  // namespace databuilder
