/*
 * Turns silent failures of the settings file into message boxes. Reading is probed by fetching one
 * byte; writing is judged by the last error left once the outermost SettingsWriteReport has closed
 * its batch.
 */
#include "SettingsFileReport.h"

#include "IniFile.h"
#include "MessageService.h"
#include "RegularFile.h"
#include "WinApp.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Counts the live reports, so that only the outermost clears the error and shows it.
int g_watchDepth = 0;

// 0 when the file is missing or can be read; otherwise the errno value of the failure.
int ReadFailure(const char* path)
{
    char byte;
    std::size_t got = 0;
    const int error = AfxReadRegularFileHead(path, &byte, 1, got);
    return error == ENOENT ? 0 : error;
}

} // namespace

void ReportUnreadableSettingsFile(const char* path)
{
    if (const int error = ReadFailure(path))
        AfxMessageBox(FormatString("設定ファイルを読み込めませんでした。\n%s\n(%s)", path, std::strerror(error)).c_str(),
                      MB_ICONEXCLAMATION);
}

SettingsWriteReport::SettingsWriteReport()
{
    if (g_watchDepth++ == 0)
        AfxSetLastError(0);
}

SettingsWriteReport::~SettingsWriteReport()
{
    // Closed by hand, since the member's own destructor would run only after the error is read
    // below.
    m_batch.Close();
    if (--g_watchDepth != 0)
        return;
    const DWORD error = AfxGetLastError();
    if (error == 0)
        return;
    const CWinApp* app = AfxGetApp();
    const CString path = app ? app->ProfileFilePath() : CString();
    AfxMessageBox(FormatString("設定ファイルに書き込めませんでした。\n%s\n(%s)", path.c_str(), std::strerror(int(error))).c_str(),
                  MB_ICONEXCLAMATION);
}
