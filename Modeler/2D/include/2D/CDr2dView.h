// CDr2dView: the window of a 2D drawing. It owns the drawing's display list, paints the background,
// grid, paper outline, rulers and entities, shows a cursor cross while a command runs, and hands the
// mouse, keys and popup items to the switchboard's current object. A right-button drag pans and the
// wheel zooms about the cursor. It prints the drawing at a print scale with offsets, turned by a
// quarter turn or in black when asked (CDr2dViewPrint.cpp), after the print settings dialog.
#pragma once

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "Collections.h"
#include "2D/Dr2dListView.h"
#include "View.h"

#include <vector>

class CDR2D_DisplayPrim;
class CDR2D_DisplayPointArray;
class CDR2D_Entity;
class CDR2D_Group;
class CDR2D_Text;
class CDr2dDoc;
class CDr2dViewTransform;

// The words a print job takes from the print settings; print all hands them to every drawing.
struct Dr2dPrintSettings {
    double scale = 1.0;      // 1.0 = 100 %
    int fitToPage = 0;
    double offsetX = 0.0;    // millimetres
    double offsetY = 0.0;
    int copies = 1;
    int rotate = 0;
    int black = 0;
};

class CDr2dView : public CView, public CDr2dListView {
    DECLARE_DYNCREATE(CDr2dView)
public:
    CDr2dView();
    ~CDr2dView() override;

    CDr2dDoc* GetDocument() const;
    CDR2D_DisplayList& GetDisplayList() override { return m_displayList; }
    // Nonzero while the view prints a preview.
    int IsInPrintPreview() const { return m_bPreview; }

    void OnDraw(CDC* pDC) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // After a document was read or made: every entity's primitive on the list, the paper shown, the
    // layer panes refilled.
    BOOL RefreshAfterDocument() override;
    // One step back or forward in the drawing's history with this view's list: the view repainted when a step
    // was walked, the layer panes refilled in any case.
    void UndoOperation();
    void RedoOperation();
    // The frame drawing at the path read in one undo step named by the command, what it added painted; TRUE.
    BOOL ReadFrameDrawingOperation(UINT nCommandId, const char* path);
    // The dimension style sheet over the live settings, the parent the given window or the view; the view
    // repainted after OK. The sheet's result.
    int OnDimensionSettings(CWnd* pParent);
    // The balloon settings dialog over the live settings, the colour of draw layer 127 shown when the drawing has
    // it. On IDOK the settings take the values; the layer takes the colour and its balloons are rebuilt in one
    // undo step, or, without it, the layer "バルーン" is added in the colour at the drawing's scale. The result.
    int OnBalloonSettings();

    // ---- view operations (each that changes the view rebuilds the transform, redraws the running
    // object's feedback and repaints)
    BOOL ZoomToPaper();
    BOOL ZoomExtents();
    BOOL ZoomPrevious();
    BOOL ZoomIn(UINT nId);
    BOOL ZoomOut(UINT nId);
    BOOL ScrollView(UINT nId);
    BOOL ZoomToRect(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b);
    BOOL PanByPoints(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b);
    void ScaleToLayer(double* pValue) const;
    void ScaleFromLayer(double* pValue) const;
    double GetLineTypeScale() const;
    // Whether input that should cut a long redraw short waits in the queue: a mouse move with the right button
    // held, a wheel turn, Esc, Page Up or Down or an arrow key pressed, a press on a scroll bar.
    BOOL PendingViewInput() const;
    // The same with any mouse move or a right-button press in place of the right-button move: what the copy
    // preview gives way to.
    BOOL PendingInput() const;

    // ---- painting single primitives straight into the window
    BOOL DrawEntity(CDR2D_DisplayPrim* pPrim, int nMode);
    BOOL DrawEntityList(const CObList* pList, int nMode);
    BOOL ShowAddedPrimitive(CDR2D_DisplayPrim* pPrim);
    BOOL ShowAddedEntity(CDR2D_Entity* pEntity);
    BOOL RedrawEntity(CDR2D_DisplayPrim* pPrim);
    BOOL WipeEntity(CDR2D_Entity* pEntity);

