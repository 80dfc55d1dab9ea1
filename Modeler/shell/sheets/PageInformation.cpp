/*
 * Builds the text report of the information page. OnInitDialog makes the document's own model
 * current and calls BuildReport, which picks a Report method by element kind; these ask the
 * geometry kernel for data, turn lengths into the display unit and add lines to m_strReport
 * through AppendLine. Curves are converted as a whole before printing, surfaces value by value
 * while printing. The measuring helper works on whatever m_id names, and a shell's volume figures
 * must be filled in before the dialog opens.
 */
#include "PageInformation.h"

#include "shell/ElementProperty.h"
#include "Lib/Frame.h"
#include "Gdi.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "Lib/Loop.h"
#include "shell/ModelerDoc.h"
#include "stone/PartsList.h"
#include "Lib/Shell.h"
#include "stone/ShellStoneAttributes.h"
#include "Lib/Site.h"
#include "stone/StoneFrames.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CPageInformation, CPropertyPage)

namespace {

constexpr int kDefaultPrecision = 2;
// 303 mm times this factor gives 10.
constexpr double kTraditionalUnit = 0.033003300330033;   // millimetres to the 30.3 mm unit

// "Length Precision" as stored; outside 0..15 its default.
int Precision()
{
    const int precision = g_cSystemSettings.m_nLengthPrecision;
    return precision < 0 || precision > 15 ? kDefaultPrecision : precision;
}

double Display(double value)
{
    // ToDisplayUnit changes its argument in place; working on the by-value parameter leaves the
    // caller's number alone and lets the result stand inside an expression.
    g_cSystemSettings.ToDisplayUnit(value);
    return value;
}

CString Point3(const char* label, const double p[3])
{
    const int n = Precision();
    // Each %12.*f takes two arguments, the int precision and then the double, which is why n is
    // repeated before every coordinate. With n = 2 the value 12.5 fills twelve columns: seven
    // spaces and 12.50.
    return FormatString("%s(%12.*f, %12.*f, %12.*f)", label, n, p[0], n, p[1], n, p[2]);
}

CString Point4(const char* label, const double p[4])
{
    const int n = Precision();
    return FormatString("%s(%12.*f, %12.*f, %12.*f, %12.*f)", label, n, p[0], n, p[1], n, p[2], n, p[3]);
}

CString Value(const char* label, double value)
{
    return FormatString("%s(%12.*f)", label, Precision(), value);
}

void DisplayPoint(double p[3])
{
    // Works in place on the first three numbers only, so a rational control point with four can be
    // passed and keeps its weight.
    for (int i = 0; i < 3; ++i) p[i] = Display(p[i]);
}

// A stone format of the value, read back as the number it shows.
double StoneRounded(double value, int kind)
{
    // atof reads up to the first character that cannot belong to a number and gives 0 if the text
    // does not start with one, so the stone format has to begin with the figure.
    return std::atof(FormatStoneLength(value, kind).c_str());
}

// The curve's lengths and points in the display unit (weights and directions stay).
void CurveToDisplay(dbCurve& curve)
{
    // The conversion is done in place, so it must run just once on a curve; a second run would
    // scale the values again.
    if (!curve.data) return;
    switch (curve.kind) {
    case dbCurveLine: {
        auto* line = static_cast<dbCvLine*>(curve.data);
        DisplayPoint(line->start);
        DisplayPoint(line->end);
        break;
    }
    case dbCurveArc: {
        auto* arc = static_cast<dbCvArc*>(curve.data);
        arc->radius = Display(arc->radius);
        DisplayPoint(arc->centre);
        DisplayPoint(arc->start);
        DisplayPoint(arc->end);
        break;
    }
    case dbCurveBezier: {
        auto* bezier = static_cast<dbCvBezier*>(curve.data);
        // A curve of degree n has n + 1 control points, hence the <=: degree 3 converts points 0
        // to 3. The B-spline cases below carry a count of their own and use <.
        for (int i = 0; i <= bezier->degree; ++i) DisplayPoint(bezier->points[i]);
        break;
    }
    case dbCurveRationalBezier: {
        auto* bezier = static_cast<dbCvRBezier*>(curve.data);
        for (int i = 0; i <= bezier->degree; ++i) DisplayPoint(bezier->points[i]);
        break;
    }
    case dbCurveBSpline: {
        auto* spline = static_cast<dbCvBSpline*>(curve.data);
        for (int i = 0; i < spline->count; ++i) DisplayPoint(spline->points[i]);
        break;
    }
    case dbCurveRationalBSpline: {
        auto* spline = static_cast<dbCvRBSpline*>(curve.data);
        for (int i = 0; i < spline->count; ++i) DisplayPoint(spline->points[i]);
        break;
    }
    case dbCurveComposite: {
        auto* sequence = static_cast<CurveSeq*>(curve.data);
        // Segments are curves in their own right, so the same function runs on each, nested
        // composites included.
        for (int i = 0; i < sequence->count; ++i) CurveToDisplay(sequence->curves[i]);
        break;
    }
    default: break;
    }
}

// Clears the kit's error word; true when it held an ordinary failure.
bool TakeFailure()
{
    // Only the low two bits are tested; a word in which they are not 2 is left as it is, and the
    // result is false.
    const bool failed = (dbErrCode & 3) == 2;
    if (failed) dbErrCode = 0;
    return failed;
}

}  // namespace

