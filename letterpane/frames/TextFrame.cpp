#include "TextFrame.h"

#include "ChipLayout.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace {

tagFontSetup DefaultFontSetup()
{
    tagFontSetup setup;
    std::memset(&setup, 0, sizeof setup);
    setup.lf.lfHeight = 24;
    setup.lf.lfWidth = -12;
    setup.lf.lfWeight = FW_NORMAL;
    setup.lf.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(setup.lf.lfFaceName, "ＭＳ 明朝");
    setup.Color = RGB(64, 0, 0);
    setup.EdgeColor = RGB(0, 0, 64);
    setup.ShadowColor = RGB(0, 0, 0);
    return setup;
}

// The frame's font selected into a DC for one call, and the DC's own font back afterwards.
class SelectedFont {
public:
    SelectedFont(CDC* dc, const LOGFONT& logFont) : m_dc(dc)
    {
        if (m_font.CreateFontIndirect(&logFont)) m_previous = m_dc->SelectObject(&m_font);
    }
    ~SelectedFont()
    {
        if (m_previous) m_dc->SelectObject(m_previous);
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    CDC* m_dc;
    CFont m_font;
    CFont* m_previous = nullptr;
};

// Rows span the inner width and stack down the inner height by the vertical position; columns span
// the inner height and stack across the inner width by the horizontal position. A chip's
// thickness is the height of its text's extent either way: a column's font is turned.
void LayOutChips(CDC* dc, CTextFrame& frame, bool columns)
{
    const SelectedFont font(dc, frame.m_fontSetup.lf);
    const CRect inner = frame.m_rcInner;
    const tagTextSetup& layout = frame.m_textSetup;
    const int count = int(frame.m_listChips.size());
    for (int i = 0; i < count; ++i) {
        CTextChip& chip = *frame.m_listChips[std::size_t(i)];
        const int thickness = int(dc->GetTextExtent(chip.GetText()).cy);
        CRect rect = chip.GetChipRect();
        if (columns) {
            rect.top = inner.top;
            rect.bottom = inner.bottom;
            const std::optional<ChipSpan> span = ColumnSpan(layout.HorzPosition, i, count, thickness, inner.Width());
            if (span) {
                rect.left = inner.left + span->start;
                rect.right = inner.left + span->end;
            }
        } else {
            rect.left = inner.left;
            rect.right = inner.right;
            const std::optional<ChipSpan> span = RowSpan(layout.VertPosition, i, count, thickness, inner.Height());
            if (span) {
                rect.top = inner.top + span->start;
                rect.bottom = inner.top + span->end;
            }
        }
        chip.SetChipRect(rect);
        if (columns) chip.UpdateVertTextPos(dc, layout.VertPosition);
        else chip.UpdateHorzTextPos(dc, layout.HorzPosition);
    }
}

}  // namespace

CTextFrame::CTextFrame()
    : m_penFrame{PS_SOLID, {1, 0}, RGB(32, 0, 0)},
      m_brushFrame{BS_SOLID, RGB(255, 255, 192), 3},
      m_penShadow{PS_SOLID, {1, 0}, RGB(0, 0, 0)},
      m_brushShadow{BS_SOLID, RGB(0, 0, 0), 3},
      m_fontSetup(DefaultFontSetup())
{
}

CTextFrame::CTextFrame(const CTextFrame& other) { *this = other; }

CTextFrame::~CTextFrame() = default;

CTextFrame& CTextFrame::operator=(const CTextFrame& other)
{
    if (this == &other) return *this;
    m_penFrame = other.m_penFrame;
    m_brushFrame = other.m_brushFrame;
    m_penShadow = other.m_penShadow;
    m_brushShadow = other.m_brushShadow;
    m_bVisible = other.m_bVisible;
    m_bShadow = other.m_bShadow;
    m_rcFrame = other.m_rcFrame;
    m_rcInner = other.m_rcInner;
    m_nMarginX = other.m_nMarginX;
    m_nMarginY = other.m_nMarginY;
    m_strText = other.m_strText;
    RemoveChips();
    for (const auto& chip : other.m_listChips) m_listChips.push_back(std::make_unique<CTextChip>(*chip));
    m_nData = other.m_nData;
    m_bValidate = other.m_bValidate;
    m_bErase = other.m_bErase;
    m_fontSetup = other.m_fontSetup;
    m_textSetup = other.m_textSetup;
    return *this;
}

