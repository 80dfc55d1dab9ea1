// CDr2dDoc: the document of one 2D drawing. It embeds the drawing store and may be linked to the 3D
// document of the project the drawing belongs to. Every change of the drawing runs between
// BeginOperation and EndOperation, which make it one undo step; new, open and save put named marks
// that leave the document unmodified.
//
// Files: a path ending in "QDW" (any case) is the drawing file, written beside its old file and put in
// its place only when complete; "DXF", "DWG" and "PIW" go through the converter programs; anything
// else is the store's native archive in the stream "Contents" of a compound file.
#pragma once

#include "AnnotationAttributes.h"
#include "CDR2D_Kernel.h"
#include "CDR2D_PtrArray.h"
#include "DrawingFile.h"
#include "Geo2dTypes.h"
#include "OleServerDoc.h"

#include <vector>

class CDR2D_Dimension;
class CDR2D_Group;
class CDR2D_DisplayList;
class CDR2D_DisplayPoint;
class CDR2D_DisplayPointArray;
class CDR2D_Layer;
class CModelerDoc;
class CModelerView;
class CObList;
struct tagViewRequest;

class CDr2dDoc : public COleServerDoc {
    DECLARE_DYNCREATE(CDr2dDoc)
public:
    CDr2dDoc();
    ~CDr2dDoc() override;

