// langstrings: writes the language string file of one language from the project's string tables.
//   langstrings --lang zh|en --out FILE PATH...
// Each PATH is a table (.tsv) or a folder whose .tsv files are read in name order. The file takes
// FILE's place only when it is whole. Every failure is one line "langstrings: <what>" with exit
// status 1 (2 for a bad command line).
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "databuilder/lang_string_table.h"
#include "foundation/whole_file_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char kUsage[] = R"(Usage:
  langstrings --lang zh|en --out FILE PATH...
  langstrings --help

Writes the language string file FILE (LangResource.bin) of the language, Chinese (zh) or English
(en), from the string tables PATH: files of lines "ID<TAB>Chinese<TAB>English", or folders whose
.tsv files are read in name order. Blank lines and lines starting with # are ignored; ids are
decimal; in a text \n is a line break, \t a tab and \\ a backslash; each text has 1 to 1023
UTF-16 units. An id given in several places must have the same texts everywhere.
)";

struct SOptions {
    databuilder::ELanguage language = databuilder::ELanguage::kChinese;
    bool hasLanguage = false;
    std::string out;
    std::vector<std::string> paths;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "langstrings: %s\n%s", problem.c_str(), kUsage);
    std::exit(2);
}

SOptions ParseArguments(const std::vector<std::string>& args) {
    SOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if ((arg == "--lang" || arg == "--out") && i + 1 == args.size()) {
            Usage(arg + " needs a value");
        }
        if (arg == "--lang") {
            options.hasLanguage = databuilder::ParseLanguage(args[++i], &options.language);
            if (!options.hasLanguage) {
                Usage("not a language: " + args[i]);
            }
        } else if (arg == "--out") {
            options.out = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            Usage("unknown option " + arg);
        } else {
            options.paths.push_back(arg);
        }
    }
    if (!options.hasLanguage || options.out.empty() || options.paths.empty()) {
        Usage("expected --lang, --out and at least one table");
    }
    return options;
}

// The tables a path names: itself, or the .tsv files of a folder in name order.
std::vector<std::string> Tables(const std::vector<std::string>& paths) {
    std::vector<std::string> tables;
    for (const std::string& path : paths) {
        if (!fs::is_directory(path)) {
            tables.push_back(path);
            continue;
        }
        std::vector<std::string> inFolder;
        for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
            if (entry.path().extension() == ".tsv") {
                inFolder.push_back(entry.path().string());
            }
        }
        std::sort(inFolder.begin(), inFolder.end());
        tables.insert(tables.end(), inFolder.begin(), inFolder.end());
    }
    return tables;
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const SOptions options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    try {
        const std::vector<databuilder::SLangString> strings = databuilder::ReadLangStringTables(Tables(options.paths));
        const std::string bytes = databuilder::BuildLangStringFile(strings, options.language);
        if (!ReplaceWholeFile(options.out, std::vector<unsigned char>(bytes.begin(), bytes.end()))) {
            throw std::runtime_error("cannot write " + options.out + ": " + std::strerror(errno));
        }
        std::printf("%s: %zu strings (%s)\n", options.out.c_str(), strings.size(),
                    options.language == databuilder::ELanguage::kChinese ? "zh" : "en");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "langstrings: %s\n", OneLine(e.what()).c_str());
        return 1;
    }
    return 0;
}
