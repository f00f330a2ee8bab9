#pragma once
// The screens' language strings as the project keeps them: tables of tab-separated lines
// "ID<TAB>Chinese<TAB>English" (data/strings/*.tsv, one file per screen or topic), read into one
// table, and the language string file ("LangResource.bin") of one language written from it.
//
// In a table, blank lines and lines starting with # are ignored; an id is decimal (0 to
// 4294967295); each text is UTF-8 of 1 to 1023 UTF-16 units, in which \n stands for a line
// break, \t for a tab and \\ for a backslash. An id may appear in several files when every
// appearance has the same texts.
#include <cstdint>
#include <string>
#include <vector>

namespace databuilder {

enum class ELanguage { kChinese, kEnglish };

// "zh" or "en"; false for any other word.
bool ParseLanguage(const std::string& word, ELanguage* language);

struct SLangString {
    uint32_t id;
    std::u16string chinese;
    std::u16string english;
    std::string where;  // "PATH:LINE" of its first appearance
};

// Every string of the tables, by ascending id; throws std::runtime_error "PATH:LINE: what" for a
// line that does not fit and for an id given again with other texts (naming both places).
std::vector<SLangString> ReadLangStringTables(const std::vector<std::string>& paths);

// The language string file of the language.
std::string BuildLangStringFile(const std::vector<SLangString>& strings, ELanguage language);

}  // namespace databuilder