CPageInformation::CPageInformation() : CPropertyPage(IDD) {}

CPageInformation::~CPageInformation() = default;

BOOL CPageInformation::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CWnd* report = GetDlgItem(kReportId);
    if (report)
        if (CFont* font = report->GetFont()) {
            LOGFONT logFont{};
            if (font->GetLogFont(&logFont)) {
                // A fixed-width face, so that columns padded with spaces line up; the size and
                // weight stay those of the control's own font.
                std::strncpy(logFont.lfFaceName, "ＭＳ ゴシック", sizeof(logFont.lfFaceName) - 1);
                // SetFont does not take ownership of the font, so it is kept in a member that
                // lives as long as the page.
                m_font = std::make_unique<CFont>();
                if (m_font->CreateFontIndirect(&logFont)) report->SetFont(m_font.get(), TRUE);
            }
        }
    // The sheet's id and element replace those set before; under another kind of sheet the earlier
    // ones stay.
    if (auto* sheet = dynamic_cast<CElementProperty*>(GetSheet())) {
        m_id = sheet->GetElementId();
        m_pElement = sheet->GetElement();
    }
    // The kernel calls in the Report methods pass body and entity numbers without a model, so the
    // document's own model has to be current while the report is built.
    if (m_pDocument) m_pDocument->PushOwnModel();
    BuildReport(m_id, m_pElement);
    if (m_pDocument) m_pDocument->PopOwnModel();
    if (report) report->SetWindowText(m_strReport.c_str());
    return TRUE;
}

void CPageInformation::AppendLine(const CString& text)
{
    m_strReport += text;
    // CR LF is the line break that Windows edit controls need.
    m_strReport += "\r\n";
}

CString CPageInformation::OwnerName() const
{
    // An element without an owner gives an empty name; the callers test the owner themselves so as
    // to leave the whole line out.
    const CElement* owner = m_pElement ? m_pElement->GetOwner() : nullptr;
    return owner ? CString(owner->GetName()) : CString();
}

CString CPageInformation::BuildReport(const CId& id, CElement* element)
{
    m_id = id;
    m_pElement = element;
    // Clearing first lets the method be called again for another element; otherwise the new lines
    // would follow the old ones.
    m_strReport.clear();
    // The Report methods use m_pElement without testing it, so a null element must end here, with
    // an empty report.
    if (!element) return m_strReport;
    switch (id.kind) {
    case ELEM_MODEL: ReportModel(); break;
    case ELEM_FRAME: ReportFrame(); break;
    case ELEM_BODY: ReportBody(); break;
    case ELEM_LOOP: ReportFace(); break;
    case ELEM_EDGE: ReportEdge(); break;
    case ELEM_VERTEX: ReportVertex(); break;
    case ELEM_GUIDESEAM: ReportGuideLine(); break;
    case ELEM_GUIDEPOINT: ReportGuidePoint(); break;
    case ELEM_SHELL: ReportShell(); break;
    default: break;
    }
    return m_strReport;
}

