/*
 * Draws a string as outline wires or solids by turning Windows font outlines into command text for
 * the kit. The dialog comes first, then a click fixes the start point and the text plane, then a
 * direction is picked or typed; after drawing, the dialog opens again. While the direction is
 * chosen a temporary frame is selected, and it is cancelled before the real text goes out. Glyphs
 * are traced in large integer units, scaled back to model lengths, then moved and turned within
 * the plane. If the kit refuses a step, the model is rolled back to the mark set before the first
 * one.
 */
#include "TextOutlineCommand.h"

#include "framework/CommandHost.h"
#include "shell/CValueInputWnd.h"
#include "framework/CommandManager.h"
#include "CommandSettings.h"
#include "Cp932.h"
#include "Lib/DisplayList.h"
#include "Lib/FrameTransform.h"
#include "panels/DlgTextOutline.h"
#include "Formcore.h"
#include "Gdi.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"
#include "KitErrors.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Lib/PrimitivePolyline.h"
#include "framework/SheetParam.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPointRecordKind = 10;
constexpr int kDirectionRecordKind = 9;
// The snap to the point where the click meets a face, ahead of the face's centre.
constexpr int kPointOnFaceSnap = 0x100;
constexpr int kPickedRow = 18;
constexpr int kOpenRow = 4;
constexpr int kFrameElement = 1;
constexpr int kLoopElement = 3;

// Anchor fractions (of the run, of the height) by position, for horizontal and for vertical ("@") faces.
constexpr double kHorizontalAnchors[9][2] = {{0, 1}, {0.5, 1}, {1, 1}, {0, 0.5}, {0.5, 0.5},
                                             {1, 0.5}, {0, 0}, {0.5, 0}, {1, 0}};
// Vertical writing runs down with its height pointing right, so the fractions change roles.
// Position 2, the top right, is the start of the run at full height {0, 1} here, but {1, 1} in the
// horizontal table.
constexpr double kVerticalAnchors[9][2] = {{0, 0}, {0, 0.5}, {0, 1}, {0.5, 0}, {0.5, 0.5},
                                           {0.5, 1}, {1, 0}, {1, 0.5}, {1, 1}};

