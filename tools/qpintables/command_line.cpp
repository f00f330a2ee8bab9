// Reading the qpintables command line.
#include "tools/qpintables/command_line.h"

#include <cstdio>
#include <cstdlib>

#include "platform/services/speech/pinyin_phrases.h"
#include "platform/services/speech/unihan_readings.h"

namespace qpintables_tool {
namespace {

constexpr const char kUsage[] = R"(Usage:
  qpintables --map MAP_FOLDER --key-file FILE [--prefix PREFIX] [--readings FILE] [--phrases FILE]
             --out FOLDER
  qpintables --help

Writes the pinyin tables of the pinyin keyboard for the map in MAP_FOLDER into FOLDER: for each
city of the map "Road_Table<city>.qpt" with the words of its road names and "POI_Table<city>.qpt"
with those of its point-of-interest names, grouped by town. A name gives the table its beginning
of at most six characters, each with the initial of its syllable: a Chinese character as the
longest phrase of the phrase table that starts there reads it, else by its reading in the Unicode
Han database; a Latin letter stands for itself; the word ends at the first other character. Each
table is written beside its place and then renamed; tables of cities the map no longer has are
removed. A summary goes to standard output; errors are one line "qpintables: ..." on standard
error with exit status 1 (2 for a bad command line).

Options:
  --map MAP_FOLDER   the map folder (its files PREFIX + "SSC.*")
  --key-file FILE    the key file the map is encrypted with (three lines of 32 hex digits)
  --prefix PREFIX    the map's file name prefix (default none)
  --readings FILE    the Unicode Han readings file (default the unicode-data package's)
  --phrases FILE     the Rime pinyin phrase table (default the rime-data-pinyin-simp package's)
  --out FOLDER       the folder of the tables (made when missing)
  --help             this text (-h too)

)";

// Never returns, which the parser relies on: it reads the value after the missing-value check
// without a further branch.
[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "qpintables: %s\n%s", problem.c_str(), kUsage);
    std::exit(2);
}

}  // namespace

// Walks the arguments as pairs of name and value. Defaults are set first, so a given option
// replaces them, and a repeated option keeps its last value.
Options ParseArguments(const std::vector<std::string>& args) {
    Options options;
    options.readings = kUnihanReadingsPath;
    options.phrases = kPhraseTablePath;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        // Recognised only where a name is expected: in "--map --help" the second word is the map
        // folder. It is tested before the value check because it takes no value, and it exits
        // without looking at later arguments or at required options.
        if (name == "--help" || name == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        // Runs before the name is looked up, so an unknown word at the very end is reported as
        // needing a value.
        if (i + 1 >= args.size()) {
            Usage(name + " needs a value");
        }
        const std::string& value = args[i + 1];
        if (name == "--map") {
            options.mapFolder = value;
        } else if (name == "--key-file") {
            options.keyFile = value;
        } else if (name == "--prefix") {
            options.prefix = value;
        } else if (name == "--readings") {
            options.readings = value;
        } else if (name == "--phrases") {
            options.phrases = value;
        } else if (name == "--out") {
            options.outFolder = value;
        } else {
            Usage("unknown option " + name);
        }
    }
    // An option given with an empty value counts as missing here. The prefix may stay empty, and
    // the two table paths already have defaults.
    if (options.mapFolder.empty() || options.keyFile.empty() || options.outFolder.empty()) {
        Usage("--map, --key-file and --out are needed");
    }
    return options;
}

}  // namespace qpintables_tool
