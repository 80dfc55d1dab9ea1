/*
 * Scales picked bodies or shells about a reference point. NextStep gathers the elements and the
 * point, AskFactors turns the panel's values into m_dScale, and Execute sends the texts.
 * AskFactors also fills m_plane from the first element, and both MeasureSizes and Execute build
 * their temporary frame from it, so it must run before them. Measuring is rolled back completely,
 * while a finished scale is compacted under the command's name.
 */
#include "ScaleCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgScale.h"
#include "shell/HistoryBranch.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kPointPage = 257;
constexpr int kRelativePage = 261;
constexpr UINT kPointCaption = 20016;
constexpr int kPromptPanel = 20843;
constexpr int kPromptReference = 20607;

}  // namespace

CScaleCommand::CScaleCommand(int id) : CModelCommand(id)
{
    CScaleCommand::LoadSettings();
}

CScaleCommand::~CScaleCommand()
{
    CScaleCommand::SaveSettings();
}

int CScaleCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadDouble(key, "Scale X", &m_dScale[0]);
    registry.ReadDouble(key, "Scale Y", &m_dScale[1]);
    registry.ReadDouble(key, "Scale Z", &m_dScale[2]);
    registry.ReadInt(key, "Mode", &m_nMode);
    return 1;
}

int CScaleCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteDouble(key, "Scale X", m_dScale[0]);
    registry.WriteDouble(key, "Scale Y", m_dScale[1]);
    registry.WriteDouble(key, "Scale Z", m_dScale[2]);
    registry.WriteInt(key, "Mode", m_nMode);
    return 1;
}

CPickArgument* CScaleCommand::GetArgument(int index)
{
    return index >= 0 && index < 2 ? &m_args[index] : nullptr;
}

int CScaleCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(3, 2);
    // Called directly so that the element kind is set from the start; without the application
    // services it falls back to mode 2, shells.
    OnDocumentChanged(app ? app->GetPickMode() : 2);
    m_args[1].SetKind(10, 0, 0);
    SetArgumentCount(2);
    if (m_pSheet) m_pSheet->AddPages(kPointPage, kPointCaption);
    ResetArguments();
    NextStep(0);
    return 1;
}

int CScaleCommand::OnDocumentChanged(int mode)
{
    // Any other mode is turned down before the reset, so the argument keeps its kind and its
    // picks.
    if (mode != 1 && mode != 2) return 0;
    m_args[0].SetKind(mode == 1 ? kBodyKind : kShellKind, 0, GetPickOption());
    ResetArguments();
    return 1;
}

void CScaleCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

int CScaleCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return m_args[0].GetMultiple() ? 24 : 22;
    return 11;
}

int CScaleCommand::OnParamInput(int code)
{
    return code == kPointPage || code == kRelativePage ? CModelCommand::OnParamInput(code) : 0;
}

CString CScaleCommand::PlaneText(const double origin[3]) const
{
    const double* z = m_plane.normal;
    // Frame 1 is selected first, so the plane's numbers are read in that frame whatever frame was
    // current; the new frame is then selected in its turn. The sixteen decimals keep the
    // directions far closer than the six of a plain %f.
    const double* x = m_plane.xDirection;
    return FormatString("#F{FID[1]} $selfrm $pop #h{Plane[[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f]]} "
                        "$deffrm1 $selfrm $pop",
                        origin[0], origin[1], origin[2], z[0], z[1], z[2], x[0], x[1], x[2]);
}

bool CScaleCommand::MeasureSizes(double sizes[3])
{
    void* before = trGetCurrentNode();
    if (!SendCommandText(PlaneText(m_plane.origin), 1)) {
        // A frame that was not made added no step: nothing is taken back.
        RollBackAfter(GetCommandDocument(), before);
        return false;
    }
    double joined[6] = {};
    bool any = false;
    for (int i = 0; i < m_args[0].GetPickCount(); ++i) {
        const CId pick = m_args[0].GetPickedId(i);
        const CId query(PicksBodies() ? 2 : 35, pick.model, pick.body, PicksBodies() ? 0 : pick.entity, 0);
        double box[6] = {};
        // An element that yields no box is left out of the sizes but stays in the pick and is
        // still scaled.
        if (!GetCommandDocument()->QueryModelGeometry(query, box, 1)) continue;
        for (int k = 0; k < 3; ++k) {
            // The box holds the three minima and then the three maxima. X ranges of 0 to 4 and 3
            // to 10 join to 0 to 10, a size of 10. The first box is taken as it is, so the zeros
            // in joined do not count as a point.
            joined[k] = any ? std::min(joined[k], box[k]) : box[k];
            joined[k + 3] = any ? std::max(joined[k + 3], box[k + 3]) : box[k + 3];
        }
        any = true;
    }
    // The boxes are already held in joined, so the measuring frame can go before the sizes are
    // worked out.
    RollBackAfter(GetCommandDocument(), before);
    for (int k = 0; k < 3; ++k) sizes[k] = any ? joined[k + 3] - joined[k] : 0.0;
    return true;
}