bool SamePoint(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

// The direction's angle, exact on the axes.
double DirectionAngle(double x, double y)
{
    if (x == 0.0) return y >= 0.0 ? kPi / 2 : -kPi / 2;
    // Also catches y = -0.0 with a negative x, which gives kPi here where atan2 would give -kPi.
    if (y == 0.0) return x > 0.0 ? 0.0 : kPi;
    return std::atan2(y, x);
}

// The point turned by the angle about the centre, around z.
CCoord TurnedAbout(const CCoord& point, const CCoord& centre, double angle)
{
    // A positive angle turns anticlockwise. The -kPi / 2 used for vertical faces takes (1, 0) to
    // (0, -1), so the run goes down.
    const double dx = point.x - centre.x, dy = point.y - centre.y;
    const double c = std::cos(angle), s = std::sin(angle);
    return CCoord(centre.x + dx * c - dy * s, centre.y + dx * s + dy * c, point.z);
}

// A point given in the text plane's own frame, in the coordinates its plane (origin, normal, x axis) was taken in:
// those of the work frame the views draw the rubber bands in.
CCoord OnTextPlane(const std::array<double, 9>& plane, const CCoord& point)
{
    const CCoord origin(plane[0], plane[1], plane[2]);
    CCoord normal(plane[3], plane[4], plane[5]), x(plane[6], plane[7], plane[8]);
    // Both axes are brought to length 1 first: on a slanted face the x axis comes from a cross
    // product and is shorter, which would shrink the box.
    normal = normal.UnitCopy();
    x = x.UnitCopy();
    const CCoord y = normal.Cross(x);
    return origin.Plus(x.Times(point.x)).Plus(y.Times(point.y)).Plus(normal.Times(point.z));
}

// The frame of the text plane (origin, normal, x axis) defined by the word and selected, its body's owner popped.
CString PlaneText(const std::array<double, 9>& plane, const char* word)
{
    // The blanks at both ends let the glyph text be joined on directly. The word decides which
    // kind of frame is defined: $deffrm2 for the temporary one, $deffrm1 for the one the glyphs
    // are drawn in.
    CString text;
    text.Format(" #h{Plane[[%f,%f,%f],[%f,%f,%f],[%f,%f,%f]]} %s $selfrm $getbd3 $pop ", plane[0], plane[1], plane[2],
                plane[3], plane[4], plane[5], plane[6], plane[7], plane[8], word);
    return text;
}

// A closed planar outline as the kit keeps one: a shell of one closed wire loop, or of a sheet of one face.
bool IsClosedOutline(int body, int shell)
{
    int count = 0;
    int* loops = rbShLoop(body, shell, &count);
    // More than one loop, or a single loop of another shape, is not an outline that can be
    // extruded.
    const bool outline = count == 1 && loops && rbLShape(body, loops[0]) == 1;
    if (loops) db_Free(loops);
    return outline;
}

// The text of the glyph segments, in the coordinates of the text plane.
class GlyphText {
public:
    // The scale is the number of font units per model length; the segments are divided by it.
    GlyphText(double scale, bool solid) : m_scale(scale), m_solid(solid) {}

    void StartFigure(int orientation)
    {
        m_first = false;
        m_orientation = orientation;
    }
    void Line(const POINT& from, const POINT& to)
    {
        // A line without length is dropped before Append, so it does not use up the figure's first
        // place; the next real segment takes it.
        if (SamePoint(from, to)) return;
        CString segment;
        segment.Format(" #t{XY[[%f,%f]]} #t{XY[[%f,%f]]} #m{0} $lineX1", X(from), Y(from), X(to), Y(to));
        Append(segment);
    }
    void Bezier(const POINT& s0, const POINT& c1, const POINT& c2, const POINT& e)
    {
        // A first control point lying on the start gives the curve no direction there, so the
        // curve is replaced by the two lines of its control polygon.
        if (SamePoint(s0, c1)) {
            Line(c1, c2);
            Line(c2, e);
            return;
        }
        dbCurve curve{};
        cv_MallocCurve(&curve, dbCurveBezier, 3);
        auto* bezier = static_cast<dbCvBezier*>(curve.data);
        const POINT* controls[4] = {&s0, &c1, &c2, &e};
        for (int i = 0; i < 4; ++i) {
            bezier->points[i][0] = X(*controls[i]);
            bezier->points[i][1] = Y(*controls[i]);
            bezier->points[i][2] = 0.0;
        }
        CString segment;
        segment.Format(" [ #t{XY[[%f,%f]]}", X(s0), Y(s0));
        // The curve is handed over as six points to pass through. The two ends are written from
        // the original points and not evaluated, so neighbouring segments print the same digits
        // where they meet.
        for (const double t : {0.2, 0.4, 0.6, 0.8}) {
            double p[3] = {};
            cvPosition(&curve, t, p);
            CString point;
            point.Format(" #t{XY[[%f,%f]]}", p[0], p[1]);
            segment += point;
        }
        CString end;
        end.Format(" #t{XY[[%f,%f]]} ] #m{0} $curveX1", X(e), Y(e));
        cv_FreeCurve(&curve);
        Append(segment + end);
    }
    const CString& Text() const { return m_text; }

private:
    double X(const POINT& p) const { return p.x / m_scale; }
    // Font coordinates grow downwards and the text plane's y upwards, hence the sign. At a scale
    // of 100 a y of 300 becomes -3.
    double Y(const POINT& p) const { return -p.y / m_scale; }
    void Append(const CString& segment)
    {
        // m_first is false until the figure's first segment has been added. That segment ends in
        // $E2S2 and later ones in $pop, so three lines give $E2S2, $pop, $pop. For solids, a
        // figure of orientation 0 gets $pop throughout.
        const bool shell = !m_first && !(m_solid && m_orientation == 0);
        m_text += segment + (shell ? " $E2S2" : " $pop");
        m_first = true;
    }

    double m_scale;
    bool m_solid;
    bool m_first = false;
    int m_orientation = 0;
    CString m_text;
};

// One entry per figure: 1 when its points turn counter-clockwise in the path's own coordinates.
std::vector<int> FigureOrientations(const std::vector<POINT>& points, const std::vector<BYTE>& types)
{
    std::vector<int> entries;
    std::vector<POINT> figure;
    const auto close = [&] {
        if (figure.empty()) return;
        // A last point that repeats the first is dropped; otherwise the corner there would be
        // measured between equal points and lost.
        if (figure.size() > 1 && SamePoint(figure.front(), figure.back())) figure.pop_back();
        double sum = 0.0;
        const std::size_t n = figure.size();
        // With fewer than three points the sum stays 0, but an entry is still added, so the
        // entries keep step with the figures.
        for (std::size_t i = 0; n >= 3 && i < n; ++i)
            CTextOutlineCommand::AddTurningAngle(figure[(i + 1) % n], figure[i], figure[(i + n - 1) % n], sum);
        entries.push_back(sum > 0.0 ? 1 : 0);
        figure.clear();
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (types[i] == PT_MOVETO) close();
        figure.push_back(points[i]);
        if (types[i] & PT_CLOSEFIGURE) close();
    }
    // Takes in a last figure that ended without the close flag; after a closed one the list is
    // empty and nothing is added.
    close();
    return entries;
}

}  // namespace

