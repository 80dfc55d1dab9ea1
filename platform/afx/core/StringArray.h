// CStringArray: an array of strings with the framework's members. Stored in an archive as a count
// (CArchive::WriteCount) followed by each string.
#pragma once

#include "AfxString.h"
#include "Object.h"

#include <vector>

class CStringArray : public CObject, public std::vector<CString> {
    DECLARE_SERIAL(CStringArray)
public:
    CStringArray() = default;

    int GetSize() const { return int(size()); }
    int GetCount() const { return int(size()); }
    int GetUpperBound() const { return int(size()) - 1; }
    BOOL IsEmpty() const { return empty(); }
    void SetSize(int newSize) { resize(std::size_t(newSize)); }

    const CString& GetAt(int index) const { return (*this)[std::size_t(index)]; }
    CString& ElementAt(int index) { return (*this)[std::size_t(index)]; }
    void SetAt(int index, const CString& text) { (*this)[std::size_t(index)] = text; }
    int Add(const CString& text);
    void InsertAt(int index, const CString& text, int count = 1);
    void RemoveAt(int index, int count = 1);
    void RemoveAll() { clear(); }

    void Serialize(CArchive& ar) override;
};
