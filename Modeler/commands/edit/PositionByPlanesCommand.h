// CPositionByPlanesCommand (31017): places bodies or shells by bringing a source plane onto a destination plane.
// The elements, then a face or circular edge giving the source plane, then one giving the destination plane, then
// a turn about the destination normal and an offset along it, each taken from the mouse or typed on the modeless
// panel. One text defines both planes as frames, positions every element from the first onto the second and
// deletes the frames. The moved outlines of picked shells and two plane markers follow the cursor.
#pragma once

#include "panels/DlgPositionByPlanes.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "Lib/PrimitivePoint.h"

#include <functional>
#include <vector>

// A placement plane: origin, normal, X axis.
struct PlacementPlane {
    double origin[3] = {0, 0, 0};
    double normal[3] = {0, 0, 1};
    double xAxis[3] = {1, 0, 0};
};

class CPositionByPlanesCommand : public CModelCommand, public CPositionByPlanesOwner {
public:
    explicit CPositionByPlanesCommand(int id = 31017);
    ~CPositionByPlanesCommand() override;

    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    void DrawFeedback(CModelerView* view, int show) override;
    void OnCancel() override;

    // The panel's calls.
    void OnSideChanged(int side) override;
    void OnReverseChanged(int reverse) override;
    void OnAngleChanged(double angle) override;
    void OnDistanceChanged(double distance) override;
    void OnAngleFocus(int focused) override { m_bAngleTyped = focused; }
    void OnDistanceFocus(int focused) override { m_bOffsetTyped = focused; }
    void ApplyAngle(double angle) override;
    void ApplyDistance(double distance) override;
    int GetOwnerStep() const override { return m_nStep; }
    void OnPanelClosed() override { m_pPanel = nullptr; }

    CDlgPositionByPlanes* GetPanel() const { return m_pPanel; }
    const PlacementPlane& GetSourcePlane() const { return m_source; }
    const PlacementPlane& GetDestinationPlane() const { return m_destination; }
    double GetAngle() const { return m_dAngle; }
    double GetOffset() const { return m_dOffset; }
    // The plane a face (loop) or circular edge gives, in model coordinates; false for an edge that is not
    // circular. Any other element leaves the plane as it is.
    static bool PlaneFromElement(const CId& id, bool reverse, PlacementPlane& plane);
    // The outlines and markers of the preview at the present state, in model coordinates.
    void ComputePreview(std::vector<CPolyline>& outlines, CVectorPrimitive& source, CVectorPrimitive& target);

protected:
    bool PicksBodies() const { return m_args[0].GetKind() == kBodyKind; }
    void OpenPanel();
    void ClosePanel();
    void ShowStepPrompt();
    void TakeOutlines();
    // The destination the preview shows at the cursor: the candidate under it, else the source moved there.
    PlacementPlane PreviewDestination();
    void RedrawPreview(const std::function<void()>& change);

    static constexpr int kBodyKind = 0x10000003;
    static constexpr int kShellKind = 0x10000004;

    CPickArgument m_args[5];
    CDlgPositionByPlanes* m_pPanel = nullptr;
    CId m_element;
    int m_bEdgeMode = 0;
    PlacementPlane m_source;
    PlacementPlane m_destination;
    int m_bReverse = 0;
    double m_dAngle = 0.0;
    double m_dOffset = 0.0;
    int m_bAngleTyped = 0;
    int m_bOffsetTyped = 0;
    std::vector<CPolyline> m_outlines;
};
