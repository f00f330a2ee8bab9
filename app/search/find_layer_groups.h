#pragma once
// The layer sets of the POI category groups and the doorplate layer, as the open map's parameter
// file defines them: section "Find_LayerDefine_Type" of the system parameter shell, read on every
// search, and the map parameter "layer_door", which the configuration keeps once the file is
// loaded. Without core data every layer is searched and there is no doorplate layer.
#include <cstdint>

class CSystemParamShell;

// Sets the n flags of the layers of group: all 1, then, when group is below the section's "Count"
// and its key "Layer<group>" exists, only the layers its text names (up to 256 tokens of at most
// 31 characters; tokens that are empty, not a decimal number or outside 0..n-1 are skipped).
void SetFindPOI_Layer(int group, uint32_t* flags, unsigned int n, CSystemParamShell& params);
// The same with the core data's parameters.
void SetFindPOI_Layer(int group, uint32_t* flags, unsigned int n);
// The doorplate layer of the open map; -1 without core data.
int GetFindDoorplateLayer();
