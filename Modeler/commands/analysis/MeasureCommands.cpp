/*
 * Turns finished picks into measured values and shows them as lines of text. An input event
 * reaches NextStep, which finds the step and hands it to Advance; once the record is complete,
 * Advance runs Execute and clears the record for the next measurement. The element commands take
 * the record's kind from the selection mode, the point commands from their command id. Kernel
 * errors travel through the global dbErrCode, so it is cleared before a measuring call and judged
 * by Failed straight afterwards.
 */
#include "MeasureCommands.h"

#include "CurveAnalysisCommands.h"
#include "MinimumDistanceCommand.h"

#include "shell/CQuietTextScope.h"
#include "CommandIds.h"
#include "panels/DlgResultText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kFaceKind = 0x10000005;
// Selection modes are single bits, so the constructors can join the allowed ones with |; body and
// shell together give 3.
constexpr int kBodyMode = 1;
constexpr int kShellMode = 2;
constexpr int kFaceMode = 4;
constexpr int kDivisions = 5;
constexpr double kDegreesPerRadian = 57.29577951308232;

// The format must hold one %.*f, which takes the precision first and then the value.
CString Line(const char* format, int precision, double value)
{
    CString text;
    text.Format(format, precision, value);
    return text;
}

}  // namespace

// ---- shared

CMeasureCommand::CMeasureCommand(int id) : CModelCommand(id) {}

CPickArgument* CMeasureCommand::GetArgument(int index)
{
    return index == 0 ? &m_record : nullptr;
}

// Advance calls this virtually after a measurement, so a subclass with a further record clears it
// by overriding this.
void CMeasureCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_record.Reset();
    m_nStep = 0;
}

double CMeasureCommand::ToDisplay(double value, int times)
{
    // ToDisplayUnit changes its argument in place, here a local copy. With a display unit ten
    // times the model's, a volume of 2000 becomes 200, 20 and then 2 in three rounds.
    for (int i = 0; i < times; ++i) g_cSystemSettings.ToDisplayUnit(value);
    return value;
}

CString CMeasureCommand::PointLine(const char* label, const CCoord& point, int precision)
{
    CString text;
    text.Format("%s(%14.*f,%14.*f,%14.*f)", label, precision, ToDisplay(point.x, 1), precision, ToDisplay(point.y, 1),
                precision, ToDisplay(point.z, 1));
    return text;
}

int CMeasureCommand::Advance(int step, int records)
{
    if (step == records) {
        // The return value is not looked at: a failed measurement clears the picks just as a
        // successful one does.
        Execute();
        ResetArguments();
        return 0;
    }
    // With one record, step 3 becomes 2; a step below the count passes through unchanged.
    return step > records ? step - records : step;
}

void CMeasureCommand::ShowResult(const std::vector<CString>& lines)
{
    CDlgResultText dialog;
    for (const CString& line : lines) dialog.AppendLine(line.c_str());
    dialog.DoModalWith(UINT(m_nID));
}

// ---- volume and area

CMeasureElementCommand::CMeasureElementCommand(int id, int allowedModes) : CMeasureCommand(id), m_nAllowedModes(allowedModes)
{
}

int CMeasureElementCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(m_nAllowedModes, kShellMode);
    // The mode is read back after being set, so the record's kind follows the mode really in
    // force; without the application object the shell mode stands in.
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    SetArgumentCount(1);
    ResetArguments();
    return 1;
}

int CMeasureElementCommand::OnDocumentChanged(int mode)
{
    // A pick made under the old mode is dropped with the change, because its ids are read
    // according to the record's kind.
    m_record.SetKind(KindFor(mode), 0, 0);
    ResetArguments();
    return 1;
}

void CMeasureElementCommand::NextStep(unsigned code)
{
    m_nStep = Advance(FindArgumentFor(code), 1);
    const int kind = m_record.GetKind();
    ShowPrompt(kind == kBodyKind ? 20785 : kind == kFaceKind ? 20787 : 20786);
    SetCurrentArgument(&m_record);
}

bool CMeasureElementCommand::Failed(std::initializer_list<int> codes, int message) const
{
    // Only the value 2 in the two low bits counts as a failure; with any other value dbErrCode is
    // left as it is.
    if ((dbErrCode & 3) != 2) return false;
    // The message code sits in bits 10 to 21 of the error word: a word of 2099200 gives 2050.
    const int code = (dbErrGet() >> 10) & 0xFFF;
    dbErrCode = 0;
    // A code outside the list still fails the measurement, but without a message.
    for (const int known : codes) {
        if (known != code) continue;
        MessageBeep(1);
        AfxMessageBox(UINT(message), MB_OK);
    }
    return true;
}

