/*
 * Maps the framework's index-based calls onto std::vector and stores the array as a count and its
 * strings; indexes and counts are the caller's to keep in range.
 */
#include "StringArray.h"

#include "Archive.h"

IMPLEMENT_SERIAL(CStringArray, CObject, 0)

int CStringArray::Add(const CString& text)
{
    push_back(text);
    return GetUpperBound();
}

void CStringArray::InsertAt(int index, const CString& text, int count)
{
    insert(begin() + index, std::size_t(count), text);
}

void CStringArray::RemoveAt(int index, int count)
{
    erase(begin() + index, begin() + index + count);
}

void CStringArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(size()));
        for (const CString& text : *this) ar << text;
    } else {
        // Loading replaces what the array held; without this the stored strings would follow the
        // old ones.
        clear();
        DWORD count = ar.ReadCount();
        // Grown string by string: a count needs data behind it before it costs memory.
        for (DWORD i = 0; i < count; ++i) {
            CString text;
            ar >> text;
            push_back(std::move(text));
        }
    }
}
