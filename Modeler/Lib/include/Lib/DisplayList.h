// CDisplayList: the drawing and bookkeeping side of one kernel model. A 3D document owns two: a current
// one that every command uses and a second one that its views draw first. The display list owns the
// model mirror (CModel) and is what the mirror's elements are built with (CDisplayTables: the state
// attributes, the layers, the pick filter, the annotations); on top of the bare mirror it holds
//
//   - the 25 named layers and the colour table they come from, and the 19 state attributes
//     (selection colours, the rubber-band pen, the erase colour), taken from the settings by Reset;
//   - the temporary primitives that the kernel draws through its drawing callbacks;
//   - annotations (3D dimensions, guide shapes) with their own numbering, drawn and picked on top;
//   - the overlays of its views (rubber bands, zoom rectangles, hovered handles), drawn by each view's
//     paint over the scene, marked points, and the solid drag preview;
//   - three hit lists that mark picked elements in the state colours (DisplayListPicking.cpp);
//   - the saved cameras, the old documents' material and texture names, the axis indicator, and the
//     document's scene lists (lights, trees) it numbers and stores (DisplayListPersistence.cpp).
//
// Every operation that reads the kernel runs with the model pushed on the kit's model stack, and with
// the kit's model-coordinate mode on where it reads coordinates; a kit error of level 2 or more that
// it leaves is cleared.
//
//   CDisplayList list(document);
//   list.SetModel(modelNumber);            // after the kernel model was made or read
//   ... list.Rebuild() after every kernel command ...
//   if (view.BeginFrame()) { list.Draw(&view); list.DrawOverlays(&view); view.EndFrame(); }
//
// Several operations have a second name that other parts of the system call them by; both names reach
// the same body (see Modeler/Lib/README.md).
#pragma once

#include "Lib/AxisIndicator.h"
#include "Lib/Camera.h"
#include "Lib/DisplayListDocument.h"
#include "Lib/DisplaySettings.h"
#include "Lib/DisplayTables.h"
#include "Lib/GLViewport.h"
#include "Lib/IdArray.h"
#include "Object.h"
#include "Lib/OverlaySet.h"
#include "Lib/PickHit.h"
#include "StringArray.h"
#include "lw/li.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class CArchive;
class CBody;
class CFrame;
class CGLViewport;
class CLayer;
class CModel;
class CPrimitive;
class CRenderLightProperty;
class CRenderMaterialLists;
class CRenderTreeProperty;

// Temporary drawing modes of the kernel's drawing callbacks.
constexpr int kTempKept = 768;        // kept in the display list until erased
constexpr int kTempOnElement = 1024;  // handed to the element it names

constexpr int kNewDocumentVersion = 1792;

// A pick ray per screen point of a pick: the rectangle's centre, then its four corners.
struct PickRays {
    GLRay rays[5];
};

class CDisplayList : public CObject, public CDisplayTables {
    DECLARE_SERIAL(CDisplayList)
public:
    // Creates the hit lists and the axis indicator, then Reset.
    explicit CDisplayList(CDisplayListDocument* document = nullptr);
    // Clear first.
    ~CDisplayList() override;
    CDisplayList(const CDisplayList&) = delete;
    CDisplayList& operator=(const CDisplayList&) = delete;

    // ---- lifecycle
    // Inactive, no model, the settings' state attributes, colour table and curve division, 25 layers,
    // no annotations, drawing enabled, the five sample cameras.
    void Reset();
    // Releases the model (in the master viewport's context), the hit lists, marked points, temporary
    // primitives, name tables, annotations, layers and drag lists.
    void Clear();
    void DeleteContents();
    // The grid, the model, temporary primitives, annotations, marked points and drag preview with the
    // model pushed, then the axis indicator and the hit lists in their state colours. Nothing while
    // drawing is disabled, without a model or in a viewport that shows a rendered image.
    void Draw(CGLViewport* view);

