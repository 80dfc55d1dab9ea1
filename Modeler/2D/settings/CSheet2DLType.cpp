/*
 * Edits the dash lengths of the printed line patterns on a sheet of pages, and the printed pen
 * widths in a plain dialog. The dash values travel from the live table to m_table, from there to
 * each page's m_values by HandOut, and back by Gather. The live table is written only after
 * DoModal returns IDOK, so cancelling drops the edits. Recall and register work on the same
 * copies.
 */
#include "CSheet2DLType.h"

#include "DataExchange.h"

#include <algorithm>

// ---- the pattern pages

CPage2DPattern::CPage2DPattern(UINT nIDTemplate, int row, int entries)
    : CPropertyPage(nIDTemplate), m_nRow(row), m_nEntries(entries)
{
}

BEGIN_MESSAGE_MAP(CPage2DPattern, CPropertyPage)
    ON_BN_CLICKED(5141, OnRecall)
    ON_BN_CLICKED(5142, OnRegister)
END_MESSAGE_MAP()

// A dash of 0 would never advance a printed line.
void CPage2DPattern::DoDataExchange(CDataExchange* pDX)
{
    for (int i = 0; i < m_nEntries; ++i) DDX_PositiveLength(pDX, 4101 + i, m_values[i]);
}

void CPage2DPattern::OnOK()
{
    // MFC stores the active page's boxes before it calls OnOK, and the other pages stored theirs
    // when they were left. Gather collects every page, so repeating it for each page made does no
    // harm.
    if (auto* sheet = dynamic_cast<CSheet2DLType*>(GetSheet())) sheet->Gather();
}

void CPage2DPattern::OnRecall()
{
    if (auto* sheet = dynamic_cast<CSheet2DLType*>(GetSheet())) sheet->Recall();
}

void CPage2DPattern::OnRegister()
{
    if (auto* sheet = dynamic_cast<CSheet2DLType*>(GetSheet())) sheet->Register();
}

// ---- the sheet

CSheet2DLType::CSheet2DLType(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDr2dSheet(nIDCaption, pParentWnd, iSelectPage)
{
    // AddPage keeps pointers, so the pages are members and live as long as the sheet.
    for (int i = 0; i < kLinePatternCount; ++i) AddPage(Page(i));
}

CPage2DPattern* CSheet2DLType::Page(int index)
{
    // The order here is the order of the tabs. The table row comes from the page's m_nRow, and the
    // index is not checked.
    CPage2DPattern* pages[kLinePatternCount] = {&m_dotPage, &m_sdhPage, &m_ldhPage, &m_s1cPage,
                                                &m_l1cPage, &m_s2cPage, &m_l2cPage};
    return pages[index];
}

int CSheet2DLType::EditDashTable()
{
    std::copy(std::begin(g_cDr2dObj.m_dLinePatterns), std::end(g_cDr2dObj.m_dLinePatterns), m_table);
    // No page has a window yet, so this only fills m_values; each page shows them when it is first
    // opened.
    HandOut();
    const int result = int(DoModal());
    if (result == IDOK) std::copy(std::begin(m_table), std::end(m_table), g_cDr2dObj.m_dLinePatterns);
    return result;
}

void CSheet2DLType::Gather()
{
    for (int i = 0; i < kLinePatternCount; ++i) {
        const CPage2DPattern* page = Page(i);
        // The page in row 3 writes its 4 values from m_table + 3 * kLinePatternEntries. Entries of
        // a row beyond m_nEntries keep what the live table held.
        std::copy_n(page->m_values, page->m_nEntries, m_table + page->m_nRow * kLinePatternEntries);
    }
}

void CSheet2DLType::HandOut()
{
    for (int i = 0; i < kLinePatternCount; ++i) {
        CPage2DPattern* page = Page(i);
        std::copy_n(m_table + page->m_nRow * kLinePatternEntries, page->m_nEntries, page->m_values);
        // A page not opened yet has no boxes to update.
        if (page->IsMade()) page->UpdateData(FALSE);
    }
}

void CSheet2DLType::Recall()
{
    g_cDr2dObj.ReadLineStyles(m_table);
    HandOut();
}

void CSheet2DLType::Register()
{
    CPropertyPage* active = GetActivePage();
    // Only the active page can hold text not yet stored. If its check fails, nothing is gathered
    // or written.
    if (active && active->IsMade() && !active->UpdateData(TRUE)) return;
    Gather();
    g_cDr2dObj.WriteLineStyles(m_table);
}

// ---- the print pen widths

CDlg2DPenWidths::CDlg2DPenWidths(CWnd* pParent) : CDialog(1309, pParent) {}

BEGIN_MESSAGE_MAP(CDlg2DPenWidths, CDialog)
    ON_BN_CLICKED(5141, OnRecall)
    ON_BN_CLICKED(5142, OnRegister)
END_MESSAGE_MAP()

int CDlg2DPenWidths::EditPenWidths()
{
    std::copy(std::begin(g_cDr2dObj.m_dPrintWidths), std::end(g_cDr2dObj.m_dPrintWidths), m_widths);
    const int result = int(DoModal());
    // Recalled widths also reach the live ones only here, so a recall followed by cancel changes
    // nothing.
    if (result == IDOK) std::copy(std::begin(m_widths), std::end(m_widths), g_cDr2dObj.m_dPrintWidths);
    return result;
}

BOOL CDlg2DPenWidths::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    return TRUE;
}

// A width of 0 would print nothing.
void CDlg2DPenWidths::DoDataExchange(CDataExchange* pDX)
{
    for (int i = 0; i < kPrintWidthCount; ++i) DDX_PositiveLength(pDX, 4101 + i, m_widths[i]);
}

void CDlg2DPenWidths::OnRecall()
{
    g_cDr2dObj.ReadPrintWidths(m_widths);
    UpdateData(FALSE);
}

void CDlg2DPenWidths::OnRegister()
{
    // A width that fails the check keeps the whole set from being written.
    if (!UpdateData(TRUE)) return;
    g_cDr2dObj.WritePrintWidths(m_widths);
}