CTextOutlineCommand::CTextOutlineCommand(int id) : CModelCommand(id)
{
    m_args[0].SetKind(kPointRecordKind, 0, 0);
    m_args[1].SetKind(kDirectionRecordKind, 0, 0);
    m_nArgs = 2;
    LoadSettings();
}

CTextOutlineCommand::~CTextOutlineCommand()
{
    SaveSettings();
}

int CTextOutlineCommand::GetKind()
{
    return 1;
}

// The menu changes as soon as one of the records holds a decided input.
int CTextOutlineCommand::GetContextMenuRow()
{
    for (const CPickArgument& record : m_args)
        if (record.GetInputState() & kInputDecided) return kPickedRow;
    return kOpenRow;
}

int CTextOutlineCommand::LoadSettings()
{
    m_strText = "ここに文字を入力してください";
    m_strFace = "@ＭＳ 明朝";
    ReadCommandSettings(m_strKey, {{"String", &m_strText}, {"Font", &m_strFace}, {"Text Height", &m_dHeight},
                                   {"Text Width", &m_dWidth}, {"Thick", &m_dThick}, {"Bold", &m_nBold},
                                   {"Italic", &m_nItalic}, {"Solid", &m_nSolid}, {"Position", &m_nPosition}});
    // The position indexes the nine rows of the anchor tables, so a stored value outside 0 to 8
    // becomes 4, the centre.
    if (m_nPosition < 0 || m_nPosition > 8) m_nPosition = 4;
    return 1;
}

int CTextOutlineCommand::SaveSettings()
{
    // The names and fields must match the list in LoadSettings, or a value would be written under
    // a name that is not read back.
    WriteCommandSettings(m_strKey, {{"String", &m_strText}, {"Font", &m_strFace}, {"Text Height", &m_dHeight},
                                    {"Text Width", &m_dWidth}, {"Thick", &m_dThick}, {"Bold", &m_nBold},
                                    {"Italic", &m_nItalic}, {"Solid", &m_nSolid}, {"Position", &m_nPosition}});
    return 1;
}

CPickArgument* CTextOutlineCommand::GetArgument(int index)
{
    return index >= 0 && index < int(m_args.size()) ? &m_args[std::size_t(index)] : nullptr;
}

CCoord CTextOutlineCommand::PickedPoint(const CPickArgument& record) const
{
    // The latest pick counts; without one the last known point stands in.
    return record.GetPickCount() > 0 ? record.GetValue(record.GetPickCount() - 1) : m_ptLast;
}

bool CTextOutlineCommand::IsVerticalFace() const
{
    return !m_strFace.empty() && m_strFace[0] == '@';
}

void CTextOutlineCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 0) {
        ShowTextDialog();
    } else if (m_nStep == 1) {
        BeginDirectionStep();
    } else if (m_nStep == 2) {
        // For typed input OnParamInput has already set m_p2 and m_angle, so they are kept as
        // entered and not derived from a pick.
        if (code != kEventParamInput) {
            m_p2 = PickedPoint(m_args[1]);
            m_angle = C2DAngle(m_p1, m_p2);
        }
        Execute();
        // The reset has to come before the dialog, which makes the record at m_nStep the current
        // one: after drawing, that must be record 0 again.
        ResetArguments();
        ShowTextDialog();
    }
}

void CTextOutlineCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    for (CPickArgument& record : m_args) record.Reset();
    m_nStep = 0;
}

