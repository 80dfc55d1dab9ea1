#include "framework/SheetParam.h"

#include "framework/CommandHost.h"
#include "Helper.h"
#include "MessageService.h"
#include "Resources.h"
#include "WinApp.h"

#include <cctype>

IMPLEMENT_DYNAMIC(CSheetParam, CPropertySheet)

namespace {

CWnd* MainWindow()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

bool IsCoordinateKind(int kind) { return (kind >= 257 && kind <= 261) || (kind >= 513 && kind <= 516); }

}  // namespace

CSheetParam::CSheetParam(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nCaptionID(nIDCaption)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CSheetParam::~CSheetParam()
{
    DestroyWindow();
    for (CParamPage*& page : m_pages) {
        if (!page) continue;
        CPropertySheet::RemovePage(page);
        delete page;
        page = nullptr;
    }
}

int CSheetParam::EntryOf(int kind)
{
    switch (kind) {
    case 257:
    case 261:
    case 513: return 0;
    case 259:
    case 260:
    case 515:
    case 516: return 1;
    case 258:
    case 514: return 2;
    case 5: return 3;
    case 6: return 4;
    case 1:
    case 2: return 5;
    case 3: return 6;
    case 4: return 7;
    case 9: return 8;
    case 17: return 9;
    case 19: return 10;
    case 18: return 11;
    default: return -1;
    }
}

CParamPage* CSheetParam::PageOf(int kind) const
{
    const int entry = EntryOf(kind);
    return entry < 0 ? nullptr : m_pages[std::size_t(entry)];
}

void CSheetParam::ToDisplay(double& value, int kind) const
{
    const ICommandSettings* settings = GetCommandSettings();
    if (settings && !m_bRawUnits && kind != 4) settings->ToDisplayUnit(value);
}

void CSheetParam::FromDisplay(double& value, int kind) const
{
    const ICommandSettings* settings = GetCommandSettings();
    if (settings && !m_bRawUnits && kind != 4) settings->FromDisplayUnit(value);
}

void CSheetParam::AddPages(int kind, UINT tabCaptionId)
{
    const int entry = EntryOf(kind);
    if (entry < 0) return;
    CParamPage*& slot = m_pages[std::size_t(entry)];
    if (!slot) {
        if (IsCoordinateKind(kind)) slot = new CPageCoord(kind, tabCaptionId);
        else if (kind >= 1 && kind <= 6) slot = new CPageRadius(kind, tabCaptionId);
        else if (kind == 9) slot = new CPageDivnum(tabCaptionId);
        else if (kind == 17) slot = new CPageMode(tabCaptionId);
        else if (kind == 19) slot = new CPageMode4(tabCaptionId);
        else slot = new CPageCheck(tabCaptionId);
        AddPage(slot);
    }
    slot->SetModified(FALSE);
}

void CSheetParam::RemovePage(int kind)
{
    const int entry = EntryOf(kind);
    if (entry < 0 || !m_pages[std::size_t(entry)]) return;
    CParamPage* page = m_pages[std::size_t(entry)];
    CPropertySheet::RemovePage(page);
    m_pages[std::size_t(entry)] = nullptr;
    delete page;
}

void CSheetParam::SelectPage(int index)
{
    m_nRequestedPage = index;
    if (!IsSheetOpen()) return;
    CPropertySheet::SetActivePage(index);
    if (CWnd* main = MainWindow()) main->SetFocus();
}

BOOL CSheetParam::OpenSheet(BOOL show)
{
    if (!show) {
        if (!m_hWnd) return FALSE;
        return DestroyWindow();
    }
    if (!m_hWnd) {
        CPropertySheet::SetActivePage(m_nRequestedPage);   // the page to start on
        if (!Create(MainWindow())) return FALSE;
        m_bOpen = TRUE;
    }
    if (GetActiveIndex() != m_nRequestedPage) CPropertySheet::SetActivePage(m_nRequestedPage);
    return TRUE;
}

BOOL CSheetParam::IsSheetOpen() const
{
    return m_hWnd && IsWindowVisible();
}

BOOL CSheetParam::EnableSheet(BOOL enable)
{
    if (m_hWnd) EnableWindow(enable);
    const BOOL previous = m_bEnabled;
    m_bEnabled = enable;
    return previous;
}

void CSheetParam::EnableOK(BOOL enable)
{
    if (CWnd* ok = m_hWnd ? GetDlgItem(IDOK) : nullptr) ok->EnableWindow(enable);
}

BOOL CSheetParam::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    CenterWindow();
    CString text;
    if (LoadStringFirstLine(m_nCaptionID, text)) SetWindowText(text.c_str());
    if (AfxLoadString(20203, text)) SetDlgItemText(IDOK, text.c_str());
    if (AfxLoadString(20215, text)) SetDlgItemText(IDCANCEL, text.c_str());
    PlaceWindowNearCursor(this, -1);
    return TRUE;
}

