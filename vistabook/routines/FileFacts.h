// The texts the enlarged preview shows of a file and its project: the size, the time stamps, and
// millimetres in the chosen length unit.
#pragma once

#include "AfxString.h"

#include <cstdint>
#include <ctime>
#include <optional>

// "1,024KB (1,048,576バイト)" up to 1024 KB, then "1.0MB (1,048,577バイト)"; halves round to even.
CString FormatSizeText(uint64_t bytes);
// "2009年03月07日 09:05:01" in local time; "情報がありません。" without a time.
CString FormatFileTime(std::optional<std::time_t> time);
// Millimetres in the unit of the list (尺, 寸, 分, ｍ, cm, mm) as its plain decimal text: single
// precision (seven digits) but for 寸 and 分, which show fifteen.
CString FormatLength(double millimetres, int unitIndex);
// The panel's row headings of the unit, the fourth empty.
CString UnitHeadings(int unitIndex);

struct FileTimes {
    std::optional<std::time_t> created, written, accessed;
};
// The file's size and times; empty when the file cannot be read.
std::optional<std::pair<uint64_t, FileTimes>> ReadFileFacts(const CString& path);
