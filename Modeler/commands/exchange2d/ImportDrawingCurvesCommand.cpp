/*
 * Turns a drawing file into kernel command texts that make wire curves. OnCommand gets the path
 * from a dialog and ImportFile does the work: the file is read into the document's overlay,
 * CDrawingCurveTexts converts the overlay's elements one by one, and the texts are sent as one
 * list between MarkHistory and CompactHistoryAs. The overlay is working storage, emptied before
 * the reading and again at the end. The decimals and the tolerance from LoadSettings belong
 * together, as the tolerance may not be finer than the last decimal written.
 */
#include "ImportDrawingCurvesCommand.h"

#include "Archive.h"
#include "Lib/C2DDataBase.h"
#include "Lib/C2DGroup.h"
#include "Lib/C2DLayer.h"
#include "Lib/C2DPolyline.h"
#include "Lib/C2DShapes.h"
#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "2D/DrawingFile.h"
#include "shell/FileDialogEx.h"
#include "shell/FileKinds.h"
#include "Formcore.h"
#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "RecordStream.h"
#include "Registry.h"
#include "Resources.h"
#include "2D/StoredFiles.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kDrawingFileKind2D = 10;
constexpr int kDrawingFilterKind = 9;
constexpr int kPromptDialog = 20843;
constexpr int kPromptChoose = 20844;
constexpr int kPromptReading = 20846;
constexpr UINT kHistoryLabel = 20320;
constexpr int kBusyCursor = 3;
constexpr int kNormalCursor = 0;

// The drawing stream: the magic, then records until the end record; the version, the layer table and the
// element block are taken, everything else passed over.
BOOL ReadOverlayStream(CArchive& ar, C2DDataBase& elements, C2DLayerDataBase& layers)
{
    // The magic is tested first and then read in full below, so that the first record begins right
    // after it. The local buffer limits the magic to 16 bytes.
    if (!ArchiveBeginsWith(ar, GetQdwMagic(), GetQdwMagicLength())) return FALSE;
    const RecordReadBuffer buffer;
    char magic[16];
    RecReadBytes(ar, magic, UINT(GetQdwMagicLength()));
    // TRUE is reached only through the end record. A record of length 0 has no body, so it goes
    // straight to RecFinishRead without a reader being called.
    for (;;) {
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        if (frame.type == kRecEnd) break;
        if (frame.length > 0) {
            switch (frame.type) {
            case kRecVersion: {
                int version[4] = {0, 0, 0, 0};
                // The version is read from the record but not kept; no later step depends on it.
                RecReadVersionBody(ar, version);
                break;
            }
            case kRecLayerTable: layers.Serialize(ar); break;
            case kRecEntityBlock: elements.Serialize(ar); break;
            default: break;
            }
        }
        // Closes the frame for each record but the end one, whether its body was read or ignored,
        // so that the next RecBeginRead starts at a record.
        RecFinishRead(ar, frame);
    }
    return TRUE;
}

// The reader holds references to both containers, so it may only be called while they live. Both
// functions below hand it straight to the file reader.
StoredFileReader OverlayReader(C2DDataBase& elements, C2DLayerDataBase& layers)
{
    return [&elements, &layers](CArchive& ar) { return ReadOverlayStream(ar, elements, layers); };
}

// The limit itself counts as near, and a NaN on either side is near to nothing.
bool Near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// The direction of p seen from the centre, axis directions taken within the tolerance.
double DirectionOf(const C2DPoint& centre, const C2DPoint& p, double tolerance)
{
    // The x test comes first, so a point within the tolerance of the centre in both axes gets
    // pi/2.
    if (std::fabs(centre.x - p.x) <= tolerance) return centre.y > p.y ? -kPi / 2 : kPi / 2;
    // Snapping keeps a point to the left at +pi even when it lies a hair below the centre. With
    // centre (0,0), p (-5,-1e-9) and tolerance 1e-6 the result is pi, where atan2 would give
    // nearly -pi and turn the sweep in ConvertArc around.
    if (std::fabs(centre.y - p.y) <= tolerance) return centre.x > p.x ? kPi : 0.0;
    return std::atan2(p.y - centre.y, p.x - centre.x);
}

