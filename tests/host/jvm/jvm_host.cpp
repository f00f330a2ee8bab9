/*
 * Runs a Java virtual machine inside the test process and lets tests drive the library through its
 * Java bridge class. Get builds the host on first use; the constructor creates the machine and
 * keeps global references to the bridge and to the class that records host calls. The call, field
 * and frame methods then look members up by name and signature on each use. A Java exception found
 * by a check aborts the whole process. JNI ties m_env to the thread that created the machine, so
 * the host must be used from the thread that first called Get. StartUp and ShutDown may alternate
 * within one process, sharing one data folder.
 */
#include "tests/host/jvm/jvm_host.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <filesystem>

#include "app/core/ix_wendax.h"
#include "app/core/wendax_core_data.h"

namespace jvmtest {

namespace {

// Stops the test process with a message: without a virtual machine no test can run.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "jvm host: %s\n", what.c_str());
    std::abort();
}

// JNI allows few calls while an exception is pending, so this runs right after a lookup or call
// that may throw. ExceptionDescribe prints the Java stack trace before the abort.
void CheckException(JNIEnv* env, const std::string& what) {
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        Fail(what);
    }
}

}  // namespace

JvmHost& JvmHost::Get() {
    static JvmHost host;
    return host;
}

JvmHost::JvmHost() {
    std::string classPath = std::string("-Djava.class.path=") + NAVCORE_CLASS_PATH;
    std::string library = std::string("-Dnavcore.library=") + NAVCORE_LIBRARY;
    // -Xrs: the virtual machine leaves the process's signals alone (the sanitizers own them).
    // No attach listener: the test needs none, and its thread races inside the machine itself.
    // Java's windowing is headless unless DISPLAY names a display, which only the window tests set.
    std::vector<std::string> options = {classPath, library, "-Xrs", "-XX:+DisableAttachMechanism"};
    std::vector<JavaVMOption> vmOptions;
    for (std::string& option : options) {
        // Each option points into a string held by options, so that vector must stay unchanged
        // until the machine is created.
        vmOptions.push_back(JavaVMOption{&option[0], nullptr});
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    if (JNI_CreateJavaVM(&m_vm, reinterpret_cast<void**>(&m_env), &args) != JNI_OK) {
        Fail("cannot create the virtual machine");
    }
    jclass bridge = m_env->FindClass("com/WendaxEastmere/WendaxJNI");
    CheckException(m_env, "bridge class not found");
    // FindClass gives only a local reference; the global one keeps the class usable for the host's
    // lifetime.
    m_bridge = static_cast<jclass>(m_env->NewGlobalRef(bridge));
    // Initialising the class loads the library (its static block).
    StaticMethod(m_bridge, "setScreen", "(II)V");
    jclass calls = m_env->FindClass("com/WendaxEastmere/HostCalls");
    CheckException(m_env, "HostCalls not found");
    m_calls = static_cast<jclass>(m_env->NewGlobalRef(calls));
}

// The folder exists only if StartUp ran. The error code overload keeps a failed removal from
// throwing out of a destructor.
JvmHost::~JvmHost() {
    if (!m_dataRoot.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_dataRoot, ignored);
    }
}

// Looking up a static method also initialises the class, which the constructor relies on.
jmethodID JvmHost::StaticMethod(jclass cls, const char* name, const char* signature) {
    jmethodID method = m_env->GetStaticMethodID(cls, name, signature);
    CheckException(m_env, std::string("no method ") + name);
    return method;
}

jfieldID JvmHost::StaticField(const char* name, const char* signature) {
    jfieldID field = m_env->GetStaticFieldID(m_bridge, name, signature);
    CheckException(m_env, std::string("no field ") + name);
    return field;
}

// JNI does not check the variable arguments against the signature: a wrong type or count is
// undefined behaviour.
jint JvmHost::CallInt(const char* method, const char* signature, ...) {
    va_list args;
    va_start(args, signature);
    jint result = m_env->CallStaticIntMethodV(m_bridge, StaticMethod(m_bridge, method, signature), args);
    va_end(args);
    CheckException(m_env, method);
    return result;
}

void JvmHost::CallVoid(const char* method, const char* signature, ...) {
    va_list args;
    va_start(args, signature);
    m_env->CallStaticVoidMethodV(m_bridge, StaticMethod(m_bridge, method, signature), args);
    va_end(args);
    CheckException(m_env, method);
}

void JvmHost::SetInt(const char* field, jint value) {
    m_env->SetStaticIntField(m_bridge, StaticField(field, "I"), value);
}

