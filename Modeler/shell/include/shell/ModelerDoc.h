// CModelerDoc: the 3D document. It holds a kernel model with its two display lists (the model's and
// the studio's), a hidden window whose viewport is the master of every view's OpenGL lists, the model
// information, and the command object through which every kernel command text of the document runs.
//
// Its file is a compound file whose stream "Contents" holds the model information, the display list,
// a preview and the kernel model's own file (DocumentStream.h); kernel files, the older flat files and
// ".BAK" backups are read and written here too (ModelerDocFile.cpp). The document routes the 3D
// commands to the command manager and decides which are enabled (ModelerDocRouting.cpp), saves copies
// of itself after a number of commands or minutes (ModelerDocAutosave.cpp) and keeps the selection,
// highlight and temporary points of its model (ModelerDocSelection.cpp).
#pragma once

#include "Command.h"
#include "framework/CommandHost.h"
#include "Lib/C2DDataBase.h"
#include "Lib/C2DLayer.h"
#include "Collections.h"
#include "Lib/Coord.h"
#include "shell/DbObject.h"
#include "Lib/DisplayListDocument.h"
#include "shell/DocumentStream.h"
#include "Lib/Id.h"
#include "Lib/IdArray.h"
#include "Lib/InfModel.h"
#include "OleServerDoc.h"
#include "shell/PackedImage.h"
#include "renderdata/SceneLists.h"
#include "stone/StoneDocument.h"
#include "Wnd.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CCamera;
class CCmdUI;
class CDisplayList;
class CFrame;
class CGLViewport;
class CLwRender;
class CModelerView;

// The name the save dialog proposes for an untitled document: the title without the document
// extension, cut at the first of " #%;/\" and to eight characters, with the document extension.
CString ProposedSaveName(const CString& title);

// The hints the document's changes reach the views with.
constexpr LPARAM kHintDefaultBody = 36300;
// After a text that changed nothing the model views draw (data stored for a later step): the panes follow it,
// the model views keep their picture.
constexpr LPARAM kHintPictureUnchanged = 36301;

// Whether path names an autosave copy (".WJK").
bool IsAutoSaveCopyPath(const char* path);
// The autosave copies an earlier session left that are newer than the documents they were made from
// (a copy of a document never saved, or no longer there, counts), oldest first.
std::vector<CString> FindAutoSaveCopiesToRecover();

class CModelerDoc : public COleServerDoc, public CDisplayListDocument, public ICommandDocument {
    DECLARE_DYNCREATE(CModelerDoc)
public:
    CModelerDoc();
    ~CModelerDoc() override;

    // ---- lifecycle and files (ModelerDocFile.cpp)
    BOOL OnNewDocument() override;
    // By the file kind of the path: documents (q3d, wjl, wjt) as compound files, the flat files qw3
    // and qx3, and the files of other programs by the reader of their kind (DocumentReaders.h: kernel
    // and fixed-part files (d, q3f, wjf) read directly, IGES, DXF, OBJ, XVL); any other kind fails unless
    // the program runs embedded; an autosave copy (WJK) opens as a document. A document whose file
    // holds no model gets a new one.
    BOOL OnOpenDocument(const char* path) override;
    // Kernel files (d, q3f, wjf) are written directly, XVL files through the XVL library; variable parts
    // (q3p, wjp) cannot be written; everything else is a compound file, its kernel model inside it unless the model
    // information keeps it in a kernel file beside the document.
    BOOL OnSaveDocument(const char* path) override;
    // Saves under path when it names a document or kernel file, else asks for a name with the file
    // dialog; the path becomes the document's when bReplace is set. FALSE when nothing was saved.
    BOOL DoSave(const char* path, BOOL bReplace = TRUE) override;
    // The file title becomes the title; a path of another kind than wjl takes the document
    // extension and marks the document modified, so that the next save writes a document. An
    // autosave copy leaves the document without a path, titled "<name> (自動保存)" and modified.
    void SetPathName(const char* path, BOOL bAddToMRU = TRUE) override;
    // Ends the running command (unless it runs on a document of its own), deletes the document's
    // kernel model and takes it off the application's list of open models.
    void OnCloseDocument() override;
    // The document's last window asks about the linked drawings' changes too, after the document's own.
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;
    // With "Create backup" on, the document file about to be replaced becomes "<name>.BAK".
    void OnReplacingFile(const char* path) override;

