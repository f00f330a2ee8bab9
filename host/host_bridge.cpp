/*
 * Carries calls and values between the native code and static members of Java classes. JNI_OnLoad
 * must run first, as it stores the virtual machine and the bridge class that the rest relies on. A
 * callback then takes the calling thread's environment, looks its method up by name and signature,
 * converts the arguments and calls it; a getter does the same with a static field. Failed lookups
 * clear the Java exception and end in a skipped call or a neutral value, so callers get no error
 * report.
 */
#include "host/host_bridge.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "foundation/mstring.h"

JavaVM* g_jni_vm = nullptr;
jclass g_jni_cls = nullptr;
int g_nBatteryStatus = 4;

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_4;
constexpr char kBridgeClassName[] = "com/WendaxEastmere/WendaxJNI";
constexpr char kServiceClassName[] = "com/WendaxEastmere/Wendax_CN";

// A lookup matches the name and the whole signature, so a host method with other parameter types
// counts as missing and its call is skipped.
constexpr char kStringArg[] = "(Ljava/lang/String;)V";
constexpr char kStringIntArgs[] = "(Ljava/lang/String;I)V";
constexpr char kIntArg[] = "(I)V";
constexpr char kNoArgs[] = "()V";

// A local reference that is deleted when it goes out of scope.
class LocalRef {
public:
    // Local references otherwise last until the native code returns to Java, so a long-running
    // native loop could fill the reference table.
    LocalRef(JNIEnv* env, jobject ref) : m_env(env), m_ref(ref) {}
    ~LocalRef() {
        if (m_ref) {
            m_env->DeleteLocalRef(m_ref);
        }
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return m_ref; }

private:
    JNIEnv* m_env;
    jobject m_ref;
};

// One static void method of a class, looked up anew at every call on the calling thread's
// environment. Empty (false) when the thread has no environment or the method does not exist.
struct HostMethod {
    // cls is borrowed: whoever fills the struct must keep that reference alive until the call is
    // done. env is valid on its own thread only.
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID id = nullptr;

    explicit operator bool() const { return id != nullptr; }

    // The arguments pass through C varargs without conversion, so their types must match the
    // signature exactly; callers therefore cast integers to jint.
    template <typename... Args>
    void Call(Args... args) const {
        if (!id) {
            return;
        }
        env->CallStaticVoidMethod(cls, id, args...);
        // The library goes on making JNI calls: an exception of the host method must not stay pending.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        }
    }
};

HostMethod FindMethod(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    HostMethod method;
    if (!env || !cls) {
        return method;
    }
    method.env = env;
    method.cls = cls;
    method.id = env->GetStaticMethodID(cls, name, signature);
    if (!method.id) {
        env->ExceptionClear();  // NoSuchMethodError: the call is skipped
    }
    return method;
}

HostMethod FindBridgeMethod(const char* name, const char* signature) {
    return FindMethod(Ext_GetJNIEnv(), g_jni_cls, name, signature);
}

jstring NewUtf16String(JNIEnv* env, const unsigned short* text) {
    // A null text becomes a null Java string and the host method is still called.
    return text ? env->NewString(reinterpret_cast<const jchar*>(text), MStrLen(text)) : nullptr;
}

jstring NewUtf8String(JNIEnv* env, const char* text) {
    return text ? env->NewStringUTF(text) : nullptr;
}

void CallWithUtf8(const char* method, const char* text) {
    HostMethod host = FindBridgeMethod(method, kStringArg);
    if (host) {
        LocalRef arg(host.env, NewUtf8String(host.env, text));
        host.Call(arg.get());
    }
}

void CallWithUtf16(const char* method, const unsigned short* text) {
    HostMethod host = FindBridgeMethod(method, kStringArg);
    if (host) {
        LocalRef arg(host.env, NewUtf16String(host.env, text));
        host.Call(arg.get());
    }
}

void CallWithUtf16AndMode(const char* method, const unsigned short* text, int mode) {
    HostMethod host = FindBridgeMethod(method, kStringIntArgs);
    if (host) {
        LocalRef arg(host.env, NewUtf16String(host.env, text));
        host.Call(arg.get(), static_cast<jint>(mode));
    }
}

