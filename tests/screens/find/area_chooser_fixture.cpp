// Writes what the area choosers' tests put into the data root for a while, into the folder named
// on the command line: a province and city table whose cities the data root's map of
// Liechtenstein has ("列支敦士登" with its one city Vaduz, filed as a municipality is, and
// "上国|Oberland" with Vaduz and Triesen), and a small map with the key set of the data root's map
// whose city Vaduz has exactly one town, for the chooser to count towns on. Used by the build of
// the screens' tests.
#include <cstdio>
#include <exception>
#include <string>

#include "databuilder/province_table_writer.h"
#include "mapbuilder/map_key_file_reader.h"
#include "tests/fixtures/city_map.h"

namespace {

fixtures::ProvinceTableContent LiechtensteinTable() {
    fixtures::ProvinceTableContent content;
    content.cities = {{0, u"Vaduz"}, {0, u"Vaduz"}, {0, u"Triesen"}};
    content.provinces = {{0, 1, u"列支敦士登"}, {1, 2, u"上国|Oberland"}};
    return content;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER MAP_KEY_FILE\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    try {
        if (!fixtures::WriteProvinceTable(folder + "/ChProCt3.tlb", LiechtensteinTable())) {
            std::fprintf(stderr, "cannot write %s/ChProCt3.tlb\n", folder.c_str());
            return 1;
        }
        fixtures::WriteMapFolder(fixtures::CityMapScene({"Vaduz", "Triesen"}), folder + "/one_town_map",
                                 fixtures::ReadMapKeyFile(argv[2]));
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "%s\n", problem.what());
        return 1;
    }
    return 0;
}