    // A file that is no document of the program (or a damaged one) is reported as such; a failure
    // already shown is not shown again; anything else as the framework reports it.
    void ReportSaveLoadException(const char* path, CException* e, BOOL bSaving, UINT nIDPDefault) override;

    // Reads a kernel file into a new kernel model, makes it current and lets the display list take it
    // over; the kit's errors are shown by their number under shownPath (the path when not given). 1 on
    // success (a broken polygon or history part only warns), 0 on failure.
    int ReadKernelFile(const char* path, CDisplayList* list, const char* shownPath = nullptr);
    // The same read into a new kernel model that no display list takes yet: its number, or 0 on failure.
    int ReadKernelModel(const char* path, const char* shownPath = nullptr);
    // The same read from a kernel file's bytes, the errors shown under shownPath.
    int ReadKernelModelBytes(const std::vector<BYTE>& bytes, const char* shownPath);
    // ---- files of other programs (ModelerDocImport.cpp): each read into a new kernel model the model
    // list shows; 0, after telling the user, when it fails.
    // IGES by the IGES library's read record (the defaults without one), welded when the record says so.
    int ImportIges(const char* path);
    // Wavefront OBJ by the kit's reader.
    int ImportWavefront(const char* path);
    // XVL through the XVL library's translation into a kernel file (XvlExchange.cpp); 0 without the library.
    int ImportXvl(const char* path);
    // The model written as an XVL file by the XVL library from a temporary kernel file; FALSE, after telling
    // the user, without the library or when the library fails.
    BOOL ExportXvl(const char* path);
    // With "Q3d scale" on, every live body of an older document's model scaled 30.3 times about the origin.
    int ScaleOlderModel();
    // A studio file (a document saved as ".wjt") into the studio display list: its lights, environments and
    // trees replace the document's, its model is read beside the document's own, which stays current. 0,
    // after telling the user, when the file cannot be copied, opened or read; the document is then as it was.
    int LoadStudioFile(const char* path);
    // While set, the save dialog offers only studio files and a save leaves the document's name and modified
    // flag as they were.
    int m_bStudioSave = 0;
    // Makes the model just read current and lets the display list take it over.
    void AttachReadModel(int model, CDisplayList* list);
    // Writes the document's kernel model, with its render numbers and display attributes, to a kernel
    // file; temporary writes keep no history. 1 or 0, the kit's error shown under shownPath (the path
    // when not given).
    int WriteKernelFile(const char* path, int temporary, const char* shownPath = nullptr);
    // The same model as the bytes of a kernel file, kept in memory; the kit's error shown under shownPath.
    int WriteKernelBytes(std::vector<BYTE>& bytes, const char* shownPath);
    // The hidden 256 × 256 preview ("<name>.WJB") beside a saved document; 1 when written.
    int WritePreviewFile(const char* path);
    // The model drawn in a memory context of the size, fitted to its bounding box, as a packed image;
    // empty when it cannot be drawn.
    PackedImage RenderPreviewImage(int width, int height);
    // A memory viewport of width × height as the previews draw: the document's lists and display
    // settings, the model fitted to its bounding box; null without a rendering context.
    std::unique_ptr<CGLViewport> MakePreviewViewport(int width, int height);
    // The preview's display settings and camera put on viewport afresh, the model fitted as it is now.
    void FitPreviewViewport(CGLViewport& viewport);
    // The model drawn on viewport as a packed image of its size; empty when it cannot be drawn.
    PackedImage DrawPreviewImage(CGLViewport& viewport);
    // The picture the next save stores as the document's preview in place of one drawn then.
    void SetSavePreview(PackedImage image) { m_savePreview = std::move(image); }
    // "<name>.BAK" for the file at path, made from the file there now; 1 when made.
    int MakeBackup(const char* path);
    // The framework's save, with a project flag other than 0 and 1 reset first.
    BOOL FileSave();
    // Asks for a name and saves under it, before operations that cannot be undone.
    BOOL SaveAsForced();
    // The save command's save: the site size is taken from the model; a project is saved under the path of
    // its model information (a ".d.wjl" path as the kernel file it names), any other document is no
    // longer a project and is saved under a name asked for. FALSE when nothing was saved.
    BOOL SaveProject();
    const PackedImage& GetPreviewImage() const { return m_preview; }
    CInfModel* GetModelInfo() const { return m_pInfModel.get(); }
    WORD GetLoadedVersion() const { return m_wLoadedVersion; }