// Guards the converters: an infinite or NaN value drops the shape before a text is built from it.
bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

BOOL ReadDrawingIntoOverlay(const char* path, C2DDataBase& elements, C2DLayerDataBase& layers, CString& error)
{
    return ReadContentsFile(path, kDrawingFileKind, false, OverlayReader(elements, layers), error);
}

BOOL ReadPlainDrawingIntoOverlay(const char* path, C2DDataBase& elements, C2DLayerDataBase& layers, CString& error)
{
    return ReadPlainFile(path, kDrawingFileKind, OverlayReader(elements, layers), error);
}

// ---- the texts

CString CDrawingCurveTexts::Number(double value) const
{
    // KernelReal may yield no text for a value; "0" then stands in, so the command text stays well
    // formed.
    return CString(KernelReal(value, m_nDecimals).value_or("0"));
}

CString CDrawingCurveTexts::Point(double x, double y) const
{
    return "#t{XY[[" + Number(x) + "," + Number(y) + "]]}";
}

// Walks the list in order and appends to texts, never clearing it. A group is converted by a
// nested call that pushes its own texts, so made stays 0 for it. A line followed by a group
// holding one circle gives four texts: line, circle, the group's closing text, the outer closing
// text. An empty list still gives the closing text, and the result is 1 in each case.
int CDrawingCurveTexts::ConvertOverlayToKernelText(CObList& list, std::vector<CString>& texts) const
{
    for (POSITION position = list.GetHeadPosition(); position;) {
        auto* pElement = dynamic_cast<C2DPrimitive*>(list.GetNext(position));
        if (!pElement) continue;
        CString text;
        int made = 0;
        if (auto* p = dynamic_cast<C2DLine*>(pElement)) made = ConvertLine(*p, text);
        else if (auto* p = dynamic_cast<C2DCircle*>(pElement)) made = ConvertCircle(*p, text);
        else if (auto* p = dynamic_cast<C2DArc*>(pElement)) made = ConvertArc(*p, text);
        else if (auto* p = dynamic_cast<C2DEllipse*>(pElement)) made = ConvertEllipse(*p, text);
        else if (auto* p = dynamic_cast<C2DEllipseArc*>(pElement)) made = ConvertEllipseArc(*p, text);
        else if (auto* p = dynamic_cast<C2DPolyline*>(pElement)) made = ConvertPolyline(*p, text);
        else if (auto* p = dynamic_cast<C2DGroup*>(pElement)) ConvertOverlayToKernelText(p->m_elements, texts);
        if (made && !text.empty()) texts.push_back(text);
    }
    texts.push_back("$getbd2 $glucv1");
    return 1;
}

int CDrawingCurveTexts::ConvertLine(const C2DLine& line, CString& text) const
{
    const C2DPoint& a = line.m_start;
    const C2DPoint& b = line.m_end;
    if (!Finite({a.x, a.y, b.x, b.y})) return 0;
    // A length equal to the tolerance is dropped too.
    if (std::hypot(b.x - a.x, b.y - a.y) <= m_dTolerance) return 0;
    if (Near(a.x, b.x, m_dTolerance) && Near(a.y, b.y, m_dTolerance)) return 0;
    text = Point(a.x, a.y) + " " + Point(b.x, b.y) + " #m{0} $lineX1 $pop";
    return 1;
}

int CDrawingCurveTexts::ConvertCircle(const C2DCircle& circle, CString& text) const
{
    if (!Finite({circle.m_centre.x, circle.m_centre.y, circle.m_dRadius})) return 0;
    if (circle.m_dRadius <= m_dTolerance) return 0;
    text = Point(circle.m_centre.x, circle.m_centre.y) + " #r{" + Number(circle.m_dRadius) + "} #m{0} $circX1 $pop $pop";
    return 1;
}

