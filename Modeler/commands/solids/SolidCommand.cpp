/*
 * Drives the creation of a solid, pick by pick, for a derived command that supplies a record, its
 * centre and a list of value arguments. NextStep turns the last pick into a record value through
 * TakeValue and SetValueFrom; EnterStep then prompts for the next one or, past the shell argument,
 * executes and starts over. RunPanel is the other way in: the panel edits the same values, and the
 * open arguments are filled from them. Execute sends the placement, the derived class's SolidText,
 * an optional attribute tag and a closing pop as one command text.
 */
#include "commands/SolidCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "panels/DlgPrimitive.h"
#include "Lib/Element.h"
#include "Lib/InfModel.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "MessageService.h"
#include "Registry.h"
#include "stone/ShellStoneAttributes.h"
#include "StoneAttributeTag.h"
#include "WinApp.h"
#include "Wnd.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace {

constexpr int kPointKind = 10;
constexpr int kShellKind = 0x10000004;
constexpr int kPromptAttributeShell = 51077;
constexpr int kInputCodeTyped = 257;
constexpr int kInputCodeNumeric = 261;
constexpr int kOpenRow = 10;
constexpr int kRunningRow = 11;
constexpr INT_PTR kPanelApplied = 4;

// An argument without picks gives a default CCoord, so callers need no check of their own.
CCoord LastPick(const CPickArgument& argument)
{
    const int count = argument.GetPickCount();
    return count > 0 ? argument.GetValue(count - 1) : CCoord();
}

// The low twelve bits of the state are compared as an input code, separately from the decided
// bits. TakeValue uses the answer to choose between measuring the point and keeping the value
// already in the record.
bool GivenByInput(const CPickArgument& argument)
{
    const int state = argument.GetInputState();
    const int code = state & 0xFFF;
    return (state & kInputDecided) == kInputClicked || code == kInputCodeTyped || code == kInputCodeNumeric;
}

double Distance(const CCoord& a, const CCoord& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

}  // namespace

// The centre is argument 0, the values follow from 1 and the shell comes last. A cylinder with
// radius and height thus has four arguments, and argument n belongs to m_values[n - 1].
CSolidCommand::CSolidCommand(int id, CPrimitive& record, CCoord& centre, int centrePrompt,
                             std::vector<ValueArgument> values)
    : CModelCommand(id), m_args(values.size() + 2), m_record(record), m_centre(centre), m_nCentrePrompt(centrePrompt),
      m_values(std::move(values))
{
    for (std::size_t i = 0; i + 1 < m_args.size(); ++i) m_args[i].SetKind(kPointKind, 0, 0);
    // The value points have no Shift toggle of the height input, which would switch it off at the first mouse
    // move: each step alone decides between the work plane and the height line.
    for (std::size_t i = 1; i + 1 < m_args.size(); ++i) m_args[i].SetAuxiliary(0);
    m_args.back().SetKind(kShellKind, 0, 0);
    m_nArgs = int(m_args.size());
}

CSolidCommand::~CSolidCommand() = default;

CString CSolidCommand::Real(double value)
{
    return CString(KernelReal(value).value_or("0.000000"));
}

CString CSolidCommand::Int(int value)
{
    return CString(KernelInt(value));
}

// Callers pass a positive length in both forms. For a height of -30 the downward text builds a
// solid 30 long, then the placement is repeated for a half turn about the X direction, which
// brings the solid below its base. A height of zero takes the downward form too.
CString CSolidCommand::HeightForm(const CString& placement, const CString& upwards, const CString& downwards,
                                  double height)
{
    if (height > 0.0) return placement + upwards;
    return placement + downwards + placement + " #u{Coord[1,0,0]} $cu2d #a{180} #m{0} $rotshl ";
}

int CSolidCommand::LoadSettings()
{
    CRegistry registry;
    // The default is stored before the read, so a read that leaves the field alone still yields a
    // defined value. A setting with no real target must have an integer one.
    for (const Setting& setting : Settings()) {
        if (setting.real) {
            *setting.real = setting.byDefault;
            registry.ReadDouble(m_strKey.c_str(), setting.name, setting.real);
        } else {
            *setting.integer = int(setting.byDefault);
            registry.ReadInt(m_strKey.c_str(), setting.name, setting.integer);
        }
    }
    return 1;
}