void CPageInformation::ReportModel()
{
    AppendLine(FormatString("モデル名　　%s", m_pElement->GetName().c_str()));
}

void CPageInformation::ReportFrame()
{
    // A site arrives under the same kind as a work plane, so the type of the object decides which
    // report it gets.
    if (auto* site = dynamic_cast<CSite*>(m_pElement)) {
        AppendLine("敷地");
        AppendLine(FormatString("　間口　： %.3f", Display(site->width)));
        AppendLine(FormatString("　奥行き： %.3f", Display(site->depth)));
        return;
    }
    auto* frame = dynamic_cast<CFrame*>(m_pElement);
    AppendLine(FormatString("作業平面名　%s", m_pElement->GetName().c_str()));
    if (!frame) return;
    // The matrix keeps the X axis from index 0, the Z axis from 8 and the origin from 12. The
    // origin is a length and is converted; the axes are directions and are printed as stored.
    const double* m = frame->frameToWorld;
    double origin[3] = {m[12], m[13], m[14]};
    DisplayPoint(origin);
    AppendLine(Point3("　原点　　　", origin));
    AppendLine(Point3("　Ｚ軸方向　", m + 8));
    AppendLine(Point3("　Ｘ軸方向　", m + 0));
}

// Measures the outer size of the shell named by m_id, with joint 0 before and 1 after the joints
// are cut. With display true the sizes are in the display unit, otherwise in the 30.3 mm unit, and
// each is rounded to what the stone format shows. The result is 1, or 0 with all sizes zero when
// there is no document or the measuring fails, so callers can multiply the sizes without testing
// it.
int CPageInformation::MeasuredSizes(int joint, bool display, double sizes[3])
{
    double extents[3] = {};
    if (!m_pDocument || !MeasureShellSize(*m_pDocument, m_id.body, m_id.entity, extents, joint, 0)) {
        sizes[0] = sizes[1] = sizes[2] = 0;
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        double size = extents[i];
        if (display) size = Display(size);
        else if (std::fabs(size) > dbEps) size *= kTraditionalUnit;
        sizes[i] = StoneRounded(size, 0);
    }
    return 1;
}

void CPageInformation::ReportBody()
{
    AppendLine(FormatString("グループ名　%s", m_pElement->GetName().c_str()));
    int count = 0;
    int* shells = rbBShell(m_id.body, &count);
    AppendLine(FormatString("シェル総数　%d個", count));
    double before = 0;
    double after = 0;
    // MeasuredSizes reads m_id, so the loop points m_id at one shell after another, and the body's
    // own id must be put back afterwards.
    const CId body = m_id;
    for (int i = 0; i < count; ++i) {
        // Type 3 is a solid, as kTypes in ReportShell shows. Wires and surfaces add nothing to the
        // sums, though they are part of the shell count printed above.
        if (rbShType(body.body, shells[i]) != 3) continue;
        m_id = CId(ELEM_SHELL, body.model, body.body, shells[i], 0);
        double sizes[3];
        MeasuredSizes(0, false, sizes);
        // A block of 303 × 303 × 606 mm measures 10 × 10 × 20 units, and 2000 × 0.001 gives 2.
        // Each shell is rounded before it is added, so the total is a sum of rounded figures,
        // which can differ in the last digit from a rounded sum.
        before += StoneRounded(sizes[0] * sizes[1] * sizes[2] * 0.001, 1);
        MeasuredSizes(1, false, sizes);
        after += StoneRounded(sizes[0] * sizes[1] * sizes[2] * 0.001, 1);
    }
    m_id = body;
    // The kernel allocated the list, so it goes back through db_Free and not through free or
    // delete.
    db_Free(shells);
    AppendLine(FormatString("切数(目地切り前)　(%s)", FormatStoneLength(before, 1).c_str()));
    AppendLine(FormatString("切数(目地切り後)　(%s)", FormatStoneLength(after, 1).c_str()));
}