    // ---- the drafting operations: each one undo step named by the command, then what it made painted; 1
    // when something was painted, 0 when nothing was made (bodies in operations/creation/ and annotation/)
    // A rectangle for 37631, else a line, from points 0 and 1.
    int CreateLineOrRect(UINT nCommandId, const CDR2D_DisplayPointArray& points);
    int CreateArc(UINT nCommandId, const CDR2D_DisplayPoint& centre, double radius, double startAngle,
                  double endAngle);
    int CreateCircle(UINT nCommandId, const CDR2D_DisplayPoint& centre, double radius);
    int CreateCurve(UINT nCommandId, const CDR2D_DisplayPointArray& points);
    // The hatches of a closed boundary (body in hatch/), spacings and sizes in paper millimetres: a line hatch
    // and an entry of the pattern list.
    int AddLineHatch(UINT nCommandId, const CDR2D_DisplayPointArray& boundary, double a, double b, double c, int kind,
                     int penType);
    int AddPatternHatch(UINT nCommandId, const CDR2D_DisplayPointArray& boundary, int index, double size);
    // Height and width in paper millimetres; pitch, direction, weight and font from the text settings.
    int CreateText(UINT nCommandId, const CDR2D_DisplayPoint& position, double height, double width, double angle,
                   const CString& text);
    int CreateEllipse(UINT nCommandId, const CDR2D_DisplayPoint& centre, double rotation, double axisA, double axisB,
                      double startAngle, double endAngle);
    // 37633 appends the tip's coordinates from the grid origin in the input unit.
    int CreateLeader(UINT nCommandId, const CDR2D_DisplayPoint& tip, const CDR2D_DisplayPoint& bend,
                     const CDR2D_DisplayPoint& shoulder, const CDR2D_DisplayPoint& textPoint, const CString& text,
                     int endMark);
    int CreateBalloon(UINT nCommandId, const CDR2D_DisplayPoint& tip, const CDR2D_DisplayPoint& centre, double radius,
                      const CString& text, int endMark, int shape);
    // The replacements make no step for a missing entity or lists of different lengths (0).
    int ReplaceText(UINT nCommandId, CDR2D_Text* pOld, CDR2D_Text* pNew);
    int ReplaceTexts(UINT nCommandId, const std::vector<CDR2D_Text*>& olds, const std::vector<CDR2D_Text*>& news);
    int ReplaceAnnotation(UINT nCommandId, CDR2D_Group* pOld, CDR2D_Group* pNew);
    int ReplaceAnnotations(UINT nCommandId, const std::vector<CDR2D_Group*>& olds,
                           const std::vector<CDR2D_Group*>& news);
    int ExplodeAnnotation(UINT nCommandId, CDR2D_DisplayPrim* pPrim);

    // ---- picking on the display list
    // The point a click at the pixel means under the snap mode; with bShowCursor the cursor shows what
    // was found. 1 with the point (and the entity on a draw layer it lies on), 0 when nothing snapped.
    int SnapPoint(int x, int y, int nMode, CDR2D_DisplayPoint* pOut, CDR2D_Entity** ppEntity, BOOL bShowCursor);
    CDR2D_Entity* PickNearestEntity(int x, int y, CDR2D_DisplayPoint* pOut, int nLayerKind) const;
    int CollectInRectangle(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b, int nFlags, int nTestMode,
                           std::vector<CDR2D_Entity*>& found, int nLayerKind) const;
    // The entities a selection of primitives stands for, each once, in order; plain groups stand for
    // their children (nested ones too with bNested).
    static int ExpandSelection(const CObList& selection, std::vector<CDR2D_Entity*>& entities, int bNested);

    // ---- editing (bodies in operations/editing/): each change one undo step named by the command, painted
    // at once; 1 done, 0 nothing done. The selection lists hold display primitives of this view.
    // Erases the entities and empties the list.
    BOOL EraseEntities(UINT nCommandId, CObList& selection);
    // The scale must be at least 1e-6; the list then holds the moved entities' primitives.
    BOOL MoveEntities(UINT nCommandId, CObList& selection, double dScale, double dAngle,
                      const CDR2D_DisplayPoint& base, const CDR2D_DisplayPoint& destination);
    // With bReplace the list then holds the copies' primitives. A plain group and its child selected together
    // copy the group once.
    BOOL CopyEntities(UINT nCommandId, CObList& selection, double dScale, double dAngle,
                      const CDR2D_DisplayPoint& base, const CDR2D_DisplayPoint& destination, BOOL bReplace);
    // The selection's plain groups and the other entities not in a listed group; TRUE when either is non-empty.
    static BOOL SplitForTransfer(const CObList& selection, std::vector<CDR2D_Entity*>& groups,
                                 std::vector<CDR2D_Entity*>& others);
    // On the destination view: copies of another drawing's entities join this drawing.
    BOOL TransferEntities(UINT nCommandId, const std::vector<CDR2D_Entity*>& groups,
                          const std::vector<CDR2D_Entity*>& others, double dScale, double dAngle,
                          const CDR2D_DisplayPoint& base, const CDR2D_DisplayPoint& destination);
    // Mirrored across the line through the point along the direction, in place or as copies.
    BOOL MirrorEntities(UINT nCommandId, CObList& selection, const CDR2D_DisplayPoint& linePoint,
                        const CDR2D_DisplayPoint& direction);
    BOOL MirrorCopyEntities(UINT nCommandId, CObList& selection, const CDR2D_DisplayPoint& linePoint,
                            const CDR2D_DisplayPoint& direction);
    BOOL ChangeProperties(UINT nCommandId, CObList& selection, int nFlags, int nLayer, int nPenType, int nPenWidth);
    BOOL MakeGroup(UINT nCommandId, CObList& selection);
    BOOL DissolveGroup(UINT nCommandId, CDR2D_DisplayPrim* pGroupPrim);
    BOOL Overlap(UINT nCommandId, CObList& selection, int nFlags);

