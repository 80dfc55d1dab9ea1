// CCommandLineInfo: what the program's command line asks for. CWinApp::ParseCommandLine hands each
// argument to ParseParam -- switches (after "/" or "-") with bFlag set; an absolute path, which also
// starts with "/", is a file -- and the shell command is then carried out by CWinApp::ProcessShellCommand.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    // Switches: "pt" print to, "p" print, "dde", "Embedding", "Automation", "Unregister" and
    // "Unregserver"; parameters: the file (a relative path made absolute against the working
    // folder), then for print-to the printer, driver and port. The last-parameter step sets the
    // open command for a file that came without a command.
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(const char* pszParam) { ParseFrameworkFlag(pszParam); }
    // The framework's switches above; FALSE, changing nothing, for any other.
    BOOL ParseFrameworkFlag(const char* pszParam);
    void ParseParamNotFlag(const char* pszParam);
    void ParseLast(BOOL bLast);
};