int CDrawingCurveTexts::ConvertArc(const C2DArc& arc, CString& text) const
{
    const C2DPoint& c = arc.m_centre;
    const C2DPoint& s = arc.m_start;
    const C2DPoint& e = arc.m_end;
    if (!Finite({c.x, c.y, s.x, s.y, e.x, e.y, arc.m_dRadius})) return 0;
    if (arc.m_dRadius <= m_dTolerance) return 0;
    // Equal ends leave no sweep to measure, so the arc is taken as the full circle.
    if (Near(s.x, e.x, m_dTolerance) && Near(s.y, e.y, m_dTolerance)) {
        text = Point(c.x, c.y) + " #r{" + Number(arc.m_dRadius) + "} #m{0} $circX1 $pop $pop";
        return 1;
    }
    const double a = DirectionOf(c, s, m_dTolerance);
    double b = DirectionOf(c, e, m_dTolerance);
    // The arc runs counter-clockwise from start to end, so the end's angle is lifted by a full
    // turn when it lies below the start's. From (5,0) to (0,-5) around the origin, a is 0 and b
    // goes from -pi/2 to 3pi/2.
    if (a > b) b += 2 * kPi;
    // Two end points and a radius fit both a short and a long arc; this flag tells which one is
    // meant. A sweep of 3pi/2 gives 1, one of pi/2 gives 0, and an exact half circle counts as
    // large.
    const int large = b - a >= kPi ? 1 : 0;
    text.Format("%s %s #r{%s} #m{%d} #m{0} $arcX4 $pop $pop", Point(s.x, s.y).c_str(), Point(e.x, e.y).c_str(),
                Number(arc.m_dRadius).c_str(), large);
    return 1;
}

namespace {

// The rotation must be finite, since the results of KernelReal are used unchecked; both callers
// test it first. No decimals count is passed, so m_nDecimals does not coarsen the direction: at
// two decimals a rotation of 0.004 would be written as none.
CString Direction(double rotation)
{
    return "#u{Coord[" + *KernelReal(std::cos(rotation)) + "," + *KernelReal(std::sin(rotation)) + ",0]}";
}

}  // namespace

int CDrawingCurveTexts::ConvertEllipse(const C2DEllipse& ellipse, CString& text) const
{
    const double rotation = ellipse.m_rotation.GetRadians();
    if (!Finite({ellipse.m_centre.x, ellipse.m_centre.y, ellipse.m_dRadiusX, ellipse.m_dRadiusY, rotation})) return 0;
    // One radius within the tolerance is enough to drop the ellipse, as it would collapse to a
    // line.
    if (ellipse.m_dRadiusX <= m_dTolerance || ellipse.m_dRadiusY <= m_dTolerance) return 0;
    text = Point(ellipse.m_centre.x, ellipse.m_centre.y) + " " + Direction(rotation) + " #r{" +
           Number(ellipse.m_dRadiusX) + "} #r{" + Number(ellipse.m_dRadiusY) + "} $ellipX2 $pop $pop $pop";
    return 1;
}

int CDrawingCurveTexts::ConvertEllipseArc(const C2DEllipseArc& arc, CString& text) const
{
    // Degrees in a radian. The start and end angles are written in degrees, so pi/2 becomes 90,
    // while the rotation goes in as a direction vector.
    constexpr double kDegrees = 57.29577951308232;
    const double rotation = arc.m_rotation.GetRadians();
    const double start = arc.m_start.GetRadians() * kDegrees;
    const double end = arc.m_end.GetRadians() * kDegrees;
    if (!Finite({arc.m_centre.x, arc.m_centre.y, arc.m_dRadiusX, arc.m_dRadiusY, rotation, start, end})) return 0;
    if (arc.m_dRadiusX <= m_dTolerance || arc.m_dRadiusY <= m_dTolerance) return 0;
    text = Point(arc.m_centre.x, arc.m_centre.y) + " " + Direction(rotation) + " #r{" + Number(arc.m_dRadiusX) +
           "} #r{" + Number(arc.m_dRadiusY) + "} #a{" + Number(start) + "} #a{" + Number(end) + "} $EllipseArcX1 $pop";
    return 1;
}

