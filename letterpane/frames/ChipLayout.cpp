#include "ChipLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Sums of frame sizes stay within int whatever sizes the caller gives.
int Narrowed(long long value) { return int(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

std::optional<ChipSpan> SpanAt(long long start, int thickness)
{
    return ChipSpan{Narrowed(start), Narrowed(start + thickness)};
}

int ByteCount(std::span<const MeasuredCharacter> characters)
{
    int bytes = 0;
    for (const MeasuredCharacter& character : characters) bytes += character.bytes;
    return bytes;
}

void SetWidths(std::span<const MeasuredCharacter> characters, std::span<int> dx)
{
    std::size_t byte = 0;
    for (const MeasuredCharacter& character : characters) {
        dx[byte + 1] = character.width;
        if (character.bytes == 2) dx[byte + 2] = 0;
        byte += std::size_t(character.bytes);
    }
}

void SpreadEvenly(std::span<const MeasuredCharacter> characters, int length, std::span<int> dx)
{
    const int bytes = ByteCount(characters);
    const MeasuredCharacter& last = characters.back();
    const int steps = bytes - last.bytes;
    const double step = (double(length) - last.width) / steps;
    dx[0] = 0;
    for (int j = 1; j < bytes; ++j) dx[std::size_t(j)] = Narrowed(std::llround(std::trunc(j * step)));
    for (int k = bytes - 1; k >= 2; --k) dx[std::size_t(k)] -= dx[std::size_t(k - 1)];
}

}  // namespace

std::optional<ChipSpan> RowSpan(int position, int index, int count, int thickness, int length)
{
    const long long i = index, n = count, h = thickness, H = length;
    switch (position) {
    case 0: return SpanAt(i * h, thickness);
    case 1: return SpanAt((H - n * h) / 2 + i * h, thickness);
    case 2: return SpanAt(H - (n - i) * h, thickness);
    case 3: {
        const long long cell = H / n;
        return SpanAt((cell - h) / 2 + i * cell, thickness);
    }
    default: return std::nullopt;
    }
}

std::optional<ChipSpan> ColumnSpan(int position, int index, int count, int thickness, int length)
{
    const long long i = index, n = count, w = thickness, W = length, r = n - 1 - i;
    switch (position) {
    case 0: return SpanAt(r * w, thickness);
    case 1: return SpanAt((W - n * w) / 2 + r * w, thickness);
    case 2: return SpanAt(W - (i + 1) * w, thickness);
    case 3: {
        const long long cell = W / n;
        return SpanAt((cell - w) / 2 + r * cell, thickness);
    }
    default: return std::nullopt;
    }
}

void LayOutByteDistances(std::span<const MeasuredCharacter> characters, int textWidth, int length, int alignment,
                         std::span<int> dx)
{
    if (characters.empty()) return;
    const bool centredInstead =
        alignment == 3 && (characters.size() == 1 || (characters.size() == 2 && ByteCount(characters) == 2));
    if (alignment == 3 && !centredInstead) {
        SpreadEvenly(characters, length, dx);
        return;
    }
    SetWidths(characters, dx);
    const long long free = (long long)length - textWidth;
    if (alignment == 0) dx[0] = 0;
    else if (alignment == 1 || centredInstead) dx[0] = Narrowed(free / 2);
    else if (alignment == 2) dx[0] = Narrowed(free);
}
