// The value arguments of the 2D commands as the keyboard value window fills them: an angle (degrees typed, or a
// point giving the direction from the base), a radius (a value, or a point giving the distance from the
// centre), a whole number and a real number. Each primes the window with its prompt and the owner's current
// value when typing begins, writes the owner's value and finishes on a usable entry, and waits on any other.
#pragma once

#include "2D/CComKernel.h"

#include <vector>

class CDR2D_DisplayList;

// What the value arguments share: the keyboard-entry flag, the finish, which closes the window first, and the
// feedback of those shown by the mouse (a live figure of the view's display list in the "Rubber1" colour, taken
// away before the owner goes on).
class CValueArgument : public CComArgment {
public:
    using CComArgment::CComArgment;
    ~CValueArgument() override;
    void OnInputBoxFocus(BOOL bFocus) override;
    void FinishArgument() override;
    void StepBack() override;
    void EndCommand() override;
    void OnSuspend() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void OnActivateView(BOOL bActivate) override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;

    int m_bKeyboardEntry = 0;
    int m_bRubberShown = 0;
    POINT m_ptScrFrom{0, 0};   // the base (centre) in pixels
    POINT m_ptScrTo{0, 0};     // the cursor

protected:
    CDR2D_DisplayList* List() const;
    virtual bool ShowsFeedback() const { return false; }
    // The feedback's figure from the stored pixels.
    virtual std::vector<POINT> FeedbackOutline() const { return {}; }
    // The base's pixels again, after the view changed.
    virtual void PlaceAtBase() {}
    // Where a cursor at the pixel puts the feedback's far end.
    virtual POINT FeedbackEnd(int x, int y) const { return POINT{x, y}; }
    void DrawFeedback();
    void EraseFeedback();

private:
    std::vector<POINT> m_shown;
};

class CArg_Angle : public CValueArgument {
public:
    CArg_Angle(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, double* pAngle, int nOption = 0);
    CArg_Angle(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, double* pAngle,
               CDR2D_DisplayPoint base, int nOption = 0);

    void OnCharInput(int nCode) override;
    // The direction from the base to the clicked point (held at the base's height with m_bHorizontal); a click
    // on the base is ignored.
    void OnLButtonDown(UINT nFlags, int x, int y) override;
    // Enter (50002) with the finish offer ends without a value.
    void InputId(UINT nId) override;
    void OnTypedEntry() override;
    int IsFinishedEmpty() const { return m_bFinishedEmpty; }

    double* m_pResult;
    double m_dPreset;
    int m_bRubber = 0;
    CDR2D_DisplayPoint m_ptBase;
    int m_bHorizontal = 0;
    int m_bFinishOffered = 0;
    int m_bFinishedEmpty = 0;

protected:
    bool ShowsFeedback() const override { return m_bRubber != 0; }
    std::vector<POINT> FeedbackOutline() const override;
    void PlaceAtBase() override;
    POINT FeedbackEnd(int x, int y) const override;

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
    // The distance from the centre to the clicked point; a click on the centre is ignored unless zero is allowed.
    void OnLButtonDown(UINT nFlags, int x, int y) override;

    double* m_pResult;
    double m_dPreset;
    int m_bAllowZero;
    int m_bRubber;
    CDR2D_DisplayPoint m_ptCentre;

protected:
    bool ShowsFeedback() const override { return m_bRubber != 0; }
    std::vector<POINT> FeedbackOutline() const override;
    void PlaceAtBase() override;

private:
    void Prime() const;
};

class CArg_Integer : public CValueArgument {
public:
    CArg_Integer(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int* pInteger, int nOption = 0);

    // The mouse does not reach the owner.
    void OnMouseMove(UINT, int, int) override {}
    void OnCharInput(int nCode) override;
    // One number, truncated toward zero; a number beyond int leaves the argument waiting.
    void OnTypedEntry() override;

    int* m_pResult;
};

class CArg_Double : public CValueArgument {
public:
    CArg_Double(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, double* pValue, int nOption = 0);

    // The mouse does not reach the owner.
    void OnMouseMove(UINT, int, int) override {}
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
