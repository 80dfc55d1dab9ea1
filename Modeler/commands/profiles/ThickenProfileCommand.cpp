#include "ThickenProfileCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "panels/DlgFrameSelect.h"
#include "Lib/GLViewport.h"
#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Lib/PrimitivePoint.h"
#include "ProfileChecks.h"
#include "Registry.h"
#include "TargetPlane.h"

#include <algorithm>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kFaceSetKind = 0x1000000B;
constexpr int kPointKind = 4;
constexpr int kPlaneKind = 2;
constexpr int kCurrentModelBody = 0x2100;
constexpr int kProfileShellTypes = 6;
constexpr int kShellMode = 2;
constexpr int kShellAndFaceModes = 6;
constexpr int kFaceMode = 4;
constexpr int kKeptChannel = 768;

constexpr int kPromptProfile = 21016;
constexpr int kPromptFirstPoint = 20763;
constexpr int kPromptSecondPoint = 20764;
constexpr int kPromptFramePlane = 20773;
constexpr int kPromptFace = 20776;
constexpr int kPromptEdge = 20777;
constexpr int kPromptThreePoints = 20778;
constexpr int kPromptFaces = 20793;
constexpr int kPromptPanel = 20843;

constexpr const char* kNoDirection = "押出し方向が求まりません。";
constexpr const char* kOpenProfile = "指定した断面は閉じていません。";
constexpr const char* kRoughSurface = "指定したサーフェスシェルに滑らかに連続していない面が含まれています。";
constexpr const char* kZeroVector = "方向ベクトルが 0 ベクトルです。";
constexpr const char* kZeroDistance = "２点間の距離が 0 です。";

enum VectorMethod { kNormal = 0, kTyped = 1, kTwoPoints = 2, kToPlane = 3, kToFaces = 4 };
enum ShellType { kFlatWire = 0, kSpatialWire = 1, kSurface = 2 };

double Dot(const CCoord& a, const CCoord& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Length(const CCoord& v)
{
    return std::sqrt(Dot(v, v));
}

bool IsZero(const CCoord& v)
{
    return std::fabs(v.x) <= dbEps && std::fabs(v.y) <= dbEps && std::fabs(v.z) <= dbEps;
}

CCoord Unit(const CCoord& v)
{
    const double length = Length(v);
    return length > 0 ? v.Times(1.0 / length) : v;
}

CCoord FromArray(const double p[3])
{
    return CCoord(p[0], p[1], p[2]);
}

std::vector<int> Listed(int* items, int count)
{
    std::vector<int> result(items, items + (items && count > 0 ? count : 0));
    if (items) db_Free(items);
    return result;
}

std::optional<CString> Loop(int body, int loop)
{
    return CString(KernelElement('L', {body, loop}).c_str());
}

std::optional<CString> Coord(char letter, const CCoord& v)
{
    const double p[3] = {v.x, v.y, v.z};
    const auto text = KernelCoord(letter, p);
    if (!text) return std::nullopt;
    return CString(text->c_str());
}

std::optional<CString> Length(double value)
{
    const auto text = KernelReal(value);
    if (!text) return std::nullopt;
    return CString(("#l{" + *text + "}").c_str());
}

// "#u{V} #l{L} " pieces joined, none when a number is non-finite.
std::optional<CString> Lift(const CCoord& v, double length)
{
    const auto u = Coord('u', v);
    const auto l = Length(length);
    if (!u || !l) return std::nullopt;
    return *u + " " + *l;
}

}  // namespace

CThickenProfileCommand::CThickenProfileCommand(int id) : CTwoArgumentCommand(id)
{
    CThickenProfileCommand::LoadSettings();
}

CThickenProfileCommand::~CThickenProfileCommand()
{
    CThickenProfileCommand::SaveSettings();
}

int CThickenProfileCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_nThickMethod = 0;
    m_bSameForward = 1;
    m_nVectorMode = 0;
    m_nVectorMethod = 0;
    m_nInclude = 1;
    registry.ReadInt(key, "Thick method", &m_nThickMethod);
    registry.ReadInt(key, "Thick same forward", &m_bSameForward);
    registry.ReadInt(key, "Vector mode", &m_nVectorMode);
    registry.ReadInt(key, "Vector method", &m_nVectorMethod);
    registry.ReadInt(key, "Include", &m_nInclude);
    return 1;
}

int CThickenProfileCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Thick method", m_nThickMethod);
    registry.WriteInt(key, "Thick same forward", m_bSameForward);
    registry.WriteInt(key, "Vector mode", m_nVectorMode);
    registry.WriteInt(key, "Vector method", m_nVectorMethod);
    registry.WriteInt(key, "Include", m_nInclude);
    return 1;
}

int CThickenProfileCommand::GetContextMenuRow()
{
    return m_nStep == 0 ? 4 : 12;
}

int CThickenProfileCommand::OnParamInput(int)
{
    return 0;
}

int CThickenProfileCommand::OnChar(unsigned character, unsigned repeat, unsigned flags)
{
    if (m_nStep == 0) return 0;
    return CModelCommand::OnChar(character, repeat, flags);
}

int CThickenProfileCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kShellMode, kShellMode);
    m_arg1.SetKind(kShellKind, 0, 0);
    m_arg1.m_nElementFilter = kCurrentModelBody;
    m_arg1.m_nShapeClassMask = kProfileShellTypes;
    m_arg2.SetKind(kFaceSetKind, 0, 0);
    m_arg2.m_nShapeClassMask = kProfileShellTypes;
    m_nArgs = 2;
    ResetArguments();
    return 1;
}

void CThickenProfileCommand::OnCancel()
{
    RemoveTemporaryDisplay();
    CModelCommand::OnCancel();
}

void CThickenProfileCommand::RemoveTemporaryDisplay()
{
    if (dr_Erase) dr_Erase(kKeptChannel, 0, 0, 0);
    RemovePreview();
}

void CThickenProfileCommand::RemovePreview()
{
    if (!m_bPreviewShown) return;
    m_bPreviewShown = false;
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (list && m_pView) list->EraseTemporary(GetCommandView()->GetViewport(), kKeptChannel, CId());
}

void CThickenProfileCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (previous == 0 && m_nStep == 1 && !(CheckProfile() && ComputeDirection() && RunPanel())) {
        if (m_pDoc) GetCommandDocument()->ClearTempPoints();
        ResetArguments();
    }
    switch (m_nStep) {
    case 0:
        EnterProfileArgument();
        break;
    case 1:
        if (!m_arg2.HasPicks()) EnterDirectionArgument();
        else ShowDirectionPrompt();
        break;
    case 2:
        Execute();
        ResetArguments();
        EnterProfileArgument();
        break;
    default:
        break;
    }
}

void CThickenProfileCommand::EnterProfileArgument()
{
    Deactivate();
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kShellMode, kShellMode);
    m_arg1.SetKind(kShellKind, 0, 0);
    m_arg1.m_nElementFilter = kCurrentModelBody;
    m_arg1.m_nShapeClassMask = kProfileShellTypes;
    SetCurrentArgument(&m_arg1);
    ShowPrompt(kPromptProfile);
}

bool CThickenProfileCommand::CheckProfile()
{
    const CId shell = m_arg1.GetPickedId(0);
    m_nBody = shell.body;
    m_nShell = shell.entity;
    if (rbShType(m_nBody, m_nShell) != kSurface) {
        if (IsProfileClosed(m_nBody, m_nShell)) return true;
        MessageBeep(1);
        AfxMessageBox(kOpenProfile, MB_OK);
        return false;
    }
    if (IsSurfaceSmooth(m_nBody, m_nShell)) return true;
    MessageBeep(1);
    AfxMessageBox(kRoughSurface, MB_OK);
    return false;
}

bool CThickenProfileCommand::ComputeDirection()
{
    m_centre = m_normal = m_v = m_w = CCoord();
    const ProfileLoops loops = FindProfileLoops(m_nBody, m_nShell);
    m_nFront = loops.front;
    m_nBack = loops.back;
    if (!loops.found) {
        MessageBeep(1);
        AfxMessageBox(kNoDirection, MB_OK);
        return false;
    }
    m_normal = FromArray(loops.normal);
    double c[3] = {};
    raLCenter(m_nBody, m_nFront, c);
    m_centre = FromArray(c);
    return true;
}