int CTextOutlineCommand::AcceptPick(int x, int y, int action)
{
    // The text starts where the face was clicked, whatever snaps the program has chosen.
    if (m_pArg == &m_args[0]) m_args[0].SetFlags(m_args[0].GetFlags() | kPointOnFaceSnap);
    return CModelCommand::AcceptPick(x, y, action);
}

int CTextOutlineCommand::OnCommand()
{
    ResetArguments();
    return 1;
}

void CTextOutlineCommand::OnCancel()
{
    // The temporary frame is taken back while the command is still in charge of it, before the
    // base class handles the cancel.
    CancelTextPlane();
    CModelCommand::OnCancel();
}

int CTextOutlineCommand::OnParamInput(int code)
{
    if (code != 0) return CModelCommand::OnParamInput(code);
    // A typed value has a meaning only while the direction is being asked for; 0 tells the caller
    // that it was not taken.
    if (m_nStep != 1) return 0;
    const int kind = g_wndValueInput.GetInputKind();
    if (kind == 1) {
        C2DAngle angle;
        if (g_wndValueInput.GetAngle(&angle) != 1) return 0;
        m_angle = angle;
        // A typed angle is turned into a point at distance 1, since only the direction counts.
        // With m_p1 at the origin, 90 degrees gives (0, 1).
        m_p2 = m_ptLast = m_p1.OffsetPolar(angle.GetRadians(), 1.0);
    } else if (kind == 2) {
        CCoord point;
        if (g_wndValueInput.GetPoint(&point) != 2) return 0;
        m_p2 = m_ptLast = point;
        m_angle = C2DAngle(m_p1, m_p2);
    } else {
        return 0;
    }
    // Storing the point and marking the record as typed makes typed input look decided to the
    // steps that follow, as a pick would.
    m_args[1].SetInputState(kInputTyped);
    m_args[1].SetPointAt(0, m_p2);
    return 1;
}

void CTextOutlineCommand::ShowTextDialog()
{
    CancelTextPlane();
    CDlgTextOutline dialog;
    dialog.m_strText = m_strText;
    dialog.m_strFace = m_strFace;
    dialog.m_dHeight = m_dHeight;
    dialog.m_dWidth = m_dWidth;
    dialog.m_dThick = m_dThick;
    dialog.m_nBold = m_nBold;
    dialog.m_nItalic = m_nItalic;
    dialog.m_nSolid = m_nSolid;
    dialog.m_nPosition = m_nPosition;
    dialog.m_pView = reinterpret_cast<CWnd*>(m_pView);
    ShowPrompt(20843);
    if (dialog.DoModalWith() != IDOK) {
        // Cancelling the dialog ends the command. The return follows at once, so that no member is
        // touched after EndCommand.
        CCommandManager::EndCommand();
        return;
    }
    // The fields are taken over only after OK, so a cancelled dialog leaves the earlier settings
    // as they were.
    m_strText = dialog.m_strText;
    m_strFace = dialog.m_strFace;
    m_dHeight = dialog.m_dHeight;
    m_dWidth = dialog.m_dWidth;
    m_dThick = dialog.m_dThick;
    m_nBold = dialog.m_nBold;
    m_nItalic = dialog.m_nItalic;
    m_nSolid = dialog.m_nSolid;
    m_nPosition = dialog.m_nPosition;
    SaveSettings();
    Deactivate();
    SetCurrentArgument(&m_args[std::size_t(m_nStep)]);
    g_wndValueInput.SetPrompt(0);
    if (m_pSheet) m_pSheet->AddPages(257, 20016);
    ShowPrompt(20607);
}

void CTextOutlineCommand::BeginDirectionStep()
{
    Activate();
    // The plane is defined before the direction record becomes current, so the direction is given
    // in the text plane's own frame.
    DefineTextPlane();
    SetCurrentArgument(&m_args[1]);
    g_wndValueInput.SetPrompt(20527);
    ShowPrompt(20627);
    g_wndValueInput.SetAngleText(m_angle);
    g_wndValueInput.SetPointText(m_ptLast, TRUE);
}