int CSolidCommand::SaveSettings()
{
    CRegistry registry;
    for (const Setting& setting : Settings()) {
        if (setting.real) registry.WriteDouble(m_strKey.c_str(), setting.name, *setting.real);
        else registry.WriteInt(m_strKey.c_str(), setting.name, *setting.integer);
    }
    return 1;
}

CPickArgument* CSolidCommand::GetArgument(int index)
{
    return index >= 0 && index < int(m_args.size()) ? &m_args[std::size_t(index)] : nullptr;
}

int CSolidCommand::GetContextMenuRow()
{
    for (const CPickArgument& argument : m_args)
        if (argument.IsDecided()) return kRunningRow;
    return kOpenRow;
}

void CSolidCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    for (CPickArgument& argument : m_args) argument.Reset();
    // A finished shell argument counts as not armed: ReadPickedShell ignores it until the panel
    // asks for a shell.
    m_args.back().SetInputState(kInputFinished);
    if (m_pDoc) {
        if (CDisplayList* list = GetCommandDocument()->GetDisplayList()) m_nLayer = list->layers.current;
        if (CInfModel* info = GetCommandDocument()->GetInfModel()) {
            // The model has to be read first, because the next part number is then taken from the
            // same object.
            info->ReadFromModel();
            m_attr.m_nNumber = info->GetNextPartNumber();
        }
    }
    // Without the flag ComposeText adds no attribute tag; RunPanel sets it once the user changes
    // attributes.
    m_bTag = 0;
    m_nStep = 0;
}

int CSolidCommand::OnCommand()
{
    ResetArguments();
    return 1;
}

// Measures from m_centre, so the centre must be settled before this is called. The result goes
// through the value pointer straight into the record.
void CSolidCommand::SetValueFrom(int argument, const CCoord& point)
{
    const ValueArgument& value = m_values[std::size_t(argument - 1)];
    const double distance = Distance(m_centre, point);
    switch (value.kind) {
    case ValueKind::Radius: *value.value = distance; break;
    // When the pick gives the inscribed radius, the record still stores the corner radius. With
    // six sides and a distance of 10 that is 10 / cos(30 degrees), about 11.547.
    case ValueKind::PolygonRadius:
        *value.value = InscribedRadius() && PolygonSides() > 0 ? distance / std::cos(std::numbers::pi / PolygonSides())
                                                                : distance;
        break;
    // The tube radius is the gap between the pick and the ring, whose radius is the first value.
    // For a ring of 50, picks at distances 62 and 38 both give 12.
    case ValueKind::TubeRadius: *value.value = std::fabs(distance - *m_values.front().value); break;
    // The sign is kept, since a negative height means a solid built downwards.
    case ValueKind::Height: *value.value = point.z - m_centre.z; break;
    // The pick is a corner and the centre lies midway, so a point 15 away along X gives an extent
    // of 30.
    case ValueKind::Extent:
        *value.value = 2.0 * std::fabs(m_centre.x - point.x);
        *value.second = 2.0 * std::fabs(m_centre.y - point.y);
        break;
    case ValueKind::Corner:
        *value.value = point.x;
        *value.second = point.y;
        break;
    }
}

// Makes a point for a value that came from the panel: along Z for a height, along X otherwise, and
// the centre itself for argument 0.
CCoord CSolidCommand::TypedPoint(int argument) const
{
    CCoord point = m_centre;
    if (argument == 0) return point;
    const ValueArgument& value = m_values[std::size_t(argument - 1)];
    if (value.kind == ValueKind::Height) point.z += *value.value;
    else point.x += *value.value;
    return point;
}

