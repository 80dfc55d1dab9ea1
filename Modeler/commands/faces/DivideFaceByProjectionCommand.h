// CDivideFaceByProjectionCommand (33209): curves (a wire shell, an edge chain or one edge) projected onto faces (a
// shell, a face set or one face) along a work-frame axis, two points or a typed vector, and the faces divided by
// the projected curves.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <optional>
#include <string>

// What the projections share. Their settings ("Project Direction", "Select Frame", "Project Vector X" to "Z") under
// the key.
void ReadProjectionSettings(const char* key, int& direction, int& selectFrame, double vector[3]);
void WriteProjectionSettings(const char* key, int direction, int selectFrame, const double vector[3]);
// The direction argument by the direction code (0-2 a work-frame axis, 3 two points, 4 a typed vector); true when it
// waits for picks (a frame to select or the points), false when it is complete at once.
bool EnterProjectionDirection(CPickArgument& direction, int code, int selectFrame);
int ProjectionDirectionPrompt(const CPickArgument& direction);
// Two coincident direction points: the second is dropped with a beep; true when it was.
bool DropCoincidentDirectionPoint(CPickArgument& direction);
// The unit direction in the current work frame by the code (the axis of the picked frame with selectFrame) as the
// kernel's direction word "#u{...}"; none when it has no length.
std::optional<std::string> ProjectionDirection(const CPickArgument& direction, int code, int selectFrame,
                                               const double vector[3]);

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

protected:
    CPickArgument m_faces;
    CPickArgument m_curves;
    CPickArgument m_direction;

private:
    void SetFacesKind(int mode);
    void SetCurvesKind(int mode);
    void ShowFacesPrompt();
    void ShowCurvesPrompt();
    void ShowDirectionPrompt();
};
