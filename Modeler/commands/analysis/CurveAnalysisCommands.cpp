/*
 * Draws analysis graphics on picked curves of the model and erases them when the command is
 * cancelled. The curvature, tangent and Frenet commands load their settings on construction and
 * save them on destruction. In between, Execute shows a panel, takes the pick from record 0 and
 * calls the kit's drawing function. The curvature command also lists points and radii as text. The
 * kit reports through the global dbErrCode, which is cleared after drawing so that the error does
 * not reach later calls.
 */
#include "CurveAnalysisCommands.h"

#include "CommandSettings.h"
#include "panels/DlgCurveDisplay.h"
#include "panels/DlgResultText.h"
#include "KitCore.h"
#include "KitEdits.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "framework/LiveBodies.h"
#include "MeasureCommands.h"
#include "SurfaceAnalysisCommands.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kEdgeKind = 0x10000006;
constexpr int kEdgeEndKind = 0x10000009;
constexpr int kChainKind = 0x1000000c;
constexpr int kEdgeMode = 8;
constexpr int kAnalysisGroup = 1024;
constexpr int kBodyTag = 3;
constexpr int kEdgeTag = 5;
constexpr int kLive = 1;
constexpr int kAttributeA[3] = {3, 1, 1};
constexpr int kAttributeB[3] = {2, 1, 1};
constexpr int kAttributeC[3] = {5, 1, 1};

void ClearKitError()
{
    // Acts only when bit 4 is set, but then clears the whole code: 5 becomes 0, while 1 stays 1.
    if (dbErrCode & 4) dbErrCode = 0;
}

// The entity and sub numbers of the edge end picked.
void EdgeEnd(const CId& pick, int out[2])
{
    out[0] = pick.entity;
    out[1] = pick.sub;
}


}  // namespace

// Erases the analysis group for all live bodies. Drawings of the body kind are erased once per
// body with entity 0; for the edge kind the body's edges are walked, for any other kind its loops.
void EraseAnalysisDrawings(int kind)
{
    // The drawing hook is a pointer that may be null; then there is nothing to erase with.
    if (!dr_Erase) return;
    for (int body : LiveBodyNumbers()) {
        if (kind == kBodyTag) {
            dr_Erase(kAnalysisGroup, kind, body, 0);
            continue;
        }
        const int count = kind == kEdgeTag ? rbBEdgeNumber(body) : rbBLoopNumber(body);
        // Entities are numbered from 1, and numbers whose status is not live are skipped.
        for (int entity = 1; entity <= count; ++entity) {
            const int status = kind == kEdgeTag ? rbEStatus(body, entity) : rbLStatus(body, entity);
            if (status == kLive) dr_Erase(kAnalysisGroup, kind, body, entity);
        }
    }
}

CCurveDisplayCommand::CCurveDisplayCommand(int id, int kind) : CCurveEditCommand(id, Steps::OnePick, {kind}, kEdgeMode)
{
}

void CCurveDisplayCommand::OnCancel()
{
    // The drawings go first, then the general cancel runs.
    EraseAnalysisDrawings(kEdgeTag);
    CModelCommand::OnCancel();
}

// ---- Curvature

CCurvatureCommand::CCurvatureCommand(int id) : CCurveDisplayCommand(id, kEdgeKind)
{
    // The class is named because virtual calls do not reach a derived class during construction;
    // the destructor does the same.
    CCurvatureCommand::LoadSettings();
}

CCurvatureCommand::~CCurvatureCommand()
{
    CCurvatureCommand::SaveSettings();
}

int CCurvatureCommand::LoadSettings()
{
    m_nMode = 0;
    // Keys and variables have to match the list in SaveSettings, or a saved value would not be
    // found again.
    ReadCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Factor", &m_dFactor}, {"Length", &m_dLength},
                                   {"Display Mode", &m_nMode}});
    return 1;
}

int CCurvatureCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Factor", &m_dFactor}, {"Length", &m_dLength},
                                    {"Display Mode", &m_nMode}});
    return 1;
}

std::vector<CString> CCurvatureCommand::CurvatureLines(int body, int edge) const
{
    std::vector<CString> lines;
    dbCurve curve{};
    if (!rbECurve(body, edge, &curve)) {
        ClearKitError();
        return lines;
    }
    const int precision = g_cSystemSettings.m_nLengthPrecision;
    const int n = m_nDivide;
    for (int i = 0; i <= n; ++i) {
        // The ends are set exactly, since i * (1.0 / n) can miss 1 by rounding, as it does for n =
        // 49. Testing i == 0 first also keeps n = 0 from dividing.
        const double t = i == 0 ? 0.0 : i == n ? 1.0 : i * (1.0 / n);
        double k[3] = {};
        cvCurvature(&curve, t, k);
        double curvature = 0.0;
        if (dbErrCode & 4) dbErrCode = 0;
        else curvature = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
        double p[3] = {};
        cvPosition(&curve, t, p);
        lines.push_back(CMeasureCommand::PointLine("計測座標　：　", CCoord(p[0], p[1], p[2]), precision));
        CString radius = "曲率半径　：　∞";
        // The radius is the reciprocal, so a curvature of 0.5 gives 2. At or below dbEps the curve
        // counts as straight, which also avoids dividing by zero.
        if (curvature > dbEps)
            radius.Format("曲率半径　：　%14.*f", precision, CMeasureCommand::ToDisplay(1.0 / curvature, 1));
        lines.push_back(radius);
        lines.push_back(CString());
    }
    // Releases what rbECurve filled in, after the last evaluation.
    cv_FreeCurve(&curve);
    return lines;
}

