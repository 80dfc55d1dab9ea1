// CThickenFaceCommand (33203): faces of a solid or sheet thickened by a typed length, or so far that they reach a
// target: a plane chosen through CDlgFrameSelect or target faces. For a target the text builds a working frame,
// lifts the faces, cuts the result at the target and merges it back. A thickness inward sends three texts; any of
// them failing takes the model back to the history mark.
#pragma once

#include "FaceCommand.h"

#include <optional>

class CThickenFaceCommand : public CFaceCommand {
public:
    explicit CThickenFaceCommand(int id = 33203);
    ~CThickenFaceCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;

    // The mean centre and unit normal of the faces of argument 1; false for a shell, or faces whose normals
    // cancel out.
    bool ComputeMean();

    double m_dLength = 0.0;
    int m_nThickMethod = 0;
    int m_nVectorMethod = 0;

private:
    bool RunPanel();
    void EnterTargetArgument();
    int ThickenByLength();
    int ThickenToPlane();
    int ThickenToFaces();
    // T from the mean centre and normal to the plane; false when the line meets the plane nowhere.
    bool ThicknessToPlane(double& thickness);
    int RefuseZeroThickness();
    int SendOutward(double thickness, const CString& target, const char* divide, int side);
    int SendInward(double thickness, bool toPlane, const CString& target, int side);

    double m_centre[3] = {};
    double m_normal[3] = {};
    bool m_bHasMean = false;
    int m_nPlane = 0;
    int m_nPlaneWord = 0;
    int m_bSelectFrame = 0;
};
