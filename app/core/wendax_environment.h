#pragma once
// SWendaxCfg_Environment: the folders of the data-root tree. Folder names are appended to the
// root, which therefore ends with "/" (one is added to a root without it).
class SWendaxCfg_Environment {
public:
    static constexpr int kSlots = 8;
    static constexpr int kPathUnits = 260;
    enum : int {
        PATH_ROOT = 1,
        PATH_ORGANIC = 2,
        PATH_WORKING = 3,
        PATH_SOUNDS = 4,
        PATH_SAVE = 5,
        PATH_PHOTO = 6,
        PATH_OMBRELITH = 7,
    };

    // Clears every slot, fills them from the root ("/sdcard/RedoRE/" for a null or empty one) and
    // creates the Organic, Photo, Ombrelith and Save folders when missing. 0, with every slot
    // empty and nothing created, when the root is refused (AcceptsRoot).
    int InitEnvironment(const unsigned short* root);
    // Whether the tree can be built on root: every folder path under it fits its slot.
    static bool AcceptsRoot(const unsigned short* root);
    const unsigned short* GetPath(int slot) const { return m_Paths[slot]; }

private:
    unsigned short m_Paths[kSlots][kPathUnits] = {};
};
