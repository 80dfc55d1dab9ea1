// CExtendCurve3DCommand (32441): a wire edge extended at a free end: straight by a length, straight up to a plane,
// or along the circle of the end's curvature by an arc length or an angle. The end is picked, the extension panel
// follows, then the plane for the straight extension up to a plane.
#pragma once

#include "TwoArgumentCommand.h"

#include <optional>

class CExtendCurve3DCommand : public CTwoArgumentCommand {
public:
    explicit CExtendCurve3DCommand(int id = 32441);
    ~CExtendCurve3DCommand() override;

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int OnLButtonDown(int x, int y) override;

    // The click on an edge taken as its free end: the picked vertex when it ends the wire, else the edge's free
    // start or end. An edge without a free end or with no direction there is refused. 1 when taken.
    int PickEnd(int x, int y);
    // The extension text of the end taken; none when a number is not finite.
    std::optional<CString> CommandText();

    int m_nMode = 0;
    double m_dLineLength = 0.0;
    int m_nAxisPosition = 3;
    int m_bSelectFrame = 0;
    double m_dArcLength = 0.0;
    double m_dArcAngle = 0.0;

    // The end taken: body, edge and vertex; whether it has a curvature and the radius of its circle.
    int m_nBody = 0;
    int m_nEdge = 0;
    int m_nVertex = 0;
    int m_bCurved = 0;
    double m_dRadius = 0.0;

private:
    // The extension panel on the settings; false when cancelled.
    bool RunPanel();
    void EnterPlaneArgument();
    void ShowPlanePrompt();
    void EnterEndArgument();
    void RefuseEnd();
};
