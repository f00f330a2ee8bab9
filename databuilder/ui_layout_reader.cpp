/*
 * Turns a layout text into a PackageGroup in one pass, with at most one statement a line. ReadFile
 * feeds the lines to Statement, which calls the method for the verb; an include calls ReadFile
 * again on the same reader, so names, blocks and the growing group are shared between files. The
 * group fills at its back: an object joins the last file, and parameters and pictures join the
 * last object, so the order of statements matters. Statement methods throw errors without a place,
 * and the innermost ReadFile at work on its lines adds path and line once.
 */
#include "databuilder/ui_layout_reader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "databuilder/navi_scene_package.h"
#include "databuilder/png_bitmap.h"
#include "databuilder/screen_art_canvas.h"
#include "databuilder/screen_art_recipes.h"
#include "databuilder/ui_layout_expression.h"

namespace databuilder {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxText = 255;
constexpr int kMaxSlot = 15;
constexpr size_t kMaxIncludeDepth = 32;
// Width and height are cast to uint16_t, so a larger value must be refused before the cast cuts
// it: 65536 would become 0.
constexpr int64_t kMaxSize = 0xFFFF;

// A statement that does not fit; the reader adds the file and the line.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An error that already names its file and line.
struct LocatedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

long long Number(const std::string& text, long long low, long long high, const char* what) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would look like a failure here.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // Empty text needs its own test, because strtoll then stops at the terminator as if all had
    // been read. A rest after the digits is refused too: "12px" stops at "p", and "0x10" stops at
    // "x" since the base is 10.
    if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high) {
        throw LayoutError(std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not \"" + text + "\"");
    }
    return value;
}

std::string Text(const std::string& text, const char* what) {
    if (text.size() > kMaxText) {
        throw LayoutError(std::string(what) + " is longer than 255 characters");
    }
    return text;
}

void ExpectWords(const std::vector<std::string>& words, size_t count, const char* form) {
    if (words.size() != count) {
        throw LayoutError(std::string("expected: ") + form);
    }
}

// The value after "name=" of a setting word, or null when the word is another setting.
const char* SettingValue(const std::string& word, const char* name) {
    // The character after the name must be "=", so "placed=1" is not taken for "place". A bare
    // "place=" gives an empty string and not null. The pointer leads into word and is good only
    // while word lives unchanged.
    const size_t length = std::strlen(name);
    return word.compare(0, length, name) == 0 && word.size() > length && word[length] == '=' ? word.c_str() + length + 1
                                                                                            : nullptr;
}

// An if block: whether its statements are read now, whether the block around it was read, and
// whether its else has come.
struct SBlock {
    bool active;
    // Kept so that an else inside a skipped block stays skipped, whatever its own condition was.
    bool outerActive;
    bool inElse;
};

// Serves one layout: names, blocks and the group gather over the whole read and are not reset.
// ReadFile comes first for the top file, then Finish.
class LayoutReader {
public:
    // W and H are ordinary entries of m_names, which also keeps a let from defining them anew.
    explicit LayoutReader(const SLayoutScreen& screen) : m_screen(screen) {
        m_names = {{"W", screen.width}, {"H", screen.height}};
    }

    void ReadFile(const std::string& path) {
        std::ifstream in(path);
        if (!in) {
            // Thrown outside the try below, so it carries no line yet. For an include, the
            // ReadFile of the including file adds the line of that statement.
            throw LayoutError("cannot read " + path + ": " + std::strerror(errno));
        }
        // The resolved path makes two spellings of one file equal, such as "a.txt" and "./a.txt",
        // so a loop of includes is found however it is written. Only the files open now are
        // compared; a finished file may be included again.
        const std::string canonical = fs::weakly_canonical(path).string();
        for (const std::string& open : m_openFiles) {
            if (open == canonical) {
                throw LayoutError(path + " includes itself");
            }
        }
        if (m_openFiles.size() >= kMaxIncludeDepth) {
            throw LayoutError("includes nested deeper than 32 files");
        }
        m_openFiles.push_back(canonical);
        // Blocks opened by the including files are on the stack already, so the end of this file
        // is compared with this depth and not with zero.
        const size_t blocksAtStart = m_blocks.size();
        const std::string folder = fs::path(path).parent_path().string();
        int lineNumber = 0;
        try {
            for (std::string line; std::getline(in, line);) {
                ++lineNumber;
                // A NUL would end a name or a picture's path early and name something else.
                if (line.find('\0') != std::string::npos) {
                    throw LayoutError("a NUL character");
                }
                Statement(line, folder);
            }
            if (in.bad()) {
                throw LayoutError("cannot read " + path);
            }
            if (m_blocks.size() != blocksAtStart) {
                throw LayoutError("an if without its end");
            }
        } catch (const LocatedError&) {
            // An included file has already put its own path and line in front, and a second place
            // would only blur the message.
            throw;
        } catch (const std::exception& e) {
            // Catches more than LayoutError, so that errors of the expression evaluator, which are
            // another type, get their path and line as well.
            throw LocatedError(path + ":" + std::to_string(lineNumber) + ": " + e.what());
        }
        m_openFiles.pop_back();
    }

