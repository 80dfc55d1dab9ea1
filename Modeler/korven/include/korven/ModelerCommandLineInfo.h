// CModelerCommandLineInfo: the main program's command-line switches. A switch is compared in a
// fixed order and the first match decides: "pt" and "p" (lower case only) print, "Unregister" and
// "Unregserver" unregister, "dde" (lower case only) takes a shell request, "Embedding" and
// "Automation" start for a client without a window, "Solid" opens for the solid-modeller link,
// "log" does nothing, "creatething" and "modifything" ask for a new or an opened document and
// "createpart" for a new part. Other switches are ignored; other parameters name the file.
#pragma once

#include "CommandLineInfo.h"

class CModelerApp;

class CModelerCommandLineInfo : public CCommandLineInfo {
public:
    explicit CModelerCommandLineInfo(CModelerApp& app) : m_app(app) {}

    void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) override;

private:
    CModelerApp& m_app;
};
