// CDr2dDoc: the document of one 2D drawing. It embeds the drawing store and may be linked to the 3D
// document of the project the drawing belongs to. Every change of the drawing runs between
// BeginOperation and EndOperation, which make it one undo step; new, open and save put named marks
// that leave the document unmodified.
//
// Files: a path ending in "QDW" (any case) is the drawing file, written beside its old file and put in
// its place only when complete; "DXF", "DWG" and "PIW" go through the converter programs; anything
// else is the store's native archive in the stream "Contents" of a compound file.
#pragma once

#include "CDR2D_Kernel.h"
#include "OleServerDoc.h"

class CDR2D_Layer;
class CModelerDoc;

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
    // The Undo (37584) and Redo (37585) items: the step's name in the item's text and enabled, else the
    // plain text and disabled.
    // The 2D command ids go to the switchboard; an id is enabled while a 2D view is active and the id has
    // something to run: a one-shot snap (checked while it waits), a view operation or a command class.
    BOOL OnDrawingCommand(UINT nId);
    void OnUpdateDrawingCommand(CCmdUI* pCmdUI);
    // Close after the question to save changes (Cancel keeps the drawing open), Save under the drawing's path
    // (asking for one when it has none) and Save As; always enabled.
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    void OnUpdateUndo(CCmdUI* pCmdUI);
    void OnUpdateRedo(CCmdUI* pCmdUI);

    CDR2D_Kernel m_kernel;
    CModelerDoc* m_pModelerDoc = nullptr;
    BOOL m_bQdwSave = FALSE;
    BOOL m_bSavingCopy = FALSE;   // a save copy or an export copy runs

    DECLARE_MESSAGE_MAP()
};
