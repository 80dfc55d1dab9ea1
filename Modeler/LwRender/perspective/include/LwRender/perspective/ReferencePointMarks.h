// The five reference points marked on a photo, without their window: the size of the image they are
// marked on (the photo's larger side as its height, the width by the rendered picture's aspect), the
// points in that image's pixels (y downwards), and the prompt of the next point.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <array>

class CReferencePointMarks {
public:
    static constexpr int kPointCount = 5;

    // FALSE, leaving the size alone, for an empty photo or an aspect that is not positive.
    static BOOL MarkedImageSize(int photoWidth, int photoHeight, double aspect, int& width, int& height);

    // FALSE when five points are marked already.
    BOOL Add(POINT point);
    // FALSE when no point is marked.
    BOOL RemoveLast();
    int Count() const { return m_count; }
    POINT Point(int index) const { return m_points[std::size_t(index)]; }
    BOOL IsComplete() const { return m_count == kPointCount; }
    CString Prompt() const;

private:
    std::array<POINT, kPointCount> m_points{};
    int m_count = 0;
};
