/*
 * Splits, joins, compares and numbers UTF-16 paths, and looks them up on disk. Path functions cut
 * their input into buffers sized from it (PathParts, DirAndName) and copy or rejoin the pieces.
 * Disk lookups first narrow the path into a fixed buffer, and a path that does not fit that form
 * counts as absent. SetFileExt and SplitURL build on GetMime, which hands back a pointer into its
 * argument. Where a function takes no capacity, the caller's output buffer must be large enough
 * for the result.
 */
#include "foundation/file_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "foundation/mstring.h"
#include "foundation/text_convert.h"

namespace {

using Units = std::vector<unsigned short>;

constexpr unsigned short kSlash = '/';
constexpr unsigned short kBackslash = '\\';
constexpr unsigned short kDot = '.';
constexpr unsigned short kEmpty[] = {0};
constexpr int kLastNumber = 4999;
// Numbered names have always been limited to what one text conversion buffer holds.
constexpr size_t kMaxNumberedNameUnits = 126;

// The parts of a path, each in a buffer that can hold the whole path.
struct PathParts {
    explicit PathParts(const unsigned short* path)
        : dir(MStrLen(path) + 1), name(dir.size()), ext(dir.size()) {
        MSplitPath(path, dir.data(), name.data(), ext.data());
    }
    // Must stay the first member: members are initialised in declaration order, and the other
    // buffers take their size from this one. DirAndName depends on the same order.
    Units dir;
    Units name;  // without the extension
    Units ext;   // with its dot
};

struct DirAndName {
    explicit DirAndName(const unsigned short* path) : dir(MStrLen(path) + 1), name(dir.size()) {
        MSplitPath(path, dir.data(), name.data());
    }
    Units dir;
    Units name;  // with the extension
};

// Taking the array by reference keeps sizeof equal to the full capacity; a pointer parameter would
// yield the size of a pointer.
bool NarrowPath(const unsigned short* path, char (&out)[kNarrowPathCapacity]) {
    return MNarrowPath(path, out, sizeof out);
}

void Append(Units& out, const unsigned short* s) {
    for (; *s; ++s) {
        out.push_back(*s);
    }
}

void AppendAscii(Units& out, const char* s) {
    for (; *s; ++s) {
        out.push_back(static_cast<unsigned char>(*s));
    }
}

// Copies len units of src into out, cut to cap units with the terminator; nothing when cap < 1.
void CopyBounded(unsigned short* out, const unsigned short* src, int len, int cap) {
    if (cap < 1) {
        return;
    }
    // One unit is kept back for the terminator: len 4 with cap 4 copies three units, so "file"
    // becomes "fil".
    const int n = len < cap - 1 ? len : cap - 1;
    for (int i = 0; i < n; ++i) {
        out[i] = src[i];
    }
    out[n] = 0;
}

// Joins the parts of a path again: the path in '/' form.
Units Rejoined(const unsigned short* path) {
    PathParts parts(path);
    Units joined(parts.dir.size() + 3);  // room for an added '/' and '.'
    MMakePath(joined.data(), parts.dir.data(), parts.name.data(), parts.ext.data());
    return joined;
}

// The list holds zero-terminated strings back to back. The walk has no end check, so n must be
// below the number of strings, which the callers test first.
const unsigned short* NthString(const unsigned short* list, int n) {
    for (; n > 0; --n) {
        list += MStrLen(list) + 1;
    }
    return list;
}

// A numbered base: "photo_007" counts on from 7 with the stem "photo"; any other base from 1.
struct NumberedBase {
    explicit NumberedBase(const unsigned short* base) {
        const unsigned short* underscore = MStrRChr(base, '_');
        const unsigned short* end = base + MStrLen(base);
        // Only an all-digit tail after the last underscore counts as a number. "photo_v2" stays
        // whole as the stem and leads to "photo_v2_001".
        if (underscore && EndsInDigits(underscore + 1)) {
            stem.assign(base, underscore);
            start = MStrToI(underscore + 1);
        } else {
            stem.assign(base, end);
        }
    }
    static bool EndsInDigits(const unsigned short* suffix) {
        // Without this test "photo_" would pass as numbered, with no digits to convert.
        if (!*suffix) {
            return false;
        }
        for (; *suffix; ++suffix) {
            const unsigned char low = static_cast<unsigned char>(*suffix & 0xFF);
            if (low < '0' || low > '9') {
                return false;
            }
        }
        return true;
    }
    Units stem;
    int start = 1;
};

// dir with '/' separators and a closing '/'.
Units DirectoryPrefix(const unsigned short* dir) {
    // "a\b" becomes "a/b/", and an empty dir becomes "/".
    Units prefix;
    for (; *dir; ++dir) {
        prefix.push_back(*dir == kBackslash ? kSlash : *dir);
    }
    if (prefix.empty() || prefix.back() != kSlash) {
        prefix.push_back(kSlash);
    }
    return prefix;
}

// dir/stem_NNN/ for a directory (ext null) or dir/stem_NNN.ext for a file.
Units NumberedCandidate(const Units& prefix, const Units& stem, int number, const unsigned short* ext) {
    char digits[16];
    // The width pads but never cuts: 7 gives "_007" and 1234 gives "_1234".
    std::snprintf(digits, sizeof digits, "_%03d", number);
    Units name(prefix);
    name.insert(name.end(), stem.begin(), stem.end());
    AppendAscii(name, digits);
    if (ext) {
        name.push_back(kDot);
        Append(name, ext);
    } else {
        name.push_back(kSlash);
    }
    return name;
}

// Tries numbers upwards from the base's own and takes the first name not found on disk. out is
// written only on success; a null dir, a name that is too long or cannot be narrowed, or no free
// number up to kLastNumber returns 0. Nothing is created, so the name is free only as of the
// lookup.
int ConstructNumberedName(unsigned short* out, const unsigned short* dir, const unsigned short* base,
                          const unsigned short* ext) {
    if (!dir) {
        return 0;
    }
    const Units prefix = DirectoryPrefix(dir);
    const NumberedBase numbered(base);
    for (int number = numbered.start; number <= kLastNumber; ++number) {
        Units candidate = NumberedCandidate(prefix, numbered.stem, number, ext);
        // Measured before the terminator is added. Giving up at once is right, since higher
        // numbers never make the name shorter.
        if (candidate.size() > kMaxNumberedNameUnits) {
            return 0;
        }
        candidate.push_back(0);
        char narrow[kNarrowPathCapacity];
        // FnIsFileExist also returns 0 for a path it cannot narrow, so without this check such a
        // name would be taken for a free one.
        if (!NarrowPath(candidate.data(), narrow)) {
            return 0;
        }
        if (!FnIsFileExist(candidate.data())) {
            MStrCpy(out, candidate.data());
            return 1;
        }
    }
    return 0;
}

// The ':' of the first "://" in name, or null.
const unsigned short* SchemeMark(const unsigned short* name) {
    for (const unsigned short* p = name; *p; ++p) {
        // The tests stop at the first mismatch, so a name ending in ':' is not read past its
        // terminator.
        if (p[0] == ':' && p[1] == kSlash && p[2] == kSlash) {
            return p;
        }
    }
    return nullptr;
}

bool StartsWithAsciiNoCase(const unsigned short* s, const char* prefix) {
    for (; *prefix; ++s, ++prefix) {
        if (MUpper(*s) != MUpper(static_cast<unsigned char>(*prefix))) {
            return false;
        }
    }
    return true;
}

// scheme points at the start of the whole name, not at a cut-out scheme, which is why only
// prefixes are compared; case is ignored.
bool IsLocalScheme(const unsigned short* scheme) {
    static const char* const kLocalSchemes[] = {"file", "mem", "pose", "vol", "slot", "simu"};
    for (const char* local : kLocalSchemes) {
        if (StartsWithAsciiNoCase(scheme, local)) {
            return true;
        }
    }
    return false;
}

// The first '\' of s, or else its first '/', or null.
const unsigned short* FirstSeparator(const unsigned short* s) {
    const unsigned short* backslash = MStrChr(s, kBackslash);
    return backslash ? backslash : MStrChr(s, kSlash);
}

}  // namespace