    // ---- the model
    // Creates the mirror of that kernel model (or renumbers the one there is) and builds it, with the
    // loading flag on; returns Rebuild's result.
    int SetModel(int modelNumber);
    int AttachModel(int modelNumber) { return SetModel(modelNumber); }
    // Brings the mirror up to date from the kernel's change flags after emptying the hit lists: 0 for
    // nothing built; when the kernel model is gone the mirror is deleted and the result is 0.
    int Rebuild();
    int SyncFromKernel() { return Rebuild(); }
    CModel* GetModel() const { return m_pModel.get(); }
    CFrame* GetCurrentFrame() const;
    CBody* GetCurrentBody() const;
    CElement* FindElementById(const CId& id) const;
    // Kind, number and sub-number words.
    CElement* FindElementByWords(const int words[3]) const;
    void RebuildRoles();
    int RebuildPrimitives();
    int InvalidateTessellation();
    int LoadDisplayAttributes();
    int SaveDisplayAttributes();
    int StoreDisplayAttributes() { return SaveDisplayAttributes(); }
    // Makes the renderer's materials of both material lists (the layers' list made again first) and
    // appends the render primitives of every loop, with their materials, to the list.
    void CollectRenderPrimitives(LtPrimRef& list);
    // Destroys the renderer's materials after a render.
    void ReleaseRenderShaders();
    // The list made from the layers follows them: one render material per layer, by layer number.
    void SyncLayerMaterials();
    CRenderMaterialLists& GetRenderMaterials() { return *m_pRenderMaterials; }
    // The axis indicator takes the settings' size preset.
    void UpdateAxes();

    // ---- layers
    // The first layer whose material equals the argument's is copied into it (1); otherwise the argument,
    // numbered above every layer, is appended.
    int FindOrAddLayer(CLayer& layer) { return layers.FindOrAddByMaterial(layer); }
    COLORREF GetColorTableEntry(int index) const;

    // ---- marked points, rubber bands, overlays, temporary primitives
    // Points in work-plane coordinates, mapped through the current frame and kept in model coordinates.
    void AddMarkedPoints(int count, const CCoord* points);
    void ClearMarkedPoints();
    void AddTempPoints(int count, const CCoord* points) { AddMarkedPoints(count, points); }
    void ClearTempPoints() { ClearMarkedPoints(); }
    const std::vector<CCoord>& MarkedPoints() const { return m_aMarkedPoints; }
    // Rubber bands are added and removed through CDisplayTables.
    // The figure (or every rubber band) toggled in the overlays of the view (or of every 3D view of the
    // document not showing a rendered image), in the rubber-band pen: a figure drawing the same as one
    // shown takes that one away, so drawing twice restores the picture. The views whose overlays
    // changed are scheduled for a repaint; nothing is drawn here.
    void DrawRubberBand(CPrimitive* figure, CGLViewport* view) override;
    // The same for a figure in screen coordinates.
    void DrawOverlay(CPrimitive* figure, CGLViewport* view);
    // The view's overlays over what its frame drew so far; call it last in the frame.
    void DrawOverlays(CGLViewport* view);
    // The part of the view's picture that the changes since the list last drew there reach, for a view that draws
    // the list in every frame: the screen boxes, before and after, of the bodies made, changed or deleted since
    // (empty when none, as for a list that had no model then and has none now, with nothing else to draw there).
    // 0 when that cannot be told: the list has not drawn there yet or its drawing was switched off, the view
    // shows the work plane, or something else the list draws changed or may reach further (the frames or the axis
    // indicator where the view shows them, the tables, hits, marked points, temporary primitives, annotations, the
    // drag preview, overlays, or a changed body that draws outside its box). A view that keeps its last frame then
    // draws only that part anew:
    //
    //   GLFramePart part;
    //   if (list.FindChangedPart(&view, part) && view.BeginFrame(part)) { list.Draw(&view); ... }
    int FindChangedPart(CGLViewport* view, GLFramePart& part);
    // Drops the view's overlays and what its last frame drew; a view calls it before its viewport goes.
    void ForgetView(CGLViewport* view);
    // Takes the figures off every view; the views that showed some are scheduled for a repaint.
    void ClearOverlays();
    // Mode 768 keeps the primitive until it is erased (1); mode 1024 hands it to the element the
    // reference names (1, or 0 when there is none); other modes keep nothing (0). The caller deletes a
    // primitive that was not kept.
    int AddTemporaryPrimitive(int mode, CPrimitive* primitive, const CId& id);
    // Mode 768: every temporary primitive deleted; other modes: the element's primitives. The view is
    // scheduled for a repaint, unless mode 768 found nothing kept. 0 when the viewport has no context (nothing is
    // erased then).
    int EraseTemporary(CGLViewport* view, int mode, const CId& id);
    // An element or primitive the kernel drew is shown by the view's next paint, which is scheduled. A primitive
    // kept until erased is drawn over the picture at once instead when the view shows its last frame.
    void DrawElementFront(CGLViewport* view, CElement* element);
    void DrawPrimitiveFront(CGLViewport* view, CPrimitive* primitive);
    int GetTemporaryPrimitiveCount() const { return int(m_aTempPrimitives.size()); }
    // Counts the changes to the hit lists and the marked points, which show in the views' next paint.
    unsigned GetHitChangeCount() const { return m_nHitChanges; }