void CSheetParam::OnOK()
{
    auto* page = dynamic_cast<CParamPage*>(GetActivePage());
    if (page && page->IsMade() && !page->OnKillActive()) return;
    if (page) page->Confirm();
    Finish(IDOK);
}

void CSheetParam::OnCancel()
{
    if (CPropertyPage* page = GetActivePage(); page && page->IsMade()) page->OnCancel();
    Finish(IDCANCEL);
}

void CSheetParam::PostNcDestroy()
{
    m_bOpen = FALSE;
}

void CSheetParam::SetCoordinate(int kind, double x, double y, double z)
{
    if (!IsCoordinateKind(kind)) return;
    auto* page = PageOf<CPageCoord>(kind);
    if (!page) return;
    double values[3] = {x, y, z};
    for (double& value : values) ToDisplay(value, kind);
    for (int i = 0; i < 3; ++i) {
        if (page->m_nRelative) page->m_offset[i] = values[i] - page->m_point[i];
        else page->m_point[i] = values[i];
    }
    page->Redisplay();
}

void CSheetParam::GetValues(int kind, double out[3]) const
{
    auto* page = PageOf<CPageCoord>(kind);
    if (!page) return;
    for (int i = 0; i < 3; ++i) {
        out[i] = kind == 261 ? page->m_offset[i] : page->m_point[i];
        FromDisplay(out[i], kind);
    }
}

void CSheetParam::EnableCoordinates(int kind, int x, int y, int z)
{
    if (kind < 257 || kind > 260) return;
    if (auto* page = PageOf<CPageCoord>(kind)) {
        page->m_bEnable[0] = x;
        page->m_bEnable[1] = y;
        page->m_bEnable[2] = z;
    }
}

void CSheetParam::SetLength(int kind, double value)
{
    if (kind < 1 || kind > 6) return;
    if (auto* page = PageOf<CPageRadius>(kind)) {
        ToDisplay(value, kind);
        page->m_dValue = value;
    }
}

void CSheetParam::GetLength(int kind, double& out) const
{
    if (kind < 1 || kind > 6) return;
    if (auto* page = PageOf<CPageRadius>(kind)) {
        out = page->m_dValue;
        FromDisplay(out, kind);
    }
}

void CSheetParam::SetLengthRange(int kind, double minimum, double maximum)
{
    if (kind < 1 || kind > 6) return;
    auto* page = PageOf<CPageRadius>(kind);
    if (!page) return;
    ToDisplay(minimum, kind);
    ToDisplay(maximum, kind);
    if (!(minimum < maximum)) return;
    page->m_dMin = minimum;
    page->m_dMax = maximum;
    page->m_bLimit = 1;
}

void CSheetParam::SetPageLabel(int kind, UINT stringId)
{
    if (auto* radius = (kind >= 1 && kind <= 6) ? PageOf<CPageRadius>(kind) : nullptr) radius->m_nLabelID = stringId;
    if (auto* count = kind == 9 ? PageOf<CPageDivnum>(kind) : nullptr) count->m_nLabelID = stringId;
}

void CSheetParam::SetCountRange(int kind, int minimum, int maximum)
{
    auto* page = kind == 9 ? PageOf<CPageDivnum>(kind) : nullptr;
    if (!page || !(minimum < maximum)) return;
    page->m_nMin = minimum;
    page->m_nMax = maximum;
    page->m_bLimit = 1;
}

