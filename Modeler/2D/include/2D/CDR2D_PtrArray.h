// CDR2D_PtrArray: a growable array of strings, in which a dimension hands out its texts and the chain builders
// take one text per member.
#pragma once

#include "AfxString.h"

#include <vector>

class CDR2D_PtrArray {
public:
    int GetSize() const { return int(m_strings.size()); }
    // Resizes to nCount strings; new ones are empty, a count of 0 empties the array.
    void SetSize(int nCount) { m_strings.resize(std::size_t(nCount < 0 ? 0 : nCount)); }
    // Appends a copy; returns its index.
    int Add(const CString& text)
    {
        m_strings.push_back(text);
        return int(m_strings.size()) - 1;
    }
    const CString& GetAt(int index) const { return m_strings[std::size_t(index)]; }

private:
    std::vector<CString> m_strings;
};