bool CThickenProfileCommand::RunPanel()
{
    CDlgThickenProfile panel;
    panel.m_nThickMethod = m_nThickMethod;
    panel.m_bSameForward = m_bSameForward;
    panel.m_dLength1 = m_dLength1;
    panel.m_dLength2 = m_dLength2;
    panel.m_nVectorMode = m_nVectorMode;
    panel.m_nVectorMethod = m_nVectorMethod;
    panel.m_nInclude = m_nInclude;
    panel.m_vector = m_normal;
    panel.m_bFlatWire = rbShType(m_nBody, m_nShell) == kFlatWire ? 1 : 0;
    panel.m_pPreview = this;
    if (panel.DoModalWith() != IDOK) {
        RemovePreview();
        return false;
    }
    m_nThickMethod = panel.m_nThickMethod;
    m_bSameForward = panel.m_bSameForward;
    m_dLength1 = panel.m_dLength1;
    m_dLength2 = panel.m_dLength2;
    m_nVectorMode = panel.m_nVectorMode;
    m_nVectorMethod = panel.m_nVectorMethod;
    m_nInclude = panel.m_nInclude;
    if (m_nVectorMethod == kTyped) m_normal = Unit(panel.m_vector);
    if (m_nVectorMode == 0) {
        m_v = m_normal.Times(m_dLength1);
        m_w = CCoord();
    } else if (m_nVectorMode == 1) {
        m_v = m_normal.Times(-m_dLength1);
        m_w = CCoord();
        std::swap(m_nFront, m_nBack);
    } else {
        m_v = m_normal.Times(m_dLength1);
        m_w = m_normal.Times(-m_dLength2);
    }
    return true;
}

void CThickenProfileCommand::ShowPreview(const CDlgThickenProfile& panel)
{
    RemovePreview();
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (!list) return;
    const CCoord direction = Unit(panel.m_nVectorMethod == kTyped ? panel.m_vector : m_normal);
    const double zoom = m_pView && GetCommandView()->GetViewport() ? GetCommandView()->GetViewport()->GetCamera().zoom : 1.0;
    const auto shown = [zoom](double length) { return std::fabs(length) <= dbEps ? 0.1 * zoom : length; };
    const CColor cyan(0.0f, 1.0f, 1.0f, 1.0f);
    const double first = shown(panel.m_dLength1) * (panel.m_nVectorMode == 1 ? -1 : 1);
    std::vector<CCoord> arrows = {direction.Times(first)};
    if (panel.m_nVectorMode == 2) arrows.push_back(direction.Times(-shown(panel.m_dLength2)));
    for (const CCoord& arrow : arrows) {
        auto* marker = new CVectorPrimitive(m_centre, CVector(arrow.x, arrow.y, arrow.z));
        marker->SetColor(cyan);
        if (!list->AddTemporaryPrimitive(kKeptChannel, marker, CId())) delete marker;
    }
    m_bPreviewShown = true;
    if (m_pView) GetCommandView()->Redraw();
}

void CThickenProfileCommand::EnterDirectionArgument()
{
    Activate();
    switch (m_nVectorMethod) {
    case kNormal:
    case kTyped:
        m_arg2.SetKind(kPointKind, 1, 0);
        SetCurrentArgument(&m_arg2);
        PostFinishList();
        break;
    case kTwoPoints:
        m_arg2.SetKind(kPointKind, 1, 0);
        SetCurrentArgument(&m_arg2);
        ShowPrompt(kPromptFirstPoint);
        break;
    case kToPlane: {
        ShowPrompt(kPromptPanel);
        CDlgFrameSelect panel(nullptr, TRUE);
        if (panel.DoModalWith(m_nPlane, m_nPlaneWord, m_bSelectFrame) != IDOK) {
            ResetArguments();
            RemoveTemporaryDisplay();
            EnterProfileArgument();
            return;
        }
        m_nPlane = panel.m_nPosition;
        m_nPlaneWord = panel.m_bReverse;
        m_bSelectFrame = panel.m_bSelectFrame;
        m_arg2.SetKind(kPlaneKind, m_nPlane + 1, 0);
        SetCurrentArgument(&m_arg2);
        if (m_nPlane <= 2 && !m_bSelectFrame) PostFinishList();
        else ShowDirectionPrompt();
        break;
    }
    case kToFaces:
        if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kShellAndFaceModes, kFaceMode);
        m_arg2.SetKind(kFaceSetKind, 0, 0);
        m_arg2.m_nShapeClassMask = kProfileShellTypes;
        SetCurrentArgument(&m_arg2);
        ShowDirectionPrompt();
        break;
    default:
        break;
    }
}

