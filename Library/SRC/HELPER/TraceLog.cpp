#include "Registry.h"

#include "Cp932.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {

CString g_strLogFolder;
bool g_bLogging = false;
bool g_bTracing = false;

// The log is a text-mode file of the system: CP932 with CR LF line ends.
std::string LogFileForm(const char* utf8)
{
    std::string form;
    for (char c : Cp932FromUtf8(utf8)) {
        if (c == '\n') form += '\r';
        form += c;
    }
    return form;
}

// A log that reached its bound becomes the one older copy, replacing the copy before it, so the
// log of a long-used installation never holds more than twice the bound.
void RotateFullLog(const std::filesystem::path& log)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(log, error)) return;
    const std::uintmax_t size = std::filesystem::file_size(log, error);
    if (error || size < kTraceLogLimit) return;
    std::filesystem::path older = log;
    older.replace_filename(kOlderTraceLogName);
    std::filesystem::rename(log, older, error);
}

}  // namespace

void TraceLog(const char* fileName, int lineNumber, const char* text)
{
    if (!g_bLogging) return;
    const CString path = g_strLogFolder + kTraceLogName;
    RotateFullLog(path.c_str());
    std::FILE* log = std::fopen(path.c_str(), "a");
    if (!log) return;

    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char clock[16];
    char date[16];
    std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
    std::strftime(date, sizeof date, "%m/%d/%y", &local);

    const CString head = FormatString("[%s %s]((%s:%d)) ", clock, date, fileName ? fileName : "", lineNumber);
    const std::string line = LogFileForm((head + (text ? text : "")).c_str());
    std::fwrite(line.data(), 1, line.size(), log);
    std::fclose(log);
}

void SetLogFolder(const char* folder)
{
    g_strLogFolder = CString(folder);
    g_bLogging = true;
}

void StartTracing()
{
    g_bTracing = true;
}

bool IsTracing()
{
    return g_bTracing;
}
