// What the 3D command framework needs of the program it runs in, declared here and implemented above
// it: the program (CCommandHost: the active view, the status bar, the search toolbar, the pick state,
// the question panels and the keyboard value window), its settings (ICommandSettings), the 3D document
// (ICommandDocument) and the 3D view (ICommandView). The signatures name the shell's document and view
// classes as handles; the framework and the commands reach them through these faces, which the program
// hands them.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Lib/Coord.h"
#include "Lib/Id.h"
#include "Lib/IdArray.h"
#include "stone/StoneDocument.h"

class C2DDataBase;
class C2DLayerDataBase;
class CCamera;
class CDisplayList;
class CGLViewport;
class CGrid;
class CInfModel;
class CModelerDoc;
class CModelerView;
class CObject;
class CSceneLists;
class CView;
class CWnd;

// What a command does to the 3D document it works on: kernel texts, the mirror, the selection, the
// highlights and temporary points, picking, the kernel model, its information and overlay, and the
// modified flag and views of the document. The stone commands hand it to the stone workflow.
class ICommandDocument : public IStoneDocument {
public:
    ~ICommandDocument() override = default;

    // Runs a kernel command text (update: refresh the mirror and views after it); nonzero on success.
    virtual int ExecuteCommand(CString text, int update, LPARAM hint) = 0;
    virtual void ClearStack() = 0;
    // While set, kernel errors are kept as the error code instead of being shown.
    virtual void SetErrorEnable(int enable) = 0;
    virtual int IsErrorEnable() const = 0;
    virtual int GetErrorCode() const = 0;
    virtual int AutoSaveAfterCommand() = 0;
    // The mirror follows the kernel's change flags; the views hear the hint.
    virtual void UpdateMirror(LPARAM hint) = 0;
    // The document's model becomes the kernel's current one for a while, and back.
    virtual void PushOwnModel() = 0;
    virtual void PopOwnModel() = 0;
    // Makes a kernel model current (0: the document's) without marking the document modified.
    virtual int SelectModel(int model) = 0;
    // Nothing marked; the current element becomes the document's model.
    virtual void SelectDefaultModel() = 0;
    virtual int GetKernelModel() const = 0;
    // The bounding box of the visible faces of a model, body, shell, face loop or edge; 1 when found.
    virtual int QueryModelGeometry(const CId& query, double box[6], int mode) = 0;
    virtual CDisplayList* GetDisplayList() const = 0;
    // The model's own display list, whichever list is current.
    virtual CDisplayList* GetModelDisplayList() const = 0;
    // The display flag word of both display lists; the current list's old word.
    virtual int SetDisplayFlags(int flags) = 0;
    virtual CSceneLists& GetSceneLists() = 0;
    virtual CInfModel* GetInfModel() const = 0;
    // The 2D overlay kept beside the model and its layer table.
    virtual C2DDataBase& GetOverlay() = 0;
    virtual C2DLayerDataBase& GetOverlayLayers() = 0;
    virtual void RedrawViews() = 0;
    virtual BOOL IsModified() = 0;
    virtual void SetModifiedFlag(BOOL bModified = TRUE) = 0;
    virtual void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr) = 0;
    virtual POSITION GetFirstViewPosition() const = 0;
    virtual CView* GetNextView(POSITION& position) const = 0;

    virtual CId GetCurrentElement() const = 0;
    virtual void SelectElements(const CIdArray& ids) = 0;
    virtual void SelectElement(const CId& id) = 0;
    virtual void DeselectElements(const CIdArray* ids = nullptr) = 0;
    virtual void DeselectElement(const CId& id) = 0;
    virtual CIdArray GetSelectedElements() const = 0;
    virtual void HighlightElements(const CIdArray& ids) = 0;
    virtual void HighlightElement(const CId& id) = 0;
    virtual void UnhighlightElements(const CIdArray* ids = nullptr) = 0;
    virtual void AddTempPoints(int count, const CCoord* points) = 0;
    virtual void ClearTempPoints() = 0;
    // Whether the selection, the highlights or the marked points changed since a model view last painted them.
    virtual bool MarksChangedSincePaint() = 0;

    // The elements of the pick mode nearest the aperture's centre, or inside the rectangle; nonzero
    // when any were found.
    virtual int PickNearest(int mode, const RECT& rect, CGLViewport* view, CIdArray& ids, int extra) = 0;
    virtual int PickInRectangle(int mode, const RECT& rect, CGLViewport* view, CIdArray& ids) = 0;
};

// What a command reads of and shows in the 3D view of its events: its viewport, cursor point, grid,
// display mode and switches, camera and guides.
class ICommandView {
public:
    virtual ~ICommandView() = default;