void CPageInformation::ReportShell()
{
    const bool volumeFailed = m_bVolumeFailed;
    AppendLine(FormatString("名称　　　　　%s", m_pElement->GetName().c_str()));
    if (m_pElement->GetOwner()) AppendLine(FormatString("グループ名　　%s", OwnerName().c_str()));
    static const char* const kTypes[] = {"シェルタイプ　２次元ワイヤシェル", "シェルタイプ　３次元ワイヤシェル",
                                         "シェルタイプ　サーフェスシェル", "シェルタイプ　ソリッドシェル"};
    const int type = rbShType(m_id.body, m_id.entity);
    AppendLine(type >= 0 && type <= 3 ? kTypes[type] : "シェルタイプ　不明");
    // The volume figures were computed before the dialog opened; if that failed, volume and centre
    // are left out and the rest of the report still follows.
    if (!volumeFailed) {
        // Display scales a length, so a volume needs it three times: with a factor of 0.1, 1000
        // becomes 100, then 10, then 1.
        const double volume = Display(Display(Display(m_volume[0])));
        AppendLine(FormatString("体積　　　　　(%.*f)", Precision(), volume));
        // Element 0 of m_volume is the volume, and 1 to 3 are the centre of gravity, plain
        // coordinates that are converted once.
        double centre[3] = {m_volume[1], m_volume[2], m_volume[3]};
        DisplayPoint(centre);
        AppendLine(Point3("重心　　　　　", centre));
    }
    // Counts triangles: a run of n points makes n - 2 of them, so 3 points give 1 and 6 give 4.
    // Runs of fewer than 3 points add nothing instead of lowering the sum.
    int polygons = 0;
    if (auto* shell = dynamic_cast<CShell*>(m_pElement))
        for (int i = 0; i < shell->LoopCount(); ++i) {
            const CLoop* loop = shell->LoopAt(i);
            for (int p = 0; p < loop->PolygonCount(); ++p)
                for (const dbPolyRun* run = loop->PolygonAt(p).runs; run; run = run->next)
                    polygons += run->count == 3 ? 1 : std::max(run->count - 2, 0);
        }
    if (polygons > 0) AppendLine(FormatString("ポリゴン数  %d", polygons));
    AppendLine("");

    CStoneAttr attributes;
    GetShellStoneAttributes(m_id.body, m_id.entity, attributes);
    // A negative part number is shown as 0.
    AppendLine(FormatString("部材番号              %d", std::max(attributes.m_nNumber, 0)));
    if (!attributes.m_strMaterial.empty())
        AppendLine(FormatString("材質                  %s", attributes.m_strMaterial.c_str()));
    if (!attributes.m_strFinish.empty())
        AppendLine(FormatString("磨き・仕上げ（作業）  %s", attributes.m_strFinish.c_str()));

    double before[3], after[3];
    // These sizes are in the display unit and serve the outline and volume lines.
    MeasuredSizes(0, true, before);
    MeasuredSizes(1, true, after);
    const auto outline = [](const char* label, const double s[3]) {
        return FormatString("%s%s×%s×%s", label, FormatStoneLength(s[0], 0).c_str(), FormatStoneLength(s[1], 0).c_str(),
                            FormatStoneLength(s[2], 0).c_str());
    };
    AppendLine(outline("最大外形(目地切り前)  ", before));
    AppendLine(outline("最大外形(目地切り後)  ", after));
    const double blockBefore = before[0] * before[1] * before[2];
    const double blockAfter = after[0] * after[1] * after[2];
    const int unit = g_cSystemSettings.m_nUnitType;
    if (unit == 0 || unit == 2 || unit == 3) {
        AppendLine(FormatString("体積(目地切り前)      %s", FormatStoneLength(blockBefore, 1).c_str()));
        AppendLine(FormatString("体積(目地切り後)      %s", FormatStoneLength(blockAfter, 1).c_str()));
    }
    double cutBefore = blockBefore * 0.001;
    double cutAfter = blockAfter * 0.001;
    // With unit type 1 the product of the display sizes is used for the cut figure as it is. For
    // the other types the shell is measured again in the 30.3 mm unit, because there a length of
    // 303 mm must enter the product as 10 and not as its display value.
    if (unit != 1) {
        double sizes[3];
        MeasuredSizes(0, false, sizes);
        cutBefore = sizes[0] * sizes[1] * sizes[2] * 0.001;
        MeasuredSizes(1, false, sizes);
        cutAfter = sizes[0] * sizes[1] * sizes[2] * 0.001;
    }
    AppendLine(FormatString("切数(目地切り前)      %s", FormatStoneLength(cutBefore, 1).c_str()));
    AppendLine(FormatString("切数(目地切り後)      %s", FormatStoneLength(cutAfter, 1).c_str()));
    // An empty value writes no line. A label from the parts list is padded to 22 bytes to line up
    // with the values above, while the fallback label carries its spaces already.
    const auto user = [this](const CString& value, const CString& label, const char* fallback) {
        if (value.empty()) return;
        if (!label.empty()) AppendLine(FormatString("%-22s%s", label.c_str(), value.c_str()));
        else AppendLine(FormatString("%s%s", fallback, value.c_str()));
    };
    user(attributes.m_strUser1, g_cPartsList.m_aAlias[14], "(ユーザー設定１)      ");
    user(attributes.m_strUser2, g_cPartsList.m_aAlias[15], "(ユーザー設定２)      ");
}