    // ---- hit lists (DisplayListPicking.cpp)
    // Each reference gets a record in the list, with its element marked by the state bit: 8 (extra),
    // 1 for the first selection and 2 for the others, 4 (override; references there already are skipped).
    void AddHits(const CIdArray& ids);
    void AddSelectionHits(const CIdArray& ids);
    void AddOverrideHits(const CIdArray& ids);
    // Removes the references (null: all) and clears their elements' state bit; after removals from the
    // selection the first remaining record is the primary selection again. Return 1.
    int RemoveHits(const CIdArray* ids);
    int RemoveSelectionHits(const CIdArray* ids);
    int RemoveOverrideHits(const CIdArray* ids);
    void AddSelection(const CIdArray& ids) { AddSelectionHits(ids); }
    void RemoveSelection(const CIdArray* ids) { RemoveSelectionHits(ids); }
    void AddHighlight(const CIdArray& ids) { AddOverrideHits(ids); }
    void RemoveHighlight(const CIdArray* ids) { RemoveOverrideHits(ids); }
    // Finds the reference's element(s), marks them with the bit and stores them in the record; 1 when the
    // primary element was found.
    int SetHitState(const CId& id, int bit, CPickHit& hit);
    CPickHitList& ExtraHits() { return *m_pExtraHits; }
    CPickHitList& SelectionHits() { return *m_pSelectionHits; }
    CPickHitList& OverrideHits() { return *m_pOverrideHits; }

    // ---- picking (DisplayListPicking.cpp)
    // Sets the pick-filter switches of the mode; 1 when the mode keeps only the nearest hit.
    int SetPickFilter(int mode);
    void ClearPickFilter();
    // GL selection of the model in the window rectangle (pixels, y downward) with the mode's filter and
    // kind rule; references appended to output. In display mode 1 with option 1, modes that keep the
    // nearest hit leave only the nearest reference. 1 when there was a hit; 0 in an image mode.
    int Pick(int mode, int x1, int y1, int x2, int y2, CGLViewport* view, CIdArray& output, int extra = 0);
    int PickNearestAt(int mode, int x1, int y1, int x2, int y2, CGLViewport* view, CIdArray& output, int extra = 0)
    {
        return Pick(mode, x1, y1, x2, y2, view, output, extra);
    }
    // The same without pick rays, refinement and nearest-hit reduction.
    int PickSimple(int mode, int x1, int y1, int x2, int y2, CGLViewport* view, CIdArray& output);
    int PickInRectangle(int mode, int x1, int y1, int x2, int y2, CGLViewport* view, CIdArray& output)
    {
        return PickSimple(mode, x1, y1, x2, y2, view, output);
    }
    // Turns a picked loop into edge-and-loop (kind 16), an edge into edge-and-vertex (17) or a loop into
    // loop-and-vertex (18) by the centre ray.
    void RefinePick(const PickRays& rays, CId& id);
    // The first annotation within 3 pixels of the point: its names fill the reference's model, body,
    // entity and sub words. 1 when one was hit.
    int PickAnnotationAt(int x, int y, CGLViewport* view, CId& output);
    // Every annotation hit.
    int PickAnnotationsAt(int x, int y, CGLViewport* view, CIdArray& output);