void CTextOutlineCommand::DefineTextPlane()
{
    // The view's grid plane is the starting value for a click in empty space. Without a view
    // m_plane keeps its earlier normal and x axis.
    if (m_pView && GetCommandView()->GetViewport()) {
        double plane[9] = {};
        GetCommandView()->GetViewport()->GetGridPlaneInWorkFrame(plane);
        std::copy(plane, plane + 9, m_plane.begin());
    }
    const CCoord picked = PickedPoint(m_args[0]);
    // The origin moves to the click while the normal and x axis stay. A picked frame or face
    // replaces the whole plane below.
    m_plane[0] = picked.x;
    m_plane[1] = picked.y;
    m_plane[2] = picked.z;
    if (m_args[0].GetPickCount() > 0) {
        const CId id = m_args[0].GetPickedId(0);
        if (id.kind == kFrameElement) {
            // A picked frame supplies its own origin as well, so the text starts there and not at
            // the clicked point. The matrix brings it into the coordinates of the current frame.
            dbMatrix toCurrent = {};
            rbF2FMatrix(rbMCurrent(), id.body, rbMCurrent(), rbFCurrent(), toCurrent, nullptr);
            double origin[3], x[3], y[3], z[3];
            clMakeAxes(toCurrent, origin, x, y, z);
            m_plane = {origin[0], origin[1], origin[2], z[0], z[1], z[2], x[0], x[1], x[2]};
        } else if (id.kind == kLoopElement) {
            double out[3] = {};
            rbLNormal(id.body, id.entity, out);
            // The row runs level in the model, so vertical writing runs down a standing face, whatever the work
            // frame the normal is given in.
            const CFrameTransform input = CFrameTransform::OfKitInput();
            const CCoord normal(out[0], out[1], out[2]);
            // The x axis is model up × normal. A wall with normal (0, -1, 0) gives (1, 0, 0),
            // level and to the right for someone facing it.
            CCoord x = input.TransformVectorInv(CCoord(0, 0, 1)).Cross(normal);
            // On a horizontal face up and normal are parallel and the product vanishes. Model Y
            // then takes the place of up: (0, 1, 0) × (0, 0, 1) = (1, 0, 0).
            if (std::fabs(x.x) <= dbEps && std::fabs(x.y) <= dbEps && std::fabs(x.z) <= dbEps)
                x = input.TransformVectorInv(CCoord(0, 1, 0)).Cross(normal);
            m_plane = {picked.x, picked.y, picked.z, normal.x, normal.y, normal.z, x.x, x.y, x.z};
        }
    }
    // From here on points are measured in the text plane's frame, whose origin is the start point
    // itself.
    m_ptLast = m_p1 = m_p2 = m_origin = CCoord(0, 0, 0);
    // Only a plane the kernel took is cancelled later: a refused one has nothing to take back.
    if (SendCommandText(PlaneText(m_plane, "$deffrm2"), 1)) m_bTempPlane = 1;
}

void CTextOutlineCommand::CancelTextPlane()
{
    // Several paths lead here, some in succession; the flag makes sure that one defined plane is
    // cancelled once.
    if (!m_bTempPlane) return;
    SendCommand("$cancel");
    m_bTempPlane = 0;
}

// Finds the corner where the run starts, so that the chosen position of the text box falls on
// m_p1. It also hands back the box's two edges as vectors. Both the preview and Execute use it,
// which keeps them in agreement.
CCoord CTextOutlineCommand::AnchoredCorner(const CCoord& p2, CCoord& run, CCoord& up) const
{
    CCoord u(p2.x - m_p1.x, p2.y - m_p1.y, 0.0);
    const double length = std::hypot(u.x, u.y);
    // If both points coincide the direction stays zero, so run and up vanish and the corner is
    // m_p1 itself.
    if (length > 0.0) u = CCoord(u.x / length, u.y / length, 0.0);
    // The run is measured in CP932 bytes: a full-width character has two bytes and takes two
    // widths, a half-width one takes one.
    const double bytes = double(Cp932FromUtf8(m_strText).size());
    run = CCoord(bytes * m_dWidth * u.x, bytes * m_dWidth * u.y, 0.0);
    up = CCoord(-u.y * m_dHeight, u.x * m_dHeight, 0.0);
    const double* anchor = IsVerticalFace() ? kVerticalAnchors[m_nPosition] : kHorizontalAnchors[m_nPosition];
    // For 4 bytes, width 5, height 10, direction +X and the centre position, run is (20, 0) and up
    // is (0, 10), so the corner lies at (-10, -5) from m_p1.
    return CCoord(m_p1.x - anchor[0] * run.x - anchor[1] * up.x, m_p1.y - anchor[0] * run.y - anchor[1] * up.y,
                  m_p1.z);
}

