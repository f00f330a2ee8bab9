// The province permission table of the route search and its text file.
#include "mapengine/routing/province_table.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <vector>

#include "foundation/file_path.h"
#include "foundation/gfile.h"

namespace {

constexpr uint8_t kAllAllowed = 0xFF;

CProvinceMask MakeAllAllowed() {
    CProvinceMask mask;
    mask.Fill(kAllAllowed);
    return mask;
}

// The whole file at path; false when it cannot be opened, measured or read.
bool ReadWholeFile(const unsigned short* path, std::vector<char>* contents) {
    CGFile file;
    if (!file.Open(path, GFILE_READ | GFILE_BINARY)) {
        return false;
    }
    const bool measured = file.Seek(0, GFILE_SEEK_END) == 0;
    const long long size = measured ? file.GetPosition() : -1;
    // Read takes its count as an unsigned int, hence the upper bound. An empty file counts as read
    // and leaves contents as it was.
    bool read = size >= 0 && size <= UINT_MAX && file.Seek(0, GFILE_SEEK_BEGIN) == 0;
    if (read && size > 0) {
        contents->resize(static_cast<size_t>(size));
        read = file.Read(contents->data(), static_cast<unsigned int>(size)) == size;
    }
    file.Close();
    return read;
}

// The number at the start of [begin, end) as atoi reads it (leading blanks, a sign, digits),
// taken as a byte: its value modulo 256.
unsigned char ParseByte(const char* begin, const char* end) {
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) {
        ++begin;
    }
    const bool negative = begin < end && *begin == '-';
    if (begin < end && (*begin == '-' || *begin == '+')) {
        ++begin;
    }
    unsigned int value = 0;  // wraps modulo 2^32, which keeps the low byte exact
    for (; begin < end && std::isdigit(static_cast<unsigned char>(*begin)); ++begin) {
        value = value * 10 + static_cast<unsigned int>(*begin - '0');
    }
    // Negation also wraps, so "-1" gives 255, and "300" gives 44. Text without digits gives 0.
    return static_cast<unsigned char>(negative ? 0u - value : value);
}

}  // namespace

CProvinceTable::CProvinceTable() {
    for (auto& row : m_entries) {
        for (CProvinceMask& entry : row) {
            entry.Fill(kAllAllowed);
        }
    }
}

const CProvinceMask& CProvinceTable::AllAllowed() {
    // Built on the first call and kept until the program ends, so the references Entry returns to
    // it stay valid.
    static const CProvinceMask mask = MakeAllAllowed();
    return mask;
}

bool CProvinceTable::HoldsPair(unsigned char a, unsigned char b) {
    return a != b && std::min(a, b) < kRows && std::max(a, b) < kColumns;
}

const CProvinceMask& CProvinceTable::Entry(unsigned char a, unsigned char b) const {
    // The pair (40, 5) reads row 5, column 40; (40, 50) has no row, as 40 is not below kRows, and
    // gets the all-allowing mask.
    return HoldsPair(a, b) ? m_entries[std::min(a, b)][std::max(a, b)] : AllAllowed();
}

void CProvinceTable::Load(const unsigned short* path) {
    std::vector<char> contents;
    if (!path || !FnIsFileExist(path) || !ReadWholeFile(path, &contents)) {
        return;
    }
    const char* const end = contents.data() + contents.size();
    // Lines are applied in file order, so a later line for the same pair replaces the earlier one.
    for (const char* line = contents.data(); line < end;) {
        const char* lineEnd = std::find(line, end, '\n');
        if (lineEnd != line) {
            ApplyLine(line, lineEnd);
        }
        // A last line without a newline ends at end itself; stepping one further would leave the
        // buffer.
        line = lineEnd + (lineEnd < end ? 1 : 0);
    }
}

void CProvinceTable::ApplyLine(const char* begin, const char* end) {
    const char* firstTab = std::find(begin, end, '\t');
    const char* secondTab = firstTab < end ? std::find(firstTab + 1, end, '\t') : end;
    // Without a tab both numbers are 0 and the line lands on entry [0][0], which Entry never hands
    // out because HoldsPair refuses equal numbers.
    const unsigned char a = firstTab < end ? ParseByte(begin, firstTab) : 0;
    const unsigned char b = firstTab < end ? ParseByte(firstTab + 1, secondTab) : 0;
    const unsigned char row = std::min(a, b);
    const unsigned char column = std::max(a, b);
    if (row >= kRows || column >= kColumns) {
        return;  // no such entry
    }
    CProvinceMask& entry = m_entries[row][column];
    // Clearing first makes provinces without a digit not allowed; a line with no second tab thus
    // allows none. The spare ninth byte keeps its 0xFF.
    entry.ClearMembers();
    unsigned int province = 0;
    // Only digits advance province, so "1 0 1" allows provinces 0 and 2, and a carriage return at
    // the line's end does no harm.
    for (const char* c = secondTab < end ? secondTab + 1 : end; c < end && province < CProvinceMask::kMembers;
         ++c) {
        if (!std::isdigit(static_cast<unsigned char>(*c))) {
            continue;
        }
        if (*c != '0') {
            entry.Set(province);
        }
        ++province;
    }
}
