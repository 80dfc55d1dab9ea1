/*
 * Thickens picked faces by a typed length or up to a target plane or target faces. Once the faces
 * are picked, NextStep opens the panel, and EnterTargetArgument then prepares the second argument
 * for the chosen method. RunPanel calls ComputeMean, whose centre and normal stay in members until
 * Execute measures the way to the target along them. The sign of the resulting thickness picks
 * SendOutward or SendInward. Typed lengths skip the mean and go out through ThickenByLength.
 */
#include "ThickenFaceCommand.h"

#include "panels/DlgFrameSelect.h"
#include "panels/DlgThickenFace.h"
#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "TargetPlane.h"

#include <cmath>

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kFaceSetKind = 0x1000000B;
constexpr int kPointKind = 4;
constexpr int kPlaneKind = 2;
constexpr int kFaceMode = 4;
constexpr int kShellAndFaceModes = 6;
constexpr int kFaceTypes = 6;
constexpr int kPlaneSurface = 16;

constexpr int kPromptFaceSet = 20793;
constexpr int kPromptPanel = 20843;
constexpr int kPromptFramePlane = 20773;
constexpr int kPromptThreePoints = 20778;
constexpr UINT kZeroThickness = 22901;

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Distance(const double a[3], const double b[3])
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(Dot(d, d));
}

std::optional<CString> Real(const char* form, double value)
{
    // Passes on the missing value when the number has no kernel text, so callers can refuse before
    // sending anything.
    const auto text = KernelReal(value);
    if (!text) return std::nullopt;
    return FormatString(form, text->c_str());
}

std::optional<CString> Real16(double value)
{
    const auto text = KernelReal(value, 16);
    if (!text) return std::nullopt;
    return CString(text->c_str());
}

}  // namespace

CThickenFaceCommand::CThickenFaceCommand(int id) : CFaceCommand(id)
{
    CThickenFaceCommand::LoadSettings();
}

CThickenFaceCommand::~CThickenFaceCommand()
{
    CThickenFaceCommand::SaveSettings();
}

int CThickenFaceCommand::LoadSettings()
{
    CRegistry registry;
    // Each setting gets its default before the read, so no value from an earlier load is the
    // starting point.
    m_dLength = 0.0;
    m_nThickMethod = 0;
    m_nVectorMethod = 0;
    registry.ReadDouble(m_strKey.c_str(), "Length", &m_dLength);
    registry.ReadInt(m_strKey.c_str(), "Thick method", &m_nThickMethod);
    registry.ReadInt(m_strKey.c_str(), "Vector method", &m_nVectorMethod);
    return 1;
}

int CThickenFaceCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteDouble(m_strKey.c_str(), "Length", m_dLength);
    registry.WriteInt(m_strKey.c_str(), "Thick method", m_nThickMethod);
    registry.WriteInt(m_strKey.c_str(), "Vector method", m_nVectorMethod);
    return 1;
}

int CThickenFaceCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return m_arg1.GetKind() == kFaceSetKind ? 6 : 4;
    return m_arg2.GetKind() == kFaceSetKind ? 6 : 11;
}

int CThickenFaceCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kShellAndFaceModes, kFaceMode);
    SetFaceArgumentKind(m_arg1, app ? app->GetPickMode() : kFaceMode, m_bFaceSet);
    // This kind is only a start: EnterTargetArgument sets the one that fits the chosen method.
    m_arg2.SetKind(5, 1, 0);
    m_nArgs = 2;
    ResetArguments();
    return 1;
}

bool CThickenFaceCommand::ComputeMean()
{
    // Cleared first, so every early return leaves the old m_centre and m_normal marked as
    // unusable.
    m_bHasMean = false;
    if (m_arg1.GetKind() == kShellKind || !m_arg1.HasPicks()) return false;
    double centre[3] = {}, normal[3] = {};
    const int count = m_arg1.GetPickCount();
    for (int i = 0; i < count; ++i) {
        const CId face = m_arg1.GetPickedId(i);
        double c[3] = {}, n[3] = {};
        raLSfCenter(face.body, face.entity, c);
        raLPntNormal(face.body, face.entity, c, n);
        for (int k = 0; k < 3; ++k) {
            // A plain average in which each face counts the same whatever its area. Normals
            // (0,0,1) and (1,0,0) give (0.5,0,0.5), of length about 0.707, which is scaled below
            // to (0.707,0,0.707).
            centre[k] += c[k] / count;
            normal[k] += n[k] / count;
        }
    }
    // Faces facing both ways have no mean normal: a normal within the tolerance counts as none.
    const double length = std::sqrt(Dot(normal, normal));
    // The test also keeps the division below away from a zero length.
    if (length <= dbEps) return false;
    for (int k = 0; k < 3; ++k) {
        m_centre[k] = centre[k];
        m_normal[k] = normal[k] / length;
    }
    m_bHasMean = true;
    return true;
}

