// CDivideFaceByProjectionCommand (33209): curves (a wire shell, an edge chain or one edge) projected onto faces (a
// shell, a face set or one face) along a work-frame axis, two points or a typed vector, and the faces divided by
// the projected curves.
#pragma once

#include "ModelCommand.h"
#include "PickArgument.h"

#include <optional>

class CDivideFaceByProjectionCommand : public CModelCommand {
public:
    explicit CDivideFaceByProjectionCommand(int id = 33209);
    ~CDivideFaceByProjectionCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    void OnCancel() override;
    int OnChar(unsigned character, unsigned repeat, unsigned flags) override;
    int OnDocumentChanged(int mode) override;

    // The division text; none when the direction is zero or not finite.
    std::optional<CString> CommandText();

    int m_nDirection = 2;
    int m_bSelectFrame = 0;
    double m_dVector[3] = {0.0, 0.0, 1.0};

private:
    void SetFacesKind(int mode);
    void SetCurvesKind(int mode);
    void ShowFacesPrompt();
    void ShowCurvesPrompt();
    void ShowDirectionPrompt();
    // The unit direction of the projection in the current work frame; false when it has no length.
    bool Direction(double unit[3]);

    CPickArgument m_faces;
    CPickArgument m_curves;
    CPickArgument m_direction;
};