    // The detail view in one undo step, shown with the layer panes refreshed; FALSE when nothing was made.
    BOOL DrawingZoom(UINT nCommandId, const CObList& selection, const CDR2D_DisplayPoint& detailCentre,
                     double dDetailRadius, const CDR2D_DisplayPoint& leaderPoint, const CDR2D_DisplayPoint& viewCentre,
                     double dViewRadius, double dGap);
    // The distance dialog of the two points; changes nothing.
    BOOL ShowDistance(const CDR2D_DisplayPoint points[2]);
    // The data dialog of the primitive's entity (none for a kind without one); changes nothing.
    BOOL ListEntity(CDR2D_DisplayPrim* pPrim);

    // ---- printing and the commands on every drawing
    const Dr2dPrintSettings& GetPrintSettings() const { return m_print; }
    void SetPrintSettings(const Dr2dPrintSettings& settings) { m_print = settings; }
    // The print range in drawing units; valid while from.x < to.x.
    void SetPrintRange(const CDR2D_DisplayPoint& from, const CDR2D_DisplayPoint& to);
    // The map mode and units a printable area of w × h millimetres (less 1) prints in.
    static void ChoosePrintUnits(double w, double h, int* pMapMode, int* pUnits);
    void PrintAllDrawings();
    void CloseAllDrawings();

    int IsCrossShown() const { return m_bCrossShown; }

    // ---- 2D parts (PartsPlacement.cpp)
    // Places the groups, then the other entities of a part as one undo step named after the command; 0 when the
    // scale is below 1e-6 (nothing placed, no step) or a placement failed.
    int PlaceParts(UINT nCommandId, const CDR2D_EntityList& groups, const CDR2D_EntityList& others,
                   double dPartScale, double dScale, double dAngle, const Geo2dPoint& reference,
                   const Geo2dPoint& placement);

    // ---- the profile handed to the 3D model (CDr2dViewProfile.cpp)
    // The expanded selection becomes the profile with its plane and reference point; "$Sc2DPro" runs in the
    // linked 3D document, a failure shown by its message; the profile is emptied afterwards.
    void SendProfile(int nCommandId, const CDR2D_DisplayPoint& reference, const CObList& selection, int nPlane);
    const std::vector<CDR2D_Entity*>& GetProfileList() const { return m_listProfile; }
    void GetProfileParams(int* pPlane, double* pX, double* pY) const;

    // The transparent ids the view carries out itself (37503-37519 but the window and the pan);
    // FALSE for another id or without a 2D view.
    static BOOL RunViewOperation(CView* pView, UINT nId);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnSize(UINT nType, int cx, int cy);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnTimer(UINT_PTR nIDEvent);
    // Print (57607): the print settings dialog first; its preview button posts the print preview.
    void OnFilePrint2D();
    // Print with the settings the view holds (57608, as print all hands them over).
    void OnFilePrintDirect2D();
    void OnFilePrintPreview2D();
    void OnPopupItem(UINT nId);
    void OnPrintAll();
    void OnCloseAll();

    DECLARE_MESSAGE_MAP()

private:
    friend class CDr2dViewPainter;
    BOOL IsActive() const;
    BOOL CommandRuns() const;
    CDr2dViewTransform Transform();
    // The view changed: its feedback drawn again, the window repainted.
    BOOL AfterViewChange(BOOL bChanged);
    // The drawing point under a screen point inside the client area; FALSE outside it.
    BOOL DrawingPointAt(CPoint screen, CDR2D_DisplayPoint* pOut) const;
    void DrawCross(CDC* pDC, int x, int y);
    void EraseCross();
    void PaintPrimitive(CDR2D_DisplayPrim* pPrim, int nMode);
    // Every layer pane of the drawing refills its list.
    void RefreshLayerPanes();
    void ShowCursorCoordinates(int x, int y);

    // The window's picture: background, grid, paper, rulers, the drawing, feedback and the cursor cross.
    void DrawWindow(CDC* pDC);

    CDR2D_DisplayList m_displayList;
    int m_nMouseX = 0;
    int m_nMouseY = 0;
    int m_bRightDown = 0;
    int m_bPanned = 0;
    Geo2dMatrix m_matSaved {};
    Dr2dPrintSettings m_print;
    int m_bPreview = 0;
    CDR2D_DisplayPoint m_ptPrintFrom;
    CDR2D_DisplayPoint m_ptPrintTo;
    int m_nPrintMapMode = 3;
    int m_nPrintUnits = 100;
    int m_nSavedLineTypeMode = 1;
    int m_nSavedDispText = 0;
    int m_bCrossShown = 0;
    int m_nCrossX = 0;
    int m_nCrossY = 0;
    UINT_PTR m_nSnapTimer = 0;
    UINT_PTR m_nWheelTimer = 0;
    std::vector<CDR2D_Entity*> m_listProfile;   // not owned
    int m_nProfileOption = 0;
    double m_dProfileX = 0.0;
    double m_dProfileY = 0.0;
};