void CTextFrame::GetFontData(tagFontSetup* setup) const { *setup = m_fontSetup; }
void CTextFrame::SetFontData(const tagFontSetup* setup) { m_fontSetup = *setup; }
void CTextFrame::GetTextData(tagTextSetup* setup) const { *setup = m_textSetup; }
void CTextFrame::SetTextData(const tagTextSetup* setup) { m_textSetup = *setup; }

void CTextFrame::SetText(CString text)
{
    m_strText = std::move(text);
    RemoveChips();
    std::string_view rest = m_strText;
    for (std::size_t feed = rest.find('\n'); feed != std::string_view::npos; feed = rest.find('\n')) {
        m_listChips.push_back(std::make_unique<CTextChip>());
        m_listChips.back()->SetText(CString(rest.substr(0, feed)));
        rest.remove_prefix(feed + 1);
    }
    if (!rest.empty()) {
        m_listChips.push_back(std::make_unique<CTextChip>());
        m_listChips.back()->SetText(CString(rest));
    }
}

CString CTextFrame::GetText() const { return m_strText; }

void CTextFrame::RemoveChips() { m_listChips.clear(); }

void CTextFrame::SetFrameRect(const RECT& rect)
{
    m_rcFrame = rect;
    m_rcInner = m_rcFrame;
    m_rcInner.DeflateRect(m_nMarginX, m_nMarginY);
}

void CTextFrame::SetFrameRect(int x, int y, int cx, int cy) { SetFrameRect(CRect(x, y, x + cx, y + cy)); }
void CTextFrame::SetFramePos(const POINT& point) { SetFramePos(point.x, point.y); }
void CTextFrame::SetFramePos(int x, int y) { SetFrameRect(x, y, m_rcFrame.Width(), m_rcFrame.Height()); }
void CTextFrame::SetFrameSize(const SIZE& size) { SetFrameSize(size.cx, size.cy); }
void CTextFrame::SetFrameSize(int cx, int cy) { SetFrameRect(m_rcFrame.left, m_rcFrame.top, cx, cy); }
CRect CTextFrame::GetFrameRect() const { return m_rcFrame; }
CPoint CTextFrame::GetFramePos() const { return m_rcFrame.TopLeft(); }
CSize CTextFrame::GetFrameSize() const { return m_rcFrame.Size(); }

void CTextFrame::SetTextWriting(int writing)
{
    if (writing != 0 && writing != 1) return;
    const LONG escapement = writing == 0 ? 0 : -900;
    m_fontSetup.lf.lfEscapement = escapement;
    m_fontSetup.lf.lfOrientation = escapement;
}

void CTextFrame::UpdateChipsRect(CDC* dc)
{
    if (m_textSetup.Writing != 0) UpdateVertChipsRect(dc);
    else UpdateHorzChipsRect(dc);
}

void CTextFrame::UpdateHorzChipsRect(CDC* dc) { LayOutChips(dc, *this, false); }
void CTextFrame::UpdateVertChipsRect(CDC* dc) { LayOutChips(dc, *this, true); }

CSize CTextFrame::GetTextSize(CDC* dc)
{
    long long widest = 0;
    long long height = 0;
    {
        const SelectedFont font(dc, m_fontSetup.lf);
        for (const auto& chip : m_listChips) {
            const CString text = chip->GetText();
            const CSize extent = dc->GetTextExtent(text.IsEmpty() ? CString(" ") : text);
            widest = std::max<long long>(widest, extent.cx);
            height += extent.cy;
        }
    }
    if (m_textSetup.Writing == 1) std::swap(widest, height);
    return CSize(LONG(std::min<long long>(widest + 2LL * m_nMarginX, 0x7FFFFFFF)),
                 LONG(std::min<long long>(height + 2LL * m_nMarginY, 0x7FFFFFFF)));
}

void CTextFrame::UpdateFrameRect()
{
    if (m_textSetup.HorzPosition == 3) return;
    CSize size;
    for (const auto& chip : m_listChips) {
        const CSize chipSize = chip->GetChipSize();
        size.cx = std::max(size.cx, chipSize.cx);
        size.cy = std::max(size.cy, chipSize.cy);
    }
    SetFrameSize(size);
}