    // The tenth pick-filter switch: nothing of the model is drawn for the pick.
    int m_bPickExtra = 0;

    // ---- solid drag preview (DisplayListPicking.cpp)
    // GL lists of the faces of the bodies (kind 2) and shells (kind 35) named, compiled in the view's
    // context; with take the display list owns them. 1 when at least one list exists.
    int BuildDragLists(const CIdArray& ids, CGLViewport* view, int take);
    int PickSelection(const CIdArray& ids, CGLViewport* view, int take) { return BuildDragLists(ids, view, take); }
    void DeleteDragLists();

    // ---- persistence, file attributes, scene lists (DisplayListPersistence.cpp)
    void Serialize(CArchive& ar) override;
    // The material and texture names, the lights and the trees as model attributes; 0 on a kit error.
    int WriteFileAttributes();
    int StoreRenderNumbers() { return WriteFileAttributes(); }
    // Reads them back and rebuilds the name tables and scene lists; 0 on a kit error.
    int ReadFileAttributes();
    int LoadRenderNumbers() { return ReadFileAttributes(); }
    // Registers the layers' materials as the kernel's colours and applies them to the model.
    int TranslateColors();
    int StoreMaterialsInKernel() { return TranslateColors(); }
    void AddSampleCameras();
    // A light of type 1 or 2 replaces the light of its type and takes its number; others are numbered
    // from the light counter. The list takes the light; its index.
    int AddLight(CRenderLightProperty* light);
    CRenderLightProperty* FindLight(int number) const;
    // The number of the light (or tree) whose guide has that annotation number, or -1.
    int LightNumberOfGuide(int guideNumber) const;
    CRenderLightProperty* GetLight(int index) const;
    int GetLightCount() const;
    int RemoveLight(int number);
    int AddTree(CRenderTreeProperty* tree);
    CRenderTreeProperty* FindTree(int number) const;
    int FindTreeByGuideNumber(int guideNumber) const;
    int TreeNumberOfGuide(int guideNumber) const { return FindTreeByGuideNumber(guideNumber); }
    CRenderTreeProperty* GetTree(int index) const;
    int GetTreeCount() const;
    int RemoveTree(int number);

    // ---- VRML (DisplayListVrml.cpp)
    // The model as a VRML 1.0 text file; the model's result, or 0 when the file cannot be created.
    int ExportVrml(const CString& path);
    int WriteVrml(const CString& path) { return ExportVrml(path); }