CMeasureVolumeCommand::CMeasureVolumeCommand(int id) : CMeasureElementCommand(id, kBodyMode | kShellMode) {}

int CMeasureVolumeCommand::KindFor(int mode) const
{
    return mode == kBodyMode ? kBodyKind : kShellKind;
}

// Fills result with the volume at index 0 and the centre of gravity at 1 to 3, still in model
// units.
bool CMeasureVolumeCommand::Measure(double result[4])
{
    if (!m_record.HasPicks()) return false;
    const CId id = m_record.GetPickedId(0);
    CQuietTextScope scope(GetCommandDocument());
    // The joints are taken back only when their text made a step: a text that changed nothing made none, and a
    // cancel would take the user's last step.
    void* before = trGetCurrentNode();
    const auto takeBack = [&] {
        if (trGetCurrentNode() != before) SendCommand("$cancel");
    };
    CString text;
    if (m_record.GetKind() == kBodyKind) {
        // The joints go onto the picked body itself. If this text fails, the body is measured as
        // it stands.
        text.Format(" #B{BID[%d]} $B2S { $StoneShellJoint2 } $map", id.body);
        const int joined = SendCommandText(text, 1);
        // An error left by the joint text must not be taken for one of the volume call.
        dbErrCode = 0;
        raBVolume(id.body, kDivisions, nullptr, result);
        // Judged before takeBack, since the cancel is a further kernel command and could change
        // dbErrCode.
        const bool failed = Failed({2050, 3452, 3560}, 22178);
        if (joined) takeBack();
        return !failed;
    }
    // A shell is copied first, so the joints go onto the copy, which is then measured as the
    // current body. If the copy fails, the picked shell is measured in place and there is nothing
    // to take back.
    text.Format("$defbd #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm3 $selfrm $pop "
                "#S{SH[%d,%d]} #v{Coord[0,0,0]} $cpyshl $StoneShellJoint2",
                id.body, id.entity);
    const int copied = SendCommandText(text, 1);
    dbErrCode = 0;
    if (copied) raBVolume(rbBCurrent(), kDivisions, nullptr, result);
    else raShVolume(id.body, id.entity, kDivisions, nullptr, result);
    const bool failed = Failed({2050, 3452, 3560}, 22178);
    if (copied) takeBack();
    return !failed;
}

int CMeasureVolumeCommand::Execute()
{
    double result[4] = {};
    if (!Measure(result)) return 0;
    const int precision = g_cSystemSettings.m_nLengthPrecision;
    // Both commands run the same measurement and the id decides which part is shown. Coordinates
    // are lengths and are converted once, the volume three times.
    if (m_nID == ID_MEASURE_CENTRE_OF_GRAVITY) {
        ShowResult({Line("Ｘ座標　：　%.*f", precision, ToDisplay(result[1], 1)),
                    Line("Ｙ座標　：　%.*f", precision, ToDisplay(result[2], 1)),
                    Line("Ｚ座標　：　%.*f", precision, ToDisplay(result[3], 1))});
    } else {
        ShowResult({Line("体積　：　%.*f", precision, ToDisplay(result[0], 3))});
    }
    return 1;
}

CMeasureAreaCommand::CMeasureAreaCommand(int id) : CMeasureElementCommand(id, kBodyMode | kShellMode | kFaceMode) {}

int CMeasureAreaCommand::KindFor(int mode) const
{
    return mode == kBodyMode ? kBodyKind : mode == kFaceMode ? kFaceKind : kShellKind;
}

int CMeasureAreaCommand::Execute()
{
    if (!m_record.HasPicks()) return 0;
    const CId id = m_record.GetPickedId(0);
    double area = 0.0;
    dbErrCode = 0;
    if (m_record.GetKind() == kBodyKind) raBSfarea(id.body, kDivisions, &area);
    else if (m_record.GetKind() == kShellKind) raShSfarea(id.body, id.entity, kDivisions, &area);
    else raLSfarea(id.body, id.entity, kDivisions, &area);
    // Code 3452, which the volume command reports, is not listed here, so it would end the
    // measurement without a message.
    if (Failed({2050, 3560}, 22227)) return 0;
    ShowResult({Line("表面積　：　%.*f", g_cSystemSettings.m_nLengthPrecision, ToDisplay(area, 2))});
    return 1;
}

// ---- distance and angle

CMeasurePointsCommand::CMeasurePointsCommand(int id) : CMeasureCommand(id)
{
    if (IsAngle()) m_record.SetKind(7, 2, 0);
    else m_record.SetKind(5, 4, 0);
    SetArgumentCount(1);
}