bool CThickenFaceCommand::RunPanel()
{
    CDlgThickenFace panel;
    panel.m_dLength = m_dLength;
    panel.m_nThickMethod = m_nThickMethod;
    panel.m_nVectorMethod = m_nVectorMethod;
    // Without a mean direction a target can't be measured, so the panel opens on the typed length
    // with the target choice off. The stored method is untouched unless the user presses OK.
    if (!ComputeMean()) {
        panel.m_nThickMethod = 0;
        panel.m_bTargetAvailable = 0;
    }
    if (panel.DoModalWith() != IDOK) return false;
    m_dLength = panel.m_dLength;
    m_nThickMethod = panel.m_nThickMethod;
    m_nVectorMethod = panel.m_nVectorMethod;
    return true;
}

void CThickenFaceCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    // The panel opens only on the step from faces to target, so further picks at step 1 don't
    // bring it back. Cancelling returns to step 0 with the input state of the faces cleared.
    if (previous == 0 && m_nStep == 1 && !RunPanel()) {
        m_arg1.SetInputState(0);
        m_nStep = 0;
        Deactivate();
        SetCurrentArgument(&m_arg1);
        ShowFacesPrompt();
        return;
    }
    if (m_nStep == 1) {
        // Set up only while the target is empty; otherwise a second target face would set the
        // argument's kind again.
        if (!m_arg2.HasPicks()) EnterTargetArgument();
        return;
    }
    ExecuteOrAskFaces(previous);
}

void CThickenFaceCommand::EnterTargetArgument()
{
    Activate();
    // A typed length needs no target, so the second argument is finished at once by the posted
    // message.
    if (m_nThickMethod == 0) {
        m_arg2.SetKind(kPointKind, 1, 0);
        SetCurrentArgument(&m_arg2);
        PostFinishList();
        return;
    }
    if (m_nVectorMethod == 1) {
        m_arg2.SetKind(kFaceSetKind, 0, 1);
        m_arg2.m_nShapeClassMask = kFaceTypes;
        SetCurrentArgument(&m_arg2);
        ShowPrompt(kPromptFaceSet);
        return;
    }
    ShowPrompt(kPromptPanel);
    CDlgFrameSelect panel(nullptr, TRUE);
    if (panel.DoModalWith(m_nPlane, m_nPlaneWord, m_bSelectFrame) != IDOK) {
        // Cancelling the frame panel drops the picked faces too, and the command starts over at
        // the first argument.
        ResetArguments();
        Deactivate();
        SetCurrentArgument(&m_arg1);
        ShowFacesPrompt();
        return;
    }
    m_nPlane = panel.m_nPosition;
    m_nPlaneWord = panel.m_bReverse;
    m_bSelectFrame = panel.m_bSelectFrame;
    // The second value is the plane position plus one; ThickenToFaces passes 4 in the same form,
    // which stands for position 3.
    m_arg2.SetKind(kPlaneKind, m_nPlane + 1, 0);
    SetCurrentArgument(&m_arg2);
    // Positions 0 to 2 need no pick unless a frame is to be selected, so the argument finishes by
    // itself.
    if (m_nPlane <= 2 && !m_bSelectFrame) {
        PostFinishList();
        return;
    }
    // Position 5 has a prompt for each point: 20778 with no picks, 20779 with one, 20780 from two
    // on. The others count from 20773, so position 3 shows 20776.
    if (m_nPlane == 5) ShowPrompt(kPromptThreePoints + std::min(m_arg2.GetPickCount(), 2));
    else ShowPrompt(kPromptFramePlane + m_nPlane);
}

int CThickenFaceCommand::Execute()
{
    if (m_nThickMethod == 0) return ThickenByLength();
    // Both target methods measure along the mean normal, so a shell or faces without a mean end
    // here.
    if (m_arg1.GetKind() == kShellKind || !m_bHasMean) return 0;
    return m_nVectorMethod == 1 ? ThickenToFaces() : ThickenToPlane();
}

