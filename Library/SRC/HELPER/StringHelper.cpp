// Small string edits, resource string halves, rounding, angles and the system version.
#include "Helper.h"

#include "Resources.h"

#include <cmath>

namespace {

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

void TrimLeftBlanks(CString& text)
{
    std::size_t first = 0;
    while (first < text.size() && IsBlankOrTab(text[first])) ++first;
    text.erase(0, first);
}

void TrimRightBlanks(CString& text)
{
    while (!text.empty() && (IsBlankOrTab(text.back()) || text.back() == '\n')) text.pop_back();
}

void RemoveBlanks(CString& text) { std::erase_if(text, IsBlankOrTab); }

void TrimTrailingZeros(CString& text)
{
    // The first character is never examined, so ".5" keeps its only digit.
    int significantEnd = -1;
    for (int i = text.GetLength() - 1; i >= 1; --i) {
        const char c = text[std::size_t(i)];
        if (c == '.') {
            text.resize(std::size_t(significantEnd >= 0 ? significantEnd : i));
            return;
        }
        if (significantEnd < 0 && c != '0') significantEnd = i + 1;
    }
}

DWORD ParseHex(const char* text)
{
    if (!text) return 0;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    DWORD value = 0;
    for (int digit; (digit = HexDigitValue(*text)) >= 0; ++text) value = value * 16 + DWORD(digit);
    return value;
}

void CutAtNewline(CString& text)
{
    const std::size_t newline = text.find('\n');
    if (newline != std::string::npos) text.resize(newline);
}

void KeepFromNewline(CString& text)
{
    const std::size_t newline = text.find('\n');
    if (newline != std::string::npos) text.erase(0, newline);
}

BOOL LoadStringFirstLine(UINT id, CString& text)
{
    const BOOL loaded = AfxLoadString(id, text);
    CutAtNewline(text);
    return loaded;
}

BOOL LoadStringSecondPart(UINT id, CString& text)
{
    const BOOL loaded = AfxLoadString(id, text);
    KeepFromNewline(text);
    return loaded;
}

double RoundToDigits(double value, int digits)
{
    const double factor = std::pow(10.0, digits);
    const double scaled = value * factor;
    return (scaled >= 0 ? std::floor(scaled + 0.5) : std::ceil(scaled - 0.5)) / factor;
}

double NormalizeDegrees(double angle)
{
    if (!std::isfinite(angle)) return angle;
    // fmod is exact and takes no time on huge angles, unlike subtracting turns one by one.
    double normal = std::fmod(angle, 360.0);
    if (normal <= 0.0) normal += 360.0;     // 0 and -0 come back below as +0
    return normal < 360.0 ? normal : 0.0;   // as does a tiny negative angle that rounded up to 360
}

// Linux reports the "new system" generation, so the paths for major version 6 and later are taken.
int GetOSMajorVersion() { return 6; }