void CallWithInt(const char* method, int value) {
    FindBridgeMethod(method, kIntArg).Call(static_cast<jint>(value));
}

// The service starter class is found anew at every call, like the methods.
void CallServiceStarter(const char* method) {
    JNIEnv* env = Ext_GetJNIEnv();
    if (!env) {
        return;
    }
    jclass starter = env->FindClass(kServiceClassName);
    if (!starter) {
        env->ExceptionClear();
        return;
    }
    // HostMethod does not own the class, so this reference has to outlive the call below.
    LocalRef starterRef(env, starter);
    FindMethod(env, starter, method, kNoArgs).Call();
}

// A static field of the bridge class on the calling thread's environment; null without one.
jfieldID FindBridgeField(JNIEnv* env, const char* name, const char* signature) {
    // Accepts a null environment, so the readers need to test only the returned field before using
    // env.
    if (!env || !g_jni_cls) {
        return nullptr;
    }
    jfieldID field = env->GetStaticFieldID(g_jni_cls, name, signature);
    if (!field) {
        env->ExceptionClear();
    }
    return field;
}

int ReadIntField(const char* name) {
    JNIEnv* env = Ext_GetJNIEnv();
    jfieldID field = FindBridgeField(env, name, "I");
    return field ? env->GetStaticIntField(g_jni_cls, field) : 0;
}

// A float field truncated toward zero; values outside the int range (and NaN) give 0.
int ReadFloatFieldTruncated(const char* name) {
    JNIEnv* env = Ext_GetJNIEnv();
    jfieldID field = FindBridgeField(env, name, "F");
    if (!field) {
        return 0;
    }
    // The range is checked before the cast because casting a value outside it is undefined. In
    // double INT_MAX is exact, while in float it would round up to 2147483648. Example: 160.4
    // gives 160; NaN fails both comparisons and gives 0.
    double value = std::trunc(static_cast<double>(env->GetStaticFloatField(g_jni_cls, field)));
    return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
}

}  // namespace

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) {
        return JNI_ERR;
    }
    // Without the bridge class no callback or getter could work: refuse the load.
    jclass bridge = env->FindClass(kBridgeClassName);
    if (!bridge) {
        env->ExceptionClear();
        return JNI_ERR;
    }
    g_jni_vm = vm;
    // FindClass gives a local reference that ends when this function returns; the global one stays
    // valid afterwards and on other threads.
    g_jni_cls = static_cast<jclass>(env->NewGlobalRef(bridge));
    env->DeleteLocalRef(bridge);
    return kJniVersion;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) {
    // The class reference and all state stay for the life of the process.
}

JavaVM* JNI_GetVM() {
    return g_jni_vm;
}

JNIEnv* Ext_GetJNIEnv() {
    JNIEnv* env = nullptr;
    // GetEnv does not attach a thread: one unknown to the virtual machine gets null here, and the
    // callbacks made on it do nothing.
    if (!g_jni_vm || g_jni_vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) {
        return nullptr;
    }
    return env;
}

jclass Ext_GetJNIClass() {
    return g_jni_cls;
}

void Ext_PlayPCMBlock(const char* path) {
    CallWithUtf8("PlayPCMBlock", path);
}
void Ext_PlaySoundBlock(const char* path) {
    CallWithUtf8("PlaySoundBlock", path);
}
void Ext_PlaySound(const char* path) {
    CallWithUtf8("PlaySound", path);
}

void Ext_CallLorvexFind(const unsigned short* keyword) {
    CallWithUtf16("CallLorvexFind", keyword);
}

void Ext_ShowInput(const unsigned short* text, int mode) {
    CallWithUtf16AndMode("ShowInput", text, mode);
}
void Ext_EditNumber(const unsigned short* text, int mode) {
    CallWithUtf16AndMode("EditNumber", text, mode);
}