int CThickenFaceCommand::ThickenByLength()
{
    const bool single = IsSingleFace();
    const double length = m_dLength;
    // The number sent is never negative: -2.5 goes out as 2.5, and the direction is carried by the
    // extra words here and by the lift word below.
    const auto piece = length >= 0 ? Real(" #l{%s}", length)
                                   : Real(single ? " $dup $L2u $u2u #l{%s}" : " $dup $fs2u $u2u #l{%s}", -length);
    if (!piece) {
        MessageBeep(1);
        return 0;
    }
    // Four words cover the cases: $liffa1 and $liffa3 for a length of zero or more, $liffa2 and
    // $liffa4 for a negative one, the first of each pair for a single face.
    const char* word = length >= 0 ? (single ? " $liffa1" : " $liffa3") : (single ? " $liffa2" : " $liffa4");
    return SendCommandText(FacesText(m_arg1) + *piece + word, 1);
}

bool CThickenFaceCommand::ThicknessToPlane(double& thickness)
{
    TargetPlane plane;
    if (!PlaneOfArgument(m_arg2, m_bSelectFrame != 0, true, plane)) return false;
    double x[3] = {};
    if (!MeetPlane(m_centre, m_normal, plane, x)) return false;
    const double toPlane[3] = {x[0] - m_centre[0], x[1] - m_centre[1], x[2] - m_centre[2]};
    // Twice the distance, so that the lifted material passes the plane and can be cut there. With
    // centre (0,0,0), normal (0,0,1) and the plane z = -3, the line meets it at (0,0,-3): the
    // distance 3 gives 6, and the negative dot product makes it -6.
    thickness = 2 * Distance(m_centre, x);
    if (Dot(toPlane, m_normal) < 0) thickness = -thickness;
    return true;
}

int CThickenFaceCommand::RefuseZeroThickness()
{
    MessageBeep(MB_OKCANCEL);
    AfxMessageBox(kZeroThickness, MB_OK);
    return 0;
}

int CThickenFaceCommand::ThickenToPlane()
{
    double thickness = 0.0;
    // A line that misses the plane is refused with the same message as a thickness within dbEps.
    if (!ThicknessToPlane(thickness) || std::fabs(thickness) <= dbEps) return RefuseZeroThickness();
    const CString plane = m_arg2.GetFrameText(m_nPlane, m_bSelectFrame, 0);
    if (thickness < 0) return SendInward(thickness, true, plane, 0);
    return SendOutward(thickness, plane, nullptr, 0);
}

