#include "app/core/wendax_environment.h"

#include <algorithm>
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
constexpr unsigned short kSeparator = '/';

int LongestFolderName() {
    int longest = 0;
    for (const SFolder& folder : kFolders) {
        longest = std::max(longest, MStrLen(Units(folder.name)));
    }
    return longest;
}

// The root the tree is built on, ending with its separator, into out (kPathUnits); false when a
// folder path under it would not fit its slot.
bool TreeRoot(const unsigned short* root, unsigned short* out) {
    const unsigned short* base = root && root[0] ? root : Units(kDefaultRoot);
    const int units = MStrLen(base);
    const bool closed = base[units - 1] == kSeparator;
    if (units + (closed ? 0 : 1) + LongestFolderName() >= SWendaxCfg_Environment::kPathUnits) {
        return false;
    }
    MStrCpy(out, base);
    if (!closed) {
        const unsigned short separator[] = {kSeparator, 0};
        MStrCat(out, separator);
    }
    return true;
}

}  // namespace

bool SWendaxCfg_Environment::AcceptsRoot(const unsigned short* root) {
    unsigned short tree[kPathUnits];
    return TreeRoot(root, tree);
}

int SWendaxCfg_Environment::InitEnvironment(const unsigned short* root) {
    std::memset(m_Paths, 0, sizeof(m_Paths));
    if (!TreeRoot(root, m_Paths[PATH_ROOT])) {
        std::memset(m_Paths, 0, sizeof(m_Paths));
        return 0;
    }
    for (const SFolder& folder : kFolders) {
        MStrCpy(m_Paths[folder.slot], m_Paths[PATH_ROOT]);
        MStrCat(m_Paths[folder.slot], Units(folder.name));
    }
    for (int slot : kCreated) {
        if (!FnIsDirExist(m_Paths[slot])) {
            CGFReadWrite::CreateDirectory(m_Paths[slot]);
        }
    }
    return 1;
}