void CPageInformation::ReportFace()
{
    AppendLine(FormatString("名称　　　　　%s", m_pElement->GetName().c_str()));
    if (m_pElement->GetOwner()) AppendLine(FormatString("グループ名　　%s", OwnerName().c_str()));
    const int type = rbLGCType(m_id.body, m_id.entity);
    // Only types 3 and 4 have surface details to print; a face of another type ends after its
    // names.
    if (type != 3 && type != 4) return;
    // Zeroed first, so that sf_FreeSfset gets a defined set on the failure path too, where the
    // kernel may have filled in nothing.
    SurfSet set{};
    raLSurfSet(m_id.body, m_id.entity, &set);
    if (TakeFailure()) {
        sf_FreeSfset(&set);
        return;
    }
    for (int i = 0; i < set.count; ++i) {
        const dbSurface& surface = set.surfaces[i];
        // The first group goes on to ReportSurface, which writes nothing for a kind it has no case
        // for; 272, 976 and 992 get just their type name.
        switch (surface.kind) {
        case 16: case 32: case 48: case 64: case 80: case 96: case 112: case 128: case 144: case 176: case 192:
            ReportSurface(surface);
            break;
        case 272: AppendLine("曲面タイプ　　NURBS 境界 Gregory パッチ"); break;
        case 976: AppendLine("曲面タイプ　　一般境界 Gregory パッチ"); break;
        case 992: AppendLine("曲面タイプ　　オフセット曲面"); break;
        default: AppendLine("ループタイプ　不明"); break;
        }
    }
    sf_FreeSfset(&set);
}

