/*
 * Turns command-line arguments, one ParseParam call each, into a shell command, a file name and
 * printer details. Switches set the command or the run mode, and other arguments fill the name
 * fields in order. The call for the last argument settles what depends on the whole line, so it
 * has to come last; with no arguments the defaults stand.
 */
#include "CommandLineInfo.h"

#include "WinApp.h"

#include <cstring>
#include <filesystem>
#include <strings.h>

namespace {

// A relative path names a file of the folder the program was started in; programs change their
// working folder during start-up, so the path is made absolute while the command line is parsed.
CString FileFromWorkingFolder(const char* path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // If the path cannot be made absolute, it is kept as given.
    return error ? CString(path) : CString(absolute.string());
}

}  // namespace

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag) ParseParamFlag(pszParam);
    else ParseParamNotFlag(pszParam);
    ParseLast(bLast);
}

BOOL CCommandLineInfo::ParseFrameworkFlag(const char* pszParam)
{
    // "pt", "p" and "dde" must match in case; the longer switches may be written in any case.
    if (std::strcmp(pszParam, "pt") == 0) {
        m_nShellCommand = FilePrintTo;
    } else if (std::strcmp(pszParam, "p") == 0) {
        m_nShellCommand = FilePrint;
    } else if (strcasecmp(pszParam, "Unregister") == 0 || strcasecmp(pszParam, "Unregserver") == 0) {
        m_nShellCommand = AppUnregister;
    } else if (std::strcmp(pszParam, "dde") == 0) {
        AfxOleSetUserCtrl(FALSE);
        m_nShellCommand = FileDDE;
    } else if (strcasecmp(pszParam, "Embedding") == 0) {
        AfxOleSetUserCtrl(FALSE);
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (strcasecmp(pszParam, "Automation") == 0) {
        AfxOleSetUserCtrl(FALSE);
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    } else {
        return FALSE;
    }
    return TRUE;
}

void CCommandLineInfo::ParseParamNotFlag(const char* pszParam)
{
    // The first empty field takes the argument. The printer fields fill only if "pt" came earlier;
    // otherwise further arguments are ignored.
    if (m_strFileName.IsEmpty()) m_strFileName = FileFromWorkingFolder(pszParam);
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty()) m_strPrinterName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty()) m_strDriverName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty()) m_strPortName = pszParam;
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    if (!bLast) return;
    // Only the default command turns into an open: with "p" and a file it stays FilePrint.
    if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}