int CThickenFaceCommand::ThickenToFaces()
{
    if (!m_arg2.HasPicks()) return 0;
    const CId first = m_arg2.GetPickedId(0);
    // A single flat target face is treated as a plane. Its id was copied out above, because the
    // argument changes kind and takes the face as its plane pick before ThicknessToPlane reads it.
    if (m_arg2.GetPickCount() == 1 && raLType(first.body, first.entity) == kPlaneSurface) {
        const CString plane = FormatString("#L{LID[%d,%d]} $dup $L2c $Lc2uc $cu2h ", first.body, first.entity);
        m_arg2.SetKind(kPlaneKind, 4, 0);
        m_arg2.AddPick(CElementRef(first, m_pDoc));
        double thickness = 0.0;
        if (!ThicknessToPlane(thickness) || std::fabs(thickness) <= dbEps) return RefuseZeroThickness();
        if (thickness < 0) return SendInward(thickness, true, plane, 0);
        return SendOutward(thickness, plane, nullptr, 0);
    }
    const double c[3] = {m_centre[0], m_centre[1], m_centre[2]};
    const auto centre = KernelCoord('c', c);
    const auto normal = KernelCoord('u', m_normal);
    if (!centre || !normal) {
        MessageBeep(1);
        return 0;
    }
    // Makes a frame at the mean centre with its z axis along the mean normal current. The boxes
    // and normals read in the loop are then relative to it, and z is the signed distance from the
    // faces.
    SendCommandText(CString(centre->c_str()) + " " + normal->c_str() + " $cu2h $deffrm2 $selfrm", 1);
    // Starting values far outside the model, so the first box replaces both.
    double minZ = 1.0e15, maxZ = -1.0e15;
    double targetNormal[3] = {};
    for (int i = 0; i < m_arg2.GetPickCount(); ++i) {
        const CId face = m_arg2.GetPickedId(i);
        double box[6] = {}, centreOf[3] = {}, n[3] = {};
        raLBoundBox(face.body, face.entity, box);
        raLSfCenter(face.body, face.entity, centreOf);
        raLPntNormal(face.body, face.entity, centreOf, n);
        minZ = std::min(minZ, box[2]);
        maxZ = std::max(maxZ, box[5]);
        for (int k = 0; k < 3; ++k) targetNormal[k] += n[k];
    }
    // Leaves the measuring frame only after all target faces are read; the texts sent later build
    // their own.
    SendCommandText("$cancel", 1);
    const double length = std::sqrt(Dot(targetNormal, targetNormal));
    // Only the z part matters: it tells whether the targets face along the mean normal or against
    // it. Normals that cancel out give 0, which counts as along.
    const double nz = length > 0 ? targetNormal[2] / length : 0.0;
    double thickness = 0.0;
    int side = 0;
    // Targets on both sides of the centre: the normal decides the direction. For z from -1 to 4
    // the thickness is -2 when nz is negative and 8 otherwise, with side 0.
    if (maxZ > 0 && minZ < 0) {
        // Targets on one side take the far end, doubled. For z from 2 to 5 that is 10, with side 1
        // if nz is negative; for z from -5 to -2 it is -10, with side 1 if nz is zero or more.
        thickness = nz < 0 ? 2 * minZ : 2 * maxZ;
    } else if (std::fabs(maxZ) >= std::fabs(minZ)) {
        thickness = 2 * maxZ;
        side = nz < 0 ? 1 : 0;
    } else {
        thickness = 2 * minZ;
        side = nz >= 0 ? 1 : 0;
    }
    if (std::fabs(thickness) <= dbEps) return RefuseZeroThickness();
    CString faces;
    m_arg2.GetCommandText(faces);
    if (thickness < 0) return SendInward(thickness, false, faces, side);
    return SendOutward(thickness, faces, "$divbd4", side);
}

int CThickenFaceCommand::SendOutward(double thickness, const CString& target, const char* divide, int side)
{
    // Sends the whole job as one text. A null divide means a plane target and gives the $divbd5
    // form; otherwise the target is a face set, cut by $divbd4 with side as its #m value.
    const bool single = IsSingleFace();
    const CString faces = FacesText(m_arg1);
    const auto length = Real(" #l{%s}", thickness);
    if (!length) {
        MessageBeep(1);
        return 0;
    }
    const char* lift = single ? " $liffa1 $pop" : " $liffa3 $pop $L2S2 ";
    // Not zero when the body has a first frame, whose id then goes into the text; with zero the
    // frame is taken from the stack by the $roll words.
    const int firstFrame = rbBFirstFrame(m_arg1.GetPickedId(0).body);
    CString text;
    if (!divide) {
        if (single) {
            // The faces go in twice, one copy to lift and one left for the later steps. For a face
            // set the extra copy is its first face alone.
            text = faces + faces;
        } else {
            const CId first = m_arg1.GetPickedId(0);
            text = FormatString("#L{LID[%d,%d,%d]} ", first.model, first.body, first.entity) + faces;
        }
        text += *length + lift + "$exch $L2c1 $exch " + "$getfrm2 #m{2} $F2h $deffrm1 $selfrm $getbd3 $dup";
        text += single ? " #K{5} #K{2} $roll $L2S1 $CMBSHL " : " #K{5} #K{2} $roll $CMBSHL ";
        text += target;
        text += firstFrame ? FormatString("#v{Coord[0,0,0]} #m{0} $divbd5 $pop #F{FID[%d]} $selfrm $pop { $CMBSHL } $map "
                                          "#m{0} $delbd $selfrm $pop",
                                          firstFrame)
                           : CString("#v{Coord[0,0,0]} #m{0} $divbd5 $pop #K{3} #K{1} $roll $selfrm $pop { $CMBSHL } "
                                     "$map #m{0} $delbd");
        return SendCommandText(text, 1);
    }
    text = faces + *length + lift + "$getfrm2 #m{2} $F2h $deffrm1 $selfrm $getbd3 $dup";
    text += single ? " #K{4} #K{1} $roll $L2S1 $CMBSHL " : " #K{4} #K{1} $roll $CMBSHL ";
    text += target;
    text += firstFrame ? FormatString("#v{Coord[0,0,0]} #m{%d} $divbd4 $pop #F{FID[%d]} $selfrm $pop { $CMBSHL } $map "
                                      "#m{0} $delbd $selfrm $pop",
                                      side, firstFrame)
                       : FormatString("#v{Coord[0,0,0]} #m{%d} $divbd4 $pop #K{3} #K{1} $roll $selfrm $pop { $CMBSHL } "
                                      "$map #m{0} $delbd",
                                      side);
    return SendCommandText(text, 1);
}