void CPageInformation::ReportSurface(const dbSurface& surface)
{
    if (!surface.data) return;
    // The surface is const and stays in model units, so a copy is converted. That copy is static
    // and shared: the next call overwrites it, so a printed line can use only one result at a
    // time.
    const auto displayed = [](const double p[3]) {
        static double copy[3];
        copy[0] = p[0];
        copy[1] = p[1];
        copy[2] = p[2];
        DisplayPoint(copy);
        return copy;
    };
    const auto points3 = [this, &displayed](double (*points)[3], int count) {
        for (int i = 0; i < count; ++i)
            AppendLine(Point3(FormatString("制御点 %3d点　", i + 1).c_str(), displayed(points[i])));
    };
    // Only x, y and z are converted; the fourth number, the weight, is printed as stored.
    const auto points4 = [this](double (*points)[4], int count) {
        for (int i = 0; i < count; ++i) {
            double p[4] = {points[i][0], points[i][1], points[i][2], points[i][3]};
            DisplayPoint(p);
            AppendLine(Point4(FormatString("制御点 %3d点　", i + 1).c_str(), p));
        }
    };
    const auto degrees = [this](int u, int v) {
        AppendLine(FormatString("ｕ方向の次数　(%3d)", u));
        AppendLine(FormatString("ｖ方向の次数　(%3d)", v));
    };
    switch (surface.kind) {
    case dbSurfacePlane: {
        const auto* plane = static_cast<const dbSfPlane*>(surface.data);
        AppendLine("曲面タイプ　　平面");
        AppendLine(Point3("原　　点　　　", displayed(plane->origin)));
        AppendLine(Point3("Ｚ軸方向　　　", plane->normal));
        AppendLine(Point3("Ｘ軸方向　　　", plane->xaxis));
        break;
    }
    case dbSurfaceSphere: {
        const auto* sphere = static_cast<const dbSfSphere*>(surface.data);
        AppendLine("曲面タイプ　　球面");
        AppendLine(Value("半　　径　　　", Display(sphere->radius)));
        AppendLine(Point3("中 心 点　　　", displayed(sphere->centre)));
        AppendLine(Point3("Ｚ軸方向　　　", sphere->axis));
        AppendLine(Point3("Ｘ軸方向　　　", sphere->xaxis));
        break;
    }
    case dbSurfaceCylinder:
    case dbSurfaceCone: {
        const bool cylinder = surface.kind == dbSurfaceCylinder;
        // Both kinds are read through dbSfCylinder. The same field is a point on the axis for a
        // cylinder and the apex for a cone, so only the labels differ.
        const auto* shape = static_cast<const dbSfCylinder*>(surface.data);
        AppendLine(cylinder ? "曲面タイプ　　円柱面" : "曲面タイプ　　円錐面");
        AppendLine(Value("半　　　　　　径　", Display(shape->radius)));
        AppendLine(Point3(cylinder ? "中心軸上の点　　　" : "頂　　　　　　点　", displayed(shape->point)));
        AppendLine(Point3("中心軸のＺ軸方向　", shape->axis));
        AppendLine(Point3("中心軸のＸ軸方向　", shape->xaxis));
        break;
    }
    case dbSurfaceBezier: {
        const auto* bezier = static_cast<const dbSfBezier*>(surface.data);
        AppendLine("曲面タイプ　　Bezier パッチ");
        degrees(bezier->udegree, bezier->vdegree);
        // A patch has degree + 1 control points in each direction: degrees 3 and 2 give 4 × 3 =
        // 12, read as one flat array.
        points3(bezier->points, (bezier->udegree + 1) * (bezier->vdegree + 1));
        break;
    }
    case dbSurfaceRationalBezier: {
        const auto* bezier = static_cast<const dbSfRBezier*>(surface.data);
        AppendLine("曲面タイプ　　有理 Bezier パッチ");
        degrees(bezier->udegree, bezier->vdegree);
        points4(bezier->points, (bezier->udegree + 1) * (bezier->vdegree + 1));
        break;
    }
    case dbSurfaceBSpline:
    case dbSurfaceRationalBSpline: {
        const bool rational = surface.kind == dbSurfaceRationalBSpline;
        // Orders and counts are read through dbSfBSpline for both kinds, which relies on the two
        // structures beginning alike. Points and knots are taken through the kind's own structure,
        // since rational points have four numbers instead of three.
        const auto* spline = static_cast<const dbSfBSpline*>(surface.data);
        AppendLine(rational ? "曲面タイプ　　有理 B-spline 曲面" : "曲面タイプ　　B-spline 曲面");
        AppendLine(FormatString("ｕ方向の位数　　　(%3d)", spline->uorder));
        AppendLine(FormatString("ｖ方向の位数　　　(%3d)", spline->vorder));
        AppendLine(FormatString("ｕ方向の制御点数　(%3d)", spline->ucount));
        AppendLine(FormatString("ｖ方向の制御点数　(%3d)", spline->vcount));
        const int count = spline->ucount * spline->vcount;
        if (rational) points4(static_cast<const dbSfRBSpline*>(surface.data)->points, count);
        else points3(spline->points, count);
        const double* uknots = rational ? static_cast<const dbSfRBSpline*>(surface.data)->uknots : spline->uknots;
        const double* vknots = rational ? static_cast<const dbSfRBSpline*>(surface.data)->vknots : spline->vknots;
        // A knot vector has order + control point count entries: order 4 with 6 points prints 10.
        // Knots are parameters, not lengths, so they are not converted.
        for (int i = 0; i < spline->uorder + spline->ucount; ++i)
            AppendLine(FormatString("ｕ方向のﾉｯﾄﾍﾞｸﾄﾙ[%3d] (%12.*f)", i + 1, Precision(), uknots[i]));
        for (int i = 0; i < spline->vorder + spline->vcount; ++i)
            AppendLine(FormatString("ｖ方向のﾉｯﾄﾍﾞｸﾄﾙ[%3d] (%12.*f)", i + 1, Precision(), vknots[i]));
        break;
    }
    default: break;
    }
}

