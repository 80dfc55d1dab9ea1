/*
 * Reads a file's size and times and formats sizes, times and lengths for display. ReadFileFacts
 * supplies the raw numbers that FormatSizeText and FormatFileTime can turn into text; FormatLength
 * and UnitHeadings share one unit index and must keep the same order of units.
 */
#include "FileFacts.h"

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Digits grouped by threes with commas.
CString Grouped(uint64_t value)
{
    std::string digits = std::to_string(value);
    // Working from the right keeps the remaining positions valid: "1234567" becomes "1234,567",
    // then "1,234,567".
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), ",");
    return digits;
}

}  // namespace

CString FormatSizeText(uint64_t bytes)
{
    CString text;
    // Exactly 1048576 bytes still reads "1,024KB"; megabytes begin one byte later.
    if (double(bytes) / 1024.0 > 1024.0) {
        // Counting in whole tenths carries the rounding into the whole part: 1572864 bytes are 15
        // tenths, "1.5MB".
        const double tenths = std::nearbyint(double(bytes) / 1048576.0 * 10.0);
        const auto whole = uint64_t(tenths) / 10;
        text = Grouped(whole) + "." + std::to_string(uint64_t(tenths) % 10) + "MB";
    } else {
        text = Grouped(uint64_t(std::nearbyint(double(bytes) / 1024.0))) + "KB";
    }
    return text + " (" + Grouped(bytes) + "バイト)";
}

CString FormatFileTime(std::optional<std::time_t> time)
{
    std::tm local{};
    if (!time || !localtime_r(&*time, &local)) return "情報がありません。";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d年%02d月%02d日 %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

CString FormatLength(double millimetres, int unitIndex)
{
    char buffer[64];
    switch (unitIndex) {
    case 1:
        std::snprintf(buffer, sizeof buffer, "%.15g", millimetres / 30.3);
        break;
    case 2:
        std::snprintf(buffer, sizeof buffer, "%.15g", millimetres / 3.03);
        break;
    default: {
        // The zeros stand for units 1 and 2, which have their own cases above and never divide by
        // them. 303 mm gives 1, 10 and 100 for units 0, 1 and 2; an index outside 0 to 4 leaves
        // millimetres.
        static const float kDivisors[] = {303.0f, 0, 0, 1000.0f, 10.0f};
        const float value = unitIndex == 0 || unitIndex == 3 || unitIndex == 4
                                ? float(millimetres) / kDivisors[unitIndex]
                                : float(millimetres);
        std::snprintf(buffer, sizeof buffer, "%.7g", double(value));
    }
    }
    return buffer;
}

CString UnitHeadings(int unitIndex)
{
    static const char* const kUnits[] = {"尺", "寸", "分", "ｍ", "cm"};
    const char* unit = unitIndex >= 0 && unitIndex < 5 ? kUnits[unitIndex] : "mm";
    return CString("施主名,霊園名,所在地,,間口(") + unit + "),奥行(" + unit + "),墓石タイプ,色・材質,見積価格,施工日,改修日";
}

std::optional<std::pair<uint64_t, FileTimes>> ReadFileFacts(const CString& path)
{
    struct statx facts {};
    // With no flags set a symbolic link is followed, so the facts are its target's; folders and
    // devices give an empty result.
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &facts) != 0 || !S_ISREG(facts.stx_mode))
        return std::nullopt;
    FileTimes times;
    // Not every file system records a creation time, and the mask tells whether this one did.
    // Otherwise the time of the last status change stands in.
    times.created = (facts.stx_mask & STATX_BTIME) ? facts.stx_btime.tv_sec : facts.stx_ctime.tv_sec;
    times.written = facts.stx_mtime.tv_sec;
    times.accessed = facts.stx_atime.tv_sec;
    return std::make_pair(uint64_t(facts.stx_size), times);
}
