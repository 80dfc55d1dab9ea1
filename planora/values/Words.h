// CWords: a growable list of 16-bit words indexed from 0.
#pragma once

#include "Collections.h"

class CWords : public CWordArray {
public:
    CWords() = default;
    CWords(const CWords& other);
    CWords& operator=(const CWords& other);
    ~CWords() override { RemoveAll(); }

    // The word at i, 0 when i is not below the count.
    WORD operator[](int i) const;
    // The word at i; the list first grows to i + 1 words (the new ones 0) when needed.
    WORD& operator[](int i);
    // Appends w and returns it.
    WORD operator=(WORD w);
};
