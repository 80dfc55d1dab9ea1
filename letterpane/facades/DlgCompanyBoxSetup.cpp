#include "DlgCompanyBoxSetup.h"

#include "CompanyBoxDlg.h"
#include "DlgFontSetup.h"
#include "FacadeRun.h"
#include "TextFrame.h"

#include <algorithm>
#include <iterator>

CDlgCompanyBoxSetup::CDlgCompanyBoxSetup()
{
    std::fill(std::begin(m_font), std::end(m_font), FontDialogDefaults());
}

CDlgCompanyBoxSetup::~CDlgCompanyBoxSetup() = default;

void CDlgCompanyBoxSetup::SetFrameData(const tagCampanyInfo* info, const tagTextSetup* boxSetup,
                                       const CString* candidates)
{
    m_info = *info;
    m_boxSetup = *boxSetup;
    std::copy_n(candidates, kCompanyBoxCandidates, m_strCandidate);
}

void CDlgCompanyBoxSetup::GetFrameData(tagCampanyInfo* info, tagTextSetup* boxSetup) const
{
    *info = m_info;
    *boxSetup = m_boxSetup;
}

void CDlgCompanyBoxSetup::SetTextData(const tagFontSetup* fonts, const int* aligns, const CString* lines)
{
    if (fonts) {
        std::copy_n(fonts, kCompanyBoxLines, m_font);
        std::copy_n(aligns, kCompanyBoxLines, m_nAlign);
    }
    if (lines) std::copy_n(lines, kCompanyBoxLines, m_strLine);
}

void CDlgCompanyBoxSetup::GetTextData(tagFontSetup* fonts, int* aligns, CString* lines) const
{
    if (fonts) {
        std::copy_n(m_font, kCompanyBoxLines, fonts);
        std::copy_n(m_nAlign, kCompanyBoxLines, aligns);
    }
    if (lines) std::copy_n(m_strLine, kCompanyBoxLines, lines);
}

int CDlgCompanyBoxSetup::DoModal()
{
    CCompanyBoxDlg dialog;
    std::copy_n(m_strCandidate, kCompanyBoxCandidates, dialog.m_strCandidate);
    dialog.m_info = m_info;
    dialog.m_boxSetup = m_boxSetup;
    dialog.m_nUnit = m_nUnit;
    dialog.m_nQuality = m_nQuality;
    dialog.m_bPixelOnly = m_bPixelOnly;
    GetTextData(dialog.m_font, dialog.m_nAlign, dialog.m_strLine);
    if (RunLetterpaneDialog(dialog) != IDOK) return IDCANCEL;
    m_info = dialog.m_info;
    m_boxSetup = dialog.m_boxSetup;
    SetTextData(dialog.m_font, dialog.m_nAlign, dialog.m_strLine);
    m_nUnit = dialog.m_nUnit;
    return IDOK;
}

void CDlgCompanyBoxSetup::GetFrameRects(CDC* pDC, CRect* rects) const
{
    const int writing = m_boxSetup.Writing != 0 ? 1 : 0;
    CSize sizes[kCompanyBoxLines];
    CSize largest(0, 0);
    for (int line = 0; line < kCompanyBoxLines; ++line) {
        // A line's alignment runs along the line: across a row, down a column.
        const tagTextSetup layout = writing ? tagTextSetup{1, m_nAlign[line], 1} : tagTextSetup{m_nAlign[line], 1, 0};
        CTextFrame frame;
        frame.SetTextWriting(writing);
        frame.SetTextData(&layout);
        frame.SetFontData(&m_font[line]);
        frame.SetText(m_strLine[line]);
        sizes[line] = frame.GetTextSize(pDC);
        largest.cx = std::max(largest.cx, sizes[line].cx);
        largest.cy = std::max(largest.cy, sizes[line].cy);
    }
    for (int line = 0; line < kCompanyBoxLines; ++line) {
        const CSize size = writing ? CSize(sizes[line].cx, largest.cy) : CSize(largest.cx, sizes[line].cy);
        rects[line] = CRect(0, 0, size.cx, size.cy);
    }
}
