// Loads arbitrary bytes as a binary configuration file and its key file through the
// configuration store: the first two bytes (little-endian) give the length of the binary file,
// the rest after it is the key file. A load must leave the fields a load never replaces as they
// were.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/settings/system_config_agenda.h"
#include "app/settings/system_config_file.h"
#include "tests/fixtures/ku_file_writer.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

std::string KeyFilePath() {
    return std::string(fuzz::InputFilePath()) + ".kua";
}

// A plain function without arguments, as std::atexit requires.
void RemoveKeyFile() {
    std::remove(KeyFilePath().c_str());
}

// Writes the layout the target splits, low length byte first: 1600 is 0x0640, stored as 0x40 then
// 0x06. Only 16 bits are kept, so a binary above 65535 bytes would get a wrong length.
std::string Seed(const std::string& binary, const std::string& keys) {
    const size_t n = binary.size();
    return std::string{static_cast<char>(n), static_cast<char>(n >> 8)} + binary + keys;
}

fuzz::SeedList ConfigSeeds() {
    SWendax_Config config;
    config.option.SetByte(SWendaxCfg_Option::kStartupNotice, 1);
    const std::vector<unsigned char> encoded = EncodeConfigFile(config);
    const std::string good(encoded.begin(), encoded.end());
    // Same length as the good file, with a single bit flipped at offset 4.
    std::string badChecksum = good;
    badChecksum[4] ^= 1;
    // Beside plain numbers, the keys hold a value that is no number, a list with an empty item and
    // a list of 600 commas before its only digit.
    const std::string keys = fixtures::BuildKuFile({{"con_init", "ScaleNavi", "7"},
                                                    {"con_init", "pntGISView_x", "-121500000"},
                                                    {"con_option", "AutoScale", "x"},
                                                    {"con_option_layoutnavi", "ShowPOILayerByUserDefined", "1,,0,300"},
                                                    {"con_option_layoutview", "ShowPOILayerByUserDefined",
                                                     std::string(600, ',') + "1"}});
    return fuzz::SeedList{Seed(good, keys), Seed(badChecksum, keys), Seed(good.substr(0, 1600), "")};
}

bool WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        return false;
    }
    const bool written = size == 0 || std::fwrite(data, 1, size, out) == size;
    // fclose comes first so that the file is closed even after a short write; its own result
    // catches data that could not be flushed.
    return std::fclose(out) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(ConfigSeeds);
    std::atexit(RemoveKeyFile);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    size_t binarySize = data[0] | data[1] << 8;
    // A length beyond the input is cut to what is there: ten bytes starting FF FF give an 8-byte
    // binary file and an empty key file.
    if (binarySize > size - 2) {
        binarySize = size - 2;
    }
    // The key file is rewritten even when empty, or keys from the previous input would remain
    // beside the new binary.
    if (!fuzz::WriteInputFile(data + 2, binarySize) ||
        !WriteFile(KeyFilePath(), data + 2 + binarySize, size - 2 - binarySize)) {
        return 0;
    }
    CSystemConfigAgenda agenda;
    agenda.LoadFromFile(fuzz::InputFilePathUtf16().data());
    const SWendax_Config& config = agenda.GetConfig();
    // Checked without asking whether the load succeeded, so these values must also hold after a
    // file that was refused.
    if (config.gps.Byte(SWendaxCfg_GPS::kTrackReplayOff) != 1 || config.option.Byte(768) != 1 ||
        config.version != SWendax_Config::kVersion) {
        std::abort();
    }
    return 0;
}
