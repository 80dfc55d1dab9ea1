// The arithmetic of a text frame's layout, on measured sizes: where each chip (a row or a column)
// lies in the inner rectangle, and where each byte of a chip's text goes along the chip.
#pragma once

#include <optional>
#include <span>

// Where a chip lies across the frame, from the inner rectangle's top (rows) or left (columns).
struct ChipSpan {
    int start;
    int end;
};

// Row index of count rows, each thickness high, in an inner height of length, by the vertical
// position: 0 top, 1 centre, 2 bottom, 3 even (one equal cell per row, the row centred in it).
// Nothing for another position: the row keeps its place. Divisions truncate towards zero.
std::optional<ChipSpan> RowSpan(int position, int index, int count, int thickness, int length);

// The same for columns by the horizontal position: 0 left, 1 centre, 2 right, 3 even. Columns run
// right to left in text order, the first one rightmost.
std::optional<ChipSpan> ColumnSpan(int position, int index, int count, int thickness, int length);

// One character of a chip's text: its bytes in the CP932 form and its measured width.
struct MeasuredCharacter {
    int bytes;
    int width;
};

// Byte distances of a chip whose text (width textWidth) lies along a strip of length, into dx of
// n + 1 elements for n bytes. dx[0] is the start offset, dx[k] the distance from byte k - 1 to
// byte k; a double-byte character takes its width after its first byte and 0 after its second.
// Alignment 0 starts at the strip's start, 1 centres, 2 ends at the strip's end. Alignment 3 (even)
// puts the first character at the start, the last one ending at the end and every byte at an
// equal step, truncated; a text of one character or of two single-byte ones is centred instead.
// Any other alignment sets the widths and leaves dx[0] as it was.
void LayOutByteDistances(std::span<const MeasuredCharacter> characters, int textWidth, int length, int alignment,
                         std::span<int> dx);
