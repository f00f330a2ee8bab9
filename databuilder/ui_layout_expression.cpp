/*
 * Computes a 64-bit integer expression while parsing it, without building a tree. Whole starts the
 * descent from Sum through Product and Unary to Operand, which returns to Sum for a bracket. They
 * share the position m_at, and each leaves it at the first character it did not use. Syntax
 * errors, unknown names and overflows all throw LayoutExpressionError through Fail. Blanks are not
 * skipped, so "1 + 2" is refused where "1+2" gives 3.
 */
#include "databuilder/ui_layout_expression.h"

#include <cctype>

namespace databuilder {
namespace {

bool NameStart(char c) {
    // The cast matters: a negative char, such as a byte of UTF-8 text where char is signed, is
    // undefined input for isalpha.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool NamePart(char c) {
    return NameStart(c) || std::isdigit(static_cast<unsigned char>(c));
}

// Recursive descent over one expression: sum := product (("+" | "-") product)*,
// product := unary (("*" | "/") unary)*, unary := ("-" | "+") unary | number | name | "(" sum ")".
class ExpressionParser {
public:
    ExpressionParser(const std::string& text, const LayoutNames& names) : m_text(text), m_names(names) {}

    int64_t Whole() {
        const int64_t value = Sum();
        // Catches what the grammar leaves over: "2)" reads 2 and stops at the bracket.
        if (m_at != m_text.size()) {
            Fail(std::string("unexpected \"") + m_text[m_at] + "\"");
        }
        return value;
    }

private:
    // Works from left to right, so 10-4-3 is 3. Each step must fit in 64 bits, even if a later one
    // would bring the value back into range.
    int64_t Sum() {
        int64_t value = Product();
        while (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-')) {
            const char op = m_text[m_at++];
            const int64_t right = Product();
            if (op == '+' ? __builtin_add_overflow(value, right, &value)
                          : __builtin_sub_overflow(value, right, &value)) {
                Fail("a value beyond 64 bits");
            }
        }
        return value;
    }

    // Division drops the fraction towards zero at its place in the chain: 7/2*2 is 6, 7*2/2 is 7
    // and -7/2 is -3.
    int64_t Product() {
        int64_t value = Unary();
        while (m_at < m_text.size() && (m_text[m_at] == '*' || m_text[m_at] == '/')) {
            const char op = m_text[m_at++];
            const int64_t right = Unary();
            if (op == '*') {
                if (__builtin_mul_overflow(value, right, &value)) {
                    Fail("a value beyond 64 bits");
                }
            } else if (right == 0) {
                Fail("a division by zero");
            } else if (value == INT64_MIN && right == -1) {
                Fail("a value beyond 64 bits");
            } else {
                value /= right;
            }
        }
        return value;
    }

    // Calls itself, so signs may stack and may follow an operator: --5 is 5 and 2*-3 is -6.
    int64_t Unary() {
        if (m_at < m_text.size() && (m_text[m_at] == '-' || m_text[m_at] == '+')) {
            const bool negative = m_text[m_at++] == '-';
            const int64_t value = Unary();
            if (negative && value == INT64_MIN) {
                Fail("a value beyond 64 bits");
            }
            return negative ? -value : value;
        }
        return Operand();
    }

    int64_t Operand() {
        if (m_at >= m_text.size()) {
            Fail("a missing operand");
        }
        const char c = m_text[m_at];
        if (c == '(') {
            ++m_at;
            const int64_t value = Sum();
            if (m_at >= m_text.size() || m_text[m_at] != ')') {
                Fail("a missing \")\"");
            }
            ++m_at;
            return value;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            return Number();
        }
        if (NameStart(c)) {
            return Name();
        }
        Fail(std::string("unexpected \"") + c + "\"");
    }

    // Reads the digits without their sign, so the lowest 64-bit value cannot be written directly;
    // -9223372036854775807-1 gives it. Leading zeros do not mean octal: 010 is 10.
    int64_t Number() {
        int64_t value = 0;
        while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
            if (__builtin_mul_overflow(value, 10, &value) ||
                __builtin_add_overflow(value, m_text[m_at] - '0', &value)) {
                Fail("a value beyond 64 bits");
            }
            ++m_at;
        }
        // Refuses "12px" and also "2x", which is not taken as a product.
        if (m_at < m_text.size() && NameStart(m_text[m_at])) {
            Fail("a number run into a name");
        }
        return value;
    }

    // Takes the longest run of name characters, so "row2" is one name, and looks it up with case
    // intact.
    int64_t Name() {
        const size_t start = m_at;
        while (m_at < m_text.size() && NamePart(m_text[m_at])) {
            ++m_at;
        }
        const std::string name = m_text.substr(start, m_at - start);
        const auto found = m_names.find(name);
        if (found == m_names.end()) {
            Fail("the unknown name " + name);
        }
        return found->second;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw LayoutExpressionError("\"" + m_text + "\": " + what);
    }

    // Both references belong to the caller, so a parser must not outlive the call that made it.
    const std::string& m_text;
    const LayoutNames& m_names;
    size_t m_at = 0;
};

}  // namespace

int64_t EvaluateLayoutExpression(const std::string& text, const LayoutNames& names) {
    return ExpressionParser(text, names).Whole();
}

// Uses the parser's own character rules, so an accepted text is read back as one name: "row2"
// passes, while "2row", "a-b" and the empty text do not.
bool IsLayoutName(const std::string& text) {
    if (text.empty() || !NameStart(text[0])) {
        return false;
    }
    for (char c : text) {
        if (!NamePart(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace databuilder