int CDrawingCurveTexts::ConvertPolyline(const C2DPolyline& polyline, CString& text) const
{
    const auto differs = [this](const C2DPoint& p, const C2DPoint& q) {
        return !Near(p.x, q.x, m_dTolerance) || !Near(p.y, q.y, m_dTolerance);
    };
    std::vector<C2DPoint> kept;
    for (int i = 0; i < polyline.m_points.GetSize(); ++i) {
        const C2DPoint& p = polyline.m_points.GetPoint(i);
        // One bad point drops the whole polyline, not just the point.
        if (!Finite({p.x, p.y})) return 0;
        // The comparison is with the last point kept, not the previous point of the file, so small
        // steps add up. With tolerance 0.1 and x at 0, 0.06 and 0.12, the second point is dropped
        // and the third kept.
        if (kept.empty() || differs(p, kept.back())) kept.push_back(p);
    }
    // For curve type 1 the points are control points of a uniform quadratic B-spline, replaced
    // here by points on the curve. The curve itself starts and ends at the middle of the outer
    // legs, so the first and last control points are added to reach the true ends.
    if (polyline.m_nCurveType == 1 && !kept.empty()) {
        std::vector<C2DPoint> smooth {kept.front()};
        // Adding 2 to i, rather than subtracting from the unsigned size, keeps the test right for
        // fewer than three points; the loop is then skipped.
        for (size_t i = 0; i + 2 < kept.size(); ++i) {
            const C2DPoint &q0 = kept[i], &q1 = kept[i + 1], &q2 = kept[i + 2];
            for (int k = 0; k <= 3; ++k) {
                const double t = k / 3.0;
                // The weights sum to 1 for each t. With (0,0), (2,0) and (2,2), t = 0 gives the
                // middle of the first leg, (1,0), and t = 1 the middle of the second, (2,1).
                const double w0 = (1 - t) * (1 - t) / 2, w1 = t * (1 - t) + 0.5, w2 = t * t / 2;
                smooth.emplace_back(w0 * q0.x + w1 * q1.x + w2 * q2.x, w0 * q0.y + w1 * q1.y + w2 * q2.y);
            }
        }
        smooth.push_back(kept.back());
        kept = std::move(smooth);
    }
    CString body = "[";
    int written = 0;
    const C2DPoint* pLast = nullptr;
    for (const C2DPoint& p : kept) {
        // Needed after the sampling: the last sample of one span is the first of the next.
        if (pLast && !differs(p, *pLast)) continue;
        body += "#c{Coord[" + Number(p.x) + "," + Number(p.y) + ",0.0]}";
        pLast = &p;
        ++written;
    }
    body += " ]";
    switch (polyline.m_nCurveType) {
    case 0: body += " #m{0} $polyln $pop"; break;
    case 1:
    case 2: body += " #m{0} #m{3} $curve3 $pop"; break;
    default: break;
    }
    // A curve needs two distinct points. The caller's text is left untouched when there are fewer.
    if (written < 2) return 0;
    text = body;
    return 1;
}

// ---- the command

CImportDrawingCurvesCommand::CImportDrawingCurvesCommand(int id) : CModelCommand(id)
{
    CImportDrawingCurvesCommand::LoadSettings();
}

CImportDrawingCurvesCommand::~CImportDrawingCurvesCommand() = default;

// Clamps the decimals to 0..15 and raises the tolerance to at least one unit of the last decimal,
// so points that count as different are not written as the same numbers. With 2 decimals a stored
// tolerance of 0.001 becomes 0.01, while 0.5 stays.
int CImportDrawingCurvesCommand::LoadSettings()
{
    m_nDecimals = std::max(0, std::min(g_cSystemSettings.m_nLengthPrecision, 15));
    m_dTolerance = dbEps;
    CRegistry().ReadDouble(m_strKey.c_str(), "Tolerance", &m_dTolerance);
    const double smallest = std::pow(10.0, -m_nDecimals);
    // Written as a negated comparison so that a NaN from the registry is replaced as well.
    if (!(m_dTolerance >= smallest)) m_dTolerance = smallest;
    return 1;
}