void CTextOutlineCommand::DrawFeedback(CModelerView* view, int)
{
    if (!view || !IsForDocument(ViewFace(view)->GetDocument()) || m_nStep != 1) return;
    CDisplayList* list = DocumentFace(ViewFace(view)->GetDocument())->GetDisplayList();
    if (!list) return;
    CCoord p2 = m_ptLast;
    // The same quarter turn as in Execute, so that the box shown is the one the text will fill.
    if (IsVerticalFace()) p2 = TurnedAbout(p2, m_p1, -kPi / 2);
    CCoord run, up;
    const CCoord corner = AnchoredCorner(p2, run, up);
    // The corners are in the text plane's frame, whose origin is the picked start point; drawn as they are, the
    // box stood at the work frame's origin instead of at the start point.
    CPolyline band;
    // The first corner is repeated at the end to close the box.
    for (const CCoord& offset : {CCoord(), run, run.Plus(up), up, CCoord()})
        band.AddPoint(OnTextPlane(m_plane, corner.Plus(offset)));
    band.Rebuild();
    list->DrawRubberBand(&band, nullptr);
}

// Returns 0 for a position outside the text and for a byte that starts no character, so the caller
// draws nothing there.
int CTextOutlineCommand::CharByteLength(const std::string& text, int pos)
{
    if (pos < 0 || pos >= int(text.size())) return 0;
    switch (Cp932ByteType(text, std::size_t(pos))) {
    case Cp932ByteKind::single: return 1;
    case Cp932ByteKind::lead: return 2;
    default: return 0;
    }
}

// Adds the signed turn at b on the way from c through b to a. Round a whole simple figure the
// turns add up to plus or minus 2π, so the sign tells the direction.
void CTextOutlineCommand::AddTurningAngle(const POINT& a, const POINT& b, const POINT& c, double& sum)
{
    if (SamePoint(a, b) || SamePoint(b, c) || SamePoint(a, c)) return;
    double d1[3] = {double(b.x - c.x), double(b.y - c.y), 0.0};
    double d2[3] = {double(a.x - b.x), double(a.y - b.y), 0.0};
    clUnitVector(d1);
    clUnitVector(d2);
    // Going straight on adds nothing.
    if (std::fabs(d1[0] - d2[0]) <= dbEps && std::fabs(d1[1] - d2[1]) <= dbEps) return;
    double t = DirectionAngle(d2[0], d2[1]) - DirectionAngle(d1[0], d1[1]);
    // Brings the difference into the range from -π to π: turning from 170 to -170 degrees gives
    // -340, which becomes the true turn of 20.
    if (t > kPi) t -= 2 * kPi;
    else if (t < -kPi) t += 2 * kPi;
    sum += t;
}

