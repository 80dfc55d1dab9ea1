#include "SheetNaming.h"

#include <ctime>
#include <filesystem>

CString SafeFileStem(const CString& name)
{
    CString safe;
    for (const char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool forbidden = u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                               c == '"' || c == '<' || c == '>' || c == '|';
        safe += forbidden ? '_' : c;
    }
    return safe;
}

CString FirstFreeSheetPath(const CString& folder, const CString& stem, const char* kind)
{
    const CString safe = SafeFileStem(stem);
    for (int n = 1;; ++n) {
        const CString path = folder + FormatString("%s_%s_%02d", safe.c_str(), kind, n) + ".qdw";
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::path(path.c_str()), error)) return path;
    }
}

CString EraDateText(int year, int month, int day)
{
    const bool reiwa = year > 2019 || (year == 2019 && month >= 5);
    return reiwa ? FormatString("令和%.2d年%.2d月%.2d日", year - 2018, month, day)
                 : FormatString("平成%.2d年%.2d月%.2d日", year - 1988, month, day);
}

CString TodayEraDateText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return EraDateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}