    // Opens an undo step named by the first line of the command's string (empty without one).
    void BeginOperation(UINT nCommandId);
    // Closes it; the document counts as modified unless the step is the mark of new, open or save.
    void EndOperation();

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* path) override;
    BOOL OnSaveDocument(const char* path) override;
    void Serialize(CArchive& ar) override;
    BOOL DoSave(const char* path, BOOL bReplace = TRUE) override;
    void SetPathName(const char* path, BOOL bAddToMRU = TRUE) override;
    void OnCloseDocument() override;
    // Commands 37646 (DXF) and 37647 (DWG): a copy in that format; the document keeps its path, title,
    // modified flag and history.
    BOOL OnExportCopy(UINT nCommandId);
    // Reads a drawing file of either form (compound or plain) into the store; a message and FALSE when
    // it cannot.
    BOOL OpenQdw(const char* path);
    // The frame drawing: layer 0 "図面枠" replaced by a fresh one (the old one leaves the layer list in the
    // open step), then the entities of a drawing file put on it; the drawing keeps everything else. A
    // path that is no drawing file fails silently.
    void PrepareFrameLayer();
    BOOL ReadFrameDrawing(const char* path);

    // One step back or forward in the history, the display list's primitives following; a result other than -1
    // (nothing to walk) becomes the modified flag. The result of the store's walk.
    int Undo(CDR2D_DisplayList* pList);
    int Redo(CDR2D_DisplayList* pList);

    // The layer operations of the layer pane. Each change marks the document modified, so that closing asks
    // to save it; an operation that changes nothing answers FALSE.
    BOOL MakeLayerCurrent(CDR2D_Layer* pLayer);
    BOOL SetLayerVisible(CDR2D_Layer* pLayer, int bVisible);
    BOOL RenameLayer(CDR2D_Layer* pLayer, const CString& name);
    BOOL SetLayerColor(CDR2D_Layer* pLayer, COLORREF color);
    // A draw layer's new number; refused when another draw layer holds it or it is not a draw-layer number.
    BOOL SetLayerNumber(CDR2D_Layer* pLayer, int nNumber);
    // The pair reduced; the layer's entities scaled by the old scale over the new one (when that is not 1
    // within the kit's tolerance), the pair taken as the layer's own scale.
    BOOL SetLayerScale(CDR2D_Layer* pLayer, int nNumerator, int nDenominator);
    // The pane's scale column: "%4d/%4d".
    static CString LayerScaleText(const CDR2D_Layer& layer);

    // The whole sheet drawn off screen through the display list of the last 2D view, packed as a 24-bit
    // bitmap (DrawingPicture.h); empty without a 2D view.
    std::vector<BYTE> RenderPreviewDib(int width, int height, BOOL keepBackground);
    // The 320 x 240 picture with the screen's background as a BMP file at path, replacing one there; FALSE,
    // writing nothing, without a 2D view or when the file cannot be written.
    BOOL WritePreviewFile(const char* path);
    // The thumbnails of the drawing file and the parts store: white background, a portrait sheet turned.
    QdwThumbnailRenderer ThumbnailRenderer();
    // The file dialog's picture of a drawing that is open: the document's own rendering, white around the
    // sheet (a packed bitmap as RenderPreviewDib gives it).
    std::vector<BYTE> ReadQdwPreview(int width, int height) { return RenderPreviewDib(width, height, FALSE); }
    // Hatches of a closed boundary (an unclosed one is closed) in the open undo step: lines, or the marks of
    // the stone texture, on the current layer under one hatch group (type '8'), which the drawing takes all
    // or nothing. The result lists the new display primitives, the group's last; null when nothing was made.
    // Spacings that are not finite or not above 0 and families or textures too dense to make warn and make
    // nothing. Bodies in hatch/.
    CObList* AddLineHatch(const CDR2D_DisplayPointArray& boundary, double a, double b, double c, int kind,
                          int penType);
    CObList* AddBishanHatch(const CDR2D_DisplayPointArray& boundary, int pattern, double a, double b);

    // Dimensions (bodies in CDr2dDocDimensions.cpp), each in the open undo step. The creations build a
    // dimension of the kind on the current layer with the builder's inputs in its order and add it to the
    // drawing; null, with nothing added, without a current layer or when the builder refuses the input.
    CDR2D_Dimension* AddLinearDimension(const CDR2D_DisplayPoint& p0, const CDR2D_DisplayPoint& p1,
                                        const CDR2D_DisplayPoint& linePoint, const CDR2D_DisplayPoint& textPoint,
                                        const CString& text, double lineAngle, double extAngle, int textPlace,
                                        int startMarkType, int endMarkType, int startPickLine, int endPickLine,
                                        int markSide);
    CDR2D_Dimension* AddDiameterDimension(const CDR2D_DisplayPoint& p0, const CDR2D_DisplayPoint& p1,
                                          const CDR2D_DisplayPoint& linePoint, const CDR2D_DisplayPoint& textPoint,
                                          const CString& text, double lineAngle, double extAngle, int textPlace,
                                          int startMarkType, int endMarkType, int startPickLine, int endPickLine,
                                          int markSide);
    // A placement of 0 counts as 1.
    CDR2D_Dimension* AddRadiusDimension(const CDR2D_DisplayPoint& centre, const CDR2D_DisplayPoint& arcPoint,
                                        const CDR2D_DisplayPoint& linePoint, const CDR2D_DisplayPoint& textPoint,
                                        const CString& text, int textPlace, int endMarkType, int markSide);
    CDR2D_Dimension* AddRoundingDimension(const CDR2D_DisplayPoint& centre, const CDR2D_DisplayPoint& arcPoint,
                                          const CDR2D_DisplayPoint& linePoint, const CDR2D_DisplayPoint& textPoint,
                                          const CString& text, double direction, int textPlace, int startMarkType,
                                          int markSide);
    CDR2D_Dimension* AddAngleDimension(const Geo2dPoint& vertex, const Geo2dPoint& firstLegPoint,
                                       const Geo2dPoint& secondLegPoint, const CDR2D_DisplayPoint& arcPoint,
                                       const CDR2D_DisplayPoint& textPoint, const CString& text, int textPlace,
                                       int keepHorizontal, int startMarkType, int endMarkType, int startPickLine,
                                       int endPickLine, int markSide);
    CDR2D_Dimension* AddChamferDimension(const Geo2dPoint& chamferPoint, const Geo2dPoint& endPoint,
                                         const Geo2dPoint& textPoint, const CString& text, int textPlace,
                                         int markType);
    // Chains: text i for the member from point i to point i + 1 (continued) or from the first point to
    // point i + 1 (parallel, stacked at the pitch); marks and extension lines as start, end and inside.
    CDR2D_Dimension* AddContinuedDimension(const CDR2D_DisplayPointArray& points,
                                           const CDR2D_DisplayPoint& linePoint, const CDR2D_PtrArray& texts,
                                           double lineAngle, double extAngle, const int markTypes[3],
                                           const int pickLines[3]);
    CDR2D_Dimension* AddParallelDimension(const CDR2D_DisplayPointArray& points,
                                          const CDR2D_DisplayPoint& linePoint, const CDR2D_PtrArray& texts,
                                          double lineAngle, double extAngle, double pitch, const int markTypes[3],
                                          const int pickLines[3]);
    // A new continued dimension over the points that looks like the old one (its attributes, angles, marks and
    // extension lines) takes its place and its group; the old one when the new one cannot be made.
    CDR2D_Dimension* EditDimensionPoints(CDR2D_Dimension* pOld, const CDR2D_DisplayPointArray& points,
                                         const CDR2D_DisplayPoint& linePoint, const CDR2D_PtrArray& texts,
                                         CDR2D_DisplayList* pList);
    // A copy of a single dimension with the attributes, laid out again at the positions with the text (a
    // textPlace of -1 keeps the stored one), takes its place; null for an entity that is not such a dimension
    // or a layout the builder refuses, and then the old one stays.
    CDR2D_Dimension* EditDimension(CDR2D_Entity* pEntity, const tagDimAttr& attr, const CDR2D_DisplayPoint& linePoint,
                                   const CDR2D_DisplayPoint& textPoint, const CString& text, int textPlace,
                                   int keepHorizontal, int markSide, CDR2D_DisplayList* pList);
    // The same for continued and parallel chains from the new line position alone.
    CDR2D_Dimension* EditChainDimension(CDR2D_Entity* pEntity, const tagDimAttr& attr,
                                        const CDR2D_DisplayPoint& linePoint, CDR2D_DisplayList* pList);
    // The new dimension takes the old one's place in the drawing and in its group.
    void ReplaceDimension(CDR2D_Dimension* pOld, CDR2D_Dimension* pNew, CDR2D_DisplayList* pList);
    // The dimension's parts become entities of the drawing (in its group when it had one), its filled marks as
    // their outlines; 0 for an entity that is not a dimension.
    int ExplodeDimension(CDR2D_Entity* pEntity, CDR2D_DisplayList* pList);

    // Projections of the linked 3D model, each into a new layer (bodies in Modeler/drawings/projection). The
    // result lists the new display primitives (the caller owns the list); null, after a message when there is no
    // linked 3D model shown in a parallel view, or when the view's frame text fails. The kernel model is as
    // before afterwards.
    // One view (37604-37610) placed at the first corner, or fitted by the exchange size setting.
    CObList* ProjectModelView(tagViewRequest request);
    // The section of the model with the current work frame's xy plane, placed the same way.
    CObList* ProjectSectionView(tagViewRequest request);
    // The views the exchange settings select, laid out in the arrangement of the settings at one scale.
    CObList* ProjectViewSet(tagViewRequest request);
    // One view of a set at the placement offset, scaled about the centre when the size setting fits.
    CObList* ProjectViewAt(CModelerDoc& model, CModelerView* pView, double offsetX, double offsetY, int view,
                           double centreX, double centreY, double scale);

    CDR2D_Kernel& GetKernel() { return m_kernel; }
    CModelerDoc* GetModelerDoc() const { return m_pModelerDoc; }
    void SetModelerDoc(CModelerDoc* pDoc) { m_pModelerDoc = pDoc; }

    // The file format a path's last three characters choose.
    enum class FileFormat { qdw, converted, native };
    static FileFormat FormatOfPath(const CString& path);
    // The file name the save dialog proposes from a title: after the first " - ", at most 8 characters,
    // cut at the first of " #%;/\".
    static CString ProposedName(const CString& title);

