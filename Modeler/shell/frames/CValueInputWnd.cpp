#include "shell/CValueInputWnd.h"

#include "Lib/C2DAngle.h"
#include "framework/CommandManager.h"
#include "Helper.h"
#include "Resources.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

#include <climits>
#include <cmath>

CValueInputWnd g_wndValueInput;

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

// The entry of the running command whose prompt the window keeps: the transparent one when it runs.
int PromptMode()
{
    return CCommandManager::GetCurrentMode() > 0 ? 1 : 0;
}

}  // namespace

void CValueInputWnd::SetPrompt(UINT nId)
{
    CCommandManager::SetEntryInputPrompt(PromptMode(), int(nId));
    m_bEnabled = TRUE;
    if (!m_bOpen) return;
    if (nId == 0) {
        Close();
        return;
    }
    CString text;
    AfxLoadString(nId, text);
    SetWindowText(text.c_str());
}

void CValueInputWnd::SetPointText(const CCoord& point, BOOL bConvertUnit)
{
    SetPointStart(point, bConvertUnit);
}

void CValueInputWnd::SetValueText(double value, BOOL bConvertUnit)
{
    SetValueStart(value, bConvertUnit);
}

void CValueInputWnd::SetAngleText(const C2DAngle& angle)
{
    SetAngleStart(angle.GetRadians());
}

void CValueInputWnd::SetIntegerText(int n)
{
    SetIntegerStart(n);
}

void CValueInputWnd::SetValueMode()
{
    m_bAngleMode = FALSE;
    m_nEntryKind = 0;
}

int CValueInputWnd::GetPoint(CCoord* point)
{
    const int kind = ReadEntry(FALSE, TRUE);
    if (point) *point = m_ptResult;
    return kind;
}

int CValueInputWnd::GetValue(double* value, BOOL bConvertUnit)
{
    const int kind = ReadEntry(FALSE, bConvertUnit);
    if (value) *value = m_dResult;
    return kind;
}

int CValueInputWnd::GetAngle(C2DAngle* angle)
{
    const int kind = ReadEntry(TRUE, FALSE);
    if (angle) angle->GetRadians() = m_dResult * kRadiansPerDegree;
    return kind;
}

int CValueInputWnd::GetInteger(int* n)
{
    const int kind = ReadEntry(FALSE, FALSE);
    const double whole = std::trunc(m_dResult);
    if (whole < double(INT_MIN) || whole > double(INT_MAX)) return m_nEntryKind = 0;
    if (n) *n = int(whole);
    return kind;
}

BOOL CValueInputWnd::AcceptsCharacters() const
{
    return CCommandManager::GetEntryInputPrompt(PromptMode()) != 0;
}

CString CValueInputWnd::PromptText() const
{
    CString text;
    if (const int id = CCommandManager::GetEntryInputPrompt(PromptMode())) AfxLoadString(UINT(id), text);
    return text;
}

void CValueInputWnd::PlaceFirstTime()
{
    PlaceWindowNearCursor(this, -1);
}

void CValueInputWnd::OnConfirmedEntry()
{
    CWinApp* app = AfxGetApp();
    if (m_nEntryKind > 0 && app && app->m_pMainWnd) app->m_pMainWnd->PostMessage(kTypedEntryMessage, 0, 0);
}

void CValueInputWnd::ToMillimetres(double& value) const
{
    g_cSystemSettings.FromDisplayUnit(value);
}

void CValueInputWnd::FromMillimetres(double& value) const
{
    g_cSystemSettings.ToDisplayUnit(value);
}
