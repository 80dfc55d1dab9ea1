// What the part file commands share. CPartInsertBase: the insertions (32800, 32810) ask for a part file, then
// place it at every picked point until cancelled, the part following the cursor while the point is picked;
// context item 39301 toggles their keep-body switch (the menu checks it while the part will be merged: the check
// value 0). CPartSaveBase: the saves (32801, 32811) ask for the target, make its thumbnail ready, let the kit
// write a working file, then replace the thumbnail and the target, and tell the catalogue of the folder.
#pragma once

#include "commands/PartCursorPreview.h"
#include "framework/ModelCommand.h"
#include "shell/PartFileSave.h"
#include "framework/PickArgument.h"

#include <optional>

// The part file dialog of the kind (open or save) with the command's name as its title; the path, empty when
// cancelled.
CString AskPartFileName(BOOL open, int fileKind, int filterKind, UINT command);

class CPartInsertBase : public CModelCommand {
public:
    ~CPartInsertBase() override;

    CPickArgument* GetArgument(int index) override;
    // Asks for the file and takes it; the command ends when it is cancelled or cannot be taken.
    int OnCommand() override;
    void NextStep(unsigned code) override;
    int GetContextMenuRow() override;
    int OnExecute() override;
    int GetExecuteCheck() override;
    int GetExecuteCaption() override;
    // The part at the cursor in the active document's view ("Simulation" 1: its box, 2: its faces).
    void DrawFeedback(CModelerView* view, int show) override;
    // The part placed by Execute at the work frame's origin with its own body, captured and taken back: the model,
    // its history and the point argument stay as they were. False when nothing was captured.
    bool BuildPreview(CModelerView* view);
    void DiscardPreview();

    const CString& GetPartPath() const { return m_strPath; }
    int m_bKeepBody;

protected:
    CPartInsertBase(int id, int fileKind, int filterKind);
    // The part file chosen in the open dialog; empty when cancelled.
    virtual CString AskPartFile();
    // The chosen file becomes the command's part; false when it cannot.
    virtual bool TakePart(const CString& path);

    CPickArgument m_point;
    CString m_strPath;
    int m_nFileKind;
    int m_nFilterKind;

private:
    CPartCursorPreview m_preview;
    CModelerDoc* m_pPreviewDoc = nullptr;   // the document the preview was captured in
    int m_bDrawing = 0;
};

class CPartSaveBase : public CModelCommand {
protected:
    CPartSaveBase(int id, int fileKind, int filterKind);
    // The target chosen in the save dialog; empty when cancelled.
    virtual CString AskTarget();
    // Asks for the target and makes its new thumbnail ready; the target and a new working file name with the
    // kind's extension, or false (the failure told) when the save goes no further.
    bool BeginSave(CString& target, CString& working);
    // The new thumbnail and the working file the kit wrote replace the old ones and the catalogue hears of the
    // folder; 1, or 0 when nothing was written (the working file is removed, the old part and thumbnail stay).
    int FinishSave(BOOL written, const CString& working, const CString& target);

    int m_nFileKind;
    int m_nFilterKind;

private:
    std::optional<CPartFileSave> m_save;   // between BeginSave and FinishSave
};