bool CScaleCommand::AskFactors()
{
    ShowPrompt(kPromptPanel);
    const CId first = m_args[0].GetPickedId(0);
    if (PicksBodies()) GetBodyStoneFrame(first.body, m_plane, 1);
    else GetShellStoneFrame(first.body, first.entity, m_plane, 1);
    double sizes[3] = {};
    if (!m_pDoc || !MeasureSizes(sizes)) return false;
    CDlgScale panel;
    panel.m_nMode = m_nMode;
    for (int k = 0; k < 3; ++k) {
        panel.m_dSize[k] = sizes[k];
        // Only the panel's copy is converted; sizes stays in millimetres for the division further
        // down.
        g_cSystemSettings.ToDisplayUnit(panel.m_dSize[k]);
    }
    // Mode 0 shows the measured sizes, the other modes the factors used last.
    panel.m_dX = m_nMode == 0 ? panel.m_dSize[0] : m_dScale[0];
    panel.m_dY = m_nMode == 0 ? panel.m_dSize[1] : m_dScale[1];
    panel.m_dZ = m_nMode == 0 ? panel.m_dSize[2] : m_dScale[2];
    if (panel.DoModal() != IDOK) return false;
    m_nMode = panel.m_nMode;
    const double values[3] = {panel.m_dX, panel.m_dY, panel.m_dZ};
    for (int k = 0; k < 3; ++k) {
        if (m_nMode != 0) {
            m_dScale[k] = values[k];
            continue;
        }
        double size = values[k];
        g_cSystemSettings.FromDisplayUnit(size);
        // A width of 10 mm with 15 mm typed gives the factor 1.5. A flat direction, or a typed
        // size of nearly zero, gives 1.0, which avoids a division by zero and a collapsed element.
        m_dScale[k] = size > 1e-6 && sizes[k] > 1e-6 ? size / sizes[k] : 1.0;
    }
    // With one ratio for all axes the X value counts and the other two are overwritten.
    if (m_nMode == 2) m_dScale[1] = m_dScale[2] = m_dScale[0];
    return true;
}

void CScaleCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    // Step 2 means that both arguments are filled. If the panel is not confirmed, just the
    // reference point is dropped and asked for again; the elements stay picked.
    if (m_nStep == 2 && !AskFactors()) {
        m_args[1].Reset();
        m_nStep = 1;
    }
    if (m_nStep == 2) {
        Execute();
        // The reset sets the step to 0, so the branch below runs straight on and asks for the next
        // elements. These blocks must stay in this order.
        ResetArguments();
    }
    if (m_nStep == 0) {
        Deactivate();
        SetCurrentArgument(&m_args[0]);
        ShowPrompt(PicksBodies() ? 20785 : 20786);
    } else if (m_nStep == 1) {
        Activate();
        SetCurrentArgument(&m_args[1]);
        ShowPrompt(kPromptReference);
    }
}

int CScaleCommand::Execute()
{
    if (!m_pDoc) return 0;
    void* before = trGetCurrentNode();
    // The current frame is noted before PlaneText selects another, since the closing text has to
    // select it again.
    const int frame = rbFCurrent();
    dbMatrix toModel{};
    dbMatrix back{};
    rbFMatrix(frame, toModel, back);
    const CCoord reference = m_args[1].GetValue(0);
    const double local[3] = {reference.x, reference.y, reference.z};
    double origin[3] = {};
    // The reference point is given in the current frame, but PlaneText places its origin in frame
    // 1, so the point is transformed first.
    clTransCoord(toModel, local, origin, 1);
    if (!SendCommandText(PlaneText(origin), 1)) {
        RollBackAfter(GetCommandDocument(), before);
        return 0;
    }
    // Comparing X with Y and Y with Z is enough to find the factors equal within dbEps; one
    // scaling then replaces three.
    const bool uniform = std::fabs(m_dScale[0] - m_dScale[1]) <= dbEps && std::fabs(m_dScale[1] - m_dScale[2]) <= dbEps;
    const char* uniformWord = PicksBodies() ? " $sclbd1" : " $sclshl1";
    const char* axisWord = PicksBodies() ? " $sclbd2" : " $sclshl2";
    bool ok = true;
    for (int i = 0; ok && i < m_args[0].GetPickCount(); ++i) {
        CString text;
        m_args[0].GetItemText(i, text);
        if (uniform) {
            // The frame's origin lies at the reference point, so the centre is 0,0,0 in both
            // branches.
            text += FormatString(" #c{Coord[0,0,0]} #k{%f}", m_dScale[0]) + uniformWord;
        } else {
            static const char* const kAxes[3] = {"1,0,0", "0,1,0", "0,0,1"};
            // Factors of 2, 1 and 1 give three scalings in a row, along X by 2 and then along Y
            // and Z by 1.
            for (int k = 0; k < 3; ++k)
                text += FormatString(" #c{Coord[0,0,0]} #u{Coord[%s]} #k{%f}", kAxes[k], m_dScale[k]) + axisWord;
        }
        text += FormatString("#v{Coord[%f,%f,%f]} #m{0} ", m_dScale[0], m_dScale[1], m_dScale[2]);
        text += PicksBodies() ? "$SetBScale" : "#m{1} $SetSScale1";
        ok = SendCommandText(text, 1) != 0;
    }
    // This goes out after a failed element too, ahead of the rollback; on success it removes the
    // temporary frame before the steps are compacted.
    SendCommandText(FormatString("#F{FID[%d]} $selfrm $delfrm", frame), 1);
    if (!ok) {
        RollBackAfter(GetCommandDocument(), before);
        return 0;
    }
    CompactAfter(GetCommandDocument(), before, m_strName);
    return 1;
}