void CThickenProfileCommand::ShowDirectionPrompt()
{
    if (m_nVectorMethod == kTwoPoints) {
        ShowPrompt(m_arg2.GetPickCount() == 0 ? kPromptFirstPoint : kPromptSecondPoint);
    } else if (m_nVectorMethod == kToPlane) {
        const int sub = m_arg2.GetSubKind();
        if (sub == 6) ShowPrompt(kPromptThreePoints + std::min(m_arg2.GetPickCount(), 2));
        else if (sub == 5) ShowPrompt(kPromptEdge);
        else if (sub == 4) ShowPrompt(kPromptFace);
        else ShowPrompt(kPromptFramePlane + sub - 1);
    } else if (m_nVectorMethod == kToFaces) {
        ShowPrompt(kPromptFaces);
    }
}

int CThickenProfileCommand::Execute()
{
    RemovePreview();
    switch (m_nVectorMethod) {
    case kTwoPoints: {
        const CCoord p0 = m_arg2.GetValue(0);
        const CCoord p1 = m_arg2.GetValue(1);
        const CCoord v = p1.Minus(p0);
        if (IsZero(v)) {
            AfxMessageBox(kZeroVector, MB_OK);
            return 0;
        }
        m_dLength1 = p0.Distance(p1);
        if (std::fabs(m_dLength1) <= dbEps) {
            AfxMessageBox(kZeroDistance, MB_OK);
            return 0;
        }
        m_normal = Unit(v);
        m_v = m_nVectorMode == 1 ? m_normal.Times(-m_dLength1) : m_normal.Times(m_dLength1);
        m_w = m_nVectorMode == 2 ? m_normal.Times(-m_dLength2) : CCoord();
        return ExtrudeByLength();
    }
    case kNormal:
    case kTyped:
        return ExtrudeByLength();
    case kToPlane:
        return ExtrudeToPlane();
    case kToFaces:
        return ExtrudeToFace();
    default:
        return 0;
    }
}

void CThickenProfileCommand::RefuseDirection()
{
    MessageBeep(1);
    AfxMessageBox(kNoDirection, MB_OK);
}

std::optional<CString> CThickenProfileCommand::ComposeProfileText()
{
    const bool back = !IsZero(m_w);
    const auto first = Lift(m_v, m_dLength1);
    const auto second = Lift(m_w, m_dLength2);
    if (!first || (back && !second)) return std::nullopt;
    const int type = rbShType(m_nBody, m_nShell);
    const CString front = *Loop(m_nBody, m_nFront);
    const CString rear = *Loop(m_nBody, m_nBack);
    if (type == kFlatWire && m_nInclude == 1) {
        CString text = front + " $L2S1 $LaminaX1 " + front + " " + *first + " $Liffa2 $exch";
        if (back) text += rear + " " + *second + " $Liffa2";
        return text;
    }
    if (type == kFlatWire || type == kSpatialWire) {
        CString text = front + " $intpol2 " + *first + " $Liffa2" + rear + " $intpol2";
        if (back) text += *second + " $Liffa2";
        return text;
    }
    CString shell;
    m_arg1.GetCommandText(shell);
    const auto u = Coord('u', m_v);
    const auto l = Length(m_dLength1);
    if (!u || !l) return std::nullopt;
    return shell + "$dup" + "#v{Coord[0,0,0]} $cpyshl $revshl" + "$dup #K{3} #K{1} $roll $S2fs " + *u + " " + *l +
           " " + "$liffa4 $pop $L2S2 $dup #K{3} #K{1} $roll #K{2} $list $glusf2 $pop" + " " + *u + " #m{0} $Sx2L3 $exch " +
           *u + " #m{1} $Sx2L3";
}

