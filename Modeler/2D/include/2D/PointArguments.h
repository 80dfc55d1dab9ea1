// The point arguments of the 2D commands: a click in the active view (snapped by the switchboard's snap mode)
// or a typed entry in the keyboard value window gives the owner its point. Their rubber bands are live
// figures of the view's display list, XOR-drawn in the "Rubber1" colour ("Rubber2" for the transparent
// commands' points), so that drawing a band twice takes it away; the context menu is menu 150 with the
// argument's own entries on top.
#pragma once

#include "2D/CComKernel.h"

#include <vector>

class CDR2D_DisplayList;
class CDR2D_Entity;
class CDR2D_DisplayPointArray;
class CDR2D_Feedback;
class CMenu;
class CView;

// The click at the pixel as a drawing point, snapped by the switchboard's snap mode (a one-shot choice ends with
// it): 2 snapped (with the entity on a draw layer it lies on, null for the grid and the like), 1 a free point, 0
// refused (the snap mode takes no free point and nothing was found).
int SnapClickToPoint(CDr2dObj* pObj, CView* pView, int x, int y, CDR2D_DisplayPoint* pResult,
                     CDR2D_Entity** ppSnapped);

// What the point arguments share: the feedback from a base point, the click rule, the context menu.
class CPointArgument : public CComArgment {
public:
    // Feedback kinds: none, a line from the base, a rectangle from the base, guide lines across the view at
    // the cursor's height, at its x, or both; 2 to 7 the view-placement rectangles of the drawing exchange
    // (PlacementSize.h), the cursor at their lower left corner.
    enum RubberKind { kNone = 0, kLine = 1, kRectangle = 8, kHorizontalGuide = -1, kVerticalGuide = -2, kCrossGuide = -3,
                      kFirstPlacement = 2, kLastPlacement = 7 };
    static bool IsPlacement(int kind) { return kind >= kFirstPlacement && kind <= kLastPlacement; }

    CPointArgument(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int nOption);
    ~CPointArgument() override;

    void StepBack() override;
    void EndCommand() override;
    void OnRButtonUp(UINT nFlags, int x, int y) override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnSuspend() override;
    void OnArgumentDone() override;
    void OnActivateView(BOOL bActivate) override;
    void OnInputBoxFocus(BOOL bFocus) override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;
    void OnCharInput(int) override;
    int DialogInput() override;
    void FinishArgument() override;

    // The complete feedback XOR-drawn once (shown or taken away); nothing without a display list.
    void DrawFeedback();
    void EraseFeedback();

    int m_nRubberKind = kNone;
    int m_bRubberShown = 0;
    CDR2D_DisplayPoint m_ptBase;
    POINT m_ptScrFrom{0, 0};
    POINT m_ptScrTo{0, 0};
    POINT m_ptScrFrom2{0, 0};
    POINT m_ptScrTo2{0, 0};
    int m_bKeyboardEntry = 0;
    // The entity on a draw layer the last click snapped to; null for a free, grid or typed point.
    CDR2D_Entity* m_pSnappedEntity = nullptr;
    int m_nPlaceWidth = 0;
    int m_nPlaceHeight = 0;
    int m_rcInset[4] = {1, 1, 1, 1};   // right, top, left, bottom

protected:
    CDR2D_DisplayList* List() const;
    // The view-placement rectangle's size for the kind.
    void ComputePlacementSize();
    // The figures of the complete feedback.
    virtual void XorFeedback(CDR2D_Feedback& feedback);
    // The keyboard value window's prompt and start texts.
    virtual void Prime() = 0;
    // The click as a drawing point, snapped by the switchboard's snap mode; FALSE when the snap mode refuses a
    // free point and nothing was found (a one-shot snap choice ends either way).
    BOOL ClickToPoint(int x, int y, CDR2D_DisplayPoint* pResult);
    // Adds the argument's own entries on top of the context menu.
    virtual void AddMenuEntries(CMenu& menu) const;
    // The base's screen position into m_ptScrFrom (and m_ptScrTo).
    void PlaceAtBase(BOOL bBoth);
    // The base and the result set to it; with feedback the window primed and the band shown from the base.
    void StartAtBase(const CDR2D_DisplayPoint& base, CDR2D_DisplayPoint* pResult, int nRubberKind);
    COLORREF m_rubberColour;
    // Whether the owner sees the mouse first.
    BOOL m_bOwnerMoves = TRUE;
};

