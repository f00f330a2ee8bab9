#pragma once
// The map parameters that come with a map live in the configuration's runtime block, where the
// screens, painters and the road-information process read them: the doorplate and mile-marker
// layers at 4 and 5, the special-POI and speed layer tables at 6 and 70, then the supported
// languages (the UI sets), voices and route options, each a count and eight records.
#include "app/settings/system_config_blocks.h"
#include "app/settings/system_param_records.h"

// The map parameters as the runtime block holds them now (counts kept to 0 .. 8).
SSystemParam_Map ReadMapParam(const SWendaxCfg_Runtime& runtime);
// Stores the map parameters into the runtime block, texts zero-terminated within their fields.
void WriteMapParam(const SSystemParam_Map& map, SWendaxCfg_Runtime* runtime);
// The speed limit of line layer in the speed layer table, km/h; 0 (no limit) for a layer beyond it.
uint8_t LayerSpeedLimit(const SWendaxCfg_Runtime& runtime, unsigned layer);