    CDisplayListDocument* m_pDocument = nullptr;
    int m_bActive = 0;
    std::unique_ptr<CModel> m_pModel;
    std::unique_ptr<CPickHitList> m_pExtraHits;
    std::unique_ptr<CPickHitList> m_pSelectionHits;
    std::unique_ptr<CPickHitList> m_pOverrideHits;
    std::vector<CCoord> m_aMarkedPoints;
    unsigned m_nHitChanges = 0;
    std::vector<std::unique_ptr<CPrimitive>> m_aTempPrimitives;
    COLORREF m_aColorTable[kColorTableSize] = {};
    std::vector<CCamera> m_aCameras;
    int m_nViewDisplayMode = 0;           // the view's display mode the document keeps; 0: none
    int m_nViewDisplayOptions[2] = {};    // with it, the viewport's options 1 (edges on shading) and 2
    int m_nDragLists = 0;                 // -1: the move and copy commands found no lists for this drag
    std::vector<int> m_pDragLayers;
    std::vector<unsigned> m_pDragLists;
    CCoord m_ptDragOffset;
    int m_bOwnDragLists = 0;
    CGLViewport* m_pDragView = nullptr;   // where the drag lists were compiled
    CStringArray m_aTextureNames;
    CStringArray m_aMaterialNames;
    std::unique_ptr<CAxisIndicator> m_pAxes;
    int m_bDrawEnabled = 1;
    // The document's render material list and the one made from the layers, which the mirror's bodies and
    // loops count their materials in.
    std::unique_ptr<CRenderMaterialLists> m_pRenderMaterials;

protected:
    bool ConvertsOldMaterials() const override;
    int OldMaterial(int index) override;
    bool OldTexture(int index, int& material) override;
    void OldTextureScale(double scale, int& material) override;

private:
    CSceneLists& SceneLists();
    const CSceneLists& SceneLists() const;
    CGLViewport* MasterViewport() const;
    int FileVersion() const;
    // The views a rubber band or overlay goes into: the one given, or every 3D view of the document.
    std::vector<CDisplayListView> TargetViews(CGLViewport* view) const;
    // Drops the overlays of every view.
    void ForgetAllViews();
    void DrawHitLists(CGLViewport* view);
    void DrawMarkedPoints();
    void DrawDragPreview();
    // Toggles the figure in the overlays of each target view; screen uses screen coordinates.
    void ToggleOverlay(CPrimitive* figure, CGLViewport* view, bool screen);
    void ScheduleRedraw(CGLViewport* view);
    void RemoveHitsFrom(CPickHitList& list, const CIdArray* ids, int bits);
    void AddHitsTo(CPickHitList& list, const CIdArray& ids, int bit, bool skipPresent, bool firstIsPrimary);

    // What the last frame in a view drew, for FindChangedPart.
    struct DrawnBody {
        int number;
        unsigned stamp;
        CCoord low, high;
        bool boxed;   // nothing of the body draws outside its box
    };
    struct DrawnFrameAxes {
        const CElement* frame;
        unsigned stamp;
        bool bodyShown;   // the frame's body is visible, or it has none
        bool operator==(const DrawnFrameAxes&) const = default;
    };
    struct DrawnFrame {
        const CModel* model = nullptr;
        unsigned modelStamp = 0, tablesStamp = 0, hitChanges = 0;
        int modelVisible = 0, modelState = 0, modelStyle = 0;
        const CElement* currentBody = nullptr;
        const CElement* currentFrame = nullptr;
        bool bodiesAlone = false;   // nothing but the model, the grid and the axes drew
        // No body drew outside its box: what a body holds beyond it (primitives given to its elements, guides,
        // roles) may change without the body's stamp.
        bool bodiesBoxed = false;
        CMatrix axes;
        int axesSize = 0;
        std::vector<DrawnFrameAxes> frames;
        std::unordered_map<const CElement*, DrawnBody> bodies;
    };
    // Notes what the frame in the view drew, the bodies with their boxes.
    void NoteDrawn(CGLViewport* view);
    static DrawnBody BodyAsDrawn(const CElement& body);
    DrawnFrameAxes FrameAsDrawn(const CElement& frame) const;
    // Nothing but the model, the grid and the axes draws in the view.
    bool DrawsBodiesAlone(CGLViewport* view) const;
    bool DrawsAxes(const CGLViewport* view) const;

    std::unique_ptr<CSceneLists> m_ownSceneLists;   // used when there is no document
    std::map<CGLViewport*, COverlaySet> m_overlays;
    std::map<const CGLViewport*, DrawnFrame> m_drawnFrames;
};
