/*
 * Builds the file names and era dates of sheets from plain values; the functions keep no state,
 * and a path is free only at the moment it is tested.
 */
#include "SheetNaming.h"

#include "Lib/InfModel.h"

#include <cstring>
#include <filesystem>

CString SheetDateText(int year, int month, int day)
{
    // 30 April 2019 gives 平成31年 (2019 - 1988), the next day 令和01年 (2019 - 2018).
    const bool reiwa = year > 2019 || (year == 2019 && month >= 5);
    return reiwa ? FormatString("令和%.2d年%.2d月%.2d日", year - 2018, month, day)
                 : FormatString("平成%.2d年%.2d月%.2d日", year - 1988, month, day);
}

CString TodaySheetDateText()
{
    const CInfDate today = CInfDate::Today();
    return SheetDateText(today.year, today.month, today.day);
}

CString SafeFileNamePart(const CString& name)
{
    CString safe = name;
    for (char& c : safe) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters without the cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::strchr("/\\:*?\"<>|", c)) c = '_';
    }
    return safe;
}

CString FirstFreeSheetPath(const CString& folder, const CString& name, const char* kind)
{
    const CString safe = SafeFileNamePart(name);
    for (int n = 1;; ++n) {
        const CString path = folder + FormatString("%s_%s_%02d.qdw", safe.c_str(), kind, n);
        std::error_code error;
        // The overload with an error code does not throw; when the query fails it returns false
        // and the path is taken.
        if (!std::filesystem::exists(std::filesystem::path(path.c_str()), error)) return path;
    }
}
