// The intersection curves (33118): CIntersectionCurveCommand asks whether the curves are wanted between two sets of
// elements or between elements and a plane and hands everything to the sub-command of the choice. The interference
// display (34012) takes the element pairs as the first sub-command does, but finds the crossings of their surfaces
// in the kit itself and only draws them, until Esc.
#pragma once

#include "TwoArgumentCommand.h"

#include <memory>
#include <optional>

// Bodies, shells, faces or face sets (by the selection mode) against others of the same kind.
class CIntersectionCurveElementsCommand : public CTwoArgumentCommand {
public:
    explicit CIntersectionCurveElementsCommand(int id = 33118);

    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    void OnCancel() override;
    int OnDocumentChanged(int mode) override;

    // The text of the two picks; none (after a beep and the message) for the same element on both sides or a shell
    // that is neither a sheet nor a solid.
    std::optional<CString> CommandText();

protected:
    // The same element on both sides, told by its message after a beep.
    bool RefuseSameElements();
};

// Bodies, shells or faces against a plane of the work frame or of picks.
class CIntersectionCurvePlaneCommand : public CTwoArgumentCommand {
public:
    explicit CIntersectionCurvePlaneCommand(int id = 33118);

    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    void OnCancel() override;
    int OnDocumentChanged(int mode) override;

    // The frame-selection panel on the three values, then the plane of the position made current: a plane of the
    // work frame completes at once through the finish list, the others show their prompt. False when the panel was
    // cancelled.
    static bool ChooseFramePlane(CModelCommand& command, CPickArgument& plane, int& position, int& reverse,
                                 int& selectFrame);

    int m_nAxisPosition = 0;
    int m_bReverse = 0;
    int m_bSelectFrame = 0;

private:
    void AskElements();
};

class CIntersectionCurveCommand : public CModelCommand {
public:
    explicit CIntersectionCurveCommand(int id = 33118);
    ~CIntersectionCurveCommand() override;

    int HandleEvent(CModelerView* view, unsigned code, long a, long b, long c) override;
    int OnCommand() override;
    int ToggleParamSheet() override;
    int OnParamInput(int code) override;

    // 0 between elements, 1 between elements and a plane.
    int m_nMode = 0;

private:
    // The choice panel; on OK the chosen sub-command becomes the delegate.
    bool Choose();

    std::unique_ptr<CIntersectionCurveElementsCommand> m_elements;
    std::unique_ptr<CIntersectionCurvePlaneCommand> m_plane;
};

// The crossings of the surfaces of two bodies, shells or faces, drawn as temporary curves.
class CInterferenceDisplayCommand : public CIntersectionCurveElementsCommand {
public:
    explicit CInterferenceDisplayCommand(int id = 34012);

    int Execute() override;

    // Draws the crossings of every surface of the first faces with every surface of the second; true when any was
    // found.
    static bool DrawCrossings(int body1, const std::vector<int>& faces1, int body2, const std::vector<int>& faces2);
};
