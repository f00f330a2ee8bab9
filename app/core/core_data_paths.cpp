// The file paths under the data root. Every path is joined into a buffer of 260 units; a join
// that would not fit, or that has no folder to go into (the data root was refused), leaves the
// buffer empty and answers 0, so a long data root never overruns a buffer or names another file,
// and no path falls back to the working directory or the file-system root.
#include <cstdio>

#include "app/core/folder_name.h"
#include "app/core/wendax_core_data.h"
#include "foundation/file_path.h"
#include "foundation/mstring.h"
#include "foundation/text_convert.h"
#include "host/host_bridge.h"
#include "mapengine/database/map_header.h"

namespace {

constexpr int kPathUnits = CWendaxCoreData::kPathUnits;
constexpr int kSubPathUnits = 32;

const unsigned short* Units(const char16_t* text) {
    return reinterpret_cast<const unsigned short*>(text);
}

// Whether folder + extra units fit a path buffer with the terminator; never for no folder.
bool FitsUnder(const unsigned short* folder, int extra) {
    return folder[0] && MStrLen(folder) + extra < kPathUnits;
}

// folder + separator + name + "." + extension, when it fits; 1 when the result exists.
int JoinPath(unsigned short* out, const unsigned short* folder, const unsigned short* name,
             const unsigned short* extension) {
    out[0] = 0;
    if (!FitsUnder(folder, MStrLen(name) + MStrLen(extension) + 2)) {
        return 0;
    }
    FnFullPath(out, folder, name, extension);
    return FnIsFileExist(out) ? 1 : 0;
}

int JoinPath(unsigned short* out, const unsigned short* folder, const char16_t* name,
             const char16_t* extension) {
    return JoinPath(out, folder, Units(name), Units(extension));
}

// An 8-bit text as UTF-16, cut to fit capacity units with the terminator.
void WidenAscii(unsigned short* out, const char* text, int capacity) {
    int n = 0;
    for (; text[n] && n + 1 < capacity; ++n) {
        out[n] = static_cast<unsigned char>(text[n]);
    }
    out[n] = 0;
}

void PackageName(unsigned short* out, emPsuId id) {
    const SPsuTableEntry* entry = PsuTableEntry(id);
    WidenAscii(out, entry ? entry->name : "", 36);
}

struct SProfileSize {
    int a;
    int b;
    const char16_t* name;
};
const SProfileSize kProfileSizes[] = {
    {240, 320, u"Standard_QVGA"},
    {320, 480, u"Standard"},
    {480, 854, u"Standard_WVGA"},
};

const char16_t* ProfileNameFor(int width, int height) {
    for (const SProfileSize& size : kProfileSizes) {
        if ((height == size.a || height == size.b) && (width == size.a || width == size.b)) {
            return size.name;
        }
    }
    return u"Standard";
}

// root + name, when it fits; false (out empty) otherwise.
bool RootPath(unsigned short* out, const unsigned short* root, const char16_t* name) {
    out[0] = 0;
    if (!FitsUnder(root, MStrLen(Units(name)))) {
        return false;
    }
    MStrCpy(out, root);
    MStrCat(out, Units(name));
    return true;
}

// "/" + the name of UI set index (UTF-8) as UTF-16 into out (kSubPathUnits); false (out empty)
// when the name is empty, would leave the UI folder, is not valid UTF-8 or does not fit: a name
// cut to fit would name another folder.
bool UISetSubPath(const CSystemConfigAgenda& config, int index, unsigned short* out) {
    char name[SWendaxCfg_Runtime::kUISetNameBytes + 1];
    config.GetUISetName(index, name, sizeof(name));
    out[0] = 0;
    if (!name[0] || !IsSafeFolderName(name) || !WidenFolderName(name, out + 1, kSubPathUnits - 1)) {
        return false;
    }
    out[0] = '/';
    return true;
}

}  // namespace

int CWendaxCoreData::GetCfgPath_IniFile(unsigned short* out) {
    return JoinPath(out, GetFolder(SWendaxCfg_Environment::PATH_ROOT), u"wendax", u"ini");
}

int CWendaxCoreData::GetCfgPath_DefaultConfig(unsigned short* out) {
    return JoinPath(out, GetFolder(SWendaxCfg_Environment::PATH_ROOT), u"DefaultSystemConfig", u"cfg");
}

int CWendaxCoreData::GetCfgPath_UserFile(unsigned short* out) {
    return JoinPath(out, GetFolder(SWendaxCfg_Environment::PATH_SAVE), u"sys", u"cfg");
}

int CWendaxCoreData::GetCfgPath_POIFile(unsigned short* out) {
    return JoinPath(out, GetFolder(SWendaxCfg_Environment::PATH_SAVE), u"WDXPOIQ3", u"DAT");
}

int CWendaxCoreData::GetCfgPath_PhoneImeResFile(unsigned short* out) {
    return JoinPath(out, GetFolder(SWendaxCfg_Environment::PATH_ROOT), u"morphemeXD", u"tbl");
}

// A folder, whose existence is not checked: 1 when the path fits, else 0 (out empty) as for
// every other path.
int CWendaxCoreData::GetCfgPath_TravelBook(unsigned short* out) {
    return RootPath(out, GetFolder(SWendaxCfg_Environment::PATH_ROOT), u"TravelBook/") ? 1 : 0;
}

