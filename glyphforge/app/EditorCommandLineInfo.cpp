/*
 * Sorts each command-line flag into a fixed option table, keeping whether it was found and any
 * text after its name. Parameters that are not flags, and flags below "3DCAD" in the table, still
 * go on to the framework's parser.
 */
#include "EditorCommandLineInfo.h"

#include <strings.h>

#include <cstring>

// "pt" must stand before "p", since the prefix search takes the first hit: "ptX" gives "pt" with
// value "X". The positions are the indexes callers use, so "3DCAD" has to stay at 7.
CEditorCommandLineInfo::CEditorCommandLineInfo()
    : m_options{{"pt", FALSE, {}},         {"p", FALSE, {}},          {"Unregister", FALSE, {}},
                {"Unregserver", FALSE, {}}, {"dde", FALSE, {}},        {"Embedding", FALSE, {}},
                {"Automation", FALSE, {}},  {"3DCAD", FALSE, {}}}
{
}

int CEditorCommandLineInfo::MatchFlag(const char* flag, CString& value) const
{
    for (int i = 0; i < kOptionCount; ++i) {
        if (strcasecmp(flag, m_options[i].name) == 0) {
            value.clear();
            return i;
        }
    }
    auto prefixFrom = [&](int first) {
        for (int i = first; i < kOptionCount; ++i) {
            const size_t length = std::strlen(m_options[i].name);
            if (strncasecmp(flag, m_options[i].name, length) == 0) {
                value = flag + length;
                return i;
            }
        }
        return -1;
    };
    const int late = prefixFrom(kBitmapsOnly);
    return late >= 0 ? late : prefixFrom(0);
}

void CEditorCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast)
{
    if (!bFlag) {
        CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
        return;
    }
    CString value;
    const int index = MatchFlag(pszParam, value);
    if (index >= 0) {
        m_options[index].found = TRUE;
        m_options[index].value = value;
        m_nLastMatched = index;
    }
    // The framework does not get this flag, so the end-of-line step is run here.
    if (index >= kBitmapsOnly)
        ParseLast(bLast);
    else
        CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
}
