#pragma once
// The UI resource packages of the user interface, by package id: each entry names its package
// file ("<name>.psu" in the UI folder) and holds the file once it is opened.
class CGFile;

enum emPsuId : unsigned char {
    PSU_NONE = 0,
    PSU_BROWSE_MAP = 1,
    PSU_STARTUP = 2,
    PSU_MAIN_MENU = 3,
    PSU_SHARE = 4,
    PSU_SHARE_KVO = 5,
    PSU_FIND = 6,
    PSU_FIND_KVO = 7,
    PSU_STRING_INPUT = 8,
    PSU_MAP_ANI_POI = 9,
    PSU_SETTING = 10,
    PSU_SETTING_KVO = 11,
    PSU_NAVI_COMMON_OBJECT = 12,
    PSU_NAVI_SENCE = 13,
    PSU_TMC = 14,
    PSU_LIVE_SERVICE = 16,
    PSU_TOOL_BAR = 17,
    PSU_TRAVEL_BOOK = 18,
    PSU_NUM = 22,
};

struct SPsuTableEntry {
    unsigned char id;
    char name[36];
    CGFile* file;
};

extern SPsuTableEntry g_cPsuTable[PSU_NUM];
extern SPsuTableEntry* g_pPsuTable;

// The entry of a package id, null outside the table.
SPsuTableEntry* PsuTableEntry(int id);
