// CModelerDoc: the 3D document. It holds a kernel model with its two display lists (the model's and
// the studio's), a hidden window whose viewport is the master of every view's OpenGL lists, and the
// command object through which every kernel command text of the document runs. A new document
// makes a kernel model with a default work frame and the default body.
#pragma once

#include "Command.h"
#include "DisplayListDocument.h"
#include "Document.h"
#include "InfModel.h"
#include "Wnd.h"

#include <memory>
#include <vector>

class CDisplayList;
class CGLViewport;

class CModelerDoc : public CDocument, public CDisplayListDocument {
    DECLARE_DYNCREATE(CModelerDoc)
public:
    CModelerDoc();
    ~CModelerDoc() override;

    BOOL OnNewDocument() override;
    // Reading and writing document files is not built yet; both report so.
    BOOL OnOpenDocument(const char* path) override;
    BOOL DoSave(const char* path, BOOL bReplace = TRUE) override;
    // Deletes the document's kernel model and leaves the application's list of open models.
    void OnCloseDocument() override;
    void DeleteContents() override;

    // Runs the kernel command text through the command object; on success the document is modified
    // and, with update, the mirror follows the kernel and the views hear the hint. Nonzero on success.
    int ExecuteCommand(CString text, int update, LPARAM hint);
    // The mirror follows the kernel's change flags; the views hear the hint.
    void UpdateMirror(LPARAM hint);
    // The default body of a new model in the current layer.
    int CreateDefaultBody();
    // Makes a kernel model current (0: the document's); 1 when it already is.
    int SelectModel(int model);
    // The number of the model the model display list mirrors, 1 when it mirrors none.
    int GetKernelModel() const;
    // The bounding box (minimum x, y, z, maximum x, y, z) of the visible faces of the document's
    // model; 1 when one was found.
    int QueryModelBox(double box[6]) const;

    CDisplayList* GetDisplayList() const { return m_pCurrentList; }
    // The document's information record (project, dates, items).
    CInfModel* GetInfModel() const { return m_pInfModel.get(); }
    CDisplayList* GetOtherDisplayList() const { return m_pOtherList; }
    CGLViewport* GetOffscreenViewport() const { return m_pOffscreenViewport.get(); }

    // What the display lists need of the document.
    CGLViewport* GetMasterViewport() override { return m_pOffscreenViewport.get(); }
    int GetFileVersion() const override { return m_wLoadedVersion; }
    std::vector<CDisplayListView> GetViews() override;
    void RedrawView(CGLViewport* view) override;
    CSceneLists& GetSceneLists() override { return m_sceneLists; }

    // The size of the document's picture in another program's document, hundredths of an inch.
    CSize m_sizeItem{256, 192};

private:
    std::unique_ptr<CWnd> m_pGLWnd;
    std::unique_ptr<CGLViewport> m_pOffscreenViewport;
    CCommand m_command;
    std::unique_ptr<CDisplayList> m_pModelList;
    std::unique_ptr<CDisplayList> m_pStudioList;
    CDisplayList* m_pCurrentList = nullptr;
    CDisplayList* m_pOtherList = nullptr;
    std::unique_ptr<CInfModel> m_pInfModel;
    CSceneLists m_sceneLists;
    WORD m_wLoadedVersion = 1792;
};