// Returns 0 when the outlines cannot be had, in which case nothing has been sent yet. Text made
// only of blanks returns 1 with empty glyphs.
int CTextOutlineCommand::BuildGlyphText(CString& glyphs, double scale)
{
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) return 0;
    m_nWeight = m_nBold ? FW_BOLD : FW_NORMAL;
    CFont font;
    if (!font.CreateFont(int(scale * m_dHeight), int(scale * m_dWidth), 0, 0, m_nWeight, BYTE(m_nItalic), 0, 0,
                         DEFAULT_CHARSET, 0, 0, 2, 6, m_strFace.c_str()))
        return 0;
    // The earlier font is selected again on each way out below, because the new one is destroyed
    // with this call and must not still be in use by the context.
    CFont* previous = dc.SelectObject(&font);
    const std::string text = Cp932FromUtf8(m_strText);
    GlyphText segments(scale, m_nSolid != 0);
    for (int p = 0; p < int(text.size()); ++p) {
        // Each character gets a path of its own. TA_UPDATECP makes TextOut start at the pen and
        // move it on, so the characters follow one another although 0, 0 is passed.
        dc.BeginPath();
        const UINT align = dc.SetTextAlign(TA_UPDATECP);
        const int c = CharByteLength(text, p);
        if (c == 1 || c == 2) dc.TextOut(0, 0, CString(Utf8FromCp932(text.substr(std::size_t(p), std::size_t(c)))));
        // Steps over the second byte, which belongs to the character just drawn.
        if (c == 2) ++p;
        dc.SetTextAlign(align);
        dc.EndPath();
        // A character without an outline (a space) adds nothing; the pen has moved on past it.
        const int count = dc.GetPath(nullptr, nullptr, 0);
        if (count <= 0) continue;
        std::vector<POINT> points(static_cast<std::size_t>(count));
        std::vector<BYTE> types(static_cast<std::size_t>(count));
        if (dc.GetPath(points.data(), types.data(), count) != count) continue;
        const std::vector<int> orientations = FigureOrientations(points, types);
        // The figure number starts at -1 because each move raises it before use. bezier tells how
        // many control points of the current curve have been collected: 0, 1 or 2.
        int figure = -1, bezier = 0;
        POINT last{}, start{}, s0{}, c1{}, c2{};
        for (int i = 0; i < count; ++i) {
            const POINT& point = points[std::size_t(i)];
            const BYTE type = types[std::size_t(i)];
            if (type == PT_MOVETO) {
                last = start = point;
                segments.StartFigure(orientations[std::size_t(++figure)]);
                bezier = 0;
                continue;
            }
            if (type != PT_LINETO && type != (PT_LINETO | PT_CLOSEFIGURE) && type != PT_BEZIERTO &&
                type != (PT_BEZIERTO | PT_CLOSEFIGURE)) {
                // One unknown point type gives up the whole text, not just this character.
                AfxMessageBox("文字の輪郭線が抽出できません。", MB_OK);
                dc.SelectObject(previous);
                return 0;
            }
            if (figure < 0) continue;
            if (type == PT_LINETO) {
                segments.Line(last, point);
            } else if (type == (PT_LINETO | PT_CLOSEFIGURE)) {
                if (!SamePoint(point, last)) {
                    segments.Line(last, point);
                    segments.Line(point, start);
                }
            } else {
                // A curve arrives as three points: two controls and an end. If the close flag
                // comes before the third, the points gathered so far are joined by straight lines
                // instead.
                const bool closes = (type & PT_CLOSEFIGURE) != 0;
                if (bezier == 0) {
                    if (closes) {
                        segments.Line(last, point);
                        segments.Line(point, start);
                    } else {
                        s0 = last;
                        c1 = point;
                        bezier = 1;
                    }
                } else if (bezier == 1) {
                    if (closes) {
                        segments.Line(s0, c1);
                        segments.Line(last, point);
                        segments.Line(point, start);
                        bezier = 0;
                    } else {
                        c2 = point;
                        bezier = 2;
                    }
                } else {
                    segments.Bezier(s0, c1, c2, point);
                    // Closes the figure with a line; when the curve already ends at the start,
                    // Line drops it.
                    if (closes) segments.Line(point, start);
                    bezier = 0;
                }
            }
            last = point;
        }
    }
    dc.SelectObject(previous);
    glyphs = segments.Text();
    return 1;
}

// Builds the text that turns the wires of the current body into solids. A result of 0 means that
// the wires stay as they are, which SendTexts does not treat as a failure.
int CTextOutlineCommand::SolidTexts(CString& text)
{
    const int body = rbBCurrent();
    int count = 0;
    int* shells = rbBShell(body, &count);
    std::vector<int> laminas(shells, shells + count);
    if (shells) db_Free(shells);
    for (std::size_t i = 0; i < laminas.size();) {
        if (!IsClosedOutline(body, laminas[i])) {
            AfxMessageBox(m_nBold || m_nItalic ? "斜体・太字の為、ソリッドシェルにできません" : "ソリッドシェルにできません", MB_OK);
            // One outline that is not closed gives up the solids for the whole text, not just for
            // its own character.
            laminas.clear();
            break;
        }
        // An outline lying inside another is a hole, as in the letter O. It is taken off the list
        // so that it is not extruded as a piece of its own.
        bool inside = false;
        for (std::size_t j = 0; j < laminas.size() && !inside; ++j) {
            if (j == i) continue;
            inside = prCheckCloop(body, laminas[j], laminas[i]) == 0;
            // The test may leave an error pending; it is cleared so that later kit calls do not
            // take it for theirs.
            if (dbErrPending()) dbErrCode = 0;
        }
        // After erasing, the next outline has moved to index i, so i advances only when nothing
        // was erased.
        if (inside) laminas.erase(laminas.begin() + std::ptrdiff_t(i));
        else ++i;
    }
    if (laminas.empty()) return 0;
    CString list;
    for (const int shell : laminas) {
        CString item;
        item.Format("#S{SH[%d,%d]} ", body, shell);
        list += item;
    }
    // The sign of the thickness picks the side and the length is sent as positive: -5 goes along
    // (0, 0, -1) with length 5.
    if (m_dThick > 0)
        text.Format("[%s] { $LaminaX1 } $map2 { #u{Coord[0,0,1]} #l{%f} $Liffa2 } $map2 { $L2S1 } $map2 { $revshl } $map2",
                    list.c_str(), m_dThick);
    else
        text.Format("[%s] { $LaminaX1 } $map2 { #u{Coord[0,0,-1]} #l{%f} $Liffa2 } $map2 { $L2S1 } $map2", list.c_str(),
                    -m_dThick);
    return 1;
}

