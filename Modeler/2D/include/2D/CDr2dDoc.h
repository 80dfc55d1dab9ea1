// CDr2dDoc: the document of one 2D drawing. It embeds the drawing store and may be linked to the 3D
// document of the project the drawing belongs to. Every change of the drawing runs between
// BeginOperation and EndOperation, which make it one undo step; new, open and save put named marks
// that leave the document unmodified.
//
// Files: a path ending in "QDW" (any case) is the drawing file, written beside its old file and put in
// its place only when complete; "DXF", "DWG" and "PIW" go through the converter programs; anything
// else is the store's native archive in the stream "Contents" of a compound file.
#pragma once

#include "2D/AnnotationAttributes.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_PtrArray.h"
#include "2D/DrawingFile.h"
#include "2D/Geo2dTypes.h"
#include "OleServerDoc.h"

#include <memory>
#include <vector>

class CDR2D_Balloon;
class CDR2D_Dimension;
class CDR2D_Group;
class CDR2D_DisplayList;
class CDR2D_DisplayPrim;
class CDR2D_Entity;
class CDR2D_DisplayPoint;
class CDR2D_DisplayPointArray;
class CDR2D_Layer;
class CDR2D_Leader;
class CDR2D_Text;
class CModelerDoc;
class CModelerView;
class CObList;
struct dbCurve;
struct tagViewRequest;

