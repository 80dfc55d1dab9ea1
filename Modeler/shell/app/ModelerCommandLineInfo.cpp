/*
 * Maps one command-line argument at a time onto start-up state: the shell command to run, the
 * embedded, automated and splash flags, or flags in m_app. Arguments that are not switches go to
 * ParseParamNotFlag, and every path ends in ParseLast.
 */
#include "ModelerCommandLineInfo.h"

#include "ModelerApp.h"

#include <cstring>
#include <strings.h>

void CModelerCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast)
{
    // "pt", "p" and "dde" are compared with case, the other switches without: "EMBEDDING" is
    // recognised, while "P" matches no branch and changes nothing.
    if (!bFlag) {
        ParseParamNotFlag(pszParam);
    } else if (std::strcmp(pszParam, "pt") == 0) {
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
    } else if (strcasecmp(pszParam, "Solid") == 0) {
        m_app.m_bSolidLink = 1;
    } else if (strcasecmp(pszParam, "creatething") == 0) {
        // m_nShellCommand holds a single value, so a later switch of this kind overwrites an
        // earlier one.
        m_nShellCommand = FileNew;
    } else if (strcasecmp(pszParam, "modifything") == 0) {
        m_nShellCommand = FileOpen;
    } else if (strcasecmp(pszParam, "createpart") == 0) {
        m_app.m_bCreatePart = 1;
    }
    // "log" and every other switch change nothing.
    ParseLast(bLast);
}
