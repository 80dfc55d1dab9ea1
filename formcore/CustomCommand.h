// Formcore's custom words of the kernel command language: their registration with the kit's interpreter and the
// words that name their errors.
//
// A word that fails for a reason of its own leaves the kit error word (N << 10) | 0x4003C2 for its error number N
// (level 2, module 240, bit 22).
#pragma once

#include <span>

#include "KitCore.h"

constexpr int CustomErrorWord(int number)
{
    return (number << 10) | 0x4003C2;
}

// Leaves the error word of the custom error number; 0, the result of a word that fails so.
inline int FailWith(int number)
{
    dbErrCode = CustomErrorWord(number);
    return 0;
}

// Registers every custom word with ioDefineCommand in the fixed order; 0 when all were registered, else the OR
// of the refusals. A refusal does not stop the others.
int RegistCustomCommand();

// The word naming a custom error number (bits 10-21 of code), or null for a number without one.
const char* GetCustomErrorWord(int code);

using CustomCallback = int (*)(int inputCount, void* args);

// One custom word: its name and its template exactly as registered.
struct CustomWord {
    const char* word;
    const char* templ;
};

// The callback registered for the word: its family's, or null when no family gives it.
CustomCallback CallbackOf(const CustomWord& word);

// The custom words in registration order.
std::span<const CustomWord> CustomWords();