    // ---- the project's 2D drawings, which close with it
    // Records the drawing once.
    void AddDr2dDoc(CDocument* pDrawing);
    void RemoveDr2dDoc(CDocument* pDrawing);
    POSITION GetFirstDr2dDocPosition() const;
    CDocument* GetNextDr2dDoc(POSITION& position) const;

    // ---- the stone workflow's view of the document (ModelerDocStone.cpp)
    int QueryStoneBox(int kind, int body, int shell, double box[6], bool inModel = false) override;
    int StoneModelNumber() const override { return GetKernelModel(); }
    CDisplayList* StoneDisplayList() const override { return GetDisplayList(); }
    CInfModel* StoneModelInfo() const override { return GetModelInfo(); }
    StoneUnit StoneDisplayUnit() const override;

    // ---- parts put into the model (ModelerDocParts.cpp)
    // The part goes to the head of the catalogue's recent list and is placed at the position as its
    // registered extension says (fixed or variable), or without one handed to the placement command;
    // 0 for an extension the catalogue does not know.
    int PutParts(const CString& path, const CCoord* position);
    // The fixed part's body copied in at the position, its placement frame through it; the model the part was
    // read into is deleted afterwards. 0 when the part cannot be read or placed.
    int PlaceFixedPart(const CString& path, const CCoord& position);
    // The variable part run by the kit's restricted part call in a new model, then copied in as a fixed part;
    // whatever fails leaves no model, frame or working file behind. 0 on failure.
    int PlaceVariablePart(const CString& path, const CCoord& position);
    // The placement command (32721) starts on the part, which it loads at once; 1 also when a replacement
    // (32722, 32911) waits for its part, which is left alone then. 0 when the command cannot start.
    int StartPlaceFixedPart(const CString& path) { return StartPlacement(path); }
    int StartPlaceVariablePart(const CString& path) { return StartPlacement(path); }
    // The replacement waiting for its part takes the part and goes on; 0 when none waits or the extension is
    // not the catalogue's.
    int DropPartOnCommand(const CString& path);
    // The preview of a part dragged over a view ("Simulation" 1: the outline of its stone box, 2: its faces):
    // the part is placed once at the origin as a separate body, the drag image or outline made of what that
    // made, and the placement taken back through the history. 0 when no preview is made.
    int BeginPartDrag(const CString& path);
    // The preview follows the point; 0 when there is none.
    int DragPart(CModelerView* view, const CCoord& point);
    // The preview is taken off the views. 1.
    int EndPartDrag();

    // ---- kernel commands (ModelerDoc.cpp)
    // Runs the kernel command text through the command object; on success the document is modified
    // and, with update, the mirror follows the kernel and the views hear the hint. On failure the
    // kernel's progress display is closed. Nonzero on success.
    int ExecuteCommand(CString text, int update, LPARAM hint) override;
    void ClearStack() override;
    // While set, kernel errors are kept as the error code instead of being shown.
    void SetErrorEnable(int enable) override;
    int IsErrorEnable() const override;
    int GetErrorCode() const override;
    // The mirror follows the kernel's change flags (a change marks the document modified); the views
    // hear the hint.
    void UpdateMirror(LPARAM hint) override;
    // Pushes the document's model on the kit's model stack when it is not the current one; the pop
    // undoes only a push that happened.
    void PushOwnModel() override;
    void PopOwnModel() override;
    CFrame* GetCurrentFrame() const;
    // Every 3D view of the document repaints at once.
    void RedrawViews() override;
    // The display list draws every element again with its attributes (model coordinates on); every view updated.
    void RebuildDisplay();
    // The compass of the display list takes the size preset (0 to 2); every view updated.
    void ApplyCompassSize(int size);
    // The display flag word of both display lists (0 suspends their drawing, 1 draws); the current list's old word.
    int SetDisplayFlags(int flags) override;
    // The default body of a new model in the current layer.
    int CreateDefaultBody();
    // Moves the element (body, face loop, edge, vertex or shell) to the layer, then starts the command
    // that ran before again; 0 for another kind.
    int SetElementLayer(const CId& id, int layer);

