#pragma once
// Owned zero-terminated string of char or unsigned short (UTF-16) units. Units compare as
// unsigned values, one by one; a null text reads as the empty string.
#include <cstddef>
#include <type_traits>
#include <vector>

namespace WendaxStl {

template <class C>
class CnString {
    static_assert(std::is_same<C, char>::value || std::is_same<C, unsigned short>::value,
                  "CnString holds char or unsigned short units");

public:
    CnString() = default;
    // Implicit, so that a text can stand where a string is expected.
    CnString(const C* text) { append(text); }

    // The text may lie inside this string: it is copied before the old units go.
    CnString& operator=(const C* text) {
        CnString copy(text);
        m_units.swap(copy.m_units);
        return *this;
    }

    const C* c_str() const { return m_units.empty() ? &kTerminator : m_units.data(); }
    std::size_t size() const { return m_units.empty() ? 0 : m_units.size() - 1; }
    std::size_t length() const { return size(); }
    bool empty() const { return size() == 0; }

    // Unchecked, as for built-in arrays. Index size() reads the terminator; an empty string
    // has no unit to write.
    C& operator[](std::size_t index) { return m_units[index]; }
    const C& operator[](std::size_t index) const { return c_str()[index]; }

    CnString& append(const C* text) {
        if (!text || *text == C(0)) {
            return *this;
        }
        // The text may be this string's own: copy it before the storage can move.
        const std::vector<C> units(text, text + LengthOf(text));
        DropTerminator();
        m_units.insert(m_units.end(), units.begin(), units.end());
        m_units.push_back(C(0));
        return *this;
    }
    // Appending the unit 0 does nothing: the string ends at its first 0.
    CnString& append(C unit) {
        if (unit != C(0)) {
            DropTerminator();
            m_units.push_back(unit);
            m_units.push_back(C(0));
        }
        return *this;
    }
    CnString& operator+=(const C* text) { return append(text); }
    CnString& operator+=(C unit) { return append(unit); }

    friend bool operator==(const CnString& a, const CnString& b) {
        return Compare(a.c_str(), b.c_str()) == 0;
    }
    friend bool operator!=(const CnString& a, const CnString& b) { return !(a == b); }
    friend bool operator<(const CnString& a, const CnString& b) { return Compare(a.c_str(), b.c_str()) < 0; }

private:
    using Unit = typename std::make_unsigned<C>::type;
    static constexpr C kTerminator = 0;

    static std::size_t LengthOf(const C* text) {
        std::size_t count = 0;
        while (text[count] != C(0)) {
            ++count;
        }
        return count;
    }
    static int Compare(const C* a, const C* b) {
        while (*a != C(0) && *a == *b) {
            ++a;
            ++b;
        }
        return static_cast<int>(static_cast<Unit>(*a)) - static_cast<int>(static_cast<Unit>(*b));
    }
    void DropTerminator() {
        if (!m_units.empty()) {
            m_units.pop_back();
        }
    }

    // Empty, or the units followed by one terminating 0; an empty vector keeps a moved-from
    // string the valid empty string.
    std::vector<C> m_units;
};

}  // namespace WendaxStl