protected:
    // The writer of a save to path; FALSE with the message shown when it fails.
    BOOL WriteFile(const char* path);
    // Asks for a path with the save dialog; FALSE when cancelled.
    BOOL AskPath(CString& path, const char* filter, const char* defaultExtension, const CString& title);
    void AddSettingsLayers();
    // After a QDW save of a project drawing, with "Save Wjb" on: the hidden preview file beside it.
    void WriteSavedPreview(const char* path);
    // The Undo (37584) and Redo (37585) items: the step's name in the item's text and enabled, else the
    // plain text and disabled.
    // The 2D command ids go to the switchboard; an id is enabled while a 2D view is active and the id has
    // something to run: a one-shot snap (checked while it waits), a view operation or a command class.
    BOOL OnDrawingCommand(UINT nId);
    void OnUpdateDrawingCommand(CCmdUI* pCmdUI);
    // Save under the drawing's path (asking for one when it has none) and Save As; always enabled. Close is
    // the framework's: the save question, then the document closes.
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    void OnUpdateUndo(CCmdUI* pCmdUI);
    void OnUpdateRedo(CCmdUI* pCmdUI);

    // The overall dimensions of a projected view on the current layer, joining the group and the result.
    void AddOverallDimensions(CModelerDoc& model, int view, double offsetX, double offsetY, const Geo2dMatrix* pMatrix,
                              CDR2D_Group* pGroup, CObList& result);

    CDR2D_Kernel m_kernel;
    CModelerDoc* m_pModelerDoc = nullptr;
    BOOL m_bQdwSave = FALSE;
    BOOL m_bSavingCopy = FALSE;   // a save copy or an export copy runs

    DECLARE_MESSAGE_MAP()
};
