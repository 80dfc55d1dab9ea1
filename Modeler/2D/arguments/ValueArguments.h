// The value arguments of the 2D commands as the keyboard value window fills them: an angle (degrees typed, or a
// point giving the direction from the base), a radius (a value, or a point giving the distance from the
// centre), a whole number and a real number. Each primes the window with its prompt and the owner's current
// value when typing begins, writes the owner's value and finishes on a usable entry, and waits on any other.
#pragma once

#include "CComKernel.h"

#include <vector>

// What the value arguments share: the keyboard-entry flag and the finish, which closes the window first.
class CValueArgument : public CComArgment {
public:
    using CComArgment::CComArgment;
    void OnInputBoxFocus(BOOL bFocus) override { m_bKeyboardEntry = bFocus; }
    void FinishArgument() override;

    int m_bKeyboardEntry = 0;
};

class CArg_Angle : public CValueArgument {
public:
    CArg_Angle(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, double* pAngle, int nOption = 0);
    CArg_Angle(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, double* pAngle,
               CDR2D_DisplayPoint base, int nOption = 0);

    void OnCharInput(int nCode) override;
    void OnTypedEntry() override;

    double* m_pResult;
    double m_dPreset;
    int m_bRubber = 0;
    CDR2D_DisplayPoint m_ptBase;

private:
    void Prime() const;
};

class CArg_Radius : public CValueArgument {
public:
    CArg_Radius(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, double* pRadius,
                CDR2D_DisplayPoint centre, int bAllowZero, int nOption = 0, int bRubber = 0);

    void OnCharInput(int nCode) override;
    // A typed radius must be above 1e-6 (not below 0 where zero is allowed), as a click on the centre gives
    // nothing; a refused entry leaves the argument waiting.
    void OnTypedEntry() override;

    double* m_pResult;
    double m_dPreset;
    int m_bAllowZero;
    int m_bRubber;
    CDR2D_DisplayPoint m_ptCentre;

private:
    void Prime() const;
};

class CArg_Integer : public CValueArgument {
public:
    CArg_Integer(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int* pInteger, int nOption = 0);

    void OnCharInput(int nCode) override;
    // One number, truncated toward zero; a number beyond int leaves the argument waiting.
    void OnTypedEntry() override;

    int* m_pResult;
};

class CArg_Double : public CValueArgument {
public:
    CArg_Double(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, double* pValue, int nOption = 0);

    void OnCharInput(int nCode) override;
    void OnTypedEntry() override;

    double* m_pResult;
};

// A list of distances from a base point: a typed point (its distance, even 0), one value signed by the side of
// the reference direction the cursor is on, or values separated by ";" (pieces that are not one number
// skipped). The owner's array holds the values of this use only.
class CArg_DoubleArray : public CValueArgument {
public:
    CArg_DoubleArray(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CDR2D_DisplayPoint* pPoint,
                     std::vector<double>* pValues, int* pTyped, CDR2D_DisplayPoint base, int nRubberKind,
                     int nOption = 0);

    void OnCharInput(int nCode) override;
    void OnTypedEntry() override;

    int m_nRubberKind;
    CDR2D_DisplayPoint m_ptBase;
    CDR2D_DisplayPoint* m_pResultPoint;
    std::vector<double>* m_pValues;
    int* m_pTypedFlag;
    double m_dRefAngle = 0.0;   // radians

private:
    // The cursor's drawing point (the base without an active view) into the owner's point, and -1 when it lies
    // on the right of the reference direction, else 1.
    double CursorSide();
};