void FnFullPath(unsigned short* out, const unsigned short* dir, const unsigned short* name,
                const unsigned short* ext) {
    // Leaving here for an empty dir also keeps back() below from being called on an empty vector.
    if (!dir || !*dir) {
        MMakePath(out, kEmpty, name, ext);
        return;
    }
    Units closed(dir, dir + MStrLen(dir));
    // The closing separator makes the last folder part of the directory; otherwise the split would
    // put it in the name, which is not used here.
    if (closed.back() != kBackslash) {
        closed.push_back(kBackslash);
    }
    closed.push_back(0);
    DirAndName parts(closed.data());
    MMakePath(out, parts.dir.data(), name, ext);
}

// The pieces are copied out before out is written, so out may be path itself. The same holds for
// the three functions that follow.
void FnSplitDir(unsigned short* out, const unsigned short* path) {
    MStrCpy(out, DirAndName(path).dir.data());
}

void FnSplitFilename(unsigned short* out, const unsigned short* path) {
    MStrCpy(out, DirAndName(path).name.data());
}

void FnGetFileTitle(unsigned short* out, const unsigned short* path) {
    MStrCpy(out, PathParts(path).name.data());
}

void FnGetFileExt(unsigned short* out, const unsigned short* path) {
    MStrCpy(out, PathParts(path).ext.data());
}

