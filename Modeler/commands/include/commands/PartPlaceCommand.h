// CPartPlaceCommand (32721): the part chosen in the parts catalogue (a double click on it, which finishes the
// command's list of one part) is loaded into a hidden document of its own, finished in the placement panel
// (CDlgPartPut3: its variables, its turn, mirror copies) and then placed at every point picked in the user's view,
// each placement one history step named after the command, until the command is cancelled. A step back from the
// pick opens the panel again; its Cancel ends the command. Context item 39301 toggles whether the part keeps a
// body of its own. The panel's measurement (two points in the user's view: a distance, or an angle against the X
// axis), its reference angle (measured so, then two points in the panel's view turn the part to it) and its
// attribute source (a stone picked in the user's view) are picked here; each measured value is asked about with
// CDlgPartPlaceOptions before it is used. While the placement point is picked the finished part follows the
// cursor ("Simulation" 1: its box's edges, 2: its faces), made by a trial import taken back at once.
#pragma once

#include "commands/PartCursorPreview.h"
#include "panels/DlgPartPut3.h"
#include "framework/ModelCommand.h"
#include "shell/PartTakers.h"
#include "framework/PickArgument.h"

#include <functional>
#include <optional>
#include <string>

class CPartPlaceCommand : public CModelCommand, public IPartPreviewOwner, public IPartPlacement {
public:
    explicit CPartPlaceCommand(int id = 32721);
    ~CPartPlaceCommand() override;

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    // Places the finished part at the picked point; the result of the step.
    int Execute() override;
    void OnCancel() override;
    // Before a part is loaded: the part the catalogue chose becomes the command's.
    int OnFinishList() override;
    // Without a pick to take back, the step back goes to the panel.
    int OnStepBack() override;
    int GetContextMenuRow() override;
    int OnExecute() override;
    int GetExecuteCheck() override { return m_bKeepGroup; }
    int GetExecuteCaption() override;
    // Only while the command closes its own part document.
    int CanSuspend() override { return m_bClosingPreview; }
    int LoadSettings() override;
    int SaveSettings() override;
    // A pick in the panel's view given up: the command waits idle again.
    void RestartPicks() override;
    void StartPointPick() override;
    void StartAlignPick() override;
    void StartLoopPick() override;
    bool HasPickedLoops() const override { return m_loops.HasPicks(); }
    double GetReferenceAngle() const { return m_dReferenceAngle; }
    // The placement preview at the cursor while the placement point is picked.
    void DrawFeedback(CModelerView* view, int show) override;
    // The finished part imported into the view's model at the work frame's origin, captured (its faces' lists,
    // or its box's corners) and taken back; the model and its history stay as they were. False when nothing was
    // captured.
    bool BuildPreview(CModelerView* view);
    void DiscardPreview(CModelerDoc* document);

    CDlgPartPut3& Panel() { return m_dialog; }
    const CString& GetPartPath() const { return m_strPath; }
    void SetPart(const CString& path) override { m_strPath = path; }
    CModelerDoc* GetPreviewDocument() const { return m_pPreview; }
    int m_bKeepGroup;

protected:
    // The panel run modally over the hidden document; true on OK.
    bool RunPanel();
    // The panel run and the step it asks for entered; false when it was cancelled.
    bool RunPanelForStep();
    // A cancelled panel ends the command.
    virtual void OnPanelCancelled() { Finish(); }
    // The panel's OK (or 4209) asks for the placement: its point is picked next.
    virtual void OnPanelDone(int action) { EnterPlacementStep(); }
    // Put before the trial import of the preview: the frame the part is shown in; empty for the work frame.
    virtual CString PreviewFrameText() const { return CString(); }
    void ClosePreview();
    // The placement frame turned by the panel's turns, and the placed body's plane set from it; false when refused.
    bool TurnPlacement(int frame, int part);
    // The text that carries a copy of the finished part from the origin onto the frame, its frames mapped.
    CString PlacedPartImportText(int frame) const;
    // The panel takes the hidden document, its view and the user's document; no turn, no action yet.
    void HandPreviewToPanel();
    void EnterPlacementStep();
    // The panel's pick is over: idle, with the user's view and document again.
    void EndPanelPick();
    // The texts the step sends, with the automatic save off, made one history step named after the command; when
    // the step reports a refused text, what it made is taken back. 1 when it went through.
    int RunAsOneStep(const std::function<bool()>& step);

    CPickArgument m_point;
    CDlgPartPut3 m_dialog;
    int m_bFixedPart = 0;
    int m_bLoaded = 0;
    int m_nPlacementStep = 5;
    CModelerDoc* m_pPreview = nullptr;
    CModelerDoc* m_pMainDoc = nullptr;
    CModelerView* m_pMainView = nullptr;

private:
    // The catalogue's chosen part into a new hidden document; false (the document closed) when it gives no part.
    bool LoadPart();
    bool LoadFixedPart(CModelerDoc& document);
    // The part's name, stone attributes (its next number when it has none) and the layer the panel starts with.
    void ReadPartAttributes();
    // A step that picks in the user's view with the record current.
    void EnterPickStep(int step, CPickArgument& record, int prompt);
    // The two picked points, in the work frame: the angle in degrees of their direction against the X axis.
    static double PlanAngle(const CCoord& from, const CCoord& to);
    // The measured value asked about; what the panel does next follows its answer. False when the command ended.
    bool MeasureValue();
    bool MeasureReferenceAngle();
    bool TakeSourceAttributes();
    void AlignToReference();
    // A pick in the panel's view: the picks come from its view and document.
    void EnterPanelPick(int step, CPickArgument& record, int prompt);
    void MoveToBasePoint();
    // Frame 1, or the first frame of the body named "敷地" that holds shells.
    int SiteFrame() const;
    // The program the panel saved, quoted for the kit, when a variable part is to be placed by it.
    std::optional<std::string> KeptPartProgram() const;
    // A free frame for the program to run on, so that the part stands on the placement frame as it stood in the
    // panel's model; 0 when refused. The placement frame is current again.
    int DefineProgramFrame(int frame);
    // The copies of the finished part on a frame through the point, turned, mirrored about the site frame's
    // planes, merged as the keep-group switch says; false at the first refused text.
    bool PlaceCopies(const CString& point, int oldFrame, int site);
    // Ends the command after a failed load or a cancelled panel; nothing of the command may be used after it.
    void Finish();

    CPickArgument m_source;
    CPickArgument m_measure;
    CPickArgument m_reference;
    CPickArgument m_align;
    CPickArgument m_basePoint;
    CPickArgument m_loops;
    double m_dReferenceAngle = 0;
    CString m_strPath;
    int m_bClosingPreview = 0;
    CPartCursorPreview m_preview;
    int m_nPreviewFrame = 0;   // the work frame the preview was made in
    int m_bDrawing = 0;
};
