// provincetable: writes the province and city table of mainland China. --help prints the usage
// (exit 0); a bad command line prints "provincetable: <what>" and the usage (exit 2); data that
// cannot be read or a file that cannot be written prints "provincetable: <what>" (exit 1) and
// leaves the file as it was.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "databuilder/province_table_writer.h"

namespace {

constexpr const char* kUsage =
    "usage: provincetable FOLDER FILE\n"
    "Writes the province and city table (the data root's Organic/ChProCt3.tlb) to FILE from the\n"
    "administrative divisions of mainland China in FOLDER (provinces.csv, cities.csv and areas.csv,\n"
    "as in the project's data/china): every province in file order with its prefecture cities, a\n"
    "municipality as one city of its own name, the county-level places a province governs\n"
    "directly as cities. The application joins the cities to the map by name. The file is written\n"
    "beside its place and then moved there.\n";

int UsageError(const std::string& what) {
    std::fprintf(stderr, "provincetable: %s\n%s", what.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    for (const std::string& arg : args) {
        if (!arg.empty() && arg[0] == '-') {
            return UsageError("unknown option " + arg);
        }
    }
    if (args.size() != 2) {
        return UsageError(args.size() < 2 ? "a folder and a file are needed" : "more than one file given");
    }
    try {
        const fixtures::ProvinceTableContent content = fixtures::ChinaProvinceTable(args[0]);
        if (content.provinces.empty()) {
            std::fprintf(stderr, "provincetable: %s/provinces.csv holds no province\n", args[0].c_str());
            return 1;
        }
        if (!fixtures::WriteProvinceTable(args[1], content)) {
            std::fprintf(stderr, "provincetable: cannot write %s\n", args[1].c_str());
            return 1;
        }
        std::printf("%s: %zu provinces, %zu cities\n", args[1].c_str(), content.provinces.size(),
                    content.cities.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "provincetable: %s\n", e.what());
        return 1;
    }
    return 0;
}
