// CPickArgument: one input step of a 3D command: what it accepts (kind and sub-kind, giving the pick
// type the view picks and the pick form the text is built in), how many picks it takes, its pick
// filter and options, the picks taken so far, the candidates of the last click and the hover preview.
// It resolves mouse positions into picks (PickResolution.cpp: aperture and window picks, element
// tests, snapping, chains, preview and the choice among candidates) and turns its picks into kernel
// argument text.
#pragma once

#include "Lib/Coord.h"
#include "framework/ElementRef.h"
#include "Lib/IdArray.h"
#include "Object.h"

#include "AfxTypes.h"

class CModelerDoc;
class CSite;
class CModelerView;

// Bit of the kinds that take several elements.
constexpr int kSetKind = 0x10000000;
constexpr int kFaceChainKind = 0x1000000b;
constexpr int kEdgeChainKind = 0x1000000c;

// Input states of an argument (the bits 0xF000 decide it).
constexpr int kInputDecided = 0xF000;
constexpr int kInputClicked = 0x1000;
constexpr int kInputTyped = 0x2000;
constexpr int kInputFinished = 0x4000;
constexpr int kInputTypedOffset = 0x2105;

// A flat record of one pick.
struct PickInfo {
    int snapFlags;
    int zero;
    double position[3];
    int model;
    int body;
    int edge;
    int seam;
};

class CPickArgument : public CObject {
public:
    CPickArgument();
    CPickArgument(const CPickArgument& other);
    // Copies everything but the auxiliary flag and the saved form and multiple flag.
    CPickArgument& operator=(const CPickArgument& other);

    void Reset();
    void SetView(CModelerView* view);
    CModelerView* GetView() const { return m_pView; }
    CModelerDoc* GetDocument() const { return m_pDoc; }

    // ---- what it accepts
    void SetKind(int kind, int subKind, int multiple);
    void SetSubKind(int subKind);
    void SetCountRange(int count, int minimum);
    int GetKind() const { return m_nKind; }
    int GetSubKind() const { return m_nSubKind; }
    bool IsSetKind() const { return (m_nKind & kSetKind) != 0; }
    int GetMinimumCount() const { return m_nMinimum; }
    int GetMaximumCount() const { return m_nMaximum; }
    bool HasEnoughPicks() const { return GetPickCount() >= m_nMinimum; }
    int GetPickType() const;
    int GetPickForm() const;
    static int PickTypeOf(int kind, int subKind);
    static int PickFormOf(int kind, int subKind);
    int GetMultiple() const { return m_bMultiple; }
    void SetFlags(int bits) { m_nFilter = bits & ~m_nMask; }
    void SetMask(int bits);
    int GetFlags() const { return m_nFilter; }
    void SetOptions(int loopAuto, int edgeAuto, int navigator);
    void GetOptions(int& loopAuto, int& edgeAuto, int& navigator) const;
    int GetInputState() const { return m_nInputState; }
    void SetInputState(int state) { m_nInputState = state; }
    bool IsDecided() const { return (m_nInputState & kInputDecided) != 0; }
    int IsChoosing() const { return m_bChoosing; }
    // The last pick found edges under the cursor, but none continued the edge chain.
    bool RefusedChainEdge() const { return m_bRefusedChainEdge != 0; }
    int GetAuxiliary() const { return m_bAuxiliary; }
    void SetAuxiliary(int flag) { m_bAuxiliary = flag; }

    // ---- picks (preview: the hover preview's list instead of the picks)
    int GetPickCount(int preview = 0) const;
    bool HasPicks() const { return m_picks.GetCount() > 0; }
    CId GetPickedId(int index, int preview = 0) const;
    int GetIdAt(int index, CId& id) const;
    int GetIdCountAt(int index) const;
    CCoord GetValue(int index, int preview = 0) const;
    PickInfo GetPickInfo(int index, int preview = 0) const;
    CElementRef GetPick(int index, int preview = 0) const;
    int SetPick(int index, const CElementRef& item, int preview = 0);
    void AddPick(const CElementRef& item) { m_picks.Append(item); }
    void AddPoint(const CCoord& point);
    void SetPointAt(int index, const CCoord& point);
    void SetPointAt(int index, double x, double y, double z) { SetPointAt(index, CCoord(x, y, z)); }
    void SetPositionAt(int index, const CCoord& point);
    void SetOffsetAt(int index, const CCoord& vector);
    void SetPickCount(int count) { m_picks.SetCount(count); }
    void RemoveLast();
    const CElementRefList& GetPicks() const { return m_picks; }

