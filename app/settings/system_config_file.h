#pragma once
// The binary configuration file: u32 version, u32 checksum (the unsigned 32-bit sum of every byte
// of the four blocks), then the general, option, route-option and GPS blocks byte for byte,
// little-endian, 2,549 bytes without padding. The runtime block is never stored.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/settings/system_config_blocks.h"

constexpr unsigned kConfigFileBytes = 8 + SWendaxCfg_General::kSize + SWendaxCfg_Option::kSize +
                                      SWendaxCfg_RouteOption::kSize + SWendaxCfg_GPS::kSize;

// The file's bytes for the record's four stored blocks.
std::vector<unsigned char> EncodeConfigFile(const SWendax_Config& config);

// Reads a configuration file from the stream's current position. When its version is the
// record's and its checksum matches, the fields a load replaces are copied into config and 1 is
// returned; otherwise config is left as it was and 0 is returned. A block that cannot be read
// whole keeps its default, and so do the blocks after it.
int ReadConfigFile(FILE* stream, SWendax_Config* config);
