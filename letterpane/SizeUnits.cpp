/*
 * Converts sizes between pixels and the text shown to the user, passing through inches for units
 * of length and leaving any other unit in pixels. Both directions share the unit test and the
 * resolution; reading also has to cope with free text and with values an int cannot hold.
 */
#include "SizeUnits.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int kUnitMillimetre = 1;
constexpr int kUnitInch = 2;
constexpr int kUnitShaku = 3;

double PixelsPerInch(int quality) { return quality == 0 ? 180.0 : 300.0; }

bool IsLength(int unit) { return unit == kUnitMillimetre || unit == kUnitInch || unit == kUnitShaku; }

// The leading decimal number of the text, as the C library's atof reads it in the C locale.
double LeadingNumber(const CString& text)
{
    const char* first = text.c_str();
    const char* last = first + text.size();
    while (first < last && (*first == ' ' || (*first >= '\t' && *first <= '\r'))) ++first;
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped first.
    if (first < last && *first == '+') ++first;
    double value = 0;
    if (std::from_chars(first, last, value).ec != std::errc()) return 0;
    return std::isfinite(value) ? value : 0;
}

int BoundedInt(double value)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    // Converting a double outside the int range is undefined, so the limits are compared before
    // the cast.
    return value <= lowest ? lowest : value >= highest ? highest : int(value);
}

}  // namespace

CString FormatSize(int pixels, int unit, int quality)
{
    if (!IsLength(unit)) return FormatString("%.1f", double(pixels));
    const double inches = pixels * (1.0 / PixelsPerInch(quality));
    const double shown = unit == kUnitMillimetre ? inches * 25.399 : unit == kUnitShaku ? inches * 0.083818 : inches;
    return FormatString("%.1f", shown);
}

int ParseSize(const CString& text, int unit, int quality)
{
    const double value = LeadingNumber(text);
    if (!IsLength(unit)) return BoundedInt(std::trunc(value));
    const double inches = unit == kUnitMillimetre ? value * 0.03937007 : unit == kUnitShaku ? value * 11.9305 : value;
    const double pixels = inches * PixelsPerInch(quality);
    // For example, "10" millimetres at quality 0 gives 70.87 pixels, whose fraction rounds it up
    // to 71.
    return BoundedInt(std::fmod(pixels, 1.0) >= 0.5 ? std::ceil(pixels) : std::floor(pixels));
}
