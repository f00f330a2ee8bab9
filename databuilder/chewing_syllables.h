#pragma once
// The characters of each Zhuyin syllable, from the phrase tree of the Chewing input method's data
// (Debian's libchewing3-data): "index_tree.dat", 8-byte nodes (u16 key, then two 24-bit
// little-endian fields); node 0 is the root, whose two fields are the first and end (exclusive)
// node of its children. A child with a non-zero key is a syllable (its phone: initial * 512 +
// medial * 128 + final * 8 + tone, tone 0 the first and 1 to 4 the marks ˙ ˊ ˇ ˋ) whose own
// children with key 0 are the phrases of that one syllable, each the offset of its UTF-8 text in
// "dictionary.dat" (zero-terminated), the most frequent first.
#include <string>
#include <vector>

#include "databuilder/zhuyin_table_writer.h"

namespace fixtures {

// Where Debian's libchewing3-data puts its data.
constexpr char kChewingDataFolder[] = "/usr/share/libchewing";

// The keys of a phone on the standard Zhuyin keyboard ("5j/4" for ㄓㄨㄥˋ); empty for a phone
// without a symbol or with a part out of range.
std::string ZhuyinKeysOfPhone(unsigned int phone);

// Every syllable of the tree with its single characters (Unicode code points) as candidates, in
// the tree's order. Throws std::runtime_error naming the file when a node or text offset lies
// outside its file.
std::vector<ZhuyinSyllable> ChewingSyllables(const std::string& tree, const std::string& dictionary);

// The same from the two files in folder. Throws std::runtime_error "cannot read PATH" when one
// cannot be read.
std::vector<ZhuyinSyllable> ReadChewingSyllables(const std::string& folder);

}  // namespace fixtures
