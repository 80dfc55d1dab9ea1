/*
 * Lets wires run through points of the model instead of the work plane. The list template changes
 * the pick kind, the menu rows and the source of typed points, and leaves collecting, closing and
 * sending to the list command it wraps. The segment command keeps its own two steps: the first
 * point starts the band, the second ends it, and after sending it returns to step 0.
 */
#include "SpacePointCommands.h"

#include "shell/CValueInputWnd.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kSpacePointKind = 10;
constexpr int kCoordinatePage = 257;
constexpr int kRelativeCoordinatePage = 261;

const WireErrorTable kPolyline2Errors = {{2957, 22319}};
const WireErrorTable kSegmentErrors = {{2762, 22224}, {2763, 22225}, {2764, 22226}};

}  // namespace

// These bodies live in this source file, so a further list type has to be instantiated here as
// well.
template <class List>
template <class... Args>
CSpaceListCommand<List>::CSpaceListCommand(Args... args) : List(args...)
{
    // Must come after the base constructor, which gives the same argument kWirePointKind.
    this->m_args[0].SetKind(kSpacePointKind, 0, 1);
}

template <class List>
int CSpaceListCommand<List>::GetContextMenuRow()
{
    static const int kRows[] = {10, 11, 12, 14};
    const int count = this->PointCount();
    return kRows[count < 3 ? count : 3];
}

template <class List>
int CSpaceListCommand<List>::OnCommand()
{
    if (this->m_pSheet) this->m_pSheet->AddPages(kCoordinatePage, 20016);
    return List::OnCommand();
}

template <class List>
void CSpaceListCommand<List>::NextStep(unsigned code)
{
    List::NextStep(code);
    // Cleared after the base step, which sets a prompt of its own.
    g_wndValueInput.SetPrompt(0);
}

template <class List>
int CSpaceListCommand<List>::OnParamInput(int code)
{
    if ((code != kCoordinatePage && code != kRelativeCoordinatePage) || !this->m_pSheet || !this->m_pArg) return 0;
    double point[3] = {};
    this->m_pSheet->GetValues(code, point);
    // m_ptLast follows the typed point because the band takes its free end from it.
    this->m_ptLast = CCoord(point[0], point[1], point[2]);
    this->m_pArg->AddPoint(this->m_ptLast);
    return 1;
}

CPolyline2Command::CPolyline2Command(int id) : CSpaceListCommand<CPolylineCommand>(id, kPolyline2Errors) {}

CString CPolyline2Command::Tail() const
{
    CString tail;
    tail.Format(" #m{%d} $polyln", m_bClosed);
    return tail;
}

CCurve1Command::CCurve1Command(int id) : CSpaceListCommand<CSplineCommand>(id) {}

CString CCurve1Command::Tail() const
{
    CString tail;
    tail.Format("#m{%d} $curve1 $pop;", m_bClosed);
    return tail;
}

// ---- segment between two points

CPolylinePointsCommand::CPolylinePointsCommand(int id) : CWireCommand(id, 2, kSegmentErrors)
{
    for (CPickArgument& record : m_args) record.SetKind(kSpacePointKind, 0, 0);
}

int CPolylinePointsCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return 10;
    return m_nStep == 1 ? 11 : -1;
}

int CPolylinePointsCommand::OnCommand()
{
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, 20016);
    ResetArguments();
    return 1;
}

void CPolylinePointsCommand::ResetArguments()
{
    // Resetting also enters step 0, so OnCommand and NextStep need no EnterStep after it.
    CWireCommand::ResetArguments();
    EnterStep(0);
}

void CPolylinePointsCommand::EnterStep(int step)
{
    m_nStep = step;
    if (step == 1) {
        // The band starts with no length at the first point; NextStep later compares the second
        // point with this start.
        m_band.start = m_band.end = m_ptLast;
        Activate();
        SetCurrentArgument(&Record(1));
        ShowPrompt(20602);
        return;
    }
    Deactivate();
    SetCurrentArgument(&Record(0));
    if (m_pSheet) m_pSheet->EnableCoordinates(kCoordinatePage, 1, 1, 1);
    ShowPrompt(20601);
}

void CPolylinePointsCommand::NextStep(unsigned code)
{
    int step = FindArgumentFor(code);
    if (step == 2) {
        m_band.end = Record(1).GetValue(0);
        // A second point on the first is forgotten and asked for again: (2,3,0) twice leaves the
        // step at 1.
        if (SamePoint(m_band.start, m_band.end)) {
            Record(1).Reset();
            step = 1;
        }
    }
    if (step == 2) {
        Execute();
        ResetArguments();
        return;
    }
    EnterStep(step);
}

void CPolylinePointsCommand::DrawFeedback(CModelerView* view, int)
{
    // There is nothing to draw from until the first point is decided.
    if (!(Record(0).GetInputState() & kInputDecided)) return;
    m_band.end = m_ptLast;
    DrawBand(view, m_band);
}

int CPolylinePointsCommand::OnParamInput(int code)
{
    return code == kTypedEntry ? 0 : CModelCommand::OnParamInput(code);
}

int CPolylinePointsCommand::Execute()
{
    return SendWire("[ " + TextOf(0) + TextOf(1) + " ] #m{0} $polyln $pop;");
}