    // ---- display of the picks
    void ShowPicks();
    void UnmarkAll();
    void ClearTempDisplay();

    // ---- text
    void GetCommandText(CString& text);
    CString GetFrameText(int frameIndex, int usePicks, int addConversion);
    int GetItemText(int index, CString& text);
    // The settings flag that chooses "$getfrm2" over "#{FID[1]}" in the frame texts.
    static void SetFrameWordFlag(int flag);

    // ---- picking (PickResolution.cpp)
    int UpdatePreview(const CPoint& cursor);
    int Pick(const CPoint& cursor, int action, int keepFirst);
    int PickInWindow(const RECT& rect);
    int CommitPreview();
    CId GetCurrentCandidate() const;
    int AddPicks(const CIdArray& ids);
    void ShowPreview(CElementRefList& list);
    void HidePreview(CElementRefList& list);
    // The point snapped to the active view's grid.
    static CCoord SnapToGrid(const CCoord& point, double spacingX, double spacingY);
    // The continuity test of the chains: class c passes level 1 always, 2 when nonzero, 4 when 2.
    static bool PassesContinuity(int continuityClass, int level);

    // Written by the commands after SetKind.
    int m_nElementFilter = 0;
    int m_nShapeClassMask = 0;
    int m_nCurveTypeMask = 0;
    int m_nAutoContinuity = 2;
    int m_nManualContinuity = 2;
    int m_nRemovalMode = 0;
    int m_bWindowSelection = 0;
    int m_nPickMethod = 1;

private:
    void LoadProgramOptions();
    int PickInAperture(int type, const CPoint& cursor, CIdArray& out, int flag);
    int PickInRect(int type, const RECT& rect, CIdArray& out, int flag);
    int PickAndFilter(int type, const RECT& rect, CIdArray& out, int flag);
    int PickCandidates(const CPoint& cursor);
    int PickCandidatesInRect(const RECT& rect);
    bool PassesElementTests(CId& id);
    bool PassesPlanarTest(const CId& id) const;
    bool PassesCurrentModelTest(const CId& id) const;
    bool PassesShapeClassTest(const CId& id) const;
    bool PassesCurveTypeTest(const CId& id) const;
    void MoveNearestToFront(int type, CIdArray& ids) const;
    bool IsAdjacentFace(const CId& id) const;
    bool IsConnectedEdge(CId& id) const;
    int ExtendFaceSet(const CId& id, CElementRefList& list) const;
    int ExtendEdgeSequence(CId id, CElementRefList& list) const;
    int SnapPoint(const CPoint& cursor, CElementRef& item);
    int SnapCurvePoint(const CPoint& cursor, CElementRef& item);
    int SnapToType(int type, const CPoint& cursor, CElementRef& item);
    int SnapItem(CElementRef& item);
    int SnapElement(unsigned mode, CId& id, CCoord& point, const CCoord& reference) const;
    int GetCentre(const CId& id, CCoord& point) const;
    int PointOnElement(CId& id, CCoord& point, const CCoord& reference) const;
    int NearestVertex(CId& id, CCoord& point) const;
    // The site element of a frame id in the document's display list; null for any other element.
    const CSite* SiteOf(const CId& id) const;
    int IntersectCurves(const CIdArray& candidates, CElementRef& item) const;
    void CompleteLastPick();
    void MarkPoint(const CElementRef& item);
    void RedrawViews();
    bool HasFormAndType() const { return GetPickForm() != 0 && GetPickType() != 0; }

    CModelerDoc* m_pDoc = nullptr;
    CModelerView* m_pView = nullptr;
    int m_nKind = 0;
    int m_nSubKind = 0;
    int m_nMinimum = 0;
    int m_nMaximum = 1;
    int m_nInputState = 0;
    CElementRefList m_picks;
    int m_nForm = 65536;
    int m_bMultiple = 0;
    CIdArray m_candidates;
    CCoord m_cursorPoint;
    int m_nCandidate = 0;
    int m_bChoosing = 0;
    int m_bRefusedChainEdge = 0;
    int m_bAuxiliary = 1;
    int m_bPreview = 0;
    CElementRefList m_preview;
    int m_nSavedForm = 65536;
    int m_bSavedMultiple = 0;
    int m_nFilter = 0;
    int m_nMask = 0;
    int m_bNavigator = 0;
    int m_bLoopAuto = 0;
    int m_bEdgeAuto = 0;
};
