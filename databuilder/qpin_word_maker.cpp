/*
 * Walks a name from its start and collects characters with their initials until the word is full
 * or a character has no usable initial. WordOf asks PhraseAt first and falls back to InitialOf for
 * a single character, so a phrase's reading wins over those of its characters.
 */
#include "databuilder/qpin_word_maker.h"

#include <algorithm>
#include <utility>

namespace fixtures {

QPinWordMaker::QPinWordMaker(CharacterInitials characters, PhraseInitials phrases)
    : m_characters(std::move(characters)), m_phrases(std::move(phrases)) {}

std::string QPinWordMaker::PhraseAt(const std::u16string& name, size_t at) const {
    // Needs at to be no greater than name.size(), or the unsigned difference wraps. An empty
    // phrase table has longest 0, so the loop does not run.
    for (size_t length = std::min(m_phrases.longest, name.size() - at); length >= 2; --length) {
        const auto phrase = m_phrases.phrases.find(name.substr(at, length));
        if (phrase != m_phrases.phrases.end()) {
            return phrase->second;
        }
    }
    return {};
}

char QPinWordMaker::InitialOf(char16_t unit) const {
    if ((unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z')) {
        // Setting bit 0x20 lowers a capital: 'A' (0x41) becomes 'a' (0x61).
        return static_cast<char>(unit | 0x20);
    }
    const auto character = m_characters.find(unit);
    return character != m_characters.end() ? character->second : 0;
}

std::optional<QPinWord> QPinWordMaker::WordOf(const std::u16string& name) const {
    QPinWord word;
    for (size_t at = 0; at < name.size() && word.initials.size() < static_cast<size_t>(kQPinLongestWord);) {
        std::string initials = PhraseAt(name, at);
        if (initials.empty()) {
            const char initial = InitialOf(name[at]);
            if (initial < 'a' || initial > 'z') {
                break;
            }
            initials = std::string(1, initial);
        }
        // The number of initials is also the number of characters taken, so a phrase must carry
        // exactly one initial for each of its characters.
        word.characters += name.substr(at, initials.size());
        word.initials += initials;
        at += initials.size();
    }
    // A phrase is added whole and may overshoot: five characters followed by a three-character
    // phrase make eight, cut here to six. Both strings are cut alike to stay in step.
    word.characters.resize(std::min<size_t>(word.characters.size(), kQPinLongestWord));
    word.initials.resize(word.characters.size());
    if (word.characters.size() < static_cast<size_t>(kQPinShortestWord)) {
        return std::nullopt;
    }
    return word;
}

}  // namespace fixtures
