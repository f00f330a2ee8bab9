#include "mapbuilder/map_builder_header.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "mapbuilder/map_builder_bytes.h"

namespace fixtures {
namespace {

constexpr std::size_t kValidityAt = 24;
constexpr std::size_t kHighestRoadLayerAt = 228;
constexpr std::size_t kCitySwitchAt = 236;
constexpr std::size_t kFolderNumberAt = 268;
constexpr std::size_t kCentreAt = 992;
constexpr std::size_t kCityCodesAt = 1256;
constexpr std::size_t kCityCodeSlots = 1024;

void PutU32(std::string& bytes, std::size_t at, uint32_t v) {
    map_build::ByteWriter(bytes).PatchU32(at, v);
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// AES-128-CBC without padding over whole blocks.
std::string EncryptCbc(const std::string& plain, const unsigned char* key, const unsigned char* chain) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string out(plain.size(), '\0');
    int written = 0;
    int last = 0;
    auto* target = reinterpret_cast<unsigned char*>(&out[0]);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, chain) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_EncryptUpdate(ctx.get(), target, &written, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), target + written, &last) != 1 ||
        static_cast<std::size_t>(written + last) != plain.size()) {
        throw std::runtime_error("AES-128-CBC encryption failed");
    }
    return out;
}

}  // namespace

std::string PlainMapHeader(const MapHeaderFields& fields, uint32_t defaultHighestRoadLayer,
                           const tagPOINT& defaultCentre) {
    if (fields.cityCodes.size() > kCityCodeSlots) {
        throw std::invalid_argument("more than 1,024 city codes");
    }
    std::string plain(kMapHeaderBytes, '\0');
    const tagPOINT centre = fields.centre.value_or(defaultCentre);
    PutU32(plain, kValidityAt, fields.validity);
    PutU32(plain, kHighestRoadLayerAt, fields.highestRoadLayer.value_or(defaultHighestRoadLayer));
    plain[kCitySwitchAt] = static_cast<char>(fields.citySwitch & 0xFF);
    plain[kCitySwitchAt + 1] = static_cast<char>(fields.citySwitch >> 8);
    PutU32(plain, kFolderNumberAt, static_cast<uint32_t>(fields.folderNumber));
    PutU32(plain, kCentreAt, static_cast<uint32_t>(centre.x));
    PutU32(plain, kCentreAt + 4, static_cast<uint32_t>(centre.y));
    for (std::size_t i = 0; i < fields.cityCodes.size(); ++i) {
        PutU32(plain, kCityCodesAt + 4 * i, static_cast<uint32_t>(fields.cityCodes[i]));
    }
    return plain;
}

std::string EncryptMapHeader(const std::string& plain, const unsigned char* key, const unsigned char* chain) {
    if (plain.size() != kMapHeaderBytes) {
        throw std::invalid_argument("a map header is 6,144 bytes");
    }
    // The chain visits the bytes from 5632 to the end, then from 0: rotate, encrypt, rotate back.
    const std::string visited = plain.substr(kMapHeaderChainStart) + plain.substr(0, kMapHeaderChainStart);
    const std::string cipher = EncryptCbc(visited, key, chain);
    const std::size_t tail = kMapHeaderBytes - kMapHeaderChainStart;
    return cipher.substr(tail) + cipher.substr(0, tail);
}

}  // namespace fixtures
