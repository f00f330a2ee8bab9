#include "app/core/wendax_environment.h"

#include <cstring>

#include "foundation/file_path.h"
#include "foundation/gf_read_write.h"
#include "foundation/mstring.h"

namespace {

struct SFolder {
    int slot;
    const char16_t* name;
};
const SFolder kFolders[] = {
    {SWendaxCfg_Environment::PATH_ORGANIC, u"Organic"},
    {SWendaxCfg_Environment::PATH_WORKING, u""},
    {SWendaxCfg_Environment::PATH_SOUNDS, u"Sounds"},
    {SWendaxCfg_Environment::PATH_SAVE, u"Save"},
    {SWendaxCfg_Environment::PATH_PHOTO, u"Photo"},
    {SWendaxCfg_Environment::PATH_OMBRELITH, u"Ombrelith"},
};
// Created when missing, in this order; the sounds come with the data.
const int kCreated[] = {SWendaxCfg_Environment::PATH_ORGANIC, SWendaxCfg_Environment::PATH_PHOTO,
                        SWendaxCfg_Environment::PATH_OMBRELITH, SWendaxCfg_Environment::PATH_SAVE};

const unsigned short* Units(const char16_t* text) {
    return reinterpret_cast<const unsigned short*>(text);
}

const char16_t kDefaultRoot[] = u"/sdcard/RedoRE/";

}  // namespace

int SWendaxCfg_Environment::InitEnvironment(const unsigned short* root) {
    std::memset(m_Paths, 0, sizeof(m_Paths));
    const unsigned short* base = root ? root : Units(kDefaultRoot);
    int baseUnits = MStrLen(base);
    for (const SFolder& folder : kFolders) {
        if (baseUnits + MStrLen(Units(folder.name)) >= kPathUnits) {
            std::memset(m_Paths, 0, sizeof(m_Paths));
            return 0;
        }
    }
    MStrCpy(m_Paths[PATH_ROOT], base);
    for (const SFolder& folder : kFolders) {
        MStrCpy(m_Paths[folder.slot], base);
        MStrCat(m_Paths[folder.slot], Units(folder.name));
    }
    for (int slot : kCreated) {
        if (!FnIsDirExist(m_Paths[slot])) {
            CGFReadWrite::CreateDirectory(m_Paths[slot]);
        }
    }
    return 1;
}
