// qpintables: writes the pinyin tables of a map's road and point-of-interest names (usage in
// command_line.cpp). Every failure is one line "qpintables: <what>" with exit status 1.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "databuilder/qpin_table_writer.h"
#include "databuilder/qpin_word_maker.h"
#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapengine/database/map_key_file.h"
#include "mapengine/map_engine_api.h"
#include "platform/services/speech/pinyin_phrases.h"
#include "platform/services/speech/unihan_readings.h"
#include "tools/qpintables/command_line.h"
#include "tools/qpintables/map_words.h"

namespace {

namespace fs = std::filesystem;
using qpintables_tool::Options;

constexpr unsigned int kBlockCacheBytes = 10u << 20;

// Surrogate values are excluded too, so a code that passes fits one char16_t and stands for one
// whole character. Both readers below rely on this when they narrow codes.
bool BasicPlane(char32_t code) {
    return code <= 0xFFFF && (code < 0xD800 || code >= 0xE000);
}

// The first letter of each basic-plane character's customary reading.
fixtures::CharacterInitials ReadCharacterInitials(const std::string& path) {
    CharacterReadings readings;
    std::string error;
    if (!ReadUnihanReadings(path, &readings, &error)) {
        throw std::runtime_error(error);
    }
    fixtures::CharacterInitials initials;
    for (const auto& [code, syllables] : readings) {
        // The emptiness checks come first because front() and [0] need something to read.
        if (BasicPlane(code) && !syllables.empty() && !syllables.front().empty()) {
            initials.emplace(static_cast<char16_t>(code), syllables.front()[0]);
        }
    }
    return initials;
}

// The initials of every phrase of two or more basic-plane characters of the phrase table.
fixtures::PhraseInitials ReadPhraseInitials(const std::string& path) {
    SPhraseReadings readings;
    std::string error;
    if (!ReadPhraseTable(path, &readings, &error)) {
        throw std::runtime_error(error);
    }
    fixtures::PhraseInitials initials;
    for (const auto& [phrase, reading] : readings.phrases) {
        // One syllable per character is required, so that each letter lines up with its character.
        // Single characters are left to the character table.
        if (phrase.size() < 2 || reading.syllables.size() != phrase.size() ||
            !std::all_of(phrase.begin(), phrase.end(), BasicPlane)) {
            continue;
        }
        std::string letters;
        for (const std::string& syllable : reading.syllables) {
            // A placeholder holds the position of an empty syllable: "zhong", "", "guo" gives
            // "z?g", still one letter per character.
            letters += syllable.empty() ? '?' : syllable[0];
        }
        initials.phrases.emplace(std::u16string(phrase.begin(), phrase.end()), letters);
        // Counted in characters, over the kept phrases only.
        initials.longest = std::max(initials.longest, phrase.size());
    }
    return initials;
}

// The facade opened on the map; throws when the keys or the map cannot be read.
void OpenMap(const Options& options, CMapEngineAPI& engine) {
    // The map is encrypted, so its keys have to be loaded before Open reads it.
    if (!LoadMapKeyFile(options.keyFile.c_str())) {
        throw std::runtime_error("cannot read the map keys from " + options.keyFile);
    }
    MMathInit();
    MFileSystemInit(kBlockCacheBytes);
    // Static because the engine receives its address and stays in use after this function returns.
    static const SScreenCfg kScreen{800, 480, 400, 240};
    if (engine.Open(options.mapFolder.c_str(), options.prefix.c_str(), nullptr, &kScreen, nullptr) != 1) {
        engine.Close();
        throw std::runtime_error("cannot open the map in " + options.mapFolder);
    }
}

// Writes one table; its file name is added to written.
void WriteTable(const Options& options, fixtures::QPinKind kind, int city, const fixtures::QPinTownWords& towns,
                std::set<std::string>& written) {
    const std::string name = fixtures::QPinTableFileName(kind, city);
    if (!fixtures::WriteQPinTable(options.outFolder + "/" + name, towns)) {
        throw std::runtime_error("cannot write " + options.outFolder + "/" + name);
    }
    // The bare name is kept, without the folder, because RemoveStaleTables compares file names.
    written.insert(name);
}

// Whether the file name is one of a table: "Road_Table" or "POI_Table", a city number, ".qpt".
bool IsTableName(const std::string& name) {
    const std::string suffix = ".qpt";
    for (const std::string prefix : {"Road_Table", "POI_Table"}) {
        // The strict comparison leaves at least one character for the number, so number[0] below
        // exists; "Road_Table.qpt" is no table. "POI_Table12.qpt" yields "12".
        if (name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            std::string number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
            // One leading minus is accepted, so "Road_Table-1.qpt" matches, while
            // "Road_Table-.qpt" leaves nothing and does not.
            if (number[0] == '-') {
                number.erase(0, 1);
            }
            return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
        }
    }
    return false;
}

// Removes the tables of the folder that this run did not write.
void RemoveStaleTables(const std::string& folder, const std::set<std::string>& written) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Files with other names and subfolders stay, so the output folder may hold unrelated
        // things.
        if (entry.is_regular_file() && IsTableName(name) && !written.count(name)) {
            fs::remove(entry.path());
        }
    }
}

