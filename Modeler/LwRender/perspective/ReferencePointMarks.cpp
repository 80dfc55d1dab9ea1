/*
 * Keeps the marks in a fixed array with a count, so points are added and removed only at the end
 * and their order holds.
 */
#include "LwRender/perspective/ReferencePointMarks.h"

#include "Helper.h"

#include <algorithm>

BOOL CReferencePointMarks::MarkedImageSize(int photoWidth, int photoHeight, double aspect, int& width, int& height)
{
    if (photoWidth <= 0 || photoHeight <= 0 || !(aspect > 0.0)) return FALSE;
    // The longer side becomes the height: 1600 × 1200 at aspect 1.5 gives 2400 × 1600.
    height = std::max(photoWidth, photoHeight);
    width = int(height * aspect);
    return width > 0;
}

BOOL CReferencePointMarks::Add(POINT point)
{
    if (m_count >= kPointCount) return FALSE;
    m_points[std::size_t(m_count++)] = point;
    return TRUE;
}

BOOL CReferencePointMarks::RemoveLast()
{
    if (m_count == 0) return FALSE;
    --m_count;
    return TRUE;
}

CString CReferencePointMarks::Prompt() const
{
    if (IsComplete()) return "基準点の指定を終了しました。よろしければ [OK] ボタンを押してください。";
    return FormatString("下の画像上で、%d つ目の基準点を指示してください。", m_count + 1);
}