// For a given point the value is measured again; for a panel value the record stands and m_ptLast
// is rebuilt from it, as later steps use it as guide point. A height leaves m_ptLast alone in that
// case. False means the value cannot be used.
bool CSolidCommand::TakeValue(int argument)
{
    const CPickArgument& given = m_args[std::size_t(argument)];
    const ValueArgument& value = m_values[std::size_t(argument - 1)];
    if (GivenByInput(given)) {
        m_ptLast = LastPick(given);
        SetValueFrom(argument, m_ptLast);
    } else if (value.kind == ValueKind::Extent) {
        m_ptLast = CCoord(m_centre.x + *value.value / 2.0, m_centre.y + *value.second / 2.0, m_centre.z);
    } else if (value.kind == ValueKind::Corner) {
        m_ptLast = CCoord(m_centre.x + std::fabs(*value.value - m_centre.x),
                          m_centre.y + std::fabs(*value.second - m_centre.y), m_centre.z);
    } else if (value.kind != ValueKind::Height) {
        m_ptLast = CCoord(m_centre.x + *value.value, m_centre.y, m_centre.z);
    }
    if (value.kind == ValueKind::Corner)
        return std::fabs(*value.value - m_centre.x) > dbEps && std::fabs(*value.second - m_centre.y) > dbEps &&
               CheckValue(argument);
    // The absolute value is tested, so negative heights pass and lengths close to zero do not.
    const bool second = !value.second || std::fabs(*value.second) > dbEps;
    return std::fabs(*value.value) > dbEps && second && CheckValue(argument);
}

void CSolidCommand::NextStep(unsigned code)
{
    const int oldStep = m_nStep;
    const int shellStep = ShellArgument();
    const int executeStep = shellStep + 1;
    int step = FindArgumentFor(code);
    // Leaving the shell step brings the panel back with the picked attributes. If it does not end
    // with OK, RunPanel has already arranged what follows.
    if (oldStep == shellStep && step != shellStep) {
        if (!RunPanel(nullptr)) return;
        step = executeStep;
    }
    if (step == 1) {
        m_centre = LastPick(m_args[0]);
    } else if (step >= 2 && step != shellStep) {
        // The shell argument lies between the last value and execution and holds no value. For a
        // cylinder, execute step 4 therefore checks argument 2, the height, not 3.
        const int given = step == executeStep ? shellStep - 1 : step - 1;
        if (!TakeValue(given)) {
            MessageBeep(1);
            // A refused value beeps and the same argument is asked for again.
            step = given;
        }
    }
    EnterStep(step);
}

void CSolidCommand::EnterStep(int step)
{
    m_nStep = step;
    const int shellStep = ShellArgument();
    if (step == 0) {
        Deactivate();
        SetCurrentArgument(&m_args[0]);
        ShowPrompt(m_nCentrePrompt);
    } else if (step < shellStep) {
        if (step == 1) Activate();
        const ValueArgument& value = m_values[std::size_t(step - 1)];
        SetCurrentArgument(&m_args[std::size_t(step)]);
        if (m_pView) {
            // The guide starts at the centre or at the previous point, as the value argument asks;
            // the value itself is still measured from the centre.
            GetCommandView()->SetGuidePoint(value.guideAtCentre ? &m_centre : &m_ptLast);
            GetCommandView()->SetHeightPick(value.kind == ValueKind::Height ? 1 : 0);
        }
        ShowPrompt(value.prompt);
    } else if (step > shellStep) {
        // The result is not looked at: the round starts again whether or not a solid was sent.
        Execute();
        ResetArguments();
        EnterStep(0);
    }
}

void CSolidCommand::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep == ShellArgument() || !view || !IsForDocument(ViewFace(view)->GetDocument())) return;
    CDisplayList* list = DocumentFace(ViewFace(view)->GetDocument())->GetDisplayList();
    if (!list) return;
    // The record with its open values following the mouse, copied, and put back.
    const CCoord centre = m_centre;
    std::vector<double> values;
    // Two slots are saved per value, with 0.0 filling the second where there is none, so value i
    // is found again at 2 * i and 2 * i + 1.
    for (const ValueArgument& value : m_values) values.insert(values.end(), {*value.value, value.second ? *value.second : 0.0});
    if (!m_args[0].IsDecided()) m_centre = m_ptLast;
    // The centre has to be set before this loop, and the values go in order, because a tube radius
    // reads the first value.
    for (std::size_t i = 0; i < m_values.size(); ++i)
        if (!m_args[i + 1].IsDecided()) SetValueFrom(int(i + 1), m_ptLast);
    UpdateRecord();
    std::unique_ptr<CPrimitive> preview(m_record.Clone());
    m_centre = centre;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        *m_values[i].value = values[2 * i];
        if (m_values[i].second) *m_values[i].second = values[2 * i + 1];
    }
    preview->Rebuild();
    list->DrawRubberBand(preview.get(), nullptr);
}