// The document and the kernel interface are tested separately, so the message appears even when
// either is absent.
void CImportDrawingCurvesCommand::OnKernelError()
{
    MessageBeep(MB_OKCANCEL);
    if (m_pDoc) GetCommandDocument()->GetErrorCode();
    AfxMessageBox("読み込みに失敗した形状があります。", MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}

int CImportDrawingCurvesCommand::OnCommand()
{
    ShowPrompt(kPromptDialog);
    CString filter;
    GetFileKindFilterText(kDrawingFilterKind, filter);
    CString extension;
    GetFileKindExtension(kDrawingFileKind2D, extension, 0);
    CFileDialogEx dialog(TRUE, extension.c_str(), nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                         filter.c_str(), nullptr);
    // Held in a local because the dialog structure keeps only a pointer to the text until DoModal
    // returns.
    const CString folder = GetFolderOfKind(kDrawingFileKind2D);
    dialog.m_ofn.lpstrInitialDir = folder;
    ShowPrompt(kPromptChoose);
    // A command started while the dialog is open replaces this one: nothing of it may be touched then.
    const bool managed = CCommandManager::GetCommand(0) == this;
    const INT_PTR answer = dialog.DoModal();
    // Both operands are readable without touching a member. A command that was not the manager's
    // current one before the dialog skips the test and carries on.
    if (managed && CCommandManager::GetCommand(0) != this) return 0;
    if (answer != IDOK) {
        ShowPrompt(0);
        CCommandManager::EndCommand();
        return 0;
    }
    // Remembered before the import, so the folder is kept even when the file cannot be read.
    SetFolderOfKind(kDrawingFileKind2D, dialog.GetFolderPath());
    ImportFile(dialog.GetPathName());
    CCommandManager::EndCommand();
    return 0;
}

void CImportDrawingCurvesCommand::ImportFile(const CString& path)
{
    CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp());
    if (!m_pDoc && app) m_pDoc = app->GetActiveModelerDoc();
    if (!m_pDoc) return;
    // Set only once a document is known, so the early return leaves no busy cursor behind.
    if (app) app->SetCursorKind(kBusyCursor);
    ShowPrompt(kPromptReading);
    C2DDataBase& overlay = GetCommandDocument()->GetOverlay();
    overlay.RemoveAll();
    CString error;
    // The compound form is tried first, then the plain one. If both fail, the plain reader's
    // message is shown unless it is empty, in which case the first message stays.
    BOOL bRead = ReadDrawingIntoOverlay(path.c_str(), overlay, GetCommandDocument()->GetOverlayLayers(), error);
    if (!bRead) {
        CString plainError;
        bRead = ReadPlainDrawingIntoOverlay(path.c_str(), overlay, GetCommandDocument()->GetOverlayLayers(), plainError);
        if (!bRead && !plainError.empty()) error = plainError;
    }
    if (!bRead) {
        if (app) app->SetCursorKind(kNormalCursor);
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONEXCLAMATION);
    } else {
        MarkHistory();
        // An error code whose low two bits are 2 is cleared before and after the conversion, so it
        // does not stand when the texts are sent. A code of 6 is reset to 0; 5 is left as it is.
        if ((dbErrCode & 3) == 2) dbErrCode = 0;
        std::vector<CString> texts;
        CDrawingCurveTexts(m_nDecimals, m_dTolerance).ConvertOverlayToKernelText(overlay, texts);
        if ((dbErrCode & 3) == 2) dbErrCode = 0;
        CString label;
        AfxLoadString(kHistoryLabel, label);
        // Only the last extension is cut off: a file plate.a.dat adds "(plate.a)".
        label += "(" + std::filesystem::path(std::string(path)).stem().string() + ")";
        // The node the texts make carries the file's name too, as a label that stays one label.
        const CString name = m_strName;
        m_strName = KernelLabel(label);
        GetCommandDocument()->SetErrorEnable(1);
        SendCommandList(texts, 1);
        // The name was only lent for the sending and has to be the command's own again afterwards.
        m_strName = name;
        CompactHistoryAs(label);
    }
    overlay.RemoveAll();
    ShowPrompt(0);
    if (app) app->SetCursorKind(kNormalCursor);
}

void RegisterDrawingExchangeCommands(std::map<int, CommandCreator>& classes)
{
    classes[30080] = &CreateCommandOf<CImportDrawingCurvesCommand>;
}
