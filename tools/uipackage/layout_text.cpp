/*
 * Parses a line-based layout description into a fixtures::PackageGroup, loading each picture when
 * its statement is met. ReadLayoutFile feeds one line at a time to a LayoutReader, whose Statement
 * picks a handler by the first word; the handler checks its words and adds to m_group. The order
 * of lines carries the nesting: an object belongs to the last file statement, and params and image
 * lines belong to the last object of that file. A statement that does not fit throws LayoutError,
 * which ends the read and leaves ReadLayoutFile with path and line number added.
 */
#include "tools/uipackage/layout_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "databuilder/ui_package_writer.h"
#include "tools/uipackage/png_bitmap.h"

namespace uipackage_tool {
namespace {

// Counted in bytes. The message in Text spells the figure out and has to change with it.
constexpr size_t kMaxText = 255;

// A statement that does not fit: the reader adds the file and line.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the whole of text as a decimal number from low to high, both included. Callers pass a
// range their field can hold, so the narrowing casts keep the value: with high 0xFFFF, "70000" is
// refused instead of turning into 4464.
long long Number(const std::string& text, long long low, long long high, const char* what) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // strtoll gives 0 for an empty text with end on the terminator, so emptiness needs its own
    // test. "12a" leaves end on the a, and a number too large for long long shows only in errno,
    // which is why it is cleared first.
    if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high) {
        throw LayoutError(std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not \"" + text + "\"");
    }
    return value;
}

// Hands text back unchanged so that check and assignment fit one expression; 255 bytes pass, 256
// throw.
std::string Text(const std::string& text, const char* what) {
    if (text.size() > kMaxText) {
        throw LayoutError(std::string(what) + " is longer than 255 characters");
    }
    return text;
}

// The count includes the statement word itself, so "group ID NAME" is 3. A name with a space in it
// makes one word too many and is refused.
void ExpectWords(const std::vector<std::string>& words, size_t count, const char* form) {
    if (words.size() != count) {
        throw LayoutError(std::string("expected: ") + form);
    }
}

// Holds the group while it grows: Statement takes the lines in file order, then Finish gives the
// result.
class LayoutReader {
public:
    explicit LayoutReader(std::string folder) : m_folder(std::move(folder)) {}

    void Statement(const std::string& line) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
        // A blank line yields no words, so that test must come before words[0] is touched. A #
        // counts as a comment mark only at the start of the first word.
        if (words.empty() || words[0][0] == '#') {
            return;
        }
        if (words[0] == "group") {
            Group(words);
        } else if (words[0] == "file") {
            File(words);
        } else if (words[0] == "object") {
            Object(words);
        } else if (words[0] == "params") {
            // Params gets the raw line because splitting has lost the spacing inside the parameter
            // string.
            Params(line);
        } else if (words[0] == "image") {
            Image(words);
        } else {
            throw LayoutError("unknown statement \"" + words[0] + "\"");
        }
    }

    fixtures::PackageGroup Finish() {
        if (!m_hasGroup) {
            throw LayoutError("no group statement");
        }
        return m_group;
    }

