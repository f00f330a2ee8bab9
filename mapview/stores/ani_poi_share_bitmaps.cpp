#include "mapview/stores/ani_poi_share_bitmaps.h"

#include <iterator>

#include "ui/packages/package_file_read.h"
#include "ui/controls/ui_base.h"

namespace {

// The groups of each package, in the order they are opened.
constexpr unsigned short kPOIGroups[] = {5000, 5200, 5400, 5600, 5800, 6000, 6100, 6200, 6300,
                                         6400, 6500, 6600, 6700, 6800, 6900, 7000, 7100, 7200,
                                         7300, 7400, 7900, 7600, 7500, 7700, 7800, 8100, 8000};
constexpr unsigned short kNaviGroups[] = {21008, 21001, 21271, 21021, 21192, 21203, 21214, 21104, 21028,
                                          21130, 21225, 21005, 21127, 21273, 21093, 21090, 21096, 21124};

constexpr int kSizeClassCount = 5;

// The size class of an icon size in pixels: 0 for 12-15 up to 4 for 32 and above; -1 below 12.
int SizeClass(unsigned char level) {
    constexpr unsigned char kClassStarts[kSizeClassCount] = {12, 16, 20, 26, 32};
    int sizeClass = -1;
    for (unsigned char start : kClassStarts) {
        if (level >= start) {
            ++sizeClass;
        }
    }
    return sizeClass;
}

// A POI family in five size classes: its group is firstGroup + groupStep x step, where step is
// the size class, or 4 - the size class for families whose larger icons lie in lower groups; its
// icons start at the group + firstOffset.
struct SizedFamily {
    int firstGroup;
    int groupStep;
    bool largerIconsLowerGroups;
    int firstOffset;
};
constexpr SizedFamily kSizedFamilies[] = {
    {5000, 200, false, 1},  // POI icons
    {7000, 100, true, 1},   // favourite places
    {6000, 100, false, 1},  // route nodes
    {6500, 100, true, 1},   // road sign boards
    {6500, 100, true, 5},   // the text frames of the road sign boards
};
constexpr int kSizedFamilyCount = static_cast<int>(std::size(kSizedFamilies));

// The groups of the POI families that come in one size, from family kSizedFamilyCount on; their
// icons start at the group + 1.
constexpr int kSingleSizeGroups[] = {7900, 7600, 7800, 7700, 7500, 8100, 8000};
constexpr int kPOIFamilyCount = kSizedFamilyCount + static_cast<int>(std::size(kSingleSizeGroups));

constexpr int kNaviSizeCount = 4;

// A navigation family: its group per panel size (0: not in that size) and its first icon id
// (0: the group + 1); a family without index has the one icon at its first id.
struct NaviFamily {
    int groups[kNaviSizeCount];
    int firstID;
    bool indexed;
};
constexpr NaviFamily kNaviFamilies[] = {
    {{21008, 21008, 21008, 21008}, 21009, true},
    {{0, 0, 0, 21021}, 21022, true},
    {{21192, 21203, 21214, 21104}, 0, true},
    {{21225, 21130, 21028, 0}, 0, true},
    {{21005, 21127, 21273, 0}, 0, true},
    {{21090, 21090, 21090, 21090}, 21091, true},
    {{21093, 21093, 21093, 21093}, 21094, true},
    {{21096, 21096, 21096, 21096}, 21097, true},
    {{21001, 21001, 21001, 21001}, 21002, true},
    {{21271, 21271, 21271, 21271}, 21272, false},
    // As the table gives it: the first ids of group 21001 (21002 + index), looked for inside group
    // 21124; an icon only where the package holds such ids in that group.
    {{21124, 21124, 21124, 21124}, 21002, true},
};
constexpr int kNaviFamilyCount = static_cast<int>(std::size(kNaviFamilies));

}  // namespace

CAniPOIShareBitmaps::CAniPOIShareBitmaps() {
    m_Groups.SetBudget(kLoadedDataBudget);
}

CAniPOIShareBitmaps::~CAniPOIShareBitmaps() {
    m_Groups.ReleaseAll();  // the groups read through the files: they go first
}

int CAniPOIShareBitmaps::OpenPSU_POI(const unsigned short* path) {
    return OpenPackage(m_POIFile, path, kPOIGroups, static_cast<int>(std::size(kPOIGroups)));
}

int CAniPOIShareBitmaps::OpenPSU_Navi(const unsigned short* path) {
    return OpenPackage(m_NaviFile, path, kNaviGroups, static_cast<int>(std::size(kNaviGroups)));
}

int CAniPOIShareBitmaps::OpenPackage(CGFile& file, const unsigned short* path, const unsigned short* groupIDs,
                                     int groupCount) {
    if (!file.IsAvailable() && (!path || !file.Open(path, kPackageOpenFlags))) {
        return 0;
    }
    for (int i = 0; i < groupCount; ++i) {
        if (m_Groups.FindUIResource(groupIDs[i])) {
            continue;
        }
        auto* group = new CUIDyGroupObject();
        if (!group->OpenUIResource(&file, groupIDs[i], 0)) {
            group->Release();
            return 0;
        }
        if (!m_Groups.Insert(group)) {
            return 0;
        }
    }
    return 1;
}

CUIBase* CAniPOIShareBitmaps::FindIcon(int objectID, int groupID) const {
    return m_Groups.FindID(static_cast<unsigned short>(objectID & 0xFFFF), groupID, 1);
}

CUIBase* CAniPOIShareBitmaps::GetPOIAniUIBase(EAniPOIUIType type, unsigned char level, unsigned char index) {
    const int family = static_cast<int>(type);
    if (family < 0 || family >= kPOIFamilyCount) {
        return nullptr;
    }
    if (family >= kSizedFamilyCount) {
        const int group = kSingleSizeGroups[family - kSizedFamilyCount];
        return FindIcon(group + 1 + index, group);
    }
    const int sizeClass = SizeClass(level);
    if (sizeClass < 0) {
        return nullptr;
    }
    const SizedFamily& sized = kSizedFamilies[family];
    const int step = sized.largerIconsLowerGroups ? kSizeClassCount - 1 - sizeClass : sizeClass;
    const int group = sized.firstGroup + sized.groupStep * step;
    return FindIcon(group + sized.firstOffset + index, group);
}

CUIBase* CAniPOIShareBitmaps::GetNaviAniUIBase(EAniNaviUIType type, EAniNaviUISize size,
                                               unsigned char index) {
    const int family = static_cast<int>(type);
    const int panelSize = static_cast<int>(size);
    if (family < 0 || family >= kNaviFamilyCount || panelSize < 0 || panelSize >= kNaviSizeCount) {
        return nullptr;
    }
    const NaviFamily& navi = kNaviFamilies[family];
    const int group = navi.groups[panelSize];
    if (group == 0) {
        return nullptr;
    }
    const int firstID = navi.firstID ? navi.firstID : group + 1;
    return FindIcon(navi.indexed ? firstID + index : firstID, group);
}
