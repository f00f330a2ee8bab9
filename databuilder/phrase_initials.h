#pragma once
// The syllable initials of Chinese phrases, from the phrase table of the Rime input method's
// simplified-Chinese pinyin schema (Debian's rime-data-pinyin-simp): "重庆" is read "chong qing",
// so its initials are "cq", although 重 alone is read zhòng. The pinyin table builder resolves the
// characters whose reading depends on the word they are in through it.
#include <cstddef>
#include <string>
#include <unordered_map>

namespace fixtures {

// Where Debian's rime-data-pinyin-simp package puts the phrase table.
constexpr char kRimePinyinPhrasePath[] = "/usr/share/rime-data/pinyin_simp.dict.yaml";
// The longest phrase kept, in characters.
constexpr std::size_t kLongestInitialsPhrase = 8;

struct PhraseInitials {
    // phrase (UTF-16, one unit per character) -> one initial per character
    std::unordered_map<std::u16string, std::string> phrases;
    std::size_t longest = 0;  // the most characters of a phrase held
};

// Reads the phrase table's text: a YAML header up to a line "...", then one line per phrase: the
// phrase, a tab, its syllables separated by spaces, optionally a tab and its weight. Of several
// readings of one phrase the one of the highest weight counts. Single characters, and lines that
// break the form (a phrase of more than kLongestInitialsPhrase characters, a syllable count other
// than its length, a syllable of anything but 1 to 6 lower-case letters), are left out.
PhraseInitials ParsePhraseInitials(const std::string& text);

// The same from the file at path. Throws std::runtime_error "cannot read PATH..." when the file
// cannot be read, has no header end or holds no phrase.
PhraseInitials ReadPhraseInitials(const std::string& path);

}  // namespace fixtures