void CTextFrame::DrawTextA(CDC* dc, int)
{
    CFont font;
    font.CreateFontIndirect(&m_fontSetup.lf);
    CRgn clip;
    clip.CreateRectRgnIndirect(&m_rcInner);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    CFont* oldFont = dc->SelectObject(&font);
    dc->SelectClipRgn(&clip);
    const int writing = m_textSetup.Writing;
    for (const auto& chip : m_listChips) {
        const COLORREF oldColor = dc->GetTextColor();
        if (m_fontSetup.Shadow) {
            dc->SetTextColor(m_fontSetup.ShadowColor);
            chip->DrawTextShadow(dc, writing, m_fontSetup.Edge);
        }
        if (m_fontSetup.Edge) {
            dc->SetTextColor(m_fontSetup.EdgeColor);
            chip->DrawTextEdge(dc, writing);
        }
        dc->SetTextColor(m_fontSetup.Color);
        chip->DrawTextA(dc, writing);
        dc->SetTextColor(oldColor);
    }
    dc->SelectClipRgn(nullptr);
    if (oldFont) dc->SelectObject(oldFont);
    dc->SetBkMode(oldMode);
}

void CTextFrame::DrawFrame(CDC* dc, int)
{
    CPen framePen, shadowPen;
    CBrush frameBrush, shadowBrush;
    framePen.CreatePenIndirect(&m_penFrame);
    frameBrush.CreateBrushIndirect(&m_brushFrame);
    shadowPen.CreatePenIndirect(&m_penShadow);
    shadowBrush.CreateBrushIndirect(&m_brushShadow);
    CPen* oldPen = nullptr;
    CBrush* oldBrush = nullptr;
    auto select = [&](CPen& pen, CBrush& brush) {
        CPen* previousPen = dc->SelectObject(&pen);
        CBrush* previousBrush = dc->SelectObject(&brush);
        if (!oldPen) oldPen = previousPen;
        if (!oldBrush) oldBrush = previousBrush;
    };
    if (m_bShadow) {
        select(shadowPen, shadowBrush);
        CRect shadow = m_rcFrame;
        shadow.OffsetRect(8, 8);
        dc->Rectangle(shadow);
    }
    select(framePen, frameBrush);
    dc->Rectangle(m_rcFrame);
    if (oldPen) dc->SelectObject(oldPen);
    if (oldBrush) dc->SelectObject(oldBrush);
}

void CTextFrame::DrawRubber(CDC* dc)
{
    CGdiObject* oldPen = dc->SelectStockObject(WHITE_PEN);
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    const int oldMode = dc->SetROP2(R2_XORPEN);
    dc->Rectangle(m_rcFrame);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    dc->SetROP2(oldMode);
}

void CTextFrame::DrawTextA(HDC hdc, int unused)
{
    if (CDC* dc = CDC::FromHandle(hdc)) DrawTextA(dc, unused);
}

void CTextFrame::DrawFrame(HDC hdc, int unused)
{
    if (CDC* dc = CDC::FromHandle(hdc)) DrawFrame(dc, unused);
}

void CTextFrame::DrawRubber(HDC hdc)
{
    if (CDC* dc = CDC::FromHandle(hdc)) DrawRubber(dc);
}

BOOL CTextFrame::HitTest(const POINT& point) const { return m_rcFrame.PtInRect(point); }
BOOL CTextFrame::HitTest(int x, int y) const { return HitTest(POINT{x, y}); }

int CTextFrame::HitTestBorder(const POINT& point) const
{
    const CRect& o = m_rcFrame;
    const CRect& i = m_rcInner;
    const struct {
        CRect region;
        int code;
    } bands[] = {
        {CRect(o.left, o.top, i.left, i.top), 6},       {CRect(i.right, o.top, o.right, i.top), 7},
        {CRect(i.right, i.bottom, o.right, o.bottom), 8}, {CRect(o.left, i.bottom, i.left, o.bottom), 9},
        {CRect(o.left, o.top, i.left, o.bottom), 2},    {CRect(i.right, o.top, o.right, o.bottom), 4},
        {CRect(o.left, o.top, o.right, i.top), 3},      {CRect(o.left, i.bottom, o.right, o.bottom), 5},
    };
    for (const auto& band : bands)
        if (band.region.PtInRect(point)) return band.code;
    return o.PtInRect(point) ? 1 : 0;
}