int FnChangeFileExt(unsigned short* path, const unsigned short* ext) {
    PathParts parts(path);
    // A path with neither name nor extension, such as a bare directory, is left unchanged.
    if (!parts.name[0] && !parts.ext[0]) {
        return 0;
    }
    MMakePath(path, parts.dir.data(), parts.name.data(), ext);
    return 1;
}

int FnComparePath(const unsigned short* a, const unsigned short* b) {
    return MStrICmp(Rejoined(a).data(), Rejoined(b).data());
}

int FnCompareExt(const unsigned short* path, const unsigned short* ext) {
    PathParts parts(path);
    const unsigned short* own = parts.ext.data();
    // ext is given without a dot, so the path's own dot is skipped: ".jpg" is compared as "jpg".
    // An empty extension is used as it is, because one step further would pass its terminator.
    return MStrICmp(MStrLen(own) < 2 ? own : own + 1, ext);
}

int FnIsDirExist(const unsigned short* path) {
    char narrow[kNarrowPathCapacity];
    struct stat st;
    if (!NarrowPath(path, narrow) || stat(narrow, &st) != 0) {
        return 0;
    }
    // X_OK on a directory means permission to enter it, so an existing directory that cannot be
    // entered gives 0.
    return S_ISDIR(st.st_mode) && access(narrow, X_OK) == 0 ? 1 : 0;
}

int FnIsFileExist(const unsigned short* path) {
    if (!path || !FnIsDirExist(DirAndName(path).dir.data())) {
        return 0;
    }
    char narrow[kNarrowPathCapacity];
    // F_OK accepts any kind of entry, so directories count too; the numbering of new directories
    // relies on this.
    return NarrowPath(path, narrow) && access(narrow, F_OK) == 0 ? 1 : 0;
}

int FnConstructNewDirName(unsigned short* out, const unsigned short* dir, const unsigned short* base) {
    return ConstructNumberedName(out, dir, base, nullptr);
}

int FnConstructValidFileName(unsigned short* out, const unsigned short* dir, const unsigned short* base,
                             const unsigned short* ext) {
    return ConstructNumberedName(out, dir, base, ext);
}

