/*
 * Keeps a palette as an in-memory copy of the caller's entries and answers lookups from it, while
 * selecting one into a CDC only swaps the stored pointer and realizing reports 0.
 */
#include "Gdi.h"

#include <algorithm>
#include <utility>

BOOL CPalette::CreatePalette(WORD version, const PALETTEENTRY* entries, UINT count)
{
    if (m_created || version != 0x300 || !entries || count == 0)
        return FALSE;
    m_entries.assign(entries, entries + count);
    m_created = true;
    return TRUE;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const
{
    if (start >= m_entries.size())
        return 0;
    // With 5 entries, start 3 and count 10 give 2; the check above keeps the subtraction from
    // wrapping.
    const UINT copied = std::min<UINT>(count, UINT(m_entries.size()) - start);
    std::copy_n(m_entries.begin() + start, copied, entries);
    return copied;
}

UINT CPalette::GetNearestPaletteIndex(COLORREF color) const
{
    if (m_entries.empty())
        return CLR_INVALID;
    auto distance = [color](const PALETTEENTRY& e) {
        const int r = e.peRed - GetRValue(color);
        const int g = e.peGreen - GetGValue(color);
        const int b = e.peBlue - GetBValue(color);
        return r * r + g * g + b * b;
    };
    UINT best = 0;
    for (UINT i = 1; i < m_entries.size(); ++i) {
        // Squared distances order like true ones, and strict less keeps the lower index on a tie.
        if (distance(m_entries[i]) < distance(m_entries[best]))
            best = i;
    }
    return best;
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL)
{
    if (!palette || !palette->IsCreated())
        return nullptr;
    return std::exchange(m_palette, palette);
}

UINT CDC::RealizePalette()
{
    return 0;
}