// Expects a curve that CurveToDisplay has already converted, and prints its numbers unchanged; a
// curve still in model units would come out in the wrong unit.
void CPageInformation::ReportCurve(const dbCurve& curve)
{
    const auto points3 = [this](double (*points)[3], int count) {
        for (int i = 0; i < count; ++i) AppendLine(Point3(FormatString("制御点%2d点　", i + 1).c_str(), points[i]));
    };
    const auto points4 = [this](double (*points)[4], int count) {
        for (int i = 0; i < count; ++i) AppendLine(Point4(FormatString("制御点%2d点　", i + 1).c_str(), points[i]));
    };
    // The data pointer is tested here, before a case casts and reads it.
    switch (curve.data ? curve.kind : 0) {
    case dbCurveLine: {
        const auto* line = static_cast<const dbCvLine*>(curve.data);
        AppendLine("曲線ﾀｲﾌﾟ　　　直線");
        AppendLine(Point3("始点座標　　　", line->start));
        AppendLine(Point3("終点座標　　　", line->end));
        break;
    }
    case dbCurveArc: {
        const auto* arc = static_cast<const dbCvArc*>(curve.data);
        AppendLine("曲線ﾀｲﾌﾟ　　　円弧");
        AppendLine(Value("半径　　　　　", arc->radius));
        AppendLine(Point3("中心点　　　　", arc->centre));
        AppendLine(Point3("法線ﾍﾞｸﾄﾙ 　　", arc->normal));
        AppendLine(Point3("始点座標　　　", arc->start));
        AppendLine(Point3("終点座標　　　", arc->end));
        break;
    }
    case dbCurveBezier: {
        const auto* bezier = static_cast<const dbCvBezier*>(curve.data);
        AppendLine("曲線ﾀｲﾌﾟ　　　Bezier 曲線");
        AppendLine(FormatString("次数　　　　　(%d)", bezier->degree));
        points3(bezier->points, bezier->degree + 1);
        break;
    }
    case dbCurveRationalBezier: {
        const auto* bezier = static_cast<const dbCvRBezier*>(curve.data);
        AppendLine("曲線ﾀｲﾌﾟ　　　有理 Bezier 曲線");
        AppendLine(FormatString("次数　　　　　(%d)", bezier->degree));
        points4(bezier->points, bezier->degree + 1);
        break;
    }
    case dbCurveBSpline:
    case dbCurveRationalBSpline: {
        const bool rational = curve.kind == dbCurveRationalBSpline;
        const auto* spline = static_cast<const dbCvBSpline*>(curve.data);
        AppendLine(rational ? "曲線ﾀｲﾌﾟ　　　有理 B-spline 曲線" : "曲線ﾀｲﾌﾟ　　　B-spline 曲線");
        AppendLine(FormatString("位数　　　　　(%d)", spline->order));
        AppendLine(FormatString("制御点数　　　(%d)", spline->count));
        if (rational) points4(static_cast<const dbCvRBSpline*>(curve.data)->points, spline->count);
        else points3(spline->points, spline->count);
        const double* knots = rational ? static_cast<const dbCvRBSpline*>(curve.data)->knots : spline->knots;
        // Here too the number of knots is order + count: order 4 with 5 points prints 9.
        for (int i = 0; i < spline->order + spline->count; ++i)
            AppendLine(FormatString("ﾉｯﾄﾍﾞｸﾄﾙ[%2d](%12.*f)", i + 1, Precision(), knots[i]));
        break;
    }
    default: break;
    }
    double length = 0;
    // Measured from parameter 0 to 1 on the converted curve, so the length is in the display unit
    // already and must not pass through Display.
    cvCurveLen(&curve, 0, 1, &length);
    AppendLine(Value("長さ    　　　", length));
}

