// The editor's command line: the framework's switches and a file, plus the flag "3DCAD" the main
// program passes when it starts the editor (file dialogs then offer bitmaps only).
#pragma once

#include "CommandLineInfo.h"

class CEditorCommandLineInfo : public CCommandLineInfo {
public:
    static constexpr int kOptionCount = 8;
    static constexpr int kBitmapsOnly = 7;   // "3DCAD"

    struct Option {
        const char* name;
        BOOL found;
        CString value;
    };

    CEditorCommandLineInfo();
    void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) override;

    BOOL Found(int index) const { return m_options[index].found; }
    const CString& Value(int index) const { return m_options[index].value; }
    int LastMatched() const { return m_nLastMatched; }

private:
    // The option the flag names: equal to a name first, then a name that begins the flag from
    // "3DCAD" on, then from the first; -1 for none.
    int MatchFlag(const char* flag, CString& value) const;

    Option m_options[kOptionCount];
    int m_nLastMatched = -1;
};
