/*
 * Converts value texts to integers and weight factors through strtoll and strtod, so leading
 * blanks are skipped, trailing text is ignored and a text without a number gives 0. Results are
 * held to the range of the target type.
 */
#include "app/settings/system_param_values.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "foundation/str_token.h"

namespace {

// The number at the start of text, strtod's way.
double ParseDecimal(const char* text) {
    // Also accepts exponents, infinity and NaN; the decimal point follows the C locale.
    return std::strtod(text, nullptr);
}

// A finite double held to the float range, so the conversion stays defined.
float ToFloat(double value) {
    // 1e300 becomes FLT_MAX; infinities and NaN pass through.
    if (std::isfinite(value)) {
        value = value > FLT_MAX ? FLT_MAX : value < -FLT_MAX ? -FLT_MAX : value;
    }
    return static_cast<float>(value);
}

}  // namespace

int ParseParamInteger(const char* text) {
    if (!text) {
        return 0;
    }
    // Read wider than int so the clamp can see the excess: "3000000000" gives 2147483647.
    const long long value = std::strtoll(text, nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

void get_ini_takeoff(const char* text, int* a, int* b) {
    char field[kParamFieldBytes];
    get_str_token(text, ',', 0, field, sizeof(field));
    *a = ParseParamInteger(field);
    get_str_token(text, ',', 1, field, sizeof(field));
    *b = ParseParamInteger(field);
}

void get_ini_routeid_matrix(const char* text, float* out) {
    if (!text) {
        *out = 0;
        return;
    }
    const double direct = ParseDecimal(text);
    // A leading non-zero number wins, so "3/4" gives 3; the ratio needs a non-numeric first
    // character.
    if (direct != 0) {
        *out = ToFloat(direct);
        return;
    }
    // An empty text has no first character to skip, and stepping on would pass its terminator.
    const char* ratio = *text ? text + 1 : text;
    char field[kParamFieldBytes];
    get_str_token(ratio, '/', 0, field, sizeof(field));
    const double a = ParseDecimal(field);
    get_str_token(ratio, '/', 1, field, sizeof(field));
    const double b = ParseDecimal(field);
    *out = ToFloat(b == 0 ? a : a / b);
}