int CWendaxCoreData::GetCfgPath_ChinaQPin(unsigned short* out) {
    return RootPath(out, GetFolder(SWendaxCfg_Environment::PATH_ROOT), u"QPin") && FnIsFileExist(out) ? 1 : 0;
}

int CWendaxCoreData::GetCfgPath_PolyTextureFile(unsigned short* out) {
    return JoinPath(out, GetFolder(SWendaxCfg_Environment::PATH_ORGANIC), u"q6polytexture", u"pak");
}

int CWendaxCoreData::GetCfgPath_China3City(unsigned short* out) {
    return JoinPath(out, GetFolder(SWendaxCfg_Environment::PATH_ORGANIC), u"ChProCt3", u"tlb");
}

int CWendaxCoreData::GetCfgPath_MapResource(unsigned short* out) {
    return JoinPath(out, GetFolder(SWendaxCfg_Environment::PATH_ORGANIC), u"cht_L_21", u"pak");
}

int CWendaxCoreData::GetCfgPath_RoutePreferIniFile(unsigned short* out) {
    unsigned short folder[kPathUnits];
    m_SystemConfig.GetMapFolder(folder);
    return JoinPath(out, folder, u"route_prefer_china", u"ini");
}

int CWendaxCoreData::GetCfgPath_3DDMFile(unsigned short* out) {
    unsigned short folder[kPathUnits];
    m_SystemConfig.GetMapFolder(folder);
    return JoinPath(out, folder, u"WENDAX", u"DBP");
}

int CWendaxCoreData::GetCfgPath_RampVRFile(unsigned short* out) {
    unsigned short folder[kPathUnits];
    unsigned short name[SWendaxCfg_General::kMapPrefixUnits + 8];
    m_SystemConfig.GetMapFolder(folder);
    m_SystemConfig.GetMapPrefix(name);
    MStrCat(name, Units(u"SSC_VR"));
    return JoinPath(out, folder, name, Units(u"pak"));
}

int CWendaxCoreData::GetCfgPath_SystemIcon(unsigned short* out, emPsuId id) {
    unsigned short folder[kPathUnits];
    unsigned short name[36];
    m_SystemConfig.GetMapFolder(folder);
    PackageName(name, id);
    return JoinPath(out, folder, name, Units(u"psu"));
}

int CWendaxCoreData::GetCfgPath_Profile(unsigned short* out) {
    unsigned short folder[kPathUnits];
    m_SystemConfig.GetMapFolder(folder);
    if (JoinPath(out, folder, ProfileNameFor(Ext_GetWidth(), Ext_GetHeight()), u"mb6")) {
        return 1;
    }
    JoinPath(out, folder, u"Standard", u"mb6");
    return 0;
}

int CWendaxCoreData::GetCfgPath_LangResource(unsigned short* out) {
    unsigned short folder[kPathUnits];
    GetUIFolder(folder, 1);
    return JoinPath(out, folder, u"LangResource", u"bin");
}

int CWendaxCoreData::GetCfgPath_NaviComObj(unsigned short* out, emPsuId id) {
    unsigned short folder[kPathUnits];
    unsigned short name[36];
    GetUIFolder(folder, 1);
    PackageName(name, id);
    return JoinPath(out, folder, name, Units(u"psu"));
}

int CWendaxCoreData::GetCfgPath_MainUI(unsigned short* out, emPsuId id, int withSubPath) {
    unsigned short folder[kPathUnits];
    unsigned short name[36];
    GetUIFolder(folder, withSubPath);
    PackageName(name, id);
    return JoinPath(out, folder, name, Units(u"psu"));
}

void CWendaxCoreData::GetUIFolder(unsigned short* out, int withSubPath) {
    // The root ends with its separator.
    char size[32];
    unsigned short sizeUnits[32];
    std::snprintf(size, sizeof(size), "%dx%d", Ext_GetWidth(), Ext_GetHeight());
    WidenAscii(sizeUnits, size, 32);
    unsigned short uiPath[kSubPathUnits] = {};
    unsigned short sizePath[kSubPathUnits] = {};
    if (withSubPath) {
        GetSubPath_UI(uiPath);
        GetSubPath_Size(sizePath);
    }
    out[0] = 0;
    const unsigned short* root = GetFolder(SWendaxCfg_Environment::PATH_ROOT);
    if (!FitsUnder(root, MStrLen(sizeUnits) + MStrLen(uiPath) + MStrLen(sizePath))) {
        return;
    }
    MStrCpy(out, root);
    MStrCat(out, sizeUnits);
    MStrCat(out, uiPath);
    MStrCat(out, sizePath);
}

void CWendaxCoreData::GetSubPath_UI(unsigned short* out) {
    out[0] = 0;
    int count = m_SystemConfig.GetUISetCount();
    if (count == 1) {
        m_SystemConfig.SetSelectedUISet(0);
    }
    int selected = m_SystemConfig.GetSelectedUISet();
    if (selected < count && UISetSubPath(m_SystemConfig, selected, out)) {
        return;
    }
    if (const SMmfFileHead* head = m_MapEngine.GetMmfHead()) {
        char sub[kSubPathUnits];
        std::snprintf(sub, sizeof(sub), "/%03d", static_cast<int>(head->SubFolderNumber()));
        WidenAscii(out, sub, kSubPathUnits);
    }
}

void CWendaxCoreData::GetSubPath_Size(unsigned short* out) {
    out[0] = 0;
}