// Both outputs stay untouched when this returns false. A shell without an attribute name takes the
// name of its element.
bool CSolidCommand::ReadPickedShell(CStoneAttr& attributes, int& layer)
{
    const CPickArgument& shell = m_args.back();
    if ((shell.GetInputState() & kInputDecided) == kInputFinished || !shell.HasPicks() || !m_pDoc) return false;
    CDisplayList* list = GetCommandDocument()->GetDisplayList();
    const CId id = shell.GetPickedId(0);
    CElement* element = list ? list->FindElementById(id) : nullptr;
    if (!element) return false;
    attributes = CStoneAttr();
    GetShellStoneAttributes(id.body, id.entity, attributes);
    if (attributes.m_strName.empty()) attributes.m_strName = element->GetName();
    layer = element->GetLayer();
    return true;
}

int CSolidCommand::RunPanel(const char* first)
{
    CStoneAttr picked;
    int pickedLayer = 0;
    const bool shellPicked = ReadPickedShell(picked, pickedLayer);
    CPickArgument& shell = m_args.back();
    // Noted before the state is overwritten below, because the cancel branch needs to know whether
    // a shell pick was pending.
    const bool attributeArmed = (shell.GetInputState() & kInputDecided) != kInputFinished;
    int attributesChanged = 0;
    const PanelResult panel = RunSolidPanel(UINT(m_nStep), first, picked, pickedLayer, shellPicked ? 1 : 0,
                                            attributesChanged);
    // Applies to every way of closing the panel, cancel included.
    if (attributesChanged) m_bTag = 1;

    // The panel closes so that the user can pick a shell in the view; NextStep opens it again
    // after the pick.
    if (panel.result == IDPICKSOURCE) {
        SetCurrentArgument(&shell);
        ShowPrompt(kPromptAttributeShell);
        m_nStep = ShellArgument();
        return 0;
    }
    shell.SetInputState(kInputFinished);
    if (panel.result == kPanelApplied) {
        // The applied settings changed a converted radius: the given radius arguments follow it.
        for (std::size_t i = 0; i < m_values.size(); ++i) {
            CPickArgument& argument = m_args[i + 1];
            if (m_values[i].kind == ValueKind::Height || !argument.IsDecided()) continue;
            argument.SetPointAt(argument.GetPickCount() - 1, TypedPoint(int(i + 1)));
        }
        return 0;
    }
    if (panel.result != IDOK) {
        if (attributeArmed || shellPicked) {
            // The finish-list event re-enters the first open step; from the shell step it would run the
            // panel again.
            if (m_nStep == ShellArgument()) m_nStep = FirstOpenArgument();
            PostFinishList();
        }
        return 0;
    }
    for (std::size_t i = 0; i + 1 < m_args.size(); ++i) {
        CPickArgument& argument = m_args[i];
        // Arguments the user picked and did not edit keep their points. An argument without an
        // entry in the list counts as unedited.
        const bool edited = i < panel.edited.size() && panel.edited[i];
        if (argument.IsDecided() && !edited) continue;
        argument.Reset();
        argument.SetInputState(kInputTyped);
        argument.AddPoint(TypedPoint(int(i)));
    }
    // Puts the step at the last value, as if that had just been given.
    m_nStep = ShellArgument() - 1;
    return 1;
}

int CSolidCommand::ToggleParamSheet()
{
    return RunPanel(nullptr);
}

int CSolidCommand::OnParamInput(int)
{
    return 0;
}

int CSolidCommand::OnChar(unsigned character, unsigned, unsigned)
{
    // The range test comes first because isdigit is undefined for values beyond an unsigned char.
    const bool digit = character < 128 && std::isdigit(int(character));
    if (!digit && character != '+' && character != '-') return 0;
    const char first[2] = {char(character), 0};
    return RunPanel(first);
}

// An empty result means the attribute tag could not be formed; Execute then beeps and sends
// nothing.
CString CSolidCommand::ComposeText()
{
    CString placement;
    m_args[0].GetCommandText(placement);
    if (placement.empty() || placement.back() != ' ') placement += " ";
    CString text = SolidText(placement);
    if (m_bTag) {
        const std::optional<CString> tag = StoneAttributeTag(m_attr, m_nLayer);
        if (!tag) return CString();
        text += *tag;
    }
    return text + "$pop;";
}

int CSolidCommand::Execute()
{
    const CString text = ComposeText();
    if (text.empty()) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(text, 1);
}
