// CThickenProfileCommand (32301): a profile shell of the current body made a solid. A flat or spatial closed wire
// is extruded along a direction by a length, to one side, the other or both; a surface shell is thickened by a
// reversed copy offset along the direction. The direction is the profile's normal, a typed vector or two picked
// points; up to a plane or up to faces the extrusion is cut where it passes the target. The panel
// CDlgThickenProfile takes the choices and calls back for the preview of the directions (cyan arrows).
//
// A closed wire has one loop on this kit, lying on both of its sides: it is the front loop F and the back loop K
// at once, its normal N turned to the reference side; the kit's words read K, once the wire is filled and gone,
// as the face left where the wire was.
#pragma once

#include "Lib/Coord.h"
#include "panels/DlgThickenProfile.h"
#include "TwoArgumentCommand.h"

#include <optional>

class CThickenProfileCommand : public CTwoArgumentCommand, public CThickenPreview {
public:
    explicit CThickenProfileCommand(int id = 32301);
    ~CThickenProfileCommand() override;

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    void OnCancel() override;
    int OnParamInput(int code) override;
    int OnChar(unsigned character, unsigned repeat, unsigned flags) override;
    void ShowPreview(const CDlgThickenProfile& panel) override;

    // The profile text T of the current values; none when a number would be written non-finite.
    std::optional<CString> ComposeProfileText();

    int m_nThickMethod = 0;
    int m_bSameForward = 1;
    int m_nVectorMode = 0;
    int m_nVectorMethod = 0;
    int m_nInclude = 1;
    double m_dLength1 = 0.0;
    double m_dLength2 = 0.0;

protected:
    // The checks of a picked profile; false sends the command back to its first step.
    bool CheckProfile();
    bool ComputeDirection();
    bool RunPanel();
    void EnterProfileArgument();
    void EnterDirectionArgument();
    void ShowDirectionPrompt();
    int ExtrudeByLength();
    int ExtrudeToPlane();
    int ExtrudeToFace();
    // V and L1 from the target plane of argument 2; false when the line from C along N meets it nowhere or
    // at C.
    bool ComputePlaneDirection();
    void RemovePreview();
    void RemoveTemporaryDisplay();
    void RefuseDirection();

    int m_nBody = 0;
    int m_nShell = 0;
    int m_nFront = 0;
    int m_nBack = 0;
    CCoord m_centre;
    CCoord m_normal;
    CCoord m_v;
    CCoord m_w;
    int m_nPlane = 0;
    int m_nPlaneWord = 0;
    int m_bSelectFrame = 0;
    bool m_bPreviewShown = false;
};
