// CModelerAppServices: the application object as the documents, views, panes, panels and commands reach
// it: the state that belongs to no document (cursor kinds, pick mode and filters, the active 3D document
// and view, the open models, the kind of the active window, the document templates, the options of the
// last open) and the services on it (new 3D documents, the open dialog of a file kind, the print setup).
// The program's application object (CModelerApp, in Modeler/korven) derives from it and adds the
// start-up, the shut-down and the drawing documents.
#pragma once

#include "AfxString.h"
#include "framework/CommandManager.h"
#include "shell/StartupSteps.h"
#include "WinApp.h"

#include <vector>

class CDisplayList;
class CDocTemplate;
class CModelerDoc;
class CModelerView;

class CModelerAppServices : public CWinApp, public CCommandHost {
public:
    explicit CModelerAppServices(const char* appName);
    ~CModelerAppServices() override;

    // The user data folder with exactly one trailing separator; 1 when it came from the install
    // key's "UserPath".
    virtual int GetUserDataFolder(CString& folder) const = 0;

    // Run-time services.
    // Kind 0 puts back the cursor saved by the last change; 1 to 12 set a cursor (the resource
    // cursors 20 to 28 and 30, the arrow, the hourglass) and save the one in force.
    void SetCursorKind(int kind) override;
    // The mask of allowed pick modes; the current mode changes to mode when the mask leaves it out.
    void SetPickMode(int mask, int mode) override;
    int GetPickModeMask() const { return m_nPickModeMask; }
    void SetPickModeBits(int mode) { m_nPickMode = mode; }
    int GetPickMode() const override { return m_nPickMode; }
    // Side 1 the 3D filter, any other side the 2D one; side 0 follows the running command's kind.
    void SetPickFilter(int filter, int side);
    int GetPickFilter(int side) const override;
    // Face set, edge sequence, loop auto, edge auto, navigator: the remembered pick options.
    void GetPickOptions(int options[5]) const override;
    CModelerView* GetActiveModelerView() const override { return m_pActiveView; }
    // Both return the one that was active before.
    CModelerView* SetActiveModelerView(CModelerView* view);
    CModelerDoc* SetActiveModelerDoc(CModelerDoc* document);
    CModelerDoc* GetActiveModelerDoc() const { return m_pActiveDoc; }
    // The display list that the kit's temporary drawing goes to (null: the active view's), set by
    // each document before it runs a kernel command.
    void SetDrawTargetList(CDisplayList* list) { m_pDrawTargetList = list; }
    CDisplayList* GetDrawTargetList() const { return m_pDrawTargetList; }
    // The first 3D document, in template order, whose kernel model has the number.
    CModelerDoc* FindModelDocument(int model) const override;
    // 1 when added, 0 when a list of the same model is there already.
    int AddModelDisplayList(CDisplayList* list);
    // 1 when removed, 0 when no list of its model is there.
    int RemoveModelDisplayList(CDisplayList* list);
    // A list that is going away leaves the open models, whatever model it mirrors by then.
    void ForgetModelDisplayList(const CDisplayList* list);
    // 0 while a 3D window is active, 1 while a 2D one is; the main frame takes that template's
    // shortcut keys. Returns the main frame.
    CWnd* SetActiveFrameKind(int kind);
    int GetActiveFrameKind() const { return m_nActiveFrameKind; }
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    // A new 3D document, its window fitted to the main frame; null when none could be made.
    CModelerDoc* NewModelDocument();
    // True while the start-up command line is being processed: File New then asks nothing.
    bool HoldsStartupCommandLine() const { return m_bProcessingCommandLine; }
    // The open dialog of the file kind with the filter of the filter kind (with filter kind 0 the kernel
    // files and all files too), several files at a time; each chosen file is opened. The title is the
    // string of titleId unless it is 0. The dialog previews the picked file and shows its project's
    // record; its boxes (the first from "Save History") say whether the design history and the project
    // information are read.
    void OpenFilesOfKind(UINT titleId, int fileKind, int filterKind);
    // Command 30001: a new 2D drawing in its window, the paper shown.
    virtual void NewDrawingDocument() = 0;

    // The print setup with every page, copies kept in the printer settings, no page numbers, no
    // print-to-file box, no selection and no help button.
    void DoPrintSetup();

    // The steps start-up and shut-down went through, in order, with their times.
    const CStartupSteps& GetStartupSteps() const { return m_steps; }
    // A 3D view has painted; the first one of the run ends the start-up's timing.
    void NoteViewPainted() { m_steps.NoteFirstPaint(); }

    // The command framework's host (ModelerAppCommandHost.cpp).
    ICommandDocument* DocumentFace(CModelerDoc* document) const override;
    ICommandView* ViewFace(CModelerView* view) const override;
    CModelerView* ModelerViewOf(CWnd* window) const override;
    void ShowCommandPrompt(UINT id) override;
    void ShowCommandName(UINT id) override;
    void RebuildSearchBar(int mode) override;
    void HidePartsCatalogue() override;
    int ConfirmsPicks() const override { return m_bConfirmPick; }
    INT_PTR AskCandidate(UINT commandId, UINT prompt) override;
    INT_PTR ConfirmPicks(UINT commandId, UINT prompt) override;
    int ReadValueWindow(double& value, CCoord& point) override;

    CDocTemplate* m_pTemplate3D = nullptr;
    CDocTemplate* m_pTemplate2D = nullptr;
    CDocTemplate* m_pTemplateImage = nullptr;   // the colour perspective
    int m_bEmbedded = 0;
    // Set by the new-document choice "without project information", cleared by the choices that
    // ask for it; a File New that asks nothing keeps it. Starts set: the program's first document
    // comes without the project dialog.
    int m_bNoProjectInfo = 1;
    int m_nPickModeMask = 127;
    int m_nPickMode = 0;
    int m_nPickFilter1 = 0;
    int m_nPickFilter2 = 0;
    int m_bNavigator = 0;
    int m_bLoopAuto = 0;
    int m_bEdgeAuto = 0;
    int m_bFaceset = 0;
    int m_bEdgeseq = 0;
    int m_bConfirmPick = 0;
    int m_bReadHistory = 1;
    int m_bReadProjectInfo = 1;
    int m_nLastFileKind = -1;
    int m_bSolidLink = 0;
    int m_bCreatePart = 0;
    int m_nOpenMode = 0;

protected:
    // The status prompt while an open dialog asks for files.
    static constexpr UINT kChooseFilePrompt = 20844;

    BOOL OnAppCommand(UINT nID);
    void OnUpdateAppCommand(CCmdUI* pCmdUI);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    // Makes the active child frame fill the main frame's client area.
    void FitActiveChildFrame();

    DECLARE_MESSAGE_MAP()

    bool m_bProcessingCommandLine = false;
    CStartupSteps m_steps;

private:
    HCURSOR m_hcurSaved = nullptr;
    CModelerDoc* m_pActiveDoc = nullptr;
    CModelerView* m_pActiveView = nullptr;
    std::vector<CDisplayList*> m_arrModels;
    CDisplayList* m_pDrawTargetList = nullptr;
    int m_nActiveFrameKind = 0;
};

// The program's application object, or null before it exists.
CModelerAppServices* GetModelerAppServices();