class CArg_Point : public CPointArgument {
public:
    // Base point = the result's value; the guide kinds by the guide-line ids 37533-37535 and 37540-37542, the
    // view-placement kinds by the exchange ids 37604-37612 (none with the exchange size setting 2).
    CArg_Point(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CDR2D_DisplayPoint* pResult,
               int nOption = 0);
    CArg_Point(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CDR2D_DisplayPoint* pResult,
               int nRubberKind, CDR2D_DisplayPoint base, int nOption = 0);
    // With bFinishOffered the argument may end without a point ("指定終了", 50002).
    CArg_Point(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CDR2D_DisplayPoint* pResult,
               int nRubberKind, CDR2D_DisplayPoint base, int bFinishOffered, int nOption);

    void InputId(UINT nId) override;
    void OnLButtonDown(UINT nFlags, int x, int y) override;
    // A pair is the point; one number the y (m_bYOnly) or the x (m_bXOnly) from the view's origin.
    void OnTypedEntry() override;
    int IsFinishedEmpty() const { return m_bFinishedEmpty; }

    CDR2D_DisplayPoint* m_pResult;
    int m_bFinishOffered = 0;
    int m_bFinishedEmpty = 0;
    int m_bYOnly = 0;
    int m_bXOnly = 0;

protected:
    void Prime() override;
    void AddMenuEntries(CMenu& menu) const override;
};

// A displacement from a base point: the click or the typed point minus the base; one typed number d gives
// (d · factor x, d · factor y).
class CArg_RelPoint : public CPointArgument {
public:
    CArg_RelPoint(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CDR2D_DisplayPoint* pResult,
                  CDR2D_DisplayPoint base, double dFactorX, double dFactorY, int nOption = 0);
    // The owner takes its moving preview down.
    ~CArg_RelPoint() override;

    void OnLButtonDown(UINT nFlags, int x, int y) override;
    void OnTypedEntry() override;

    CDR2D_DisplayPoint* m_pResult;
    double m_dFactorX;
    double m_dFactorY;

protected:
    void Prime() override;
};

// The point of a transparent command: the raw click, no snap; its band (kind 1 a line, 2 a rectangle from the
// base) in the "Rubber2" colour.
class CArg_ExtPoint : public CPointArgument {
public:
    CArg_ExtPoint(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CDR2D_DisplayPoint* pResult,
                  int nOption = 0);
    CArg_ExtPoint(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CDR2D_DisplayPoint* pResult,
                  int nRubberKind, CDR2D_DisplayPoint base, int nOption = 0);

    void OnLButtonDown(UINT nFlags, int x, int y) override;
    void OnTypedEntry() override;

    CDR2D_DisplayPoint* m_pResult;

protected:
    void Prime() override;
};

// A point, or a typed length and angle (degrees) that the owner takes instead.
class CArg_ElipPoint : public CPointArgument {
public:
    CArg_ElipPoint(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CDR2D_DisplayPoint* pResult,
                   double* pLength, double* pAngle, int* pTyped, CDR2D_DisplayPoint base, int nOption = 0);

    void OnLButtonDown(UINT nFlags, int x, int y) override;
    void OnTypedEntry() override;

    CDR2D_DisplayPoint* m_pResult;
    double* m_pLength;
    double* m_pAngle;
    int* m_pTyped;

protected:
    void Prime() override;
};

// A growing list of points: clicks (snapped) and typed points are appended until Enter (50002) or close
// (50013, a copy of the first point after three or more) ends it; a point repeating the last one is ignored.
// The axis-parallel polyline (37632) turns each new point into a horizontal or vertical step that turns at
// every point. The band is the polyline through the points and on to the cursor.
class CArg_Points : public CPointArgument {
public:

    CArg_Points(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CDR2D_DisplayPointArray* pPoints,
                int bRubber, CDR2D_DisplayPoint base, int bCloseOffered, int nOption = 0);

    void InputId(UINT nId) override;
    void StepBack() override;
    void OnLButtonDown(UINT nFlags, int x, int y) override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnActivateView(BOOL bActivate) override;
    void ShowRubberBand() override;
    void OnTypedEntry() override;

    CDR2D_DisplayPointArray* m_pPoints;
    int m_bCloseOffered;
    int m_bRubber;
    std::vector<POINT> m_arrScreen;

protected:
    void Prime() override;
    void AddMenuEntries(CMenu& menu) const override;
    void XorFeedback(CDR2D_Feedback& feedback) override;

private:
    // The point as a step from the last one in the axis-parallel polyline; the point itself otherwise.
    CDR2D_DisplayPoint AxisParallel(const CDR2D_DisplayPoint& point) const;
    POINT AxisParallelPixel(POINT cursor) const;
    // Appends the point unless it repeats the last one; whether it was appended.
    BOOL Append(CDR2D_DisplayPoint point);
    void PlaceScreenPoints();
};
