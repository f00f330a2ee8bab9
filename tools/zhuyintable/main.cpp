// zhuyintable: writes the table of the Zhuyin phonetic input. --help prints the usage (exit 0); a
// bad command line prints "zhuyintable: <what>" and the usage (exit 2); data that cannot be read
// or a file that cannot be written prints "zhuyintable: <what>" (exit 1) and leaves the file as
// it was.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "databuilder/chewing_syllables.h"
#include "databuilder/zhuyin_table_writer.h"

namespace {

constexpr const char* kUsage =
    "usage: zhuyintable [--chewing FOLDER] FILE\n"
    "Writes the table of the Zhuyin phonetic input to FILE (the data root's morphemeXD.tbl): every\n"
    "syllable of the Chewing input method's phrase tree (index_tree.dat and dictionary.dat in FOLDER,\n"
    "default /usr/share/libchewing of the libchewing3-data package) as its keys on the standard Zhuyin\n"
    "keyboard, with its single characters as candidates (Unicode code points, the most frequent\n"
    "first, at most 255), and the symbols that may follow each beginning of a syllable. The file is\n"
    "written beside its place and then moved there.\n";

// Returns the exit code, so that main can report the error and leave in one statement.
int UsageError(const std::string& what) {
    std::fprintf(stderr, "zhuyintable: %s\n%s", what.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help is recognised only as the sole argument; "--help out.tbl" reaches the loop below and
    // ends as an unknown option with exit code 2.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::string folder = fixtures::kChewingDataFolder;
    std::string file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The next argument is taken as the folder even if it starts with a dash, and a repeated
        // --chewing replaces the earlier folder. As the last argument, --chewing fails this test
        // and falls to the next branch, which has its own message for it.
        if (args[i] == "--chewing" && i + 1 < args.size()) {
            folder = args[++i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            return UsageError(args[i] == "--chewing" ? "--chewing needs a folder" : "unknown option " + args[i]);
        } else if (file.empty()) {
            // An empty argument leaves file empty, so a later one can still fill it.
            file = args[i];
        } else {
            return UsageError("more than one file given");
        }
    }
    if (file.empty()) {
        return UsageError("no file given");
    }
    try {
        const std::vector<fixtures::ZhuyinSyllable> syllables = fixtures::ReadChewingSyllables(folder);
        // Stops before the writer is called, so an existing table is not replaced by one without
        // syllables.
        if (syllables.empty()) {
            std::fprintf(stderr, "zhuyintable: %s holds no syllable\n", folder.c_str());
            return 1;
        }
        if (!fixtures::WriteZhuyinTable(file, syllables)) {
            std::fprintf(stderr, "zhuyintable: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s: %zu syllables\n", file.c_str(), syllables.size());
    } catch (const std::exception& e) {
        // Anything derived from std::exception that is thrown while reading or writing becomes a
        // message and exit code 1 here instead of terminating the program.
        std::fprintf(stderr, "zhuyintable: %s\n", e.what());
        return 1;
    }
    return 0;
}
