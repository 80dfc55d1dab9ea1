#include "TextChip.h"

#include "ChipLayout.h"
#include "Cp932.h"
#include "Gdi.h"

#include <utility>

const POINT CTextChip::m_pntEdge[8] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

CTextChip::CTextChip() = default;

CTextChip::CTextChip(const CTextChip& other) { *this = other; }

CTextChip::~CTextChip() = default;

CTextChip& CTextChip::operator=(const CTextChip& other)
{
    if (this != &other) {
        m_rcChip = other.m_rcChip;
        SetText(other.m_strText);
    }
    return *this;
}

void CTextChip::SetText(CString text)
{
    const int bytes = Cp932Length(text);
    m_pnDx.assign(bytes > 0 ? std::size_t(bytes) + 1 : 0, 0);
    m_strText = std::move(text);
}

CString CTextChip::GetText() const { return m_strText; }
CRect CTextChip::GetChipRect() const { return m_rcChip; }
CSize CTextChip::GetChipSize() const { return m_rcChip.Size(); }
void CTextChip::SetChipRect(const RECT& rect) { m_rcChip = rect; }
void CTextChip::SetChipRect(int left, int top, int right, int bottom) { m_rcChip = CRect(left, top, right, bottom); }
void CTextChip::SetChipSize(const SIZE& size) { SetChipSize(size.cx, size.cy); }

void CTextChip::SetChipSize(int cx, int cy)
{
    m_rcChip.right = m_rcChip.left + cx;
    m_rcChip.bottom = m_rcChip.top + cy;
}

void CTextChip::UpdateHorzTextPos(CDC* dc, int align) { UpdateTextPos(dc, align, m_rcChip.Width()); }
void CTextChip::UpdateVertTextPos(CDC* dc, int align) { UpdateTextPos(dc, align, m_rcChip.Height()); }

void CTextChip::UpdateTextPos(CDC* dc, int align, int length)
{
    if (m_pnDx.empty()) return;
    std::vector<MeasuredCharacter> measured;
    for (const Cp932Character& character : Cp932Characters(m_strText))
        measured.push_back({character.bytes, int(dc->GetTextExtent(character.utf8).cx)});
    LayOutByteDistances(measured, int(dc->GetTextExtent(m_strText).cx), length, align, m_pnDx);
}

void CTextChip::DrawTextA(CDC* dc, int writing) { DrawTextA(dc, m_rcChip, writing); }

void CTextChip::DrawTextA(CDC* dc, CRect rect, int writing)
{
    if (m_pnDx.empty()) return;
    const int x = writing == 0 ? rect.left + m_pnDx[0] : rect.right;
    const int y = writing == 0 ? rect.top : rect.top + m_pnDx[0];
    dc->ExtTextOut(x, y, ETO_CLIPPED, &rect, m_strText, m_pnDx.data() + 1);
}

void CTextChip::DrawTextEdge(CDC* dc, int writing)
{
    for (const POINT& offset : m_pntEdge) {
        CRect moved = m_rcChip;
        moved.OffsetRect(offset.x, offset.y);
        DrawTextA(dc, moved, writing);
    }
    DrawTextA(dc, m_rcChip, writing);
}

void CTextChip::DrawTextShadow(CDC* dc, int writing, int edge)
{
    if (edge) {
        for (const POINT& offset : m_pntEdge) {
            CRect moved = m_rcChip;
            moved.OffsetRect(2 + offset.x, 2 + offset.y);
            DrawTextA(dc, moved, writing);
        }
    }
    CRect moved = m_rcChip;
    moved.OffsetRect(2, 2);
    DrawTextA(dc, moved, writing);
}
