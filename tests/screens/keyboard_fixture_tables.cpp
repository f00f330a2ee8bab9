// Writes the tables the keyboards' tests put into the data root for a while, into the folder
// named on the command line: the pinyin tables of Chinese names in known numbers
// (qpin_fixture_words.h; the Latin names of the data root's map cannot give them), which take the
// place of the map's road and point-of-interest tables of city 0 and add a road table of city 1,
// and the province and city table of mainland China ("ChProCt3.tlb") from the project's data.
// Used by the build of the screens' tests.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "databuilder/qpin_table_writer.h"
#include "databuilder/province_table_writer.h"
#include "tests/screens/qpin_fixture_words.h"

namespace {

bool WriteTables(const std::string& folder) {
    using fixtures::QPinKind;
    const struct {
        QPinKind kind;
        int city;
        fixtures::QPinTownWords words;
    } tables[] = {
        {QPinKind::kRoads, 0, qpin_fixture::CityRoads()},
        {QPinKind::kPois, 0, qpin_fixture::CityPois()},
        {QPinKind::kRoads, 1, qpin_fixture::OtherCityRoads()},
    };
    for (const auto& table : tables) {
        const std::string path = folder + "/" + fixtures::QPinTableFileName(table.kind, table.city);
        if (!fixtures::WriteQPinTable(path, table.words)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

bool WriteProvinceTable(const std::string& folder, const std::string& china) {
    const std::string path = folder + "/ChProCt3.tlb";
    std::ofstream out(path, std::ios::binary);
    out << fixtures::BuildProvinceTable(fixtures::ChinaProvinceTable(china));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER CHINA_DATA_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        return WriteTables(argv[1]) && WriteProvinceTable(argv[1], argv[2]) ? 0 : 1;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "%s\n", problem.what());
        return 1;
    }
}