// Reads all input before touching the output folder: a failure in the readings, the phrases or the
// map leaves the existing tables as they were.
void Run(const Options& options) {
    const fixtures::QPinWordMaker maker(ReadCharacterInitials(options.readings), ReadPhraseInitials(options.phrases));
    CMapEngineAPI engine;
    OpenMap(options, engine);
    const qpintables_tool::MapWords words = qpintables_tool::ReadMapWords(engine, maker);
    std::set<int> cities;
    // The engine's own cities are collected while it is still open, so that a city without any
    // names gets its tables too.
    for (int city = 0; city < engine.GetCityNum(); ++city) {
        cities.insert(city);
    }
    engine.Close();
    // Adds cities that appear only in the words; the set drops repeats. With 3 cities and words
    // under city 7, tables are written for 0, 1, 2 and 7.
    for (const auto& byCity : {&words.roads, &words.pois}) {
        for (const auto& [city, towns] : *byCity) {
            cities.insert(city);
        }
    }
    std::error_code error;
    // The error code keeps this from throwing on a failed creation; the folder test below decides,
    // and it also catches a path that names a file.
    fs::create_directories(options.outFolder, error);
    if (!fs::is_directory(options.outFolder)) {
        throw std::runtime_error("cannot make the folder " + options.outFolder);
    }
    std::set<std::string> written;
    for (int city : cities) {
        const auto roads = words.roads.find(city);
        const auto pois = words.pois.find(city);
        // Both kinds are written for each city, with an empty word set where the map has no names
        // of that kind.
        WriteTable(options, fixtures::QPinKind::kRoads, city, roads != words.roads.end() ? roads->second : fixtures::QPinTownWords{},
                   written);
        WriteTable(options, fixtures::QPinKind::kPois, city, pois != words.pois.end() ? pois->second : fixtures::QPinTownWords{},
                   written);
    }
    // Comes last, when written is complete; a table that cannot be written throws earlier, and
    // then nothing is removed.
    RemoveStaleTables(options.outFolder, written);
    std::printf("%s: %zu road names and %zu point-of-interest names in the tables of %zu cities\n",
                options.outFolder.c_str(), words.roadNames, words.poiNames, cities.size());
}

}  // namespace

// Parsing stays outside the try block because it ends the program itself, with 0 for help and 2
// for a bad command line.
int main(int argc, char** argv) {
    const Options options = qpintables_tool::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    try {
        Run(options);
    } catch (const std::exception& e) {
        std::string line = e.what();
        // Line breaks inside a message become spaces, which keeps the report on one line.
        for (char& c : line) {
            c = c == '\n' ? ' ' : c;
        }
        std::fprintf(stderr, "qpintables: %s\n", line.c_str());
        return 1;
    }
    return 0;
}