private:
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
        // Ids are compared as numbers, so 7 and 007 clash; two files may share a name.
        for (const fixtures::PackageUIFile& other : m_group.files) {
            if (other.id == uiFile.id) {
                throw LayoutError("file id " + words[1] + " is given twice");
            }
        }
        m_group.files.push_back(uiFile);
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
        object.x = static_cast<int32_t>(Number(words[4], INT_MIN, INT_MAX, "x"));
        object.y = static_cast<int32_t>(Number(words[5], INT_MIN, INT_MAX, "y"));
        object.width = static_cast<uint16_t>(Number(words[6], 0, 0xFFFF, "the width"));
        object.height = static_cast<uint16_t>(Number(words[7], 0, 0xFFFF, "the height"));
        // Object ids need to differ only within the current file; another file may use the same id
        // again.
        for (const fixtures::PackageObject& other : m_group.files.back().objects) {
            if (other.id == object.id) {
                throw LayoutError("object id " + words[2] + " is given twice in the file");
            }
        }
        m_group.files.back().objects.push_back(object);
    }

    // Looks only into the newest file, so a params or image line right after a file statement is
    // refused rather than added to an object of the file before. The reference holds until another
    // file or object is added.
    fixtures::PackageObject& LastObject(const char* statement) {
        if (m_group.files.empty() || m_group.files.back().objects.empty()) {
            throw LayoutError(std::string(statement) + " before the first object statement");
        }
        return m_group.files.back().objects.back();
    }

    void Params(const std::string& line) {
        // The string runs from the first character after "params" that is no space or tab to the
        // end of the line, inner spaces kept. A bare "params" sets an empty string, and a second
        // params line replaces the first.
        const size_t start = line.find_first_not_of(" \t", line.find("params") + std::strlen("params"));
        LastObject("params").params =
            Text(start == std::string::npos ? "" : line.substr(start), "the parameter string");
    }

    void Image(const std::vector<std::string>& words) {
        if (words.size() < 3 || words.size() > 5) {
            throw LayoutError("expected: image SLOT PNG [opacity=N] [place=X,Y]");
        }
        fixtures::PackageObject& object = LastObject("image");
        if (object.kind >= 1000) {
            throw LayoutError("objects of kind 1000 and above carry no images");
        }
        const int slot = static_cast<int>(Number(words[1], 0, 15, "the slot"));
        for (const fixtures::PackageImage& image : object.images) {
            if (image.slot == slot) {
                throw LayoutError("slot " + words[1] + " is given twice");
            }
        }
        fixtures::PackageBitmap bitmap = ReadPngBitmap(PathOf(words[2]));
        // Options may come in either order, and a repeated one overrides the earlier. They must be
        // applied before BitmapFileWithTrailer builds the stored bytes from the bitmap.
        for (size_t i = 3; i < words.size(); ++i) {
            ImageOption(words[i], &bitmap);
        }
        object.images.push_back({slot, fixtures::BitmapFileWithTrailer(bitmap)});
    }

    static void ImageOption(const std::string& word, fixtures::PackageBitmap* bitmap) {
        if (word.rfind("opacity=", 0) == 0) {
            bitmap->opacity = static_cast<uint32_t>(Number(word.substr(8), 0, 255, "the opacity"));
        } else if (word.rfind("place=", 0) == 0 && word.find(',') != std::string::npos) {
            // In "place=10,-5" the comma is at 8, so x is the 2 characters from 6, "10", and y is
            // the rest from 9, "-5". A second comma would end up in y and be refused by Number.
            const size_t comma = word.find(',');
            bitmap->placeX =
                static_cast<int32_t>(Number(word.substr(6, comma - 6), INT_MIN, INT_MAX, "place x"));
            bitmap->placeY =
                static_cast<int32_t>(Number(word.substr(comma + 1), INT_MIN, INT_MAX, "place y"));
        } else {
            throw LayoutError("unknown image option \"" + word + "\"");
        }
    }

    // Relative picture paths start at the layout file's folder, not the working directory. If the
    // layout path names no folder, m_folder is empty and the two are the same.
    std::string PathOf(const std::string& png) const {
        const std::filesystem::path path(png);
        return path.is_absolute() ? png : (std::filesystem::path(m_folder) / path).string();
    }

    std::string m_folder;
    fixtures::PackageGroup m_group;
    // A flag of its own, since 0 is a valid group id and cannot mean "not set".
    bool m_hasGroup = false;
};

}  // namespace

fixtures::PackageGroup ReadLayoutFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
    }
    LayoutReader reader(std::filesystem::path(path).parent_path().string());
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            // A NUL would end a name or a picture's path early and name something else.
            if (line.find('\0') != std::string::npos) {
                throw LayoutError("a NUL character");
            }
            reader.Statement(line);
        }
        // getline stops the loop at the end of the file and on a read error alike; without this
        // test a partly read layout would pass as a whole one.
        if (in.bad()) {
            throw std::runtime_error("cannot read " + path);
        }
        return reader.Finish();
    } catch (const LayoutError& e) {
        throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + e.what());
    }
}

}  // namespace uipackage_tool