bool CMeasurePointsCommand::IsAngle() const
{
    return m_nID != ID_MEASURE_DISTANCE;
}

int CMeasurePointsCommand::GetContextMenuRow()
{
    return m_record.HasPicks() ? 5 : 4;
}

int CMeasurePointsCommand::OnCommand()
{
    ResetArguments();
    return 1;
}

void CMeasurePointsCommand::NextStep(unsigned code)
{
    int step = FindArgumentFor(code);
    const int count = m_record.GetPickCount();
    // An angle's leg of no length has no direction: the point is asked for again.
    if (IsAngle() && count >= 2) {
        // The newest point is compared with the apex alone, so a third point equal to the second
        // is accepted and gives 0 degrees. The check has to precede Advance, which would otherwise
        // measure with the empty leg.
        const CCoord apex = m_record.GetValue(0), point = m_record.GetValue(count - 1);
        if (std::hypot(point.x - apex.x, point.y - apex.y, point.z - apex.z) <= dbEps) {
            MessageBeep(1);
            m_record.RemoveLast();
            m_record.SetInputState(0);
            step = 0;
        }
    }
    m_nStep = step = Advance(step, 1);
    if (!m_record.HasPicks()) {
        Deactivate();
        SetCurrentArgument(&m_record);
    } else {
        Activate();
    }
    static const int kDistancePrompts[] = {20881, 20882};
    static const int kAnglePrompts[] = {20883, 20884, 20885};
    // Counted afresh, because the point may have been removed or the whole record reset above. An
    // angle with one point given asks with prompt 20884.
    const int given = m_record.GetPickCount();
    ShowPrompt(IsAngle() ? kAnglePrompts[given < 3 ? given : 2] : kDistancePrompts[given < 2 ? given : 1]);
}

std::vector<CString> CMeasurePointsCommand::ResultLines(const std::vector<CCoord>& points) const
{
    if (IsAngle()) {
        // Both legs start at the first point. For (0,0,0), (1,0,0) and (0,1,0) the unit vectors
        // enclose pi/2, shown as 90 degrees; no length unit is involved.
        double u[3] = {points[1].x - points[0].x, points[1].y - points[0].y, points[1].z - points[0].z};
        double w[3] = {points[2].x - points[0].x, points[2].y - points[0].y, points[2].z - points[0].z};
        clUnitVector(u);
        clUnitVector(w);
        const double degrees = clVectorAngle(u, w) * kDegreesPerRadian;
        return {Line("角度　：　%.*f", g_cSystemSettings.m_nAnglePrecision, degrees)};
    }
    const int precision = g_cSystemSettings.m_nLengthPrecision;
    const CCoord& start = points[0];
    const CCoord& end = points[1];
    const double p[3] = {start.x, start.y, start.z}, q[3] = {end.x, end.y, end.z};
    // The difference and the distance are taken in model units and converted only for display:
    // from (1,2,3) to (4,6,3) they are (3,4,0) and 5.
    const CCoord relative(end.x - start.x, end.y - start.y, end.z - start.z);
    CString distance;
    distance.Format("距　　離　：　%14.*f", precision, ToDisplay(clDistPoint(p, q), 1));
    return {PointLine("始点座標　：　", start, precision), PointLine("終点座標　：　", end, precision),
            PointLine("相対座標　：　", relative, precision), distance};
}

int CMeasurePointsCommand::Execute()
{
    std::vector<CCoord> points;
    for (int i = 0; i < m_record.GetPickCount(); ++i) points.push_back(m_record.GetValue(i));
    // ResultLines indexes the points without checking, so too few of them must stop here.
    if (points.size() < (IsAngle() ? 3u : 2u)) return 0;
    ShowResult(ResultLines(points));
    return 1;
}

void RegisterMeasureCommands(std::map<int, CommandCreator>& classes)
{
    // 31100 and 31101 share one class, as do 31103 and 31105, and tell themselves apart by their
    // command id. The curve analysis commands are registered through this function too.
    classes[31104] = &CreateCommandOf<CMeasureCoordinateCommand>;
    RegisterAnalysisCommands(classes);
    classes[31100] = &CreateCommandOf<CMeasureVolumeCommand>;
    classes[31101] = &CreateCommandOf<CMeasureVolumeCommand>;
    classes[31102] = &CreateCommandOf<CMeasureAreaCommand>;
    classes[31103] = &CreateCommandOf<CMeasurePointsCommand>;
    classes[31105] = &CreateCommandOf<CMeasurePointsCommand>;
}
