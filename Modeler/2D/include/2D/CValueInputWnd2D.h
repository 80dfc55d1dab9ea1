// CValueInputWnd2D: the keyboard value window of the 2D commands, one instance for the program
// (g_wndValueInput2D). The 2D view passes it every typed character; its title is the prompt the argument
// object set, lengths are typed in the 2D input unit, points are measured from the active display list's
// origin, and a confirmed entry goes to the switchboard's current object (OnTypedEntry).
#pragma once

#include "shell/ValueEntryWnd.h"

class CValueInputWnd2D : public CValueEntryWnd {
public:
    // Shows the prompt as the title of an open window; 0 closes it.
    void SetPrompt(UINT nId);
    // The start texts in the input unit; the values become the bases of relative entry.
    void SetPointText(double x, double y);
    void SetValueText(double value);
    void SetAngleText(double radians);
    void SetIntegerText(int n);

    // The readers return the entry's kind; 0 (invalid) leaves the outs as the previous results.
    int GetPoint(double* pX, double* pY);
    int GetValue(double* pValue);
    int GetAngle(double* pRadians);   // degrees typed
    // A whole number; a result beyond int is invalid.
    int GetInteger(int* pN);
    // Two numbers as typed, neither from the origin nor relative: a length in the input unit (converted to
    // drawing units) and an angle in degrees (converted to radians). The entry's kind.
    int GetLengthAndAngle(double* pLength, double* pRadians);

protected:
    BOOL AcceptsCharacters() const override { return TRUE; }
    CString PromptText() const override;
    void PlaceFirstTime() override {}
    void OnConfirmedEntry() override;
    void ToMillimetres(double& value) const override;
    void FromMillimetres(double& value) const override;
    CCoord Origin() const override;
    void OnEntryFocus(BOOL bFocus) override;

    UINT m_nPromptId = 0;
};

extern CValueInputWnd2D g_wndValueInput2D;
