// An array of E objects that it owns, on the framework's object array: every element is a copy
// the array made, destroyed when it is removed, when the array shrinks or when it dies. Assigning
// a single element appends a copy of it; indexing past the end reads a default element without
// growing, or writes after growing the array. Indexes must not be negative.
#pragma once

#include "Collections.h"

template <typename E> class OwningArray : public CObArray {
public:
    OwningArray() = default;
    OwningArray(const OwningArray& other) : CObArray() { Append(other); }
    OwningArray& operator=(const OwningArray& other)
    {
        if (this != &other) {
            RemoveAll();
            Append(other);
        }
        return *this;
    }
    ~OwningArray() override { RemoveAll(); }

    void RemoveAll() { SetSize(0); }
    // Shrinking destroys the elements at n and above; growing appends default elements.
    void SetSize(int n)
    {
        if (n < 0) n = 0;
        const int old = GetSize();
        for (int i = n; i < old; ++i) delete GetAt(i);
        CObArray::SetSize(n);
        for (int i = old; i < n; ++i) CObArray::SetAt(i, new E());
    }

    E* GetAt(int i) const { return static_cast<E*>(CObArray::GetAt(i)); }
    E operator[](int i) const { return i >= 0 && i < GetSize() ? *GetAt(i) : E(); }
    E& operator[](int i)
    {
        if (i >= GetSize()) SetSize(i + 1);
        return *GetAt(i);
    }
    E& operator=(const E& element)
    {
        CObArray::Add(new E(element));
        return *GetAt(GetUpperBound());
    }

protected:
    void Append(const OwningArray& other)
    {
        for (int i = 0; i < other.GetSize(); ++i) *this = *other.GetAt(i);
    }
};
