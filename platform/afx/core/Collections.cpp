#include "Collections.h"

#include "Archive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CStringList, CObject)
IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)

// Loading grows the collection element by element: a count needs data behind it before it costs
// memory. A list keeps what it held and appends; an array is replaced.

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(GetCount()));
        for (POSITION position = GetHeadPosition(); position;) ar.WriteObject(GetNext(position));
    } else {
        for (DWORD count = ar.ReadCount(); count > 0; --count) AddTail(ar.ReadObject(nullptr));
    }
}

void CObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(GetSize()));
        for (int i = 0; i < GetSize(); ++i) ar.WriteObject(GetAt(i));
    } else {
        RemoveAll();
        for (DWORD count = ar.ReadCount(); count > 0; --count) Add(ar.ReadObject(nullptr));
    }
}

void CWordArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(GetSize()));
        for (int i = 0; i < GetSize(); ++i) ar << GetAt(i);
    } else {
        RemoveAll();
        for (DWORD count = ar.ReadCount(); count > 0; --count) {
            WORD word;
            ar >> word;
            Add(word);
        }
    }
}