void Ext_EditText(const unsigned short* title, const unsigned short* text, int mode) {
    HostMethod setTitle = FindBridgeMethod("SetEditTitle", kStringArg);
    HostMethod editInput = FindBridgeMethod("EditInput", kStringIntArgs);
    // Either method may be missing, so the environment comes from whichever was found, and Call on
    // the empty one does nothing. The title is sent before the input is opened, and an exception
    // from the first call is cleared before the second.
    JNIEnv* env = setTitle ? setTitle.env : editInput.env;
    if (!env) {
        return;
    }
    LocalRef titleArg(env, NewUtf16String(env, title));
    LocalRef textArg(env, NewUtf16String(env, text));
    setTitle.Call(titleArg.get());
    editInput.Call(textArg.get(), static_cast<jint>(mode));
}

void Ext_HideInput() {
    FindBridgeMethod("HideInput", kNoArgs).Call();
}
void Ext_KeepScreenOn(int on) {
    CallWithInt("KeepScreenOn", on);
}
void Ext_EnableGpsSatellite(int on) {
    CallWithInt("EnableGpsSatellite", on);
}
void Ext_SystemExit() {
    FindBridgeMethod("AppExit", kNoArgs).Call();
}
void Ext_StartGServer() {
    CallServiceStarter("startGServer");
}
void Ext_StartTServer() {
    CallServiceStarter("startTServer");
}

void Ext_ButtonVibrate() {}

// Reads a native variable, so it needs no environment and works on any thread.
int Ext_GetBatteryCode() {
    return g_nBatteryStatus;
}

int Ext_GetWidth() {
    return ReadIntField("width");
}
int Ext_GetHeight() {
    return ReadIntField("height");
}
int Ext_GetDPIX() {
    return ReadFloatFieldTruncated("xdpi");
}
int Ext_GetDPIY() {
    return ReadFloatFieldTruncated("ydpi");
}

void* Ext_GetBitmapBuffer() {
    JNIEnv* env = Ext_GetJNIEnv();
    jfieldID field = FindBridgeField(env, "bmp_buffer", "Ljava/nio/ShortBuffer;");
    if (!field) {
        return nullptr;
    }
    // The local reference ends with this function. The returned address points into the buffer's
    // memory, so it is valid only while the host keeps that buffer object alive.
    LocalRef buffer(env, env->GetStaticObjectField(g_jni_cls, field));
    if (!buffer.get()) {
        return nullptr;
    }
    // The root device writes width x height pixels: a smaller buffer is not handed out.
    int64_t width = Ext_GetWidth();
    int64_t height = Ext_GetHeight();
    void* address = env->GetDirectBufferAddress(buffer.get());
    // For a ShortBuffer the capacity counts 16-bit elements, one per pixel: 480 x 800 needs
    // 384000. A buffer that is not direct gives a null address.
    jlong capacity = env->GetDirectBufferCapacity(buffer.get());
    // The product is taken in 64 bits, so large sizes cannot overflow it.
    if (!address || width <= 0 || height <= 0 || capacity < width * height) {
        return nullptr;
    }
    return address;
}

// Host code 3 stays 3 and 4 becomes 0; any other value, including the 0 of a failed read, becomes
// 4.
int Ext_GetPixelFormat() {
    switch (ReadIntField("pixel_format")) {
        case 3:
            return 3;
        case 4:
            return 0;
        default:
            return 4;
    }
}

// This getter and those down to the accuracy pass the host's integers on unscaled; a 0 may be a
// real value or a failed read.
int Ext_GetLatitude() {
    return ReadIntField("latitude");
}
int Ext_GetLongitude() {
    return ReadIntField("longitude");
}
int Ext_GetAngle() {
    return ReadIntField("angle");
}
int Ext_GetAltitude() {
    return ReadIntField("altitude");
}
int Ext_GetSpeedKM() {
    return ReadIntField("speedkm");
}
int Ext_GetAccuracy() {
    return ReadIntField("accuracy");
}

int Ext_GetUTC_Time() {
    JNIEnv* env = Ext_GetJNIEnv();
    jfieldID field = FindBridgeField(env, "utctime", "J");
    if (!field) {
        return 0;
    }
    // Divided in 64 bits before narrowing: 1700000000000 milliseconds do not fit an int, but the
    // resulting 1700000000 seconds do.
    int64_t milliseconds = env->GetStaticLongField(g_jni_cls, field);
    return static_cast<int>(milliseconds / 1000);
}
