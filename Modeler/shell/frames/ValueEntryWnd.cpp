/*
 * Runs a dialog for typing a number, point or angle, from the first key in a view to the result a
 * command reads. OnKeyChar and ShowEntry create the window or give it back the focus with the
 * start text; the typed text is copied to m_strEntry, which Evaluate turns into a result and a
 * kind, the count of numbers or 0 when invalid. The start setters supply that text and the base of
 * relative entry, so they go before ShowEntry. The relative flag lives in g_cSystemSettings and
 * thus outlasts the window.
 */
#include "shell/ValueEntryWnd.h"

#include "Resources.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

#include <cctype>
#include <cstring>

namespace {

constexpr UINT kAbsoluteText = 20221;   // string 20222 names relative entry

CString LoadText(UINT id)
{
    CString text;
    AfxLoadString(id, text);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CValueEntryEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CValueEntryEdit::OnChar(UINT nChar, UINT, UINT)
{
    // A key taken as a mode key stops here, so a space or an equals sign never lands in the text.
    if (!m_owner.OnModeKey(nChar)) Default();
}

BEGIN_MESSAGE_MAP(CValueEntryWnd, CDialog)
    ON_WM_DESTROY()
    ON_WM_CHAR()
    ON_EN_CHANGE(CValueEntryWnd::kEntryBox, OnEntryChanged)
    ON_EN_SETFOCUS(CValueEntryWnd::kEntryBox, OnEntrySetFocus)
    ON_EN_KILLFOCUS(CValueEntryWnd::kEntryBox, OnEntryKillFocus)
    ON_EN_SETFOCUS(CValueEntryWnd::kModeBox, OnModeSetFocus)
    ON_EN_KILLFOCUS(CValueEntryWnd::kModeBox, OnModeKillFocus)
END_MESSAGE_MAP()

CValueEntryWnd::CValueEntryWnd() : m_editEntry(*this) {}

CValueEntryWnd::~CValueEntryWnd()
{
    // Destroyed here, while the members OnDestroy writes to still exist.
    if (m_hWnd) DestroyWindow();
}

BOOL CValueEntryWnd::IsRelative() const
{
    return g_cSystemSettings.m_nEntryMode != 0;
}

void CValueEntryWnd::SetRelative(BOOL relative)
{
    g_cSystemSettings.m_nEntryMode = relative ? 1 : 0;
    ShowMode();
}

void CValueEntryWnd::ShowMode()
{
    if (m_bOpen) m_editMode.SetWindowText(LoadText(kAbsoluteText + (IsRelative() ? 1 : 0)).c_str());
}

BOOL CValueEntryWnd::OnModeKey(UINT nChar)
{
    if (nChar == ' ') {
        // With m_bEnabled off the space is still swallowed, but the mode stays.
        if (m_bEnabled) SetRelative(!IsRelative());
        return TRUE;
    }
    if (nChar == '=') {
        if (g_cSystemSettings.m_nKeyState != 3) SetRelative(FALSE);
        return TRUE;
    }
    return FALSE;
}

// ---- characters from a view

int CValueEntryWnd::OnKeyChar(UINT nChar, UINT nRepeat, UINT nFlags)
{
    // The 0x80 limit comes first because isalnum is undefined for values outside the unsigned char
    // range.
    const bool accepted = nChar < 0x80 && (std::isalnum(int(nChar)) || std::strchr("+,-.=", int(nChar)));
    if (!accepted || !AcceptsCharacters()) return 2;
    // A repeat count of 0 counts as one key press.
    for (UINT i = 0; i < (nRepeat ? nRepeat : 1); ++i) {
        if (nChar == '=' && m_bEnabled) {
            OnModeKey(nChar);
            m_strStart.Empty();
        } else {
            m_strStart = CString(1, char(nChar));
            // Only the key that starts an entry chooses the mode; later ones go into the text
            // under the mode already set.
            if (!IsActiveEntry()) {
                SetRelative(g_cSystemSettings.GetEntryModeForKey(int(nChar)));
                // A leading plus is not put in the box, which starts empty.
                if (nChar == '+') m_strStart.Empty();
            }
            ShowMode();
            m_nLastChar = nChar;
            m_nLastFlags = nFlags;
        }
        if (ShowEntry(FALSE) == 2) return 2;
    }
    return 1;
}

int CValueEntryWnd::ShowEntry(BOOL bSelectAll)
{
    if (!m_bOpen) {
        if (!m_nTemplateId) m_nTemplateId = kTemplateId;
        CWinApp* app = AfxGetApp();
        // OnInitDialog runs inside Create and puts m_strStart in the box, so the first key is not
        // sent again.
        if (!Create(m_nTemplateId, app ? app->m_pMainWnd : nullptr)) return 2;
    } else if (!IsActiveEntry()) {
        m_editEntry.SetWindowText(m_strStart.c_str());
        ShowWindow(SW_SHOW);
        m_editEntry.SetFocus();
    } else if (!bSelectAll) {
        m_editEntry.SendMessage(WM_CHAR, m_nLastChar, MAKELPARAM(1, int(m_nLastFlags)));
    }
    if (bSelectAll) {
        SetRelative(FALSE);
        m_editEntry.SetSel(0, -1);
    } else if (m_nLastChar == '=' || m_nLastChar == '+') {
        m_editEntry.SetSel(0, -1);
    } else {
        // The caret goes behind the first character, so that the next key appends to it.
        const int end = m_editEntry.GetWindowTextLength();
        m_editEntry.SetSel(end, end);
    }
    m_editEntry.SendMessage(EM_SCROLLCARET);
    return 1;
}

BOOL CValueEntryWnd::IsActiveEntry() const
{
    if (!m_bOpen) return FALSE;
    CWnd* focus = CWnd::GetFocus();
    return focus && (focus == this || focus == &m_editEntry || focus == &m_editMode);
}

// ---- the dialog

BOOL CValueEntryWnd::OnInitDialog()
{
    CDialog::OnInitDialog();
    AfxSubclassDlgItem(m_editEntry, kEntryBox, this);
    AfxSubclassDlgItem(m_editMode, kModeBox, this);
    // Only -1 in both coordinates means no stored place; a window left at x = -1, y = 200 is put
    // back there.
    if (m_nPosX != -1 || m_nPosY != -1)
        SetWindowPos(nullptr, m_nPosX, m_nPosY, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    else
        PlaceFirstTime();
    SetWindowText(PromptText().c_str());
    m_editEntry.LimitText(kEntryLimit);
    m_editEntry.SetWindowText(m_strStart.c_str());
    // Set after the start text, so the change notice that text causes copies nothing, and before
    // ShowMode, which does nothing while it is FALSE.
    m_bOpen = TRUE;
    ShowMode();
    ShowWindow(SW_SHOW);
    m_editEntry.SetFocus();
    // FALSE keeps the focus just set; TRUE would let the dialog manager choose the control.
    return FALSE;
}

void CValueEntryWnd::OnDestroy()
{
    RECT rect;
    if (GetWindowRect(&rect)) {
        m_nPosX = rect.left;
        m_nPosY = rect.top;
    }
    // Cleared before the controls go, so a focus loss during teardown does not toggle the mode in
    // OnModeKillFocus.
    m_bOpen = FALSE;
    CWnd::OnDestroy();
}

void CValueEntryWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OnModeKey(nChar)) m_editEntry.SendMessage(WM_CHAR, nChar, MAKELPARAM(int(nRepCnt), int(nFlags)));
}

void CValueEntryWnd::OnEntryChanged()
{
    CopyEntry();
}

void CValueEntryWnd::OnEntrySetFocus()
{
    OnEntryFocus(TRUE);
}

void CValueEntryWnd::OnEntryKillFocus()
{
    OnEntryFocus(FALSE);
}

void CValueEntryWnd::OnModeSetFocus()
{
    OnEntryFocus(FALSE);
    m_editEntry.SetFocus();
}

// A click on the mode box hands the focus on, so losing it is the click's toggle.
void CValueEntryWnd::OnModeKillFocus()
{
    if (m_bOpen) SetRelative(!IsRelative());
}

void CValueEntryWnd::OnOK()
{
    // The order matters: the text can be read only while the window is open, and OnConfirmedEntry
    // finds the result in place.
    CopyEntry();
    Evaluate();
    OnConfirmedEntry();
    Close();
}

void CValueEntryWnd::OnCancel()
{
    Close();
}

void CValueEntryWnd::Close()
{
    if (m_hWnd) DestroyWindow();
}

// ---- texts and bases

void CValueEntryWnd::SetPointStart(const CCoord& point, BOOL bConvertUnit)
{
    const CCoord origin = Origin();
    // The base is kept relative to Origin: point (120, 70) with origin (100, 50) gives (20, 20).
    // It stays unconverted; only the text gets the display unit.
    m_ptBase = CCoord(point.x - origin.x, point.y - origin.y, point.z);
    double x = m_ptBase.x;
    double y = m_ptBase.y;
    if (bConvertUnit) {
        FromMillimetres(x);
        FromMillimetres(y);
    }
    m_strStart = FormatString("%0.3f,%0.3f", x, y);
}

void CValueEntryWnd::SetValueStart(double value, BOOL bConvertUnit)
{
    m_dBase = value;
    if (bConvertUnit) FromMillimetres(value);
    m_strStart = FormatString("%0.3f", value);
}

void CValueEntryWnd::SetAngleStart(double radians)
{
    // Kept in degrees, the unit angles are typed in: with a base of 90, a relative 15 gives 105.
    m_dBaseAngle = radians * 57.29577951308232;
    m_strStart = FormatString("%0.3f", m_dBaseAngle);
}

void CValueEntryWnd::SetIntegerStart(int n)
{
    m_dBase = n;
    m_strStart = FormatString("%d", n);
}

// ---- evaluation

void CValueEntryWnd::CopyEntry()
{
    // After closing, the last copy stays, so the entry can still be evaluated.
    if (!m_bOpen) return;
    CString text;
    m_editEntry.GetWindowText(text);
    m_strEntry = text.Left(kEntryLimit);
}

int CValueEntryWnd::GetEntryKind()
{
    CopyEntry();
    // An empty entry is not evaluated and leaves the previous kind standing.
    if (!m_strEntry.IsEmpty()) Evaluate();
    return m_nEntryKind;
}

int CValueEntryWnd::ReadEntry(BOOL bAngle, BOOL bConvertUnit)
{
    // Both flags steer Evaluate and keep their values for later calls.
    m_bConvertUnit = bConvertUnit;
    m_bAngleMode = bAngle;
    CopyEntry();
    Evaluate();
    Close();
    return m_nEntryKind;
}

int CValueEntryWnd::Evaluate()
{
    double first = 0.0;
    double second = 0.0;
    const int count = m_calc.Evaluate(m_strEntry.c_str(), &first, &second);
    if (count <= 0) {
        // The earlier results are left untouched; only the kind tells that they are not from this
        // text.
        m_nEntryKind = 0;
        return 0;
    }
    if (m_bConvertUnit) {
        ToMillimetres(first);
        ToMillimetres(second);
    }
    if (count == 1) {
        m_dTyped = first;
        m_dResult = IsRelative() ? first + (m_bAngleMode ? m_dBaseAngle : m_dBase) : first;
    } else {
        // A third number is the point's height above the work plane.
        double height = count == 3 ? m_calc.GetResults()[2] : 0.0;
        if (m_bConvertUnit) ToMillimetres(height);
        const CCoord origin = Origin();
        // Origin is added here and was taken off the base, so it counts once: a relative 5,5 on
        // base (20, 20) with origin (100, 50) gives (105, 55), then (125, 75).
        m_ptTyped = CCoord(first + origin.x, second + origin.y, height);
        m_ptResult = IsRelative() ? m_ptBase.Plus(m_ptTyped) : m_ptTyped;
    }
    m_nEntryKind = count;
    return count;
}
