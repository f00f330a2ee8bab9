/*
 * Defines the package table, in which an entry's position equals its id, so a lookup is a bounds
 * check and an index.
 */
#include "app/core/psu_table.h"

// PsuTableEntry never compares ids, so unnamed rows such as 15 must stay to keep 16 and later in
// place.
SPsuTableEntry g_cPsuTable[PSU_NUM] = {
    {0, "", nullptr},
    {1, "BrowseMap", nullptr},
    {2, "Startup", nullptr},
    {3, "MainMenu", nullptr},
    {4, "Share", nullptr},
    {5, "ShareKvo", nullptr},
    {6, "Find", nullptr},
    {7, "FindKvo", nullptr},
    {8, "StringInput", nullptr},
    {9, "MapAniPOI", nullptr},
    {10, "Setting", nullptr},
    {11, "SettingKvo", nullptr},
    {12, "NaviCommonObject", nullptr},
    {13, "NaviSence", nullptr},
    {14, "TMC", nullptr},
    {15, "", nullptr},
    {16, "LiveService", nullptr},
    {17, "ToolBar", nullptr},
    {18, "TravelBook", nullptr},
    {19, "", nullptr},
    {20, "", nullptr},
    {21, "", nullptr},
};
SPsuTableEntry* g_pPsuTable = g_cPsuTable;

SPsuTableEntry* PsuTableEntry(int id) {
    return id >= 0 && id < PSU_NUM ? &g_cPsuTable[id] : nullptr;
}
