// CCommand: runs kernel command text through the kit's interpreter (by way of g_pcFormcore), tells the user about
// errors with a beep and a message box, and remembers whether the last command failed and with which error word.
//
// In error-enabled mode a command error is only flagged and its code kept, for a caller that handles it itself;
// interpreter errors are always shown.
#pragma once

#include "AfxString.h"
#include "KitLanguage.h"
#include "Object.h"

class CCommand : public CObject {
public:
    CCommand() = default;
    ~CCommand() override = default;

    // 1 when the command ran without error, else 0.
    int InputCommand(const CString& text);
    int ExecuteError() const { return m_nExecuteError; }
    void SetErrorEnable(int enable) { m_nErrorEnable = enable; }
    int IsErrorEnable() const { return m_nErrorEnable; }
    // The kit error word of the last command error; the error number is bits 10-21.
    int GetErrorCode() const { return m_nErrorCode; }
    // Drops everything on the interpreter's stack.
    void ClearStack();

protected:
    // Loads the id from Formcore's own texts first, then from the program's; nonzero when found.
    int LoadStringA(CString& text, unsigned id);
    // Beeps and shows the id's text, with the detail as "text : [ detail ]" when there is one; flags the error.
    virtual void ErrorMessage(unsigned id, const char* detail);
    virtual void ProcessOK(ioCiStat* status);
    virtual void ProcessCError(ioCiStat* status);
    virtual void ProcessIError(ioCiStat* status);

private:
    int m_nExecuteError = 0;
    int m_nErrorEnable = 0;
    int m_nErrorCode = 0;
};