void CPageInformation::ReportEdge()
{
    AppendLine(FormatString("名称　　　　　%s", m_pElement->GetName().c_str()));
    // Zeroed so that the tests below and cv_FreeCurve find a defined state even if the kernel
    // fills nothing in.
    dbCurve curve{};
    rbECurve(m_id.body, m_id.entity, &curve);
    // The result is not needed; the call keeps an ordinary failure from staying in the error word
    // and being taken for one of a later call.
    TakeFailure();
    CurveToDisplay(curve);
    if (curve.kind >= dbCurveLine && curve.kind <= dbCurveRationalBSpline) {
        ReportCurve(curve);
    } else if (curve.kind == dbCurveComposite && curve.data) {
        // ReportCurve has no case for a composite, so its type, total length and number of
        // segments are written here, followed by each segment with a length of its own.
        const auto* sequence = static_cast<const CurveSeq*>(curve.data);
        AppendLine("曲線ﾀｲﾌﾟ　　　複合曲線");
        double length = 0;
        cvCurveLen(&curve, 0, 1, &length);
        AppendLine(Value("長さ    　　　", length));
        AppendLine(FormatString("区分数  　　　(%d)", sequence->count));
        for (int i = 0; i < sequence->count; ++i) ReportCurve(sequence->curves[i]);
    }
    cv_FreeCurve(&curve);
}

void CPageInformation::ReportVertex()
{
    AppendLine(FormatString("名称　　　　　%s", m_pElement->GetName().c_str()));
    double p[3] = {};
    rbVPosition(m_id.body, m_id.entity, p);
    DisplayPoint(p);
    AppendLine(Point3("座標値　　　　", p));
}

void CPageInformation::ReportGuidePoint()
{
    AppendLine(FormatString("名称　　　　%s", m_pElement->GetName().c_str()));
    double p[3] = {};
    rbPPosition(m_id.body, m_id.entity, p);
    DisplayPoint(p);
    AppendLine(Point3("座標値　　　　", p));
}

void CPageInformation::ReportGuideLine()
{
    AppendLine(FormatString("名称　　　　%s", m_pElement->GetName().c_str()));
    dbCurve curve{};
    rbSCurve(m_id.body, m_id.entity, &curve);
    TakeFailure();
    CurveToDisplay(curve);
    // A line with bound 0 has no ends, so a point on it and a direction are shown instead of start
    // and end.
    if (curve.data && curve.kind == dbCurveLine && curve.bound == 0) {
        double first[3], second[3];
        // The direction is the step from parameter 0 to 1 and not a unit vector: (10, 0, 0) and
        // (30, 0, 0) give (20, 0, 0). Both points are in the display unit, as the curve was
        // converted before.
        cvPosition(&curve, 0, first);
        cvPosition(&curve, 1, second);
        const int n = Precision();
        AppendLine("曲線ﾀｲﾌﾟ　　　直線");
        AppendLine(Point3("　通過点　　", first));
        AppendLine(FormatString("　方向　　　(%12.*f, %12.*f, %12.*f)", n, second[0] - first[0], n, second[1] - first[1], n,
                                second[2] - first[2]));
    } else if (curve.data && curve.kind == dbCurveArc && curve.bound == 0) {
        // An arc with bound 0 is a full circle, so start, end and length are left out.
        const auto* arc = static_cast<const dbCvArc*>(curve.data);
        AppendLine("曲線ﾀｲﾌﾟ　　　円");
        AppendLine(Value("半径　　　　　", arc->radius));
        AppendLine(Point3("中心点　　　　", arc->centre));
    } else if (curve.kind >= dbCurveLine && curve.kind <= dbCurveRationalBSpline) {
        // Lines and arcs with ends come here too, along with the other simple curves.
        ReportCurve(curve);
    } else if (curve.kind == dbCurveComposite && curve.data) {
        const auto* sequence = static_cast<const CurveSeq*>(curve.data);
        AppendLine("曲線ﾀｲﾌﾟ　　　複合曲線");
        AppendLine(FormatString("区分数  　　　(%d)", sequence->count));
        // Unlike a composite edge, a composite guide line gets no total length, only that of each
        // segment.
        for (int i = 0; i < sequence->count; ++i) ReportCurve(sequence->curves[i]);
    }
    // Every branch above ends here, so the curve's data is released whichever form was printed,
    // and also when none was.
    cv_FreeCurve(&curve);
}
