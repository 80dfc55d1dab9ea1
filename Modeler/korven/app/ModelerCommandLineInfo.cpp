#include "korven/ModelerCommandLineInfo.h"

#include "korven/ModelerApp.h"

#include <strings.h>

void CModelerCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast)
{
    if (!bFlag) {
        ParseParamNotFlag(pszParam);
    } else if (ParseFrameworkFlag(pszParam)) {
        // "pt", "p", "Unregister", "Unregserver", "dde", "Embedding" and "Automation" come first.
    } else if (strcasecmp(pszParam, "Solid") == 0) {
        m_app.m_bSolidLink = 1;
    } else if (strcasecmp(pszParam, "creatething") == 0) {
        m_nShellCommand = FileNew;
    } else if (strcasecmp(pszParam, "modifything") == 0) {
        m_nShellCommand = FileOpen;
    } else if (strcasecmp(pszParam, "createpart") == 0) {
        m_app.m_bCreatePart = 1;
    }
    // "log" and every other switch change nothing.
    ParseLast(bLast);
}
