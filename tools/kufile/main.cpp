// kufile: writes a "KU" key/value file (the map's parameter file, ...) from its text form.
//   kufile --out FILE SOURCE
// The file takes FILE's place only when it is whole. Every failure is one line "kufile: <what>"
// with exit status 1 (2 for a bad command line).
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "databuilder/ku_file_writer.h"
#include "databuilder/ku_source_reader.h"
#include "foundation/whole_file_writer.h"

namespace {

// A source larger than this is not a parameter file.
constexpr std::streamoff kLargestSource = 4 << 20;

constexpr const char kUsage[] = R"(Usage:
  kufile --out FILE SOURCE
  kufile --help

Writes the KU key/value file FILE from the text SOURCE: lines "[section]" and "key=value"; blank
lines and lines starting with # or ; are ignored, blanks around names and values dropped. Names
have 1 to 63 characters and are told apart without regard to ASCII letter case (a key once per
section, at most 64 sections); values are shorter than 1024 bytes.
)";

struct SOptions {
    std::string out;
    std::string source;
};

// Exits here instead of throwing, so a bad command line ends with status 2 and does not pass
// through main's handler, which returns 1.
[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "kufile: %s\n%s", problem.c_str(), kUsage);
    std::exit(2);
}

// When it returns, both fields are non-empty. A repeated --out replaces the earlier one, while a
// second source is refused.
SOptions ParseArguments(const std::vector<std::string>& args) {
    SOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if (arg == "--out") {
            if (i + 1 == args.size()) {
                Usage("--out needs a value");
            }
            // The next word is taken whatever it looks like, so "--out --help" names a file
            // "--help".
            options.out = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            Usage("unknown option " + arg);
        } else if (options.source.empty()) {
            options.source = arg;
        } else {
            Usage("one source only");
        }
    }
    if (options.out.empty() || options.source.empty()) {
        Usage("expected --out FILE and a source");
    }
    return options;
}

std::string ReadSource(const std::string& path) {
    // Opened at its end so that tellg gives the size; binary mode keeps that size equal to the
    // number of bytes read, with no line ends translated.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
    }
    const std::streamoff size = in.tellg();
    // tellg gives -1 when it fails. The check comes before the text is allocated, so a huge file
    // costs no memory; exactly 4194304 bytes still pass.
    if (size < 0 || size > kLargestSource) {
        throw std::runtime_error(path + " is not a text of at most 4 MiB");
    }
    in.seekg(0);
    std::string text(static_cast<size_t>(size), '\0');
    // A file that shrank since it was measured yields fewer bytes and fails here. An empty one
    // reads zero bytes, succeeds and goes on to ReadKuSource as empty text.
    if (!in.read(&text[0], size)) {
        throw std::runtime_error("cannot read " + path);
    }
    return text;
}

// Each entry carries the name of its section, so the set counts a name once: entries in a, a and b
// give 2. A section without entries is not counted.
size_t SectionCount(const std::vector<databuilder::KuEntry>& entries) {
    std::set<std::string> sections;
    for (const databuilder::KuEntry& entry : entries) {
        sections.insert(entry.section);
    }
    return sections.size();
}

// The message on one line, whatever the names in it hold.
std::string OneLine(std::string text) {
    // Each character is replaced by one blank, so a "\r\n" pair leaves two and the length stays
    // the same.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    // Stands outside the try block because a bad command line does not throw but exits in Usage.
    const SOptions options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    try {
        // The source is read and the whole file built in memory before the output is touched, so
        // an error in the source leaves an existing file as it was.
        const std::vector<databuilder::KuEntry> entries =
            databuilder::ReadKuSource(ReadSource(options.source), options.source);
        const std::string bytes = databuilder::BuildKuFile(entries);
        if (!ReplaceWholeFile(options.out, std::vector<unsigned char>(bytes.begin(), bytes.end()))) {
            throw std::runtime_error("cannot write " + options.out + ": " + std::strerror(errno));
        }
        std::printf("%s: %zu keys in %zu sections\n", options.out.c_str(), entries.size(), SectionCount(entries));
    } catch (const std::exception& e) {
        // Paths and source text can bring line ends into the message, which OneLine flattens to
        // keep the failure on one line.
        std::fprintf(stderr, "kufile: %s\n", OneLine(e.what()).c_str());
        return 1;
    }
    return 0;
}
