#include "Words.h"

CWords::CWords(const CWords& other)
{
    *this = other;
}

CWords& CWords::operator=(const CWords& other)
{
    if (this == &other) return *this;
    SetSize(other.GetSize());
    for (int i = 0; i < other.GetSize(); ++i) SetAt(i, other.GetAt(i));
    return *this;
}

WORD CWords::operator[](int i) const
{
    return i < GetSize() ? GetAt(i) : WORD(0);
}

WORD& CWords::operator[](int i)
{
    if (i >= GetSize()) SetSize(i + 1);
    return ElementAt(i);
}

WORD CWords::operator=(WORD w)
{
    Add(w);
    return w;
}
