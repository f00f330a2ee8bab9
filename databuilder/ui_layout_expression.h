#pragma once
// The integer expressions of a layout text: decimal numbers and names (the screen's W and H and
// the layout's own constants) joined by + - * / and parentheses, without spaces, so that one
// layout serves every screen size ("(W-160)/2", "H-TITLE_H-8"). Division truncates towards zero.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace databuilder {

// What an expression does not fit: an unknown name, a missing operand or parenthesis, a division
// by zero, a value beyond 64 bits.
struct LayoutExpressionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using LayoutNames = std::map<std::string, int64_t>;

// The value of text; throws LayoutExpressionError.
int64_t EvaluateLayoutExpression(const std::string& text, const LayoutNames& names);

// A name a layout may define: a letter or "_" first, then letters, digits and "_".
bool IsLayoutName(const std::string& text);

}  // namespace databuilder
