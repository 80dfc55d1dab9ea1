/*
 * Runs three regular-polygon dialogs whose radii can be entered as corner radius (mode 0) or as
 * distance to a side (mode 1), while the caller's record keeps corner radii. Each DoModalWith
 * names its radius members and passes them to RunPolygon, which converts a working copy for entry,
 * runs the dialog and converts back on OK. If the dialog ends otherwise with held settings that
 * differ, the record takes the new side count, its given radii are adjusted, and IDHELDCHANGED is
 * returned.
 */
#include "panels/DlgPolygonPanels.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>
#include <numbers>

namespace {

// The side distance of a regular polygon of n sides per unit of corner radius.
double SideFactor(int sides) { return std::cos(std::numbers::pi / sides); }

}  // namespace

CDlgPolygonPanel::CDlgPolygonPanel(UINT nIDTemplate, int groups, std::array<int, 4> focusByStep, CWnd* pParent)
    : CDlgPrimitiveHold(nIDTemplate, groups, focusByStep, pParent)
{
}

// The radii and radiusGroups lists run in parallel: entry i of the second gives the input group of
// radius i and the step from which it counts as given. The record must arrive with a valid side
// count, since its radii are scaled by it.
template <class Record>
INT_PTR CDlgPolygonPanel::RunPolygon(Record& record, Record& working, int& mode, std::vector<double Record::*> radii,
                                     std::vector<std::pair<int, UINT>> radiusGroups, UINT captionId, UINT step,
                                     CStoneAttr& ownAttr, int& ownLayer, const CStoneAttr& sourceAttr,
                                     int sourceLayer, int reopened, int& attributesChanged)
{
    working.Copy(record);
    // Cleared before each run, so that settings held in an earlier one are not taken for this one.
    m_bHeld = 0;
    const int oldSides = record.divideNumber;
    const int oldMode = mode;
    m_nTangent = mode;
    // A hexagon with corner radius 100 is shown as 100 * cos(30°) = 86.60. The record itself stays
    // untouched while the dialog is open.
    if (mode == 1)
        for (double Record::*radius : radii) working.*radius *= SideFactor(oldSides);

    INT_PTR result = Run(captionId, step, ownAttr, ownLayer, sourceAttr, sourceLayer, reopened, attributesChanged);
    if (result == IDOK) {
        // Must come before the copy, or the record would receive lengths in the display unit.
        LengthsFromDisplay();
        record.Copy(working);
        mode = m_nTangent;
        // Divides by the factor of the new side count, not the old: 86.60 confirmed with 8 sides
        // is stored as 86.60 / 0.9239 = 93.74.
        if (mode == 1)
            for (double Record::*radius : radii) record.*radius /= SideFactor(record.divideNumber);
    } else if (m_bHeld && (m_nHeldDivide != oldSides || m_nHeldTangent != oldMode)) {
        record.divideNumber = m_nHeldDivide;
        mode = m_nHeldTangent;
        result = IDHELDCHANGED;
        // A radius the user has given keeps the number given: the side distance in the old mode 1.
        for (std::size_t i = 0; i < radii.size(); ++i) {
            // A radius not yet reached at this step is left as it is. For a given one, 86.60
            // entered for 6 sides in mode 1 becomes 86.60 / 0.7071 = 122.47 with 4 sides, or plain
            // 86.60 in mode 0.
            if (step < radiusGroups[i].second) continue;
            double given = record.*radii[i];
            if (oldMode == 1) given *= SideFactor(oldSides);
            record.*radii[i] = mode == 1 ? given / SideFactor(record.divideNumber) : given;
        }
    }
    const bool modeChanged = mode != oldMode;
    const bool sidesChanged = record.divideNumber != oldSides;
    // In mode 0 the corner radius does not depend on the number of sides, so a new count alone
    // raises no group.
    if ((step == 2 || step == 3) && (modeChanged || (sidesChanged && mode == 1)))
        for (const auto& [group, givenFrom] : radiusGroups) RaiseGroup(group);
    return result;
}

// At 3 sides the factor is 0.5; at 2 it would be zero and the division in RunPolygon would fail.
// The unsigned cast turns a negative count into a huge one, which the upper limit rejects.
BOOL CDlgPolygonPanel::IsSideCountValid() const
{
    const unsigned sides = unsigned(SideCount());
    return sides >= 3 && sides <= 360;
}

// Reads the radio from the window, because m_nTangent only has what the last data exchange saved.
void CDlgPolygonPanel::HoldSettings()
{
    m_nHeldDivide = SideCount();
    m_nHeldTangent = IsDlgButtonChecked(4402) == BST_CHECKED ? 1 : 0;
}

void CDlgPolygonPanel::DoDataExchange(CDataExchange* pDX)
{
    CDlgPrimitiveHold::DoDataExchange(pDX);
    // The index counts from 4401, so 4402 gives 1, the same value HoldSettings stores.
    DDX_Radio(pDX, 4401, m_nTangent);
}

