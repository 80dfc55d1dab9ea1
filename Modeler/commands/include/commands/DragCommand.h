// CDragCommand: what the move (31010) and copy (31013) of bodies and shells share: four arguments (the
// elements, the rotation axis, the base point, the target point), the rotation settings of the rotation
// panel, the step machine, the context items, the typed vector of the sheet, the kernel text pieces and the
// preview of the elements at the cursor while the target is chosen (DragPreview.cpp). The target may lie in
// another document's view: the elements then pass into that document's model.
#pragma once

#include "Lib/Coord.h"
#include "Lib/IdArray.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <array>
#include <optional>
#include <vector>

class CDragCommand : public CModelCommand {
public:
    CDragCommand(int id, int pickMask);
    ~CDragCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void ResetArguments() override;
    int GetContextMenuRow() override;
    int GetExecuteCheck() override;
    int GetItem1Check() override;
    int GetItem2Check() override;
    int OnItem1() override;
    int OnItem2() override;
    int OnParamInput(int code) override;
    void NextStep(unsigned code) override;
    void DrawFeedback(CModelerView* view, int show) override;
    int Execute() override;

    // Builds the preview of the elements for the view's document by a trial of Execute with the target on the
    // base point, wound back at once (in another document's view, of the transfer into its model, both models wound
    // back); the result of the last box-corner call (0 when none was made).
    int BuildDragPreview(CModelerView* view);
    // Drops the document's preview lists and the box corners; redraws its views unless "Simulation" is 0.
    void RemovePreview(CModelerDoc* document);

    // Rotation settings, as the rotation panel leaves them.
    int m_bRotate = 0;
    double m_dAngle = 0.0;
    int m_nPosition = 0;
    int m_bReverse = 0;
    int m_bSelectFrame = 0;
    int m_nSheetPage = 1;
    // Shells keep their own group (the copy's separate flag; the move combines them when it is 0).
    int m_bSeparate = 0;

    CModelerDoc* m_pSourceDoc = nullptr;
    int m_nSourceModel = 0;
    CModelerDoc* m_pTargetDoc = nullptr;
    int m_nTargetModel = 0;
    int m_bCrossDocument = 0;

protected:
    // Bodies or shells, by the selection mode.
    bool PicksBodies() { return m_args[0].GetKind() == kBodyKind; }
    bool RotationOn() const;
    // The pieces of the element texts: the axis text F, the rotation centre and angle (X, A), the displacement V.
    CString AxisText();
    CString CentreText(const CCoord& centre);
    CString AngleText() const;
    CString Displacement();
    CCoord BasePoint();
    CCoord TargetPoint();
    // A typed vector in the base point argument.
    bool HasTypedVector() { return m_args[2].GetInputState() == kTypedVector; }
    // The centre of the joined boxes of the picked elements in the source document.
    void CentreBaseOnElements();
    // The frame of the picked element's body in the source model: the current frame for the current body.
    int BodyFrameOf(const CId& id);
    // Runs the texts in order in the model now current, stopping at the first that fails.
    bool SendInOrder(const std::vector<std::pair<CString, int>>& texts);
    // Picks of the element argument as kernel text.
    CString PickText(int index);

    // The class's step rules.
    virtual int BasePrompt() const = 0;
    virtual int TargetPrompt() const = 0;
    virtual void EnterBaseStep() = 0;
    virtual void AfterApply(bool applied) = 0;
    virtual int ShellTargetRow() const = 0;
    // The kernel work of one move or copy; false when a text failed (the models are back as they were).
    bool Apply();
    // The text of the picked element within its document, and whether the mirror follows it at once.
    virtual std::pair<CString, int> ElementText(int index) = 0;
    // Picked bodies passed into the target document's model.
    virtual bool ApplyBodiesAcross() = 0;
    // Picked shells passed into the target document's model: kept in their group when the separate flag is set,
    // else one by one; the move deletes them in the source afterwards.
    bool ApplyShellsAcross(bool deleteSource);
    // The elements the trial left in the target model to show: the picks themselves or what was made.
    virtual bool TrialMakesNewElements() const = 0;

    void EnterStep(int step);
    void SetAxisStep();
    void RunRotationPanel();

    static constexpr int kBodyKind = 0x10000003;
    static constexpr int kShellKind = 0x10000004;
    static constexpr int kTypedVector = 0x2103;

    CPickArgument m_args[4];
    int m_nPickMask = 0;
    std::vector<std::array<CCoord, 8>> m_corners;
    bool m_bCorners = false;
    int m_bBusy = 0;
};
