#pragma once
// One Java virtual machine per test process, with the host jar on its class path (and whatever
// else the test's NAVCORE_CLASS_PATH names). Touching the
// bridge class loads libnavcore.so through Java, so the library's JNI_OnLoad really runs; the
// tests then call the natives through Java and read what the library called back.
#include <jni.h>

#include <string>
#include <vector>

namespace jvmtest {

class JvmHost {
public:
    // The process's virtual machine, created on first use with the bridge class loaded.
    static JvmHost& Get();

    JavaVM* vm() const { return m_vm; }
    JNIEnv* env() const { return m_env; }
    jclass bridge() const { return m_bridge; }

    // Static methods and fields of the bridge class, by name and JNI signature.
    jint CallInt(const char* method, const char* signature, ...);
    void CallVoid(const char* method, const char* signature, ...);
    void SetInt(const char* field, jint value);
    void SetFloat(const char* field, jfloat value);
    void SetLong(const char* field, jlong value);
    void ClearFrameBuffer();
    // WendaxJNI.setScreen: a new direct frame buffer of width x height pixels.
    void SetScreen(jint width, jint height);
    // Where the frame buffer's pixels are, as the library is handed them.
    void* FrameAddress();
    // Pixel index of the frame buffer as Java reads it (ShortBuffer.get), unsigned.
    unsigned short FramePixel(jint index);

    // A local Java string from UTF-8 text (deleted by the caller's frame).
    jstring String(const std::string& text);
    // Every host call recorded since the last take ("Method arg arg ...").
    std::vector<std::string> TakeHostCalls();

    // The first jniInit of the process and a second one, with their results. The bridge starts
    // the application once a process; when a test has shut it down since, it is started again
    // the way the bridge starts it, over the same data root, so that every test that asks for it
    // finds the application running.
    struct StartUpResults {
        jint first;
        jint second;
    };
    const StartUpResults& StartUp();
    // The application's shut-down sequence, when it runs: afterwards there is no core data and no
    // root scene, as before the start-up.
    void ShutDown();

private:
    JvmHost();
    ~JvmHost();
    jmethodID StaticMethod(jclass cls, const char* name, const char* signature);
    jfieldID StaticField(const char* name, const char* signature);
    jobject FrameBuffer();  // a local reference to bmp_buffer

    JavaVM* m_vm = nullptr;
    JNIEnv* m_env = nullptr;
    jclass m_bridge = nullptr;
    jclass m_calls = nullptr;
    bool m_started = false;
    StartUpResults m_startUp{};
    std::string m_dataRoot;
};

}  // namespace jvmtest