int CTextOutlineCommand::SendTexts(const CString& glyphs, int frame)
{
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    // The mark is set before the first text goes out, so that Execute can take back whatever was
    // drawn up to a failure.
    MarkHistory();
    if (!SendCommandText(PlaneText(m_plane, "$deffrm1") + glyphs + "$getbd2 $rmself2", 0)) return 0;
    CString move, turn;
    // Glyphs hang below y = 0 from the top of their cell, so the height is added to bring the
    // bottom of the cell onto the corner.
    move.Format("$getbd2 $B2S { #v{Coord[%f,%f,0]} $mvshl } $map2", m_origin.x, m_origin.y + m_dHeight);
    double angle = std::fmod(m_angle.GetRadians(), 2 * kPi);
    // fmod keeps the sign, so a negative angle is raised by a full turn: -90 degrees is sent as
    // 270.
    if (angle < 0) angle += 2 * kPi;
    // The axis stands on the corner along the plane's normal. It passes through the place the
    // glyphs reach after the move, so the move has to come first in the text.
    turn.Format("$getbd2 $B2S { #d{Line[[%f,%f,0],[%f,%f,1]]} #a{%f} #m{0} $rotshl } $map2", m_origin.x, m_origin.y,
                m_origin.x, m_origin.y, angle * 57.29577951308232);
    if (!SendCommandText(move + turn, 0)) return 0;
    CString lamina;
    // The wires are already in place here. If SolidTexts declines, the chain stops without an
    // error and the text stays as wires.
    if (m_nSolid && SolidTexts(lamina) && !SendCommandText(lamina, 0)) return 0;
    CString closing;
    // The closing text selects the frame that was current before drawing, so the text plane does
    // not stay in force.
    closing.Format(" $getbd2 $getbd2 #F{FID[%d]} $selfrm $pop $B2S { #v{Coord[0,0,0]} $cmbshl } $map2 $count #K{1} "
                   "$roll #m{0} $delbd ",
                   frame);
    if (!SendCommandText(closing, 1)) return 0;
    CompactHistory();
    return 1;
}

int CTextOutlineCommand::Execute()
{
    CancelTextPlane();
    // Read after the temporary plane is cancelled; before that, the current frame would be the
    // temporary one, and SendTexts would return to it.
    const int frame = rbFCurrent();
    // The larger of height and width becomes 1000 font units: height 10 and width 5 give a scale
    // of 100 and a font of 1000 by 500. The whole-number coordinates are then fine enough for the
    // outlines.
    const double scale = m_dHeight >= m_dWidth ? 1000.0 / m_dHeight : 1000.0 / m_dWidth;
    CString glyphs;
    if (!BuildGlyphText(glyphs, scale)) return 0;
    // A text without outlines, such as blanks only, ends here before the history is marked or
    // anything is sent.
    if (glyphs.empty()) return 0;

    CCoord p2 = m_p2;
    if (IsVerticalFace()) {
        p2 = TurnedAbout(p2, m_p1, -kPi / 2);
        // The angle sent to the kit is turned together with the point, because the glyphs are
        // rotated by the angle while the corner is found from the point.
        m_angle = m_angle.PlusRadians(-kPi / 2);
    }
    CCoord run, up;
    m_origin = AnchoredCorner(p2, run, up);
    if (SendTexts(glyphs, frame)) return 1;
    MessageBeep(1);
    AfxMessageBox("作図できなかった文字があります", MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
    // Takes the model back to the mark, so a text drawn only in part does not remain.
    RollBackToMark();
    return 0;
}
