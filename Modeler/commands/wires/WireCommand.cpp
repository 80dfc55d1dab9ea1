#include "WireCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "Formcore.h"
#include "KernelTolerance.h"
#include "KitErrorMessages.h"
#include "MessageService.h"
#include "Lib/PrimitiveArc.h"
#include "Lib/C2DAngle.h"
#include "shell/CValueInputWnd.h"

#include <cmath>
#include <memory>

namespace {

constexpr int kUnknownErrorMessage = 22800;
constexpr int kOpenRow = 16;
constexpr int kRunningRow = 18;

}  // namespace

namespace WireErrors {

const WireErrorTable kPolyline = {{2957, 22319}, {2958, 22360}};
const WireErrorTable kLine = {{2762, 22224}, {2763, 22225}, {2764, 22226}, {2767, 25006}};
const WireErrorTable kCircle = {{2508, 22179}, {2509, 25009}, {2510, 22180}, {2511, 22181}, {2512, 22182},
                                {2513, 22183}, {2514, 22184}, {2515, 22185}, {2516, 25007}, {2517, 25008}};
const WireErrorTable kSpline = {{2337, 22320}, {2539, 22320}, {2544, 22320}, {3435, 22320}, {2545, 25010}};
const WireErrorTable kArc = {{2357, 22233}, {2359, 22234}, {2360, 22235}, {2361, 22236},
                             {2362, 22237}, {2363, 22238}, {2365, 22240}, {2366, 22361}};
const WireErrorTable kEllipse = {{2648, 22175}, {2649, 22176}, {2650, 22177}};

int MessageFor(const WireErrorTable& table, int number)
{
    const auto found = table.find(number);
    return found == table.end() ? kUnknownErrorMessage : found->second;
}

}  // namespace WireErrors

CWireCommand::CWireCommand(int id, int records, const WireErrorTable& errors)
    : CModelCommand(id), m_args(std::size_t(records)), m_errors(errors)
{
    for (CPickArgument& record : m_args) record.SetKind(kWirePointKind, 0, 0);
    m_nArgs = records;
}

int CWireCommand::GetKind()
{
    return 2;
}

int CWireCommand::GetContextMenuRow()
{
    return m_nStep > 0 ? kRunningRow : kOpenRow;
}

CPickArgument* CWireCommand::GetArgument(int index)
{
    return index >= 0 && index < int(m_args.size()) ? &m_args[std::size_t(index)] : nullptr;
}

void CWireCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    for (CPickArgument& record : m_args) record.Reset();
    m_nStep = 0;
}

int CWireCommand::OnCommand()
{
    ResetArguments();
    return 1;
}

void CWireCommand::OnKernelError()
{
    MessageBeep(1);
    const int number = m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0;
    AfxMessageBox(UINT(WireErrors::MessageFor(m_errors, number)), MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}

int CWireCommand::OnParamInput(int code)
{
    CCoord point;
    return ReadTypedPoint(code, point) ? TakeTypedPoint(point) : 0;
}

void CWireCommand::EnterPrompt(int step, int prompt, int statusPrompt)
{
    m_nStep = step;
    if (step == 0) Deactivate();
    else if (step == 1) Activate();
    SetCurrentArgument(&Record(step));
    g_wndValueInput.SetPrompt(prompt);
    ShowPrompt(statusPrompt ? statusPrompt : prompt + 100);
}

int CWireCommand::SendWire(const CString& text)
{
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(text, 1);
}

namespace {

constexpr int kNumberEntry = CValueInputWnd::kNumberEntry;

bool IsTyped(int code, int kind)
{
    return code == kTypedEntry && g_wndValueInput.GetInputKind() == kind;
}

}  // namespace

bool CWireCommand::ReadTypedPoint(int code, CCoord& point)
{
    return g_wndValueInput.ReadPlanePoint(code, point);
}

bool CWireCommand::ReadTypedValue(int code, double& value, int convert)
{
    return IsTyped(code, kNumberEntry) && g_wndValueInput.GetValue(&value, convert) == kNumberEntry;
}

bool CWireCommand::ReadTypedAngle(int code, double& radians)
{
    C2DAngle angle;
    if (!IsTyped(code, kNumberEntry) || g_wndValueInput.GetAngle(&angle) != kNumberEntry) return false;
    radians = angle.GetRadians();
    return true;
}

bool CWireCommand::ReadTypedCount(int code, int& count)
{
    return IsTyped(code, kNumberEntry) && g_wndValueInput.GetInteger(&count) == kNumberEntry;
}

int CWireCommand::TakeTypedPoint(const CCoord& point)
{
    if (!m_pArg) return 0;
    m_ptLast = point;
    m_pArg->SetPointAt(0, point);
    m_pArg->SetInputState(kInputTyped);
    return 1;
}

void CWireCommand::DrawBand(CModelerView* view, const CPrimitive& figure)
{
    if (!view || !IsForDocument(ViewFace(view)->GetDocument())) return;
    CDisplayList* list = DocumentFace(ViewFace(view)->GetDocument())->GetDisplayList();
    if (!list) return;
    std::unique_ptr<CPrimitive> copy(figure.Clone());
    copy->Rebuild();
    list->DrawRubberBand(copy.get(), nullptr);
}

CCoord CWireCommand::PointOf(int index) const
{
    const CPickArgument& record = m_args[std::size_t(index)];
    return record.GetPickCount() > 0 ? record.GetValue(record.GetPickCount() - 1) : CCoord();
}

bool CWireCommand::SamePoint(const CCoord& a, const CCoord& b)
{
    return std::fabs(a.x - b.x) <= dbEps && std::fabs(a.y - b.y) <= dbEps && std::fabs(a.z - b.z) <= dbEps;
}

CString CWireCommand::TextOf(int index)
{
    CString text;
    Record(index).GetCommandText(text);
    return text;
}

double CWireCommand::Distance(const CCoord& a, const CCoord& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

void CWireCommand::SetCircle(CArcPrimitive& band, const CCoord& centre, double radius)
{
    band.SetCentre(centre);
    band.SetRadius(radius);
    band.SetStartXYZ(centre.x + radius, centre.y, centre.z);
    band.SetEndXYZ(centre.x, centre.y + radius, centre.z);
}

CString CWireCommand::PointText(double x, double y)
{
    CString text;
    text.Format("#t{XY[[%f,%f]]}", x, y);
    return text;
}