    fixtures::PackageGroup Finish(const std::string& path) {
        if (!m_hasGroup) {
            throw LocatedError(path + ": no group statement");
        }
        return m_group;
    }

private:
    void Statement(const std::string& line, const std::string& folder) {
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0][0] == '#') {
            return;
        }
        const std::string& verb = words[0];
        // These three are handled even in a skipped block; otherwise a nested if would go
        // uncounted and its end would close the outer block.
        if (verb == "if" || verb == "else" || verb == "end") {
            Block(words);
        } else if (!Active()) {
            // A skipped statement is not looked at further: it defines no names, and even an
            // unknown verb passes.
            return;
        } else if (verb == "include") {
            ExpectWords(words, 2, "include FILE");
            ReadFile(PathOf(folder, words[1]));
        } else if (verb == "let") {
            Let(words);
        } else if (verb == "group") {
            Group(words);
        } else if (verb == "file") {
            File(words);
        } else if (verb == "object") {
            Object(words);
        } else if (verb == "params") {
            Params(line);
        } else if (verb == "image") {
            Image(words, folder);
        } else if (verb == "draw") {
            Draw(words);
        } else if (verb == "generated") {
            Generated(words);
        } else {
            throw LayoutError("unknown statement \"" + verb + "\"");
        }
    }

    // The innermost block is enough, as its flag was combined with the outer ones when it was
    // opened or reached its else.
    bool Active() const { return m_blocks.empty() || m_blocks.back().active; }

    void Block(const std::vector<std::string>& words) {
        if (words[0] == "if") {
            ExpectWords(words, 2, "if landscape | if portrait");
            if (words[1] != "landscape" && words[1] != "portrait") {
                throw LayoutError("expected: if landscape | if portrait");
            }
            // A square screen counts as portrait.
            const bool landscape = m_screen.width > m_screen.height;
            const bool holds = (words[1] == "landscape") == landscape;
            // For "if portrait" on 800 x 480, landscape is true and holds is false, so the block
            // starts skipped; its else then turns it on, provided the outer block is read. The
            // block is pushed even when skipped, so that its end finds it.
            m_blocks.push_back({Active() && holds, Active(), false});
            return;
        }
        ExpectWords(words, 1, words[0] == "else" ? "else" : "end");
        if (m_blocks.empty()) {
            throw LayoutError(words[0] + " without its if");
        }
        if (words[0] == "end") {
            m_blocks.pop_back();
            return;
        }
        SBlock& block = m_blocks.back();
        if (block.inElse) {
            throw LayoutError("a second else");
        }
        block.inElse = true;
        block.active = block.outerActive && !block.active;
    }

    void Let(const std::vector<std::string>& words) {
        ExpectWords(words, 3, "let NAME EXPRESSION");
        if (!IsLayoutName(words[1])) {
            throw LayoutError("\"" + words[1] + "\" is not a name");
        }
        // A name cannot change once set, nor in an included file. Both branches of an if may
        // define the same name, because the skipped let does not get here.
        if (m_names.count(words[1])) {
            throw LayoutError(words[1] + " is defined already");
        }
        // The expression is worked out before the name enters the map, so "let A A+1" finds no A.
        m_names[words[1]] = EvaluateLayoutExpression(words[2], m_names);
    }

    static int64_t Checked(int64_t value, const char* what) {
        if (value < INT32_MIN || value > INT32_MAX) {
            throw LayoutError(std::string(what) + " " + std::to_string(value) + " is beyond 32 bits");
        }
        return value;
    }

    int64_t Value(const std::string& text, int64_t low, int64_t high, const char* what) const {
        // The evaluator works in 64 bits; the range is what lets callers cast the result down
        // without loss. With W = 800, "(W-160)/2" gives 320.
        const int64_t value = EvaluateLayoutExpression(text, m_names);
        if (value < low || value > high) {
            throw LayoutError(std::string(what) + " \"" + text + "\" is " + std::to_string(value) +
                              ", outside " + std::to_string(low) + " to " + std::to_string(high));
        }
        return value;
    }

    void Group(const std::vector<std::string>& words) {
        ExpectWords(words, 3, "group ID NAME");
        if (m_hasGroup) {
            throw LayoutError("a second group statement");
        }
        m_group.id = static_cast<uint16_t>(Number(words[1], 0, 0xFFFF, "the group id"));
        m_group.name = Text(words[2], "the group name");
        m_hasGroup = true;
    }

    void File(const std::vector<std::string>& words) {
        ExpectWords(words, 3, "file ID NAME");
        if (!m_hasGroup) {
            throw LayoutError("a file before the group statement");
        }
        fixtures::PackageUIFile uiFile;
        uiFile.id = static_cast<uint16_t>(Number(words[1], 0, 0xFFFF, "the file id"));
        uiFile.name = Text(words[2], "the file name");
        AddFile(std::move(uiFile));
    }

    // The UI files a painter of the data tools draws in code for the screen: "navi-panel", the
    // navigation panel's layouts, which the NaviSence package holds beside the screens' files.
    void Generated(const std::vector<std::string>& words) {
        ExpectWords(words, 2, "generated navi-panel");
        if (words[1] != "navi-panel") {
            throw LayoutError("no generated files \"" + words[1] + "\" (expected navi-panel)");
        }
        if (!m_hasGroup) {
            throw LayoutError("generated files before the group statement");
        }
        // These pass through AddFile like the written files, so an id used by both is refused. The
        // last one added becomes the file that a following object joins.
        for (fixtures::PackageUIFile& uiFile : fixtures::NaviSceneLayouts(m_screen.width, m_screen.height)) {
            AddFile(std::move(uiFile));
        }
    }

    void AddFile(fixtures::PackageUIFile uiFile) {
        for (const fixtures::PackageUIFile& other : m_group.files) {
            if (other.id == uiFile.id) {
                throw LayoutError("a second file " + std::to_string(uiFile.id));
            }
        }
        m_group.files.push_back(std::move(uiFile));
    }

    void Object(const std::vector<std::string>& words) {
        ExpectWords(words, 8, "object KIND ID NAME X Y WIDTH HEIGHT");
        if (m_group.files.empty()) {
            throw LayoutError("an object before the first file statement");
        }
        fixtures::PackageObject object;
        object.kind = static_cast<uint16_t>(Number(words[1], 0, 0xFFFF, "the kind"));
        object.id = static_cast<uint16_t>(Number(words[2], 0, 0xFFFF, "the object id"));
        object.name = Text(words[3], "the object name");
        object.x = static_cast<int32_t>(Value(words[4], INT32_MIN, INT32_MAX, "x"));
        object.y = static_cast<int32_t>(Value(words[5], INT32_MIN, INT32_MAX, "y"));
        object.width = static_cast<uint16_t>(Value(words[6], 0, kMaxSize, "the width"));
        object.height = static_cast<uint16_t>(Value(words[7], 0, kMaxSize, "the height"));
        std::vector<fixtures::PackageObject>& objects = m_group.files.back().objects;
        // Object ids need to differ within one file only; another file may use the same id again.
        for (const fixtures::PackageObject& other : objects) {
            if (other.id == object.id) {
                throw LayoutError("a second object " + words[2] + " in file " + std::to_string(m_group.files.back().id));
            }
        }
        objects.push_back(object);
    }

    fixtures::PackageObject& LastObject(const char* statement) {
        // Right after a file statement the new file has no object yet, and this throws instead of
        // falling back to the file before.
        if (m_group.files.empty() || m_group.files.back().objects.empty()) {
            throw LayoutError(std::string(statement) + " before the first object statement");
        }
        return m_group.files.back().objects.back();
    }

    void Params(const std::string& line) {
        // Taken from the raw line and not from its words, so that runs of spaces inside the string
        // are kept.
        const size_t start = line.find_first_not_of(" \t", line.find("params") + std::strlen("params"));
        // The length limit applies after the colours are filled in, and a params without text
        // stores an empty string.
        LastObject("params").params =
            Text(start == std::string::npos ? "" : WithPaletteColours(line.substr(start)), "the parameter string");
    }

    // Every "{NAME}" of the text replaced by the palette colour NAME as "R,G,B".
    std::string WithPaletteColours(const std::string& text) const {
        std::string out;
        // at stands behind the last part handled. A replacement goes straight to out and is not
        // searched again, and a "}" without a "{" stays as it is.
        for (size_t at = 0; at < text.size();) {
            const size_t open = text.find('{', at);
            out += text.substr(at, open == std::string::npos ? std::string::npos : open - at);
            if (open == std::string::npos) {
                break;
            }
            const size_t close = text.find('}', open);
            if (close == std::string::npos) {
                throw LayoutError("a \"{\" without its \"}\"");
            }
            unsigned rgb = 0;
            try {
                rgb = ArtColour(m_screen.palette, text.substr(open + 1, close - open - 1));
            } catch (const std::invalid_argument& e) {
                throw LayoutError(e.what());
            }
            // Red, green and blue lie in that order from bit 23 down: 0x10203F becomes "16,32,63".
            out += std::to_string(rgb >> 16) + "," + std::to_string(rgb >> 8 & 0xFF) + "," + std::to_string(rgb & 0xFF);
            at = close + 1;
        }
        return out;
    }

    // The object that takes a picture in the slot of the words' second word.
    fixtures::PackageObject& PictureTaker(const std::vector<std::string>& words, const char* statement, int* slot) {
        fixtures::PackageObject& object = LastObject(statement);
        if (object.kind >= 1000) {
            throw LayoutError("objects of kind 1000 and above carry no images");
        }
        *slot = static_cast<int>(Number(words[1], 0, kMaxSlot, "the slot"));
        // image and draw share the slots of an object, so one of each in slot 0 clashes.
        for (const fixtures::PackageImage& image : object.images) {
            if (image.slot == *slot) {
                throw LayoutError("slot " + words[1] + " is given twice");
            }
        }
        return object;
    }

    // opacity=N and place=X,Y of a picture; false for another setting. The package stores where
    // a picture lies in the file's coordinates, as the object's own position is stored: the
    // placement relative to the object is added to the object's position.
    bool PictureSetting(const std::string& word, const fixtures::PackageObject& object,
                        fixtures::PackageBitmap* bitmap) const {
        if (const char* opacity = SettingValue(word, "opacity")) {
            bitmap->opacity = static_cast<uint32_t>(Number(opacity, 0, 255, "the opacity"));
            return true;
        }
        if (const char* place = SettingValue(word, "place")) {
            const auto [x, y] = Pair(place, "place");
            // For an object at x = 320, "place=-8,4" stores 312. Both parts fit 32 bits, but their
            // sum need not, hence the check on the 64-bit sum.
            bitmap->placeX = static_cast<int32_t>(Checked(x + object.x, "the picture's x"));
            bitmap->placeY = static_cast<int32_t>(Checked(y + object.y, "the picture's y"));
            return true;
        }
        return false;
    }

    std::pair<int64_t, int64_t> Pair(const std::string& text, const char* what) const {
        const size_t comma = text.find(',');
        if (comma == std::string::npos) {
            throw LayoutError(std::string(what) + " must be two expressions X,Y");
        }
        return {Value(text.substr(0, comma), INT32_MIN, INT32_MAX, what),
                Value(text.substr(comma + 1), INT32_MIN, INT32_MAX, what)};
    }

    void Image(const std::vector<std::string>& words, const std::string& folder) {
        if (words.size() < 3 || words.size() > 5) {
            throw LayoutError("expected: image SLOT PNG [opacity=N] [place=X,Y]");
        }
        int slot = 0;
        fixtures::PackageObject& object = PictureTaker(words, "image", &slot);
        fixtures::PackageBitmap bitmap = ReadPngBitmap(PathOf(folder, words[2]));
        // Without place= the picture lies at the object's own position. This has to come before
        // the options, or it would overwrite a place given there.
        bitmap.placeX = object.x;
        bitmap.placeY = object.y;
        for (size_t i = 3; i < words.size(); ++i) {
            if (!PictureSetting(words[i], object, &bitmap)) {
                throw LayoutError("unknown image option \"" + words[i] + "\"");
            }
        }
        object.images.push_back({slot, fixtures::BitmapFileWithTrailer(bitmap)});
    }

    void Draw(const std::vector<std::string>& words) {
        if (words.size() < 3) {
            throw LayoutError("expected: draw SLOT RECIPE [size=W,H] [place=X,Y] [opacity=N] [KEY=VALUE ...]");
        }
        int slot = 0;
        fixtures::PackageObject& object = PictureTaker(words, "draw", &slot);
        int64_t width = object.width;
        int64_t height = object.height;
        // Holds opacity and place until the picture is drawn, since the options are read before
        // its bitmap exists.
        fixtures::PackageBitmap settings;
        settings.placeX = object.x;
        settings.placeY = object.y;
        ArtKeys keys;
        for (size_t i = 3; i < words.size(); ++i) {
            const size_t equals = words[i].find('=');
            // The named settings are tried first, so size, place and opacity with a value do not
            // reach the recipe's keys. What is left must have a key that is not empty and not
            // given before.
            if (const char* size = SettingValue(words[i], "size")) {
                std::tie(width, height) = Pair(size, "size");
            } else if (PictureSetting(words[i], object, &settings)) {
                continue;
            } else if (equals == std::string::npos || equals == 0 || !keys.emplace(words[i].substr(0, equals),
                                                                                  words[i].substr(equals + 1)).second) {
                throw LayoutError("\"" + words[i] + "\" is not a setting KEY=VALUE given once");
            }
        }
        // An object may have a width or height of 0, and a draw then needs its own size=. The
        // upper bound also lets the casts to int below keep the value.
        if (width < 1 || height < 1 || width > m_screen.width || height > m_screen.height) {
            throw LayoutError("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                              " does not fit the screen");
        }
        fixtures::PackageBitmap bitmap =
            DrawArtRecipe(words[2], keys, static_cast<int>(width), static_cast<int>(height), m_screen.palette)
                .ToPackageBitmap();
        bitmap.opacity = settings.opacity;
        bitmap.placeX = settings.placeX;
        bitmap.placeY = settings.placeY;
        object.images.push_back({slot, fixtures::BitmapFileWithTrailer(bitmap)});
    }

    // Relative names start at the folder of the file that holds the statement, so an included
    // layout can name the pictures beside it.
    static std::string PathOf(const std::string& folder, const std::string& name) {
        const fs::path path(name);
        return path.is_absolute() ? name : (fs::path(folder) / path).string();
    }

    SLayoutScreen m_screen;
    // Shared by all files of the read: names defined in an included file stay known after it ends.
    LayoutNames m_names;
    std::vector<SBlock> m_blocks;
    std::vector<std::string> m_openFiles;
    fixtures::PackageGroup m_group;
    // A flag of its own, because 0 is a valid group id and cannot mark a missing group.
    bool m_hasGroup = false;
};

}  // namespace

fixtures::PackageGroup ReadUILayoutFile(const std::string& path, const SLayoutScreen& screen) {
    std::unique_ptr<CScreenArtGraphics> graphics;
    try {
        // Called only to learn whether graphics run. If it throws, graphics are started here and
        // end with this function; otherwise the pointer stays null and the running ones are left
        // alone.
        CScreenArtGraphics::Current();
    } catch (const std::logic_error&) {
        graphics = std::make_unique<CScreenArtGraphics>(screen.width, screen.height);
    }
    LayoutReader reader(screen);
    try {
        reader.ReadFile(path);
        return reader.Finish(path);
    } catch (const LayoutError& e) {
        // The top file itself cannot be read: its message names it.
        throw std::runtime_error(e.what());
    }
}

}  // namespace databuilder
