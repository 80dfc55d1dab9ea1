// Reading the argument records the kit hands a custom word's callback: one record per input of the word's
// template, in template order, of which the first inputCount were given.
#pragma once

#include <span>

#include "KitLanguage.h"

class WordArguments {
public:
    WordArguments(int inputCount, void* records)
        : m_inputCount(inputCount), m_records(static_cast<const ArgRecord*>(records))
    {
    }

    // Whether input i (from 0) was given: a trailing optional input of a shared callback may be missing.
    bool Given(int i) const { return i < m_inputCount; }

    const ArgRecord& Record(int i) const { return m_records[i]; }

    // An element input: kind, model, body (a frame's number for a frame), entity (a shell's number), sub.
    dbElemId Element(int i) const { return *static_cast<const dbElemId*>(m_records[i].value); }

    // A mode or integer input.
    int Integer(int i) const { return *static_cast<const int*>(m_records[i].value); }

    // A real, length, radius, angle (degrees) or factor input.
    double Real(int i) const { return *static_cast<const double*>(m_records[i].value); }

    // A message or file input: NUL-terminated UTF-8.
    const char* Text(int i) const { return static_cast<const char*>(m_records[i].value); }

    // A coord or vector input (3 doubles), a line (6: two points) or a plane (9: origin, unit normal, unit x axis).
    const double* Doubles(int i) const { return static_cast<const double*>(m_records[i].value); }

    // The item pointers of a list input (empty for an empty list).
    std::span<void* const> Items(int i) const
    {
        const ArgRecord& record = m_records[i];
        if (record.count <= 0 || !record.value)
            return {};
        return {static_cast<void* const*>(record.value), static_cast<std::size_t>(record.count)};
    }

private:
    int m_inputCount;
    const ArgRecord* m_records;
};
