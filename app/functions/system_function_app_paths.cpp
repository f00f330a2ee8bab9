// The paths of the data root as the screens ask for them: into the caller's buffer of the
// caller's capacity.
#include "app/functions/system_function_app.h"
#include "app/core/wendax_core_data.h"
#include "foundation/mstring.h"

namespace {

// The builders called below receive a buffer but no capacity, so the buffer handed to them has to
// have the core data's own path size.
constexpr int kPathUnits = CWendaxCoreData::kPathUnits;

// Copies a path that fits capacity units with its terminator; else leaves out empty. 1 on copy.
int CopyPath(unsigned short* out, int capacity, const unsigned short* path) {
    // A null buffer or a capacity of zero or less is refused before the clearing below, which
    // needs room for one unit.
    if (!out || capacity <= 0) {
        return 0;
    }
    out[0] = 0;
    // The length leaves out the terminator, so equality is already too long: with capacity 64 a
    // path of 63 units fits and one of 64 is refused. A path is never cut short.
    if (MStrLen(path) >= capacity) {
        return 0;
    }
    MStrCpy(out, path);
    return 1;
}

// The answer tells only whether the folder path was copied; unlike ForwardPath, nothing here
// reports whether it exists.
int CopyFolder(unsigned short* out, int capacity, int slot) {
    return g_pCoreData && CopyPath(out, capacity, g_pCoreData->GetFolder(slot)) ? 1 : 0;
}

// A core data path builder's answer, copied into the caller's buffer.
template <typename Build>
int ForwardPath(unsigned short* out, int capacity, Build build) {
    // Without core data CopyPath is still called because it clears the first unit, so the caller
    // finds an empty path instead of old contents.
    if (!g_pCoreData) {
        CopyPath(out, capacity, reinterpret_cast<const unsigned short*>(u""));
        return 0;
    }
    unsigned short path[kPathUnits];
    int exists = build(*g_pCoreData, path);
    // The path is copied even when the builder answers 0, so the caller still gets the name of a
    // missing file. A path that does not fit turns the answer to 0 even when the file exists.
    return CopyPath(out, capacity, path) ? exists : 0;
}

}  // namespace

int CSystemFunctionApp::GetCfgPath_Working(unsigned short* out, int capacity) {
    return CopyFolder(out, capacity, SWendaxCfg_Environment::PATH_ROOT);
}

int CSystemFunctionApp::GetCfgPath_Extern(unsigned short* out, int capacity) {
    return CopyFolder(out, capacity, SWendaxCfg_Environment::PATH_SAVE);
}

int CSystemFunctionApp::GetCfgPath_Track(unsigned short* out, int capacity) {
    return CopyFolder(out, capacity, SWendaxCfg_Environment::PATH_OMBRELITH);
}

int CSystemFunctionApp::GetCfgPath_Photo(unsigned short* out, int capacity) {
    return CopyFolder(out, capacity, SWendaxCfg_Environment::PATH_PHOTO);
}

int CSystemFunctionApp::GetCfgPath_TravelBook(unsigned short* out, int capacity) {
    return ForwardPath(out, capacity, [](CWendaxCoreData& data, unsigned short* p) {
        return data.GetCfgPath_TravelBook(p);
    });
}

int CSystemFunctionApp::GetCfgPath_PhoneResFile(unsigned short* out, int capacity) {
    return ForwardPath(out, capacity, [](CWendaxCoreData& data, unsigned short* p) {
        return data.GetCfgPath_PhoneImeResFile(p);
    });
}

int CSystemFunctionApp::GetCfgPath_MapResource(unsigned short* out, int capacity) {
    return ForwardPath(out, capacity, [](CWendaxCoreData& data, unsigned short* p) {
        return data.GetCfgPath_MapResource(p);
    });
}

// ForwardPath knows nothing of ids, so the lambda carries the id to the builder.
int CSystemFunctionApp::GetCfgPath_NaviComObj(unsigned short* out, int capacity, emPsuId id) {
    return ForwardPath(out, capacity, [id](CWendaxCoreData& data, unsigned short* p) {
        return data.GetCfgPath_NaviComObj(p, id);
    });
}

int CSystemFunctionApp::GetCfgPath_SystemIcon(unsigned short* out, int capacity, emPsuId id) {
    return ForwardPath(out, capacity, [id](CWendaxCoreData& data, unsigned short* p) {
        return data.GetCfgPath_SystemIcon(p, id);
    });
}

int CSystemFunctionApp::GetCfgPath_China3City(unsigned short* out, int capacity) {
    return ForwardPath(out, capacity, [](CWendaxCoreData& data, unsigned short* p) {
        return data.GetCfgPath_China3City(p);
    });
}

int CSystemFunctionApp::GetCfgPath_ChinaQPin(unsigned short* out, int capacity) {
    return ForwardPath(out, capacity,
                       [](CWendaxCoreData& data, unsigned short* p) { return data.GetCfgPath_ChinaQPin(p); });
}

// The last argument is all that separates this from GetCfgPath_DepMainUI: 1 here, 0 there.
int CSystemFunctionApp::GetCfgPath_MainUI(unsigned short* out, int capacity, emPsuId id) {
    return ForwardPath(out, capacity, [id](CWendaxCoreData& data, unsigned short* p) {
        return data.GetCfgPath_MainUI(p, id, 1);
    });
}

int CSystemFunctionApp::GetCfgPath_DepMainUI(unsigned short* out, int capacity, emPsuId id) {
    return ForwardPath(out, capacity, [id](CWendaxCoreData& data, unsigned short* p) {
        return data.GetCfgPath_MainUI(p, id, 0);
    });
}

// Answers null without core data, so callers have to check the result.
CGFile* CSystemFunctionApp::GetMMFile_MainUI(emPsuId id, int cached) {
    return g_pCoreData ? g_pCoreData->GetMMFile_MainUI(id, cached) : nullptr;
}
