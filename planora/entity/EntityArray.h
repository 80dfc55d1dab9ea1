// An owning array of entities of one class (the marks and the leaders of a dimension): an
// OwningArray that also takes pointers it is handed. SetAt replaces a pointer without deleting the
// element it held, which is the caller's then; RemoveAt deletes.
#pragma once

#include "Archive.h"
#include "OwningArray.h"
#include "RecordLayer.h"

template <typename E> class EntityArray : public OwningArray<E> {
public:
    using OwningArray<E>::operator=;
    using OwningArray<E>::operator[];

    // The array takes ownership.
    int Add(E* element) { return CObArray::Add(element); }
    void InsertAt(int i, E* element) { CObArray::InsertAt(i, element); }
    void SetAt(int i, E* element) { CObArray::SetAt(i, element); }
    CObject*& ElementAt(int i) { return CObArray::ElementAt(i); }
    void RemoveAt(int i)
    {
        delete this->GetAt(i);
        CObArray::RemoveAt(i);
    }

protected:
    // A count, then one record of the id per element. Reading sizes the array to the count
    // (checked against the bytes left) and reads each element in place.
    void SerializeRecords(CArchive& ar, WORD id)
    {
        if (ar.IsStoring()) {
            WriteDWord(ar, DWORD(this->GetSize()));
            for (int i = 0; i < this->GetSize(); ++i) WriteRecordWith(ar, id, [&] { this->GetAt(i)->Serialize(ar); });
            return;
        }
        const DWORD count = RequiredDWord(ar);
        CheckRecordCount(ar, count, kRecHeaderSize);
        this->SetSize(int(count));
        for (int i = 0; i < this->GetSize(); ++i) ReadExpectedRecord(ar, id, [&] { this->GetAt(i)->Serialize(ar); });
    }
};