int CCurvatureCommand::Execute()
{
    CDlgCurvatureDisplay panel;
    // A cancelled panel draws nothing, yet the command still answers 1.
    if (panel.DoModalWith(m_nDivide, m_dFactor, m_dLength, m_nMode) != IDOK) return 1;
    const CId edge = Record(0).GetPickedId(0);
    evDrwEdCurvature(edge.body, edge.entity, m_nDivide, m_dFactor, m_dLength, m_nMode, kAttributeA, kAttributeB);
    ClearKitError();
    CDlgResultText result;
    for (const CString& line : CurvatureLines(edge.body, edge.entity)) result.AppendLine(line.c_str());
    result.DoModalWith(UINT(m_nID));
    return 1;
}

// ---- Continuity

CContinuityCommand::CContinuityCommand(int id) : CCurveEditCommand(id, Steps::Chain, {kChainKind}, kEdgeMode) {}

void CContinuityCommand::OnCancel()
{
    // The continuity drawings are erased by body, not by edge, so this command has its own cancel.
    EraseAnalysisDrawings(kBodyTag);
    CModelCommand::OnCancel();
}

// ---- Tangents

CTangentDisplayCommand::CTangentDisplayCommand(int id) : CCurveDisplayCommand(id, kEdgeEndKind)
{
    CTangentDisplayCommand::LoadSettings();
}

CTangentDisplayCommand::~CTangentDisplayCommand()
{
    CTangentDisplayCommand::SaveSettings();
}

int CTangentDisplayCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Factor", &m_dFactor}, {"Length", &m_dLength}});
    return 1;
}

int CTangentDisplayCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Factor", &m_dFactor}, {"Length", &m_dLength}});
    return 1;
}

int CTangentDisplayCommand::Execute()
{
    CDlgCurvature34003 panel;
    // Fills the panel's fourth argument; the tangent drawing takes no mode.
    int mode = 0;
    if (panel.DoModalWith(m_nDivide, m_dFactor, m_dLength, mode) != IDOK) return 1;
    const CId pick = Record(0).GetPickedId(0);
    int end[2];
    // The drawing function wants the edge end as a pair: the edge's number, then its sub number.
    EdgeEnd(pick, end);
    evDrwEdTangent(pick.body, end, m_nDivide, m_dFactor, m_dLength, kAttributeA, kAttributeB);
    ClearKitError();
    return 1;
}

// ---- Frenet frames

CFrenetFrameCommand::CFrenetFrameCommand(int id) : CCurveDisplayCommand(id, kEdgeEndKind)
{
    CFrenetFrameCommand::LoadSettings();
}

CFrenetFrameCommand::~CFrenetFrameCommand()
{
    CFrenetFrameCommand::SaveSettings();
}

int CFrenetFrameCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Length", &m_dLength}});
    return 1;
}

int CFrenetFrameCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Length", &m_dLength}});
    return 1;
}

int CFrenetFrameCommand::Execute()
{
    CDlgAnalysis34004 panel;
    // Factor and mode are there for the panel's argument list; they are neither saved nor passed
    // to the drawing.
    double factor = 1.0;
    int mode = 0;
    if (panel.DoModalWith(m_nDivide, factor, m_dLength, mode) != IDOK) return 1;
    const CId pick = Record(0).GetPickedId(0);
    int end[2];
    EdgeEnd(pick, end);
    evDrwEdFrenet(pick.body, end, m_nDivide, m_dLength, kAttributeA, kAttributeB, kAttributeC);
    ClearKitError();
    return 1;
}

void RegisterAnalysisCommands(std::map<int, CommandCreator>& classes)
{
    classes[34001] = &CreateCommandOf<CCurvatureCommand>;
    classes[34002] = &CreateCommandOf<CContinuityCommand>;
    classes[34003] = &CreateCommandOf<CTangentDisplayCommand>;
    classes[34004] = &CreateCommandOf<CFrenetFrameCommand>;
    // The surface commands join the same map, so registering this family brings in both groups.
    RegisterSurfaceAnalysisCommands(classes);
}
