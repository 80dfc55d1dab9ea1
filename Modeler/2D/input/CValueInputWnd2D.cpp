/*
 * Ties the value window to the running 2D command. Commands set the prompt and start values here,
 * and a confirmed entry or a focus change goes to the current command of g_cDr2dObj. The getters
 * each run ReadEntry first, then take the result from the members and return the entry kind.
 */
#include "2D/CValueInputWnd2D.h"

#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDr2dObj.h"
#include "Resources.h"

#include <climits>
#include <cmath>

CValueInputWnd2D g_wndValueInput2D;

void CValueInputWnd2D::SetPrompt(UINT nId)
{
    // Kept even while the window is closed, since PromptText loads its text from this id; id 0
    // closes an open window.
    m_nPromptId = nId;
    m_bEnabled = TRUE;
    if (!m_bOpen) return;
    if (nId == 0) {
        Close();
        return;
    }
    SetWindowText(PromptText().c_str());
}

void CValueInputWnd2D::SetPointText(double x, double y)
{
    SetPointStart(CCoord(x, y, 0.0), TRUE);
}

void CValueInputWnd2D::SetValueText(double value)
{
    SetValueStart(value, TRUE);
}

void CValueInputWnd2D::SetAngleText(double radians)
{
    SetAngleStart(radians);
}

void CValueInputWnd2D::SetIntegerText(int n)
{
    SetIntegerStart(n);
}

int CValueInputWnd2D::GetPoint(double* pX, double* pY)
{
    const int kind = ReadEntry(FALSE, TRUE);
    *pX = m_ptResult.x;
    *pY = m_ptResult.y;
    return kind;
}

int CValueInputWnd2D::GetValue(double* pValue)
{
    const int kind = ReadEntry(FALSE, TRUE);
    *pValue = m_dResult;
    return kind;
}

int CValueInputWnd2D::GetAngle(double* pRadians)
{
    // The result is taken as degrees and written whatever the kind: 90 gives about 1.5708.
    const int kind = ReadEntry(TRUE, FALSE);
    *pRadians = m_dResult * 0.017453292519943295;
    return kind;
}

int CValueInputWnd2D::GetInteger(int* pN)
{
    ReadEntry(FALSE, FALSE);
    // Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2; beyond the int range the kind becomes 0
    // and *pN stays untouched.
    const double whole = std::trunc(m_dResult);
    if (whole < double(INT_MIN) || whole > double(INT_MAX)) return m_nEntryKind = 0;
    *pN = int(whole);
    return m_nEntryKind;
}

int CValueInputWnd2D::GetLengthAndAngle(double* pLength, double* pRadians)
{
    const int kind = ReadEntry(FALSE, FALSE);
    // Any kind but 2 leaves both outputs as they were.
    if (kind != 2) return kind;
    // The pair is held as a point, so the origin comes off both parts: origin (10, 5) and typed
    // point (60, 95) give length 50, before unit conversion, and 90 degrees.
    const CCoord origin = Origin();
    double length = m_ptTyped.x - origin.x;
    ToMillimetres(length);
    *pLength = length;
    *pRadians = (m_ptTyped.y - origin.y) * 0.017453292519943295;
    return kind;
}

CString CValueInputWnd2D::PromptText() const
{
    CString text;
    if (m_nPromptId) AfxLoadString(m_nPromptId, text);
    return text;
}

void CValueInputWnd2D::OnConfirmedEntry()
{
    // Without a current command the entry goes nowhere.
    if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) pCurrent->OnTypedEntry();
}

void CValueInputWnd2D::ToMillimetres(double& value) const
{
    g_cDr2dObj.UnitToMillimetre(value);
}

void CValueInputWnd2D::FromMillimetres(double& value) const
{
    g_cDr2dObj.MillimetreToUnit(value);
}

CCoord CValueInputWnd2D::Origin() const
{
    const CDR2D_DisplayList* pList = g_cDr2dObj.m_pActiveList;
    return pList ? CCoord(pList->GetGridOriginX(), pList->GetGridOriginY(), 0.0) : CCoord();
}

void CValueInputWnd2D::OnEntryFocus(BOOL bFocus)
{
    if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) pCurrent->OnInputBoxFocus(bFocus);
}
