// The mirror of bodies or shells (31012) in a plane of the current frame or a picked plane, chosen on the
// frame-selection panel; the glue mirror (31015) mirrors copies, and for shells with "Glue" on joins the mirrored
// copy to its original. The plane is made a frame of its own for the glue mirror; the former frame is current
// again afterwards and the plane frame gone.
#pragma once

#include "ElementTransformCommand.h"

class CMirrorCommand : public CElementTransformCommand {
public:
    explicit CMirrorCommand(int id = 31012);
    ~CMirrorCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;
    int GetContextMenuRow() override;

    int m_nPosition = 1;
    int m_bReverse = 0;
    int m_bSelectFrame = 0;

protected:
    void RunPanel() override;
    void ShowSecondPrompt() override;
    std::vector<CString> ElementTexts() override;
    // The panel of the command; IDOK keeps its values.
    virtual INT_PTR RunFramePanel();
    // After the panel: the plane sub-kind from the position, no pick for a frame plane.
    void SetPlaneStep();
    CString PlaneText();
};

class CGlueMirrorCommand : public CMirrorCommand {
public:
    explicit CGlueMirrorCommand(int id = 31015);

    int LoadSettings() override;
    int SaveSettings() override;
    int OnDocumentChanged(int mode) override;
    int Execute() override;

    int m_bGlue = 1;
    int m_bSeparate = 0;

protected:
    INT_PTR RunFramePanel() override;
    std::vector<CString> ElementTexts() override;

private:
    int m_nPlaneFrame = 0;
};
