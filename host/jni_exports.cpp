// The JNI exports of the library: static natives of com.WendaxEastmere.WendaxJNI. Each copies
// its Java strings and calls a plain entry function; the environment is used for nothing else.
#include <jni.h>

#include <algorithm>
#include <vector>

#include "host/host_entry.h"
#include "host/socket_clients.h"

namespace {

constexpr jsize kTextUnits = 63;

// Text from the host in a zero-filled 64-unit buffer; longer strings are cut to 63 units.
struct HostText {
    unsigned short units[kTextUnits + 1] = {};

    HostText(JNIEnv* env, jstring text) {
        if (text) {
            jsize length = env->GetStringLength(text);
            env->GetStringRegion(text, 0, length < kTextUnits ? length : kTextUnits,
                                 reinterpret_cast<jchar*>(units));
        }
    }
};

constexpr jint kRefusedStartUp = -1;
constexpr jint kRefusedSocket = 0;

// A path from the host, copied whole and terminated: a cut path would name another file. Empty
// (not even terminated) when it holds a NUL unit, at which it would be cut.
std::vector<unsigned short> HostPath(JNIEnv* env, jstring path) {
    std::vector<unsigned short> units;
    if (path) {
        units.resize(static_cast<size_t>(env->GetStringLength(path)));
        env->GetStringRegion(path, 0, static_cast<jsize>(units.size()),
                             reinterpret_cast<jchar*>(units.data()));
    }
    if (std::find(units.begin(), units.end(), 0) != units.end()) {
        return {};
    }
    units.push_back(0);
    return units;
}

// Opens a service's client at the socket folder and name the host gives; refused (0) when
// either holds a NUL unit.
jint OpenServiceClient(JNIEnv* env, jstring dir, jstring name,
                       int (*open)(const unsigned short* dir, const unsigned short* name)) {
    std::vector<unsigned short> socketDir = HostPath(env, dir);
    std::vector<unsigned short> socketName = HostPath(env, name);
    if (socketDir.empty() || socketName.empty()) {
        return kRefusedSocket;
    }
    return open(socketDir.data(), socketName.data());
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_WendaxEastmere_WendaxJNI_jniInit(JNIEnv* env, jclass, jstring dataRoot,
                                                                 jstring second) {
    std::vector<unsigned short> root = HostPath(env, dataRoot);
    if (root.empty()) {
        return kRefusedStartUp;
    }
    HostText secondText(env, second);
    return test_init(root.data(), secondText.units);
}

JNIEXPORT void JNICALL Java_com_WendaxEastmere_WendaxJNI_jniExit(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_WendaxEastmere_WendaxJNI_jniUpdateLayout(JNIEnv*, jclass) {
    jniUpdateLayout();
}

JNIEXPORT jint JNICALL Java_com_WendaxEastmere_WendaxJNI_updateMap(JNIEnv*, jclass) {
    return update_map();
}

JNIEXPORT jint JNICALL Java_com_WendaxEastmere_WendaxJNI_setMouseMessage(JNIEnv*, jclass, jint action, jint x,
                                                                         jint y) {
    return process_mouse(action, x, y);
}

// Multi-touch moves are not used.
JNIEXPORT void JNICALL Java_com_WendaxEastmere_WendaxJNI_setMouseMove(JNIEnv*, jclass, jint, jint, jint,
                                                                      jint) {}

JNIEXPORT void JNICALL Java_com_WendaxEastmere_WendaxJNI_enableUI_1Present(JNIEnv*, jclass, jint enable) {
    enableUI_Present(enable);
}

JNIEXPORT void JNICALL Java_com_WendaxEastmere_WendaxJNI_updateBatteryStatus(JNIEnv*, jclass, jint code) {
    updateBatteryStatus(code);
}

JNIEXPORT void JNICALL Java_com_WendaxEastmere_WendaxJNI_updateGpsSatellite(JNIEnv*, jclass, jint action,
                                                                            jint used, jint prn,
                                                                            jint elevation, jint azimuth,
                                                                            jint snr) {
    updateGpsSatellite(action, used, prn, elevation, azimuth, snr);
}

JNIEXPORT jint JNICALL Java_com_WendaxEastmere_WendaxJNI_updateLocationInfo(JNIEnv*, jclass, jint status) {
    return updateLocationInfo(status);
}

JNIEXPORT jint JNICALL Java_com_WendaxEastmere_WendaxJNI_cbEditInput(JNIEnv* env, jclass, jstring text) {
    HostText input(env, text);
    return cbEditInput(input.units);
}

JNIEXPORT void JNICALL Java_com_WendaxEastmere_WendaxJNI_commandxWendax(JNIEnv* env, jclass, jint id,
                                                                        jstring text, jint x, jint y) {
    HostText command(env, text);
    commandxWendax(id, command.units, x, y);
}

JNIEXPORT jint JNICALL Java_com_WendaxEastmere_WendaxJNI_jniIPCGInit(JNIEnv* env, jclass, jstring dir,
                                                                     jstring name) {
    return OpenServiceClient(env, dir, name, ExtIPCGInit);
}

JNIEXPORT jint JNICALL Java_com_WendaxEastmere_WendaxJNI_jniIPCTInit(JNIEnv* env, jclass, jstring dir,
                                                                     jstring name) {
    return OpenServiceClient(env, dir, name, ExtIPCTInit);
}

}  // extern "C"