    // ---- element edits of the model pane (ModelerDocElements.cpp)
    // Makes the frame, or a body's first frame, current; 0 for a body without frames.
    int SelectFrame(const CId& id);
    // Deletes the elements in order (a body's only frame is kept; the current body only after the user's
    // yes), then the mirror follows once; the result of the last text sent, 0 when none was.
    int DeleteElements(const CIdArray& ids);
    // 0 for a kind that has no name, or a name the kernel cannot take.
    int RenameElement(const CId& id, const CString& name);
    // A frame, body or shell copied to the target body (a body into the model); 0 for other kinds.
    int CopyElementTo(const CId& source, const CId& target);
    // A shell moved into the target body; 0 when not a shell or already there.
    int MoveShellTo(const CId& source, const CId& target);
    // The camera named "視点情報 - n" (n the new count) appended to the viewpoints; the views hear it.
    int AddViewpoint(CCamera camera);

    // ---- selection and queries (ModelerDocSelection.cpp)
    // The marked element: marked alone in the model (kind 0 marks nothing) and remembered.
    void SetCurrentElement(const CId& id);
    CId GetCurrentElement() const override { return m_currentElement; }
    // Nothing marked; the current element becomes the document's model.
    void SelectDefaultModel() override;
    void SelectElements(const CIdArray& ids) override;
    void SelectElement(const CId& id) override;
    // Without a list, the whole selection goes; what remains has its first element as the primary one.
    void DeselectElements(const CIdArray* ids = nullptr) override;
    void DeselectElement(const CId& id) override;
    // The model panes follow a change of the selection (an empty list: every state).
    void SyncTreeSelection(const CIdArray& ids);
    // The selected elements, the primary one first.
    CIdArray GetSelectedElements() const override;
    void HighlightElements(const CIdArray& ids) override;
    void HighlightElement(const CId& id) override;
    void UnhighlightElements(const CIdArray* ids = nullptr) override;
    void UnhighlightElement(const CId& id);
    // Points in work-plane coordinates, drawn as points until cleared.
    void AddTempPoints(int count, const CCoord* points) override;
    void ClearTempPoints() override;
    // Makes a kernel model current (0: the document's) without marking the document modified; 1
    // when it already is current, else the result of the kernel command.
    int SelectModel(int model) override;
    // The bounding box (minimum x, y, z, maximum x, y, z) of the visible faces of a model (query kind
    // 0), body (2), shell (35), face loop (3) or edge (4), with the kit's model-current mode set for
    // the query; 1 when a box was found.
    int QueryModelGeometry(const CId& query, double box[6], int mode) override;
    // The camera fitted to the current kernel model's box: its scale the box's diagonal, its target
    // the box's centre, zoom 1. 0, changing nothing, for a model without a box.
    int FitCameraToModel(CCamera& camera);
    // The nearest element at the rectangle's centre, or every element in the rectangle, of the view;
    // 0 in a view that shows a rendered image.
    int PickNearest(int mode, const RECT& rect, CGLViewport* view, CIdArray& ids, int extra) override;
    int PickInRectangle(int mode, const RECT& rect, CGLViewport* view, CIdArray& ids) override;

