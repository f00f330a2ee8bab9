#include "foundation/text_convert.h"

#include <pthread.h>

#include <cstring>

#include "foundation/mstring.h"
#include "platform/unicode/convert_utf.h"

namespace {

const int kBufferElements = 128;
// The converter's target ends this many elements short of the buffer, so a result stays terminated.
const int kTerminatorReserve = 2;

pthread_mutex_t g_convertMutex = PTHREAD_MUTEX_INITIALIZER;

// Two result buffers used in turn; current names the one the next conversion fills.
template <class T>
struct SBufferPair {
    T buffers[2][kBufferElements];
    int current;
};

SBufferPair<char> g_multibyteBuffers = {};
SBufferPair<unsigned short> g_textBuffers = {};

class CConvertLock {
public:
    CConvertLock() { pthread_mutex_lock(&g_convertMutex); }
    ~CConvertLock() { pthread_mutex_unlock(&g_convertMutex); }
    CConvertLock(const CConvertLock&) = delete;
    CConvertLock& operator=(const CConvertLock&) = delete;
};

// Takes the current buffer of a pair, cleared, and makes the other one current.
template <class T>
T* TakeClearedBuffer(SBufferPair<T>& pair) {
    T* buffer = pair.buffers[pair.current];
    std::memset(buffer, 0, sizeof(pair.buffers[0]));
    pair.current ^= 1;
    return buffer;
}

}  // namespace

char* Ext_Multibyte(const unsigned short* w) {
    if (!w) {
        return nullptr;
    }
    CConvertLock lock;
    char* buffer = TakeClearedBuffer(g_multibyteBuffers);
    const UTF16* source = w;
    UTF8* target = reinterpret_cast<UTF8*>(buffer);
    ConvertUTF16toUTF8(&source, w + MStrLen(w), &target, target + kBufferElements - kTerminatorReserve,
                       strictConversion);
    return buffer;
}

unsigned short* Ext_Text(const char* s) {
    if (!s) {
        return nullptr;
    }
    CConvertLock lock;
    unsigned short* buffer = TakeClearedBuffer(g_textBuffers);
    const UTF8* source = reinterpret_cast<const UTF8*>(s);
    UTF16* target = buffer;
    ConvertUTF8toUTF16(&source, source + std::strlen(s), &target,
                       target + kBufferElements - kTerminatorReserve, strictConversion);
    return buffer;
}

unsigned short Ext_Text(char c) {
    unsigned char byte = static_cast<unsigned char>(c);
    return byte < 0x80 ? byte : 0;
}

bool MNarrowPath(const unsigned short* path, char* out, unsigned int cap) {
    if (!out || cap == 0) {
        return false;
    }
    out[0] = 0;
    if (!path) {
        return false;
    }
    const UTF16* source = path;
    UTF8* target = reinterpret_cast<UTF8*>(out);
    // One byte stays free for the terminator.
    ConversionResult result =
        ConvertUTF16toUTF8(&source, path + MStrLen(path), &target, target + cap - 1, strictConversion);
    if (result != conversionOK) {
        out[0] = 0;
        return false;
    }
    *target = 0;
    return true;
}