int CThickenProfileCommand::ExtrudeByLength()
{
    const auto text = ComposeProfileText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}

bool CThickenProfileCommand::ComputePlaneDirection()
{
    TargetPlane plane;
    if (!PlaneOfArgument(m_arg2, m_bSelectFrame != 0, false, plane)) return false;
    const double centre[3] = {m_centre.x, m_centre.y, m_centre.z};
    const double normal[3] = {m_normal.x, m_normal.y, m_normal.z};
    double x[3] = {};
    if (!MeetPlane(centre, normal, plane, x)) return false;
    const CCoord toPlane = FromArray(x).Minus(m_centre);
    if (IsZero(toPlane)) return false;
    m_v = Unit(toPlane);
    if (Dot(m_normal, m_v) < -dbEps) {
        m_v = m_v.Times(-1);
        std::swap(m_nFront, m_nBack);
    }
    m_w = CCoord();
    m_dLength1 = 2 * m_centre.Distance(FromArray(x));
    return true;
}

int CThickenProfileCommand::ExtrudeToPlane()
{
    if (!ComputePlaneDirection()) {
        RefuseDirection();
        return 0;
    }
    const auto profile = ComposeProfileText();
    if (!profile) {
        MessageBeep(1);
        return 0;
    }
    const CString frame = m_arg2.GetFrameText(m_nPlane, m_bSelectFrame, 0);
    return SendCommandText(*profile + "$L2c1 $exch " + "$getfrm2 #m{2} $F2h $deffrm1 $selfrm $getbd3 $dup" +
                               " #K{5} #K{2} $roll $L2S1 $CMBSHL " + frame +
                               "#v{Coord[0,0,0]} #m{0} $divbd5 $exch $pop #K{3} #K{1} $roll $selfrm $pop { $CMBSHL } "
                               "$map #m{0} $delbd",
                           1);
}

int CThickenProfileCommand::ExtrudeToFace()
{
    if (!m_arg2.HasPicks()) return 0;
    m_v = m_normal;
    const CId face = m_arg2.GetPickedId(0);
    int count = 0;
    int* listed = rbShLoop(m_nBody, m_nShell, &count);
    double profile[6] = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    for (int loop : Listed(listed, count)) {
        double b[6] = {};
        raLBoundBox(m_nBody, loop, b);
        for (int i = 0; i < 3; ++i) {
            profile[i] = std::min(profile[i], b[i]);
            profile[i + 3] = std::max(profile[i + 3], b[i + 3]);
        }
    }
    double centre[3] = {};
    raLSfCenter(face.body, face.entity, centre);
    if (Dot(FromArray(centre).Minus(m_centre), m_normal) < -dbEps) {
        m_v = m_v.Times(-1);
        std::swap(m_nFront, m_nBack);
    }
    double bodyBox[6] = {};
    raBBoundBox(face.body, bodyBox);
    const CCoord bodyMin(bodyBox[0], bodyBox[1], bodyBox[2]), bodyMax(bodyBox[3], bodyBox[4], bodyBox[5]);
    const CCoord profileMin(profile[0], profile[1], profile[2]), profileMax(profile[3], profile[4], profile[5]);
    m_dLength1 = std::max(bodyMin.Distance(profileMax), bodyMax.Distance(profileMin));
    m_w = CCoord();
    const auto text = ComposeProfileText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    CString faces;
    m_arg2.GetCommandText(faces);
    return SendCommandText(*text + "$L2c1 $exch " + "$getfrm2 #m{2} $F2h $deffrm1 $selfrm $getbd3 $dup" +
                               " #K{5} #K{2} $roll $L2S1 $CMBSHL " + faces +
                               "#v{Coord[0,0,0]} #m{0} #m{1} $divbd8 $exch $pop #K{3} #K{1} $roll $selfrm $pop { "
                               "$CMBSHL } $map #m{0} $delbd",
                           1);
}