    // ---- rendering runs (ModelerDocRender.cpp)
    // Renders the scene into the view's window at the viewport's size with the progress dialog shown;
    // "RENDERING_DONE" reaches the view when the picture is in the render image buffer. 0 when a render
    // output is open already.
    int RenderToView(CModelerView* view);
    // The live OpenGL picture of the scene, drawn by the kit into the view's current frame at the view's
    // client size; 1.
    int RenderOpenGLPreview(CModelerView* view);
    // Renders into a file of the output type (1 BMP, 2 TIFF, 5 JPEG, 6 QuickTime VR movie) at the size;
    // 0 when a render output is open already.
    int RenderToFile(CModelerView* view, int type, const char* path, int width, int height);
    // Builds the scene in the view's render bridge with the kernel in model-coordinate mode and, by the
    // mode, executes into the open output (-1 and the file types), only applies the controls (-2) or
    // makes a movie into the path (6). 0 when no output is open and the mode is not -2.
    int PrepareRender(CModelerView* view, int mode, const char* path);
    // Releases the scene: the display lists' shaders, the bridge's lights, primitives and environment,
    // and the environment list's shaders; 1.
    int EndRender(CModelerView* view);
    // The two steps above through a viewport and its bridge that belong to no 3D view (the colour
    // perspective's): the camera is the viewport's.
    int PrepareRenderForView(CGLViewport* viewport, CLwRender* bridge, int mode, const char* path);
    int EndRenderForView(CLwRender* bridge);
    // Renders into the bridge's window and a BMP file at once, the viewport set to width × height for the
    // run and given its size back; the progress dialog shown. 0 when a render output is open already.
    int RenderToViewAndFile(CGLViewport* viewport, CLwRender* bridge, const char* path, int width, int height);
    // The active 3D view's picture (WriteViewImageFile2: its line drawing) as a BMP file; 0 without an
    // active view or when the file cannot be written.
    int WriteViewImageFile(const char* path);
    int WriteViewImageFile2(const char* path);
    std::shared_ptr<const PackedImage> GetViewImage();
    void FreeViewImage(std::shared_ptr<const PackedImage>& image) { image.reset(); }

    // ---- colour perspective
    // The picture file its renders write, made with the document and deleted with it.
    const CString& GetPictureFile() const { return m_strPictureFile; }
    // The colour-perspective document made of this model; it clears the pointer when it goes.
    CDocument* GetRenderDoc() const { return m_pRenderDoc; }
    void SetRenderDoc(CDocument* document) { m_pRenderDoc = document; }

    // ---- autosave (ModelerDocAutosave.cpp)
    // After a completed command: every "Autosave command" commands a copy "<title>.WJK" is written
    // into the autosave folder. 1 when a copy was written.
    int AutoSaveAfterCommand() override;
    // Every 10 seconds: every "Autosave time" minutes the copy is written.
    int AutoSaveOnTimer();
    // The autosave copy's path: the folder, then the title with its extension replaced by ".WJK".
    CString GetAutoSavePath(const CString& folder) const;

    // ---- the rest
    int GetKernelModel() const override;
    CDisplayList* GetDisplayList() const override { return m_pCurrentList; }
    // The document's information record (project, dates, items).
    CInfModel* GetInfModel() const override { return m_pInfModel.get(); }
    CDisplayList* GetOtherDisplayList() const { return m_pOtherList; }
    CDisplayList* GetModelDisplayList() const override { return m_pModelList.get(); }
    CGLViewport* GetOffscreenViewport() const { return m_pOffscreenViewport.get(); }

    // What the display lists need of the document.
    CGLViewport* GetMasterViewport() override { return m_pOffscreenViewport.get(); }
    int GetFileVersion() const override { return m_wLoadedVersion; }
    std::vector<CDisplayListView> GetViews() override;
    void ScheduleRedraw(CGLViewport* view) override;
    bool ShowsLastFrame(CGLViewport* view) override;
    bool MarksChangedSincePaint() override;
    CSceneLists& GetSceneLists() override { return m_sceneLists; }

    // The size of the document's picture in another program's document, hundredths of an inch.
    CSize m_sizeItem{256, 192};

    // The 2D overlay: the drawing kept beside the model, its elements and its layer table.
    C2DDataBase& GetOverlay() override { return m_overlay; }
    C2DLayerDataBase& GetOverlayLayers() override { return m_overlayLayers; }

    // The framework document's modified flag and view updates, as the commands reach them.
    BOOL IsModified() override { return COleServerDoc::IsModified(); }
    void SetModifiedFlag(BOOL bModified = TRUE) override { COleServerDoc::SetModifiedFlag(bModified); }
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr) override
    {
        COleServerDoc::UpdateAllViews(pSender, lHint, pHint);
    }
    POSITION GetFirstViewPosition() const override { return COleServerDoc::GetFirstViewPosition(); }
    CView* GetNextView(POSITION& position) const override { return COleServerDoc::GetNextView(position); }