void CSheetParam::SetPageValues(int kind, int value)
{
    switch (kind) {
    case 9:
        if (auto* page = PageOf<CPageDivnum>(kind)) page->m_nCount = value;
        break;
    case 17:
    case 19:
        if (auto* page = PageOf<CPageMode>(kind)) page->m_nSelection = value;
        break;
    case 18:
        if (auto* page = PageOf<CPageCheck>(kind))
            for (int i = 0; i < 4; ++i) page->m_nState[i] = (value >> (4 * i)) & 0xF;
        break;
    default: break;
    }
}

int CSheetParam::GetValue(int kind) const
{
    switch (kind) {
    case 9: {
        auto* page = PageOf<CPageDivnum>(kind);
        return page ? page->m_nCount : 0;
    }
    case 17:
    case 19: {
        auto* page = PageOf<CPageMode>(kind);
        return page ? page->m_nSelection : 0;
    }
    case 18: {
        auto* page = PageOf<CPageCheck>(kind);
        int value = 0;
        for (int i = 0; page && i < 4; ++i) value |= (page->m_nState[i] & 0xF) << (4 * i);
        return value;
    }
    default: return 0;
    }
}

void CSheetParam::SetModeVisible(int index, int flag)
{
    if (auto* page = PageOf<CPageMode>(17); page && index >= 0 && index <= 2) page->m_bVisible[index] = flag;
}

void CSheetParam::SetModeValue(int index, UINT stringId)
{
    if (auto* page = PageOf<CPageMode>(17); page && index >= 0 && index <= 2) page->m_nCaptionID[index] = stringId;
}

void CSheetParam::SetCheckCount(int count)
{
    if (auto* page = PageOf<CPageCheck>(18)) page->m_nShownCount = count;
}

void CSheetParam::SetCheckWord(int index, int value)
{
    auto* page = PageOf<CPageCheck>(18);
    if (!page) return;
    if (index >= 0 && index <= 3) page->m_nState[index] = value;
    else if (index >= 4 && index <= 7) page->m_nLink[index - 4] = value;
}

void CSheetParam::SetCheckCaption(int index, UINT stringId)
{
    if (auto* page = PageOf<CPageCheck>(18); page && index >= 0 && index <= 3) page->m_nCaptionID[index] = stringId;
}

void CSheetParam::ToggleRelativeEntry()
{
    auto* page = dynamic_cast<CPageCoord*>(m_pages[0]);
    if (!page) return;
    OpenSheet(TRUE);
    page->SetRelative(!page->m_nRelative);
}

CWnd* CSheetParam::EntryField() const
{
    CPropertyPage* active = GetActivePage();
    int entry = -1;
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] && m_pages[i] == active) entry = int(i);
    if (entry < 0 || entry > 8 || !active->IsMade()) return nullptr;
    const int last = entry <= 2 ? 4106 : 4101;
    for (int id = 4101; id <= last; ++id)
        if (CWnd* field = active->GetDlgItem(id); field && field->IsWindowEnabled() && (field->GetStyle() & WS_VISIBLE))
            return field;
    return nullptr;
}

int CSheetParam::DeliverTo(CWnd* field, UINT ch, UINT repeat, UINT flags, BOOL withCharacter)
{
    if (!field) {
        MessageBeep(0);
        return 0;
    }
    field->SetFocus();
    field->SendMessage(EM_SETSEL, 0, -1);
    field->SendMessage(EM_SCROLLCARET);
    if (withCharacter) field->SendMessage(WM_CHAR, ch, MAKELPARAM(int(repeat), int(flags)));
    return 1;
}

int CSheetParam::ForwardChar(UINT ch, UINT repeat, UINT flags)
{
    if (GetPageCount() == 0) return 0;
    if (ch != '+' && ch != '-' && !(ch < 0x80 && std::isalnum(int(ch)))) return 0;
    if (!OpenSheet(TRUE)) return 0;
    auto* active = dynamic_cast<CParamPage*>(GetActivePage());
    if (!active) return 0;
    const int entry = EntryOf(active->m_nKind);
    if (entry > 8) return 0;
    return DeliverTo(EntryField(), ch, repeat, flags, TRUE);
}

int CSheetParam::FocusEntry()
{
    if (GetPageCount() == 0 || !OpenSheet(TRUE)) return 0;
    auto* active = dynamic_cast<CParamPage*>(GetActivePage());
    if (!active || EntryOf(active->m_nKind) > 8) return 0;
    return DeliverTo(EntryField(), 0, 0, 0, FALSE);
}
