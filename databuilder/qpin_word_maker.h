#pragma once
// The word a name gives the pinyin tables: the name's beginning, each character with the initial
// of its syllable. A Chinese character is read as the longest phrase of the phrase table that
// starts there says, else by its own reading; a Latin letter stands for itself. The word ends
// before the first character with neither (a digit, a blank, a '|' that starts the name's other
// fields) and holds at most six characters.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "databuilder/qpin_table_writer.h"

namespace fixtures {

// The syllable initials of phrases whose characters read otherwise alone ("重庆" is "cq", though
// 重 alone reads zhòng), from a pinyin phrase table.
struct PhraseInitials {
    // phrase (UTF-16, one unit per character) -> one initial per character
    std::unordered_map<std::u16string, std::string> phrases;
    std::size_t longest = 0;  // the most characters of a phrase held
};

// UTF-16 unit of a character -> the first letter of its reading.
using CharacterInitials = std::unordered_map<char16_t, char>;

class QPinWordMaker {
public:
    QPinWordMaker(CharacterInitials characters, PhraseInitials phrases);

    // The word of the name; none when fewer than two characters of its beginning have initials.
    std::optional<QPinWord> WordOf(const std::u16string& name) const;

private:
    // The initials of the longest phrase that starts at name[at], empty when none does.
    std::string PhraseAt(const std::u16string& name, size_t at) const;
    // The initial of one character, 0 when it has none.
    char InitialOf(char16_t unit) const;

    CharacterInitials m_characters;
    PhraseInitials m_phrases;
};

}  // namespace fixtures