    virtual CModelerDoc* GetDocument() const = 0;
    virtual CGLViewport* GetViewport() const = 0;
    // The model point under the cursor on the work plane.
    virtual CCoord GetCursorPoint() const = 0;
    virtual CGrid GetGrid() const = 0;
    virtual BOOL IsInPrintPreview() const = 0;
    // Display mode 2 is the work-plane view.
    virtual int GetViewMode() const = 0;
    virtual int GetDisplaySwitch(int index) const = 0;
    virtual void SetDisplaySwitch(int index, int value) = 0;
    virtual CCamera GetCamera() const = 0;
    virtual void SetCamera(const CCamera& camera) = 0;
    // Repaints the whole view (folded into one paint while an event is handled).
    virtual void Redraw() = 0;
    // The window's client area is painted again when the queue runs empty.
    virtual void Invalidate(BOOL bErase = TRUE) = 0;
    // 0: mouse points are taken on the working plane; 1: on the line through the guide point along the
    // working plane's normal.
    virtual void SetHeightPick(int on) = 0;
    // The guide marker at the point (null: none) and the guide plane shown or not.
    virtual void SetGuidePoint(const CCoord* point) = 0;
    virtual void SetGuidePlaneMode(int on) = 0;
};

// What the command manager and the commands read of the program and ask it to show.
class CCommandHost {
public:
    virtual ~CCommandHost() = default;

    // The faces of the program's 3D document and view (null for null).
    virtual ICommandDocument* DocumentFace(CModelerDoc* document) const = 0;
    virtual ICommandView* ViewFace(CModelerView* view) const = 0;
    // The 3D view the window is, null when it is none.
    virtual CModelerView* ModelerViewOf(CWnd* window) const = 0;
    // The active 3D view, null when none.
    virtual CModelerView* GetActiveModelerView() const = 0;
    // The first 3D document whose kernel model has the number.
    virtual CModelerDoc* FindModelDocument(int model) const = 0;

    // The status bar's prompt and command name.
    virtual void ShowCommandPrompt(UINT id) = 0;
    virtual void ShowCommandName(UINT id) = 0;
    // The search toolbar for the main command that starts: 0 for a 2D command's kind, 1 otherwise.
    virtual void RebuildSearchBar(int mode) = 0;
    // A main command starts: the parts catalogue hides unless the settings keep it shown.
    virtual void HidePartsCatalogue() = 0;
    // Kind 0 puts back the cursor in force before the last change; others set one (3 the hourglass).
    virtual void SetCursorKind(int kind) = 0;

    // The program's pick filter of the side (0: the side of the running command's kind).
    virtual int GetPickFilter(int side) const = 0;
    // The program's pick options: face set, edge sequence, loop auto, edge auto, navigator.
    virtual void GetPickOptions(int options[5]) const = 0;
    // The selection mode (1 body, 2 shell, 4 face, 8 edge, 16 vertex; 0 none chosen yet).
    virtual int GetPickMode() const = 0;
    // The mask of allowed selection modes; the current mode changes to mode when the mask leaves it out.
    virtual void SetPickMode(int mask, int mode) = 0;
    // Whether a pick of several elements asks to be confirmed once it has enough.
    virtual int ConfirmsPicks() const = 0;

    // The question panels of the main frame for the command: the choice among candidates (1 next,
    // 2 previous, 7 take) and the confirmation of the picks (1 yes).
    virtual INT_PTR AskCandidate(UINT commandId, UINT prompt) = 0;
    virtual INT_PTR ConfirmPicks(UINT commandId, UINT prompt) = 0;
    // The keyboard value window's confirmed entry: 1 a value (into value) with a point, 2 a point
    // (into point), 0 nothing.
    virtual int ReadValueWindow(double& value, CCoord& point) = 0;
};

// The settings the pick records and the parameter sheet read.
class ICommandSettings {
public:
    virtual ~ICommandSettings() = default;

    // The pick aperture in pixels and whether picks of several elements may select by window.
    virtual int GetPickAperture() const = 0;
    virtual int GetWindowSelection() const = 0;
    // Lengths between millimetres and the display unit, and the decimals they show with.
    virtual void ToDisplayUnit(double& value) const = 0;
    virtual void FromDisplayUnit(double& value) const = 0;
    virtual int GetDisplayPrecision() const = 0;
};

// The program's settings, installed as the program loads; null without them.
void SetCommandSettings(const ICommandSettings* settings);
const ICommandSettings* GetCommandSettings();

// The program's host, null before the application object exists or after it went.
CCommandHost* GetCommandHost();
// The faces through the host; null without a host or an object.
ICommandDocument* DocumentFace(CModelerDoc* document);
ICommandView* ViewFace(CModelerView* view);