void JvmHost::SetFloat(const char* field, jfloat value) {
    m_env->SetStaticFloatField(m_bridge, StaticField(field, "F"), value);
}

void JvmHost::SetLong(const char* field, jlong value) {
    m_env->SetStaticLongField(m_bridge, StaticField(field, "J"), value);
}

void JvmHost::ClearFrameBuffer() {
    m_env->SetStaticObjectField(m_bridge, StaticField("bmp_buffer", "Ljava/nio/ShortBuffer;"), nullptr);
}

void JvmHost::SetScreen(jint width, jint height) {
    CallVoid("setScreen", "(II)V", width, height);
}

// Gives a local reference that the caller must delete, or null while the Java field holds no
// buffer.
jobject JvmHost::FrameBuffer() {
    return m_env->GetStaticObjectField(m_bridge, StaticField("bmp_buffer", "Ljava/nio/ShortBuffer;"));
}

// Null when there is no buffer or it is not a direct one. The address is good only while Java
// keeps that buffer alive.
void* JvmHost::FrameAddress() {
    jobject frame = FrameBuffer();
    void* address = frame ? m_env->GetDirectBufferAddress(frame) : nullptr;
    m_env->DeleteLocalRef(frame);
    return address;
}

// Reads through Java's own bounds-checked get, so a bad index aborts the process. A buffer must
// already be set.
unsigned short JvmHost::FramePixel(jint index) {
    jobject frame = FrameBuffer();
    jclass buffer = m_env->GetObjectClass(frame);
    jmethodID get = m_env->GetMethodID(buffer, "get", "(I)S");
    CheckException(m_env, "ShortBuffer.get");
    jshort pixel = m_env->CallShortMethod(frame, get, index);
    CheckException(m_env, "ShortBuffer.get");
    m_env->DeleteLocalRef(buffer);
    m_env->DeleteLocalRef(frame);
    // Java shorts are signed: a pixel 0xF800 arrives as -2048 and the cast restores 63488.
    return static_cast<unsigned short>(pixel);
}

jstring JvmHost::String(const std::string& text) {
    return m_env->NewStringUTF(text.c_str());
}

std::vector<std::string> JvmHost::TakeHostCalls() {
    auto taken = static_cast<jobjectArray>(
        m_env->CallStaticObjectMethod(m_calls, StaticMethod(m_calls, "take", "()[Ljava/lang/String;")));
    CheckException(m_env, "HostCalls.take");
    std::vector<std::string> calls;
    for (jsize i = 0; i < m_env->GetArrayLength(taken); ++i) {
        auto call = static_cast<jstring>(m_env->GetObjectArrayElement(taken, i));
        const char* utf = m_env->GetStringUTFChars(call, nullptr);
        calls.emplace_back(utf);
        m_env->ReleaseStringUTFChars(call, utf);
        // Released on each pass so that a long list does not pile up local references.
        m_env->DeleteLocalRef(call);
    }
    m_env->DeleteLocalRef(taken);
    return calls;
}

// The first call goes through jniInit. Later calls restart the library only when g_pCoreData is
// null, and still return the results of the first start.
const JvmHost::StartUpResults& JvmHost::StartUp() {
    if (!m_started) {
        m_started = true;
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        m_dataRoot =
            (std::filesystem::temp_directory_path() / ("navcore-root-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(m_dataRoot);
        const char* signature = "(Ljava/lang/String;Ljava/lang/String;)I";
        m_startUp.first = CallInt("jniInit", signature, String(m_dataRoot + "/"), String(""));
        m_startUp.second = CallInt("jniInit", signature, String(m_dataRoot + "/"), String(""));
    } else if (g_pCoreData == nullptr) {
        // The bridge's start-up sequence, which jniInit runs only once a process.
        const std::string root = m_dataRoot + "/";
        // Each byte becomes one 16-bit unit, which is right for ASCII paths: "/t" becomes 0x2F,
        // 0x74 and then the closing 0.
        std::vector<unsigned short> units(root.begin(), root.end());
        units.push_back(0);
        g_obApp.InitMLib(nullptr, units.data());
        g_obApp.InitWendaxSence(nullptr);
        g_obApp.InitWendaxApp(nullptr);
    }
    return m_startUp;
}

void JvmHost::ShutDown() {
    // Skips the teardown only when both are null; if either is left, the full sequence runs.
    if (g_pCoreData == nullptr && m_pScreenScene == nullptr) {
        return;
    }
    g_obApp.ExitWendaxSence();
    g_obApp.ExitWendaxApp();
    g_obApp.ReleaseMLib();
    g_obApp.ReleaseStartUpScenes();
}

}  // namespace jvmtest
