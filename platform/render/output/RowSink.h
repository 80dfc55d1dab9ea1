// Where a render's rows go, on the calling thread and in order: the drivers of an execution, the
// frames of a movie, or nothing (benchmarks).
#pragma once

namespace lw {

class RowSink {
public:
    virtual ~RowSink() = default;
    // Before the first row: the columns every row covers, inclusive.
    virtual void Begin(int firstColumn, int lastColumn) = 0;
    // Asked before each row and while waiting for one; false stops the render, no row follows.
    virtual bool Poll() = 0;
    // Row y of the output (0 the top): the span's pixels, four floats each.
    virtual void Row(int y, const float* rgba) = 0;
    virtual void Progress(int rowsDone, int rowsTotal) = 0;
    // After the last row, or after a stop.
    virtual void End(bool stopped) = 0;
};

// A rectangle of output pixels, both corners inclusive.
struct PixelRect {
    int left = 0, top = 0, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

}  // namespace lw