BOOL CDlgPolygonPanel::OnInitDialog()
{
    const BOOL result = CDlgPrimitiveHold::OnInitDialog();
    for (int id : {4401, 4402})
        if (CWnd* radio = GetDlgItem(id)) radio->ShowWindow(SW_SHOW);
    return result;
}

CDlgPrism::CDlgPrism(CWnd* pParent) : CDlgPolygonPanel(IDD_PRISM, 3, {4101, 4104, 4105, 0}, pParent)
{
    // The base class is given addresses inside m_shape, so RunPolygon must fill this same object
    // by Copy and never swap it for another.
    AddCentre(m_shape.centre);
    AddLength(4104, &m_shape.radius, 1, LengthRule::positive);
    AddLength(4105, &m_shape.height, 2, LengthRule::nonZero);
    AddCount(4106, &m_shape.divideNumber);
    m_pSideCount = &m_shape.divideNumber;
}

INT_PTR CDlgPrism::DoModalWith(UINT captionId, UINT step, CShape1280& record, int& radiusMode, CStoneAttr& ownAttr,
                               int& ownLayer, const CStoneAttr& sourceAttr, int sourceLayer, int reopened,
                               int& attributesChanged)
{
    // Group 1 is the one the constructor gave the radius; it counts as given from step 2.
    return RunPolygon<CShape1280>(record, m_shape, radiusMode, {&CShape1280::radius}, {{1, 2}}, captionId, step,
                                  ownAttr, ownLayer, sourceAttr, sourceLayer, reopened, attributesChanged);
}

BOOL CDlgPrism::IsOkValid() const
{
    return IsPositiveLength(m_shape.radius) && IsSideCountValid() && !IsZeroLength(m_shape.height);
}

CDlgPyramid1::CDlgPyramid1(CWnd* pParent) : CDlgPolygonPanel(IDD_PYRAMID1, 3, {4101, 4104, 4105, 0}, pParent)
{
    AddCentre(m_shape.centre);
    AddLength(4104, &m_shape.radius1, 1, LengthRule::positive);
    AddLength(4105, &m_shape.height, 2, LengthRule::nonZero);
    AddCount(4106, &m_shape.divideNumber);
    // radius2 has no input here and is missing from the radii passed to RunPolygon, so the mode
    // never scales it.
    AddHiddenLength(&m_shape.radius2);
    m_pSideCount = &m_shape.divideNumber;
}

INT_PTR CDlgPyramid1::DoModalWith(UINT captionId, UINT step, CShape1536& record, int& radiusMode,
                                  CStoneAttr& ownAttr, int& ownLayer, const CStoneAttr& sourceAttr, int sourceLayer,
                                  int reopened, int& attributesChanged)
{
    return RunPolygon<CShape1536>(record, m_shape, radiusMode, {&CShape1536::radius1}, {{1, 2}}, captionId, step,
                                  ownAttr, ownLayer, sourceAttr, sourceLayer, reopened, attributesChanged);
}

BOOL CDlgPyramid1::IsOkValid() const
{
    return IsPositiveLength(m_shape.radius1) && IsSideCountValid() && !IsZeroLength(m_shape.height);
}

CDlgPyramid3::CDlgPyramid3(CWnd* pParent) : CDlgPolygonPanel(IDD_PYRAMID3, 4, {4101, 4104, 4105, 4106}, pParent)
{
    AddCentre(m_shape.centre);
    AddLength(4104, &m_shape.radius1, 1, LengthRule::positive);
    AddLength(4105, &m_shape.radius2, 2);
    AddLength(4106, &m_shape.height, 3, LengthRule::nonZero);
    AddCount(4107, &m_shape.divideNumber);
    m_pSideCount = &m_shape.divideNumber;
}

INT_PTR CDlgPyramid3::DoModalWith(UINT captionId, UINT step, CShape1536& record, int& radiusMode,
                                  CStoneAttr& ownAttr, int& ownLayer, const CStoneAttr& sourceAttr, int sourceLayer,
                                  int reopened, int& attributesChanged)
{
    // Both radii follow the mode, but the second counts as given only from step 3; a change held
    // at step 2 adjusts radius1 alone.
    return RunPolygon<CShape1536>(record, m_shape, radiusMode, {&CShape1536::radius1, &CShape1536::radius2},
                                  {{1, 2}, {2, 3}}, captionId, step, ownAttr, ownLayer, sourceAttr, sourceLayer,
                                  reopened, attributesChanged);
}

BOOL CDlgPyramid3::IsOkValid() const
{
    // radius2 is not part of this test, and the height only has to differ from zero.
    return IsPositiveLength(m_shape.radius1) && IsSideCountValid() && !IsZeroLength(m_shape.height);
}