class CDrawingSrvrItem;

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
    // A new embedded item of the drawing, the caller's.
    std::unique_ptr<CDrawingSrvrItem> OnGetEmbeddedItem();
    BOOL DoSave(const char* path, BOOL bReplace = TRUE) override;
    void SetPathName(const char* path, BOOL bAddToMRU = TRUE) override;
    void OnCloseDocument() override;
    // Commands 37646 (DXF) and 37647 (DWG): a copy in that format; the document keeps its path, title,
    // modified flag and history.
    BOOL OnExportCopy(UINT nCommandId);
    // Reads a drawing file of either form (compound or plain) into the store; a message and FALSE when
    // it cannot.
    BOOL OpenQdw(const char* path);
    // A DXF or DWG file through Dxf2Qdw and a temporary drawing file; a drawing saved as DXF through one and
    // Qdw2Dxf, which replaces the target only when it converted it whole.
    BOOL OpenConverted(const char* path);
    BOOL SaveConverted(const char* path);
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
    // A copy of an entity of a part store placed into this drawing (PartsPlacement.cpp): on the drawing's layer of
    // the part layer's number (made, with an undo record and without a name, when missing; the current layer for
    // an entity without one), the scale corrected by the part layer's scale over the part drawing's and by the
    // drawing's scale over the layer's, turned by the angle and scaled about the reference point and moved onto
    // the placement point; added to the store (undo record) and the display list. The part is not changed.
    CDR2D_Entity* PlaceEntity(CDR2D_Entity* pEntity, double dPartScale, double dScale, double dAngle,
                              const Geo2dPoint& reference, const Geo2dPoint& placement, CDR2D_DisplayList* pList);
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

    // Creations (bodies in operations/creation/), each in the open undo step: the entity on the current draw
    // layer with the drawing-mode bar's pen type and width, added to the drawing, its display primitive made and
    // returned (the lists hold the primitives, the caller owns the list); null when nothing was made: no current
    // layer, coinciding points, a curve the kit cannot make.
    CDR2D_DisplayPrim* CreateLine(const CDR2D_DisplayPointArray& points);
    CDR2D_DisplayPrim* CreateLineBetween(const CDR2D_DisplayPoint& from, const CDR2D_DisplayPoint& to);
    // The four lines A-B, B-C, C-D, D-A of the corners (x0, y0), (x0, y1), (x1, y1), (x1, y0) under a group
    // (type 128): five primitives, the group's last.
    CObList* CreateRect(const CDR2D_DisplayPointArray& points);
    // Counter-clockwise from the start angle to the end angle; equal ends make a full circle.
    CDR2D_DisplayPrim* CreateArc(const CDR2D_DisplayPoint& centre, double radius, double startAngle, double endAngle);
    CDR2D_DisplayPrim* CreateCircle(const CDR2D_DisplayPoint& centre, double radius);
    // The cubic through the points; closed when the last point repeats the first.
    CObList* CreateCurve(const CDR2D_DisplayPointArray& points);
    // The entities of a kit curve block on the layer: free-form kinds one curve, a sequence its members.
    CObList* CreateEntitiesFromCurve(const dbCurve* pCurve, CDR2D_Layer* pLayer);
    CDR2D_DisplayPrim* CreateLineFromCurve(const dbCurve* pCurve, CDR2D_Layer* pLayer);
    // A clockwise kit arc is stored counter-clockwise.
    CDR2D_DisplayPrim* CreateArcFromCurve(const dbCurve* pCurve, CDR2D_Layer* pLayer);
    // Sizes in drawing units.
    CDR2D_DisplayPrim* CreateText(const CDR2D_DisplayPoint& position, double height, double width, double pitch,
                                  double angle, int vertical, int bold, int italic, const CString& text,
                                  const CString& font);
    // An elliptic arc for the commands 37620 and 37621, a full ellipse for any other id.
    CDR2D_DisplayPrim* CreateEllipse(UINT nCommandId, const CDR2D_DisplayPoint& centre, double rotation,
                                     double axisA, double axisB, double startAngle, double endAngle);

    // Annotations (bodies in operations/annotation/), each in the open undo step. A leader or balloon on the
    // current draw layer with the leader settings, added to the drawing; null without a current layer.
    CDR2D_Leader* CreateLeader(const CDR2D_DisplayPoint& tip, const CDR2D_DisplayPoint& bend,
                               const CDR2D_DisplayPoint& shoulder, const CDR2D_DisplayPoint& textPoint,
                               const CString& text, int endMark);
    CDR2D_Balloon* CreateBalloon(const CDR2D_DisplayPoint& tip, const CDR2D_DisplayPoint& centre, double radius,
                                 const CString& text, int endMark, int shape);
    // The new text (laid out again) or annotation (rebuilt) takes the old one's place in the drawing, the
    // display list and its group.
    int ReplaceText(CDR2D_Text* pOld, CDR2D_Text* pNew, CDR2D_DisplayList* pList);
    int ReplaceAnnotation(CDR2D_Group* pOld, CDR2D_Group* pNew, CDR2D_DisplayList* pList);
    // A leader's or balloon's parts become entities of the drawing, in its group when it had one; 0 for
    // anything else.
    int ExplodeAnnotation(CDR2D_Entity* pEntity, CDR2D_DisplayList* pList);
    // Every balloon on draw layer 127 rebuilt with the balloon settings (radius, line width, frame circle).
    int ApplyBalloonSettings(CDR2D_DisplayList* pList);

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
    // textPlace of -1 keeps the stored one; the angles count for linear and diameter dimensions), takes its
    // place; null for an entity that is not such a dimension or a layout the builder refuses, and then the old
    // one stays.
    CDR2D_Dimension* EditDimension(CDR2D_Entity* pEntity, const tagDimAttr& attr, const CDR2D_DisplayPoint& linePoint,
                                   const CDR2D_DisplayPoint& textPoint, const CString& text, double lineAngle,
                                   double extAngle, int textPlace, int keepHorizontal, int markSide,
                                   CDR2D_DisplayList* pList);
    // The same for continued and parallel chains: their marks, extension lines and pitch from the attributes,
    // one text a member.
    CDR2D_Dimension* EditChainDimension(CDR2D_Entity* pEntity, const tagDimAttr& attr,
                                        const CDR2D_DisplayPoint& linePoint, double lineAngle, double extAngle,
                                        const CDR2D_PtrArray& texts, CDR2D_DisplayList* pList);
    // The new dimension takes the old one's place in the drawing and in its group.
    void ReplaceDimension(CDR2D_Dimension* pOld, CDR2D_Dimension* pNew, CDR2D_DisplayList* pList);
    // The dimension's parts become entities of the drawing (in its group when it had one), its filled marks as
    // their outlines; 0 for an entity that is not a dimension.
    int ExplodeDimension(CDR2D_Entity* pEntity, CDR2D_DisplayList* pList);

    // Editing (bodies in operations/editing/), each in the open undo step; pList is the calling view's display
    // list. An entity leaves the drawing off its group, off the list and out of the store, kept for undo.
    int EraseEntity(CDR2D_Entity* pEntity, CDR2D_DisplayList* pList);
    int EraseDisplayed(CDR2D_DisplayPrim* pPrim, CDR2D_DisplayList* pList);
    // A copy rotated about the base (axis, angle), scaled by the matrix and moved takes the entity's place and
    // group; null when the entity cannot be copied.
    CDR2D_Entity* MoveEntity(CDR2D_Entity* pEntity, const Geo2dPoint& base, const Geo2dVector& axis, double dAngle,
                             const Geo2dMatrix& scale, const Geo2dVector& offset, CDR2D_DisplayList* pList);
    // The same copy joins the drawing and the entity's group beside it (a plain group's children transformed).
    CDR2D_Entity* CopyEntity(CDR2D_Entity* pEntity, const Geo2dPoint& base, const Geo2dVector& axis, double dAngle,
                             const Geo2dMatrix& scale, const Geo2dVector& offset, CDR2D_DisplayList* pList);
    // A copy of another drawing's entity on this drawing's layer of the same number (made when missing), at top
    // level.
    CDR2D_Entity* TransferEntity(CDR2D_Entity* pEntity, double dScale, double dAngle, const CDR2D_DisplayPoint& base,
                                 const CDR2D_DisplayPoint& destination, CDR2D_DisplayList* pList);
    // The entity turned by the angle about the in-plane line (a half turn mirrors it); in place, or beside it.
    CDR2D_Entity* MirrorEntity(CDR2D_Entity* pEntity, const Geo2dPoint& linePoint, const Geo2dVector& direction,
                               double dAngle, CDR2D_DisplayList* pList);
    CDR2D_Entity* MirrorCopyEntity(CDR2D_Entity* pEntity, const Geo2dPoint& linePoint, const Geo2dVector& direction,
                                   double dAngle, CDR2D_DisplayList* pList);
    // Flags: 1 layer, 2 pen type, 4 pen width. A copy with the properties takes the entity's place; a change of
    // layer between layers of different scales scales it about the origin by the old factor over the new one.
    CDR2D_Entity* ChangeProperties(CDR2D_Entity* pEntity, int nFlags, int nLayer, int nPenType, int nPenWidth,
                                   CDR2D_DisplayList* pList);
    // A plain group of the selected primitives' entities on the current layer; its primitive, null without one.
    CDR2D_DisplayPrim* MakeGroup(const CObList& selection, CDR2D_DisplayList* pList);
    // The children stay as entities of their own; the group leaves the drawing keeping its list for undo.
    int DissolveGroup(CDR2D_Entity* pGroup);
    // Duplicated lines and arcs erased, overlapping ones on one line or circle joined (flags as above: the
    // properties that must agree); empties the selection. 0 when it held no entity.
    int Overlap(CObList& selection, int nFlags, CDR2D_DisplayList* pList);

    // The detail view (body in operations/queries/): a new layer "部分拡大図" one above the highest in use, scaled
    // by R1 / R2 against the layer most of the selected entities lie on; the circle about the view centre with
    // its leader from the leader point; copies of the selected entities scaled by R2 / R1 about the detail
    // centre, moved onto the view centre and clipped to the circle of radius R2 - gap. The new entities'
    // primitives, in a new list the caller deletes.
    CObList* DrawingZoom(const CObList& selection, const CDR2D_DisplayPoint& detailCentre, double dDetailRadius,
                         const CDR2D_DisplayPoint& leaderPoint, const CDR2D_DisplayPoint& viewCentre,
                         double dViewRadius, double dGap);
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
    // 37650 when no drawing view takes it: the drawing handed to the solid modeller as IGES.
    void OnSolidModellerHandOver();
    // 39003, the screen capture of the capture plug-in, runs as the 3D command; enabled while the plug-in is loaded.
    void OnPolygonCountCommand();
    void OnUpdatePolygonCountCommand(CCmdUI* pCmdUI);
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