protected:
    // ---- command routing (ModelerDocRouting.cpp)
    BOOL OnCommandRange(UINT nID);
    void OnUpdateCommandRange(CCmdUI* pCmdUI);
    void OnUpdateUndo(CCmdUI* pCmdUI);
    void OnUpdateRedo(CCmdUI* pCmdUI);
    void OnUpdateHistoryTree(CCmdUI* pCmdUI);
    void OnUpdatePickMode(CCmdUI* pCmdUI);
    void OnUpdateViewDependent(CCmdUI* pCmdUI);
    void OnUpdateFrameDependent(CCmdUI* pCmdUI);
    // File Close: the document's changes, then those of its linked drawings, offered for saving first.
    void OnFileClose();

    DECLARE_MESSAGE_MAP()

private:
    // Two default lights and no environments.
    void InitializeRenderData();
    // A new kernel model with a default work frame and the default body, mirrored by the model display list.
    void MakeNewModel();
    // The document's file in a compound file or a flat file of the layout.
    BOOL OpenFileOfLayout(const char* path, DocumentLayout layout);
    BOOL SaveCompoundFile(const char* path);
    // The save dialog: its titles, filters, folder and proposed name; FALSE when cancelled.
    BOOL AskSavePath(CString& path, BOOL bReplace);
    void LoadContents(CArchive& ar);
    // The kit's verdict on the read just made (model 0 when none), shown under shownPath: the model, or 0.
    int TakeReadModel(int model, const char* shownPath);
    // Readies the kernel model for writing, lets write(model, mode) write it and shows the kit's verdict under
    // shownPath; temporary writes keep no history. 1 when written.
    int WriteKernelModel(int temporary, const char* shownPath, const std::function<void(int, int)>& write);
    // Writes the autosave copy unless autosave is off or a copy is being written; 1 when written.
    int WriteAutoSaveCopy();
    // The copy's path in the folder, kept while the title stays: numbered when another open
    // document of the same title writes its copy under the plain one.
    CString ReserveAutoSavePath(const CString& folder);
    int StartPlacement(const CString& path);
    // The application's active 3D view when it shows this document, else the document's first view.
    CModelerView* ActiveOrFirstView();
    // Runs operation with the current display list's model pushed on the kit's model stack.
    template <typename Operation> void WithListModel(Operation operation);

    std::unique_ptr<CWnd> m_pGLWnd;
    std::unique_ptr<CGLViewport> m_pOffscreenViewport;
    // The memory viewport the last preview was rendered in, kept for the next one of its size: a new context
    // compiles its shaders again.
    std::unique_ptr<CGLViewport> m_pPreviewViewport;
    CSceneLists m_sceneLists;
    CCommand m_command;
    CId m_currentElement;
    std::unique_ptr<CDisplayList> m_pModelList;
    std::unique_ptr<CDisplayList> m_pStudioList;
    CDisplayList* m_pCurrentList = nullptr;
    CDisplayList* m_pOtherList = nullptr;
    std::unique_ptr<CInfModel> m_pInfModel;
    CDbObject m_dbObject;
    WORD m_wLoadedVersion = kInfModelVersion;
    DocumentLayout m_openLayout = DocumentLayout::Compound;
    CString m_strPictureFile;
    CDocument* m_pRenderDoc = nullptr;
    CString m_strOpeningPath;   // the file being opened, while it is read
    CString m_strSavingPath;    // the document file being saved, while it is written
    PackedImage m_preview;
    PackedImage m_savePreview;
    int m_bModelPushed = 0;
    int m_bAutoSaving = 0;
    int m_nAutoSaveSeconds = 0;
    int m_nAutoSaveCommands = 0;
    CString m_strAutoSaveWanted;   // the plain copy path the reserved one stands for
    CString m_strAutoSavePath;     // the copy path reserved for this document
    CObList m_dr2dDocs;            // the linked 2D drawings, not owned
    C2DDataBase m_overlay;
    C2DLayerDataBase m_overlayLayers;
    // The part drag's preview: the drag image is the current display list's drag lists, made here.
    int m_bPartDragBusy = 0;
    int m_bPartDragImage = 0;
    std::optional<std::array<CCoord, 8>> m_partDragOutline;
    std::optional<CCoord> m_partDragOutlineAt;   // where the outline is drawn now
};