int CThickenFaceCommand::SendInward(double thickness, bool toPlane, const CString& target, int side)
{
    const bool single = IsSingleFace();
    const CString faces = FacesText(m_arg1);
    const CId first = m_arg1.GetPickedId(0);
    const int firstFrame = rbBFirstFrame(first.body);
    // Inward lifting needs a positive depth along the reversed normal: thickness -6 is sent as 6
    // along -m_normal.
    const double back[3] = {-m_normal[0], -m_normal[1], -m_normal[2]};
    const auto bx = Real16(back[0]), by = Real16(back[1]), bz = Real16(back[2]);
    const auto depth = KernelReal(-thickness);
    // Numbers are checked before MarkHistory, so this exit has nothing to roll back.
    if (!bx || !by || !bz || !depth) {
        MessageBeep(1);
        return 0;
    }
    MarkHistory();
    // Read before the first text, which selects a new frame; the last text selects this one again.
    const int savedFrame = rbFCurrent();
    if (!SendCommandText("$getfrm2 #m{2} $F2h $deffrm1 $selfrm $getbd3", 1)) return RollBackToMark();
    // The ids of the new body and frame can be read only after the first text has run, and the
    // texts below name them. That is why the work can't go out as a single text.
    const int workBody = rbBCurrent();
    const int workFrame = rbFCurrent();
    int planeFrame = 0;
    double centre[3] = {};
    if (toPlane) {
        if (!SendCommandText(target + " $deffrm2 $selfrm", 1)) return RollBackToMark();
        planeFrame = rbFCurrent();
        // Read while the target frame is current, so centre[2] tells on which side of the plane
        // the first face lies.
        raLSfCenter(first.body, first.entity, centre);
    }
    CString text = FormatString("#F{FID[%d]} $selfrm $pop ", workFrame) + faces;
    text += CString(single ? "#v{Coord[0,0,0]} $cpysf1 $getbd2 $intpol1 $pop " : "#v{Coord[0,0,0]} $cpysf2 $getbd2 $intpol1 $pop ") +
            "#u{Coord[" + *bx + "," + *by + "," + *bz + "]} #l{" + depth->c_str() + "}" +
            (single ? " $liffa2 $pop $pop " : " $liffa4 $pop $pop ");
    if (toPlane) {
        text += FormatString("#F{FID[%d]} $selfrm $getbd2 $revbd $pop ", planeFrame);
        // A face below the plane gets the extra $rotfrm2 with 180, so the cut that follows is the
        // same text for both sides.
        if (centre[2] < 0) text += "#m{0} #a{180} #m{0} $rotfrm2 ";
        text += "$getbd2 $getfrm2 #m{2} $F2h #c{Coord[0,0,-1]} #m{0} #v{Coord[0,0,20]} $divbd1 #m{0} $delshl ";
    } else {
        // Target faces need no frame of their own, so this way sends two texts, against three for
        // a plane.
        text += "$getbd2 $revbd " + target + FormatString("#v{Coord[0,0,0]} #m{%d} $divbd4 #m{0} $delshl ", side);
    }
    text += "$getfrm2 #m{2} $F2h $deffrm1 $selfrm $getbd3";
    text += faces + (single ? " $L2S1 #v{Coord[0,0,0]} $cmbshl $pop " : " $L2S2 #v{Coord[0,0,0]} $cmbshl $pop ");
    text += FormatString("$getbd2 #B{BID[%d]} $differ1 ", workBody);
    text += FormatString("#F{FID[%d]} $selfrm $pop $B2S {#v{Coord[0,0,0]} $cmbshl} $map ", firstFrame);
    text += FormatString("#F{FID[%d]} $selfrm $pop #F{FID[%d]} $F2B #m{0} $delbd", savedFrame, workFrame);
    // A failure at any text goes back to the mark, so no working body or frame is left in the
    // model; the history is compacted only when all of them succeed.
    if (!SendCommandText(text, 1)) return RollBackToMark();
    CompactHistory();
    return 1;
}