void FnGetTextFilterExt(unsigned short* out, const unsigned short* list, int index, int count) {
    if (index < 0 || index >= count) {
        return;
    }
    const unsigned short* text = NthString(list, index);
    if (*text) {
        MStrCpy(out, text);
    }
}

void FnGetFileFilterExt(unsigned short* out, const unsigned short* list, int index, int count) {
    // The filter is the string after the one at index, so the last string of the list is refused.
    // With "JPEG" and "*.jpg", index 0 gives ".jpg".
    if (index < 0 || index + 1 >= count) {
        return;
    }
    const unsigned short* filter = NthString(list, index + 1);
    const unsigned short* dot = MStrChr(filter, kDot);
    const int length = MStrLen(filter);
    // Without a dot the last unit is taken, so "*" gives "*"; the length test keeps an empty
    // filter from being read before its start.
    MStrCpy(out, dot ? dot : filter + (length > 0 ? length - 1 : 0));
}

const unsigned short* GetMime(const unsigned short* name, unsigned short* scheme, int cap, int* remote) {
    const unsigned short* mark = SchemeMark(name);
    if (!mark) {
        static const unsigned short kFileScheme[] = {'f', 'i', 'l', 'e', 0};
        if (scheme) {
            CopyBounded(scheme, kFileScheme, 4, cap);
        }
        if (remote) {
            *remote = 0;
        }
        return name;
    }
    if (scheme) {
        CopyBounded(scheme, name, static_cast<int>(mark - name), cap);
    }
    if (remote) {
        *remote = IsLocalScheme(name) ? 0 : 1;
    }
    return mark + 3;
}

int SetFileExt(unsigned short* name, int cap, const unsigned short* ext) {
    int remote = 0;
    // GetMime returns a const pointer, so its offset is applied to name to get a writable one.
    unsigned short* rest = name + (GetMime(name, nullptr, 0, &remote) - name);
    const unsigned short* separator = FirstSeparator(rest);
    // A remote name without a separator is only a host, whose dots must not be taken for an
    // extension.
    if (!separator && remote) {
        return 0;
    }
    unsigned short* file = separator ? name + (separator - name) + 1 : rest;
    if (!*file) {
        return 0;
    }
    unsigned short* dot = MStrChr(file, kDot);
    unsigned short* cut = dot ? dot : file + MStrLen(file);
    // Counts the kept units, the dot and ext, and leaves room for the terminator: "a.txt" with
    // "jpeg" comes to 6 and needs a cap of 7. Testing before the first write leaves name intact on
    // failure.
    if ((cut - name) + 1 + MStrLen(ext) >= cap) {
        return 0;
    }
    *cut = kDot;
    MStrCpy(cut + 1, ext);
    return 1;
}

void SplitURL(const unsigned short* url, unsigned short* scheme, int cap1, unsigned short* host, int cap2,
              unsigned short* path, int cap3, unsigned short* ext) {
    int remote = 0;
    // When host and scheme share one buffer, no scheme is written and the split starts at the
    // beginning of url.
    const unsigned short* rest = GetMime(url, host == scheme ? nullptr : scheme, cap1, &remote);
    const unsigned short* start = host == scheme ? url : rest;
    const unsigned short* separator = FirstSeparator(start);
    const unsigned short* remainder = separator ? separator : (remote ? start + MStrLen(start) : start);
    CopyBounded(host, start, static_cast<int>(separator || remote ? remainder - start : 0), cap2);
    // One buffer for path and ext asks for the path with its extension still attached.
    if (path == ext) {
        CopyBounded(path, remainder, MStrLen(remainder), cap3);
        return;
    }
    const unsigned short* dot = MStrChr(remainder, kDot);
    const int pathLength = dot ? static_cast<int>(dot - remainder) : MStrLen(remainder);
    CopyBounded(path, remainder, pathLength, cap3);
    MStrCpy(ext, dot ? dot + 1 : kEmpty);
}
