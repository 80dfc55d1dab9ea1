/*
 * Fills a dialog with the geometry and attributes of one entity. TemplateOf yields the template
 * number that the constructor takes, and SetScales has to come before the dialog opens, because
 * OnInitDialog writes the rows once. From there ShowKindLines fills the rows that depend on the
 * entity's type and ShowCommonLines the pen, layer and swatch rows. Lengths and points share one
 * path through the Show helpers: scale by the layer ratio, convert from millimetres, then format
 * as text.
 */
#include "CDlg2DEntityInfo.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "CDR2D_Leader.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dObj.h"
#include "2D/Geo2d.h"
#include "WindowDC.h"

#include <cmath>

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
constexpr BYTE kHatchGroup = 56;

// Indexed directly by the curve attribute, 0 to 7, so the order of the names matters.
const char* const kPenTypes[] = {"：実線", "：短破線", "：点線", "：短一点鎖線", "：短二点鎖線", "：長破線", "：長一点鎖線", "：長二点鎖線"};
// Pen widths count from 1: width 3 reads entry 2, "：中線".
const char* const kPenWidths[] = {"：極細", "：細線", "：中線", "：太線", "：極太"};

const char* CurveKindName(int kind)
{
    switch (kind) {
    case 16: return "：直線";
    case 32: return "：円弧";
    case 48: return "：Bezier曲線";
    case 64: return "：有理Bezier曲線";
    case 80: return "：B-spline曲線";
    case 96: return "：有理B-spline曲線";
    case 1008: return "：複合曲線";
    default: return "：";
    }
}

const char* DimensionKindName(int kind)
{
    switch (kind) {
    case 0: return "：直列";
    case 2: return "：並列";
    case 3: return "：角度";
    case 6: return "：直径";
    case 7: return "：半径";
    case 8: return "：距離";
    case 10: return "：角丸め";
    case 11: return "：面取り";
    default: return "：";
    }
}

// The tolerance holds for each axis on its own, not for the distance: points 9e-7 apart in both x
// and y coincide, though they lie about 1.27e-6 apart.
bool Coincide(const Geo2dPoint& a, const Geo2dPoint& b)
{
    return std::fabs(a.x - b.x) <= 1e-6 && std::fabs(a.y - b.y) <= 1e-6;
}

}  // namespace

BEGIN_MESSAGE_MAP(CEntityInfoSwatch, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CEntityInfoSwatch::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(1, 1);
    dc.FillSolidRect(client, m_colour);
}

// The entity is held by pointer and not copied, so it must outlive the dialog's use of it. Null is
// accepted and leaves the rows as the template has them.
CDlg2DEntityInfo::CDlg2DEntityInfo(CWnd* pParent, UINT nTemplate, const CDR2D_Entity* pEntity)
    : CDialog(nTemplate, pParent), m_pEntity(pEntity), m_nTemplate(nTemplate)
{
}

// A full circle is an arc entity whose end points coincide, so an arc closed to within 1e-6 gets
// the circle template. The 0 result is no template, so it has to be tested before a dialog is
// constructed with it.
UINT CDlg2DEntityInfo::TemplateOf(const CDR2D_Entity& entity)
{
    switch (entity.GetType()) {
    case DR2D_TYPE_LINE: return 1334;
    case DR2D_TYPE_ARC: {
        Geo2dPoint start;
        Geo2dPoint end;
        const auto& arc = static_cast<const CDR2D_Arc&>(entity);
        arc.GetStartPoint(&start);
        arc.GetEndPoint(&end);
        return Coincide(start, end) ? 1335 : 1336;
    }
    case DR2D_TYPE_CURVE: return 1337;
    case DR2D_TYPE_TEXT: return 1338;
    case DR2D_TYPE_DIMENSION: return 1339;
    case DR2D_TYPE_LEADER: return 1340;
    case DR2D_TYPE_BALLOON: return 1341;
    case DR2D_TYPE_ELLIPSE: return static_cast<const CDR2D_Ellipse&>(entity).IsArc() ? 1358 : 1357;
    default: return 0;
    }
}

// With the flag at 0 the ratio passed in is ignored and 1.0 is stored, so m_dScaleRatio never
// holds a ratio that does not apply.
void CDlg2DEntityInfo::SetScales(double drawingScale, int scaleDiffers, double scaleRatio)
{
    m_dDrawingScale = drawingScale;
    m_bScaleDiffers = scaleDiffers;
    m_dScaleRatio = scaleDiffers ? scaleRatio : 1.0;
}

double CDlg2DEntityInfo::Scaled(double value) const
{
    return m_bScaleDiffers ? value * m_dScaleRatio : value;
}

void CDlg2DEntityInfo::ShowLine(int nID, const CString& text)
{
    SetDlgItemText(nID, text.c_str());
}

// Shows the value as given, with neither scale nor unit conversion, so the caller has to do both
// first. With two display decimals 12.5 becomes "：12.50".
void CDlg2DEntityInfo::ShowNumber(int nID, double value)
{
    ShowLine(nID, FormatString("：%.*f", g_cDr2dObj.GetDisplayDecimals(), value));
}

// Expects the stored, unscaled length. With a ratio of 2 a length of 100 becomes 200 millimetres
// and is then converted to the unit; a value already scaled would get the ratio twice.
void CDlg2DEntityInfo::ShowLength(int nID, double value)
{
    double shown = Scaled(value);
    g_cDr2dObj.MillimetreToUnit(shown);
    ShowNumber(nID, shown);
}

void CDlg2DEntityInfo::ShowPoint(int nID, double x, double y)
{
    double sx = Scaled(x);
    double sy = Scaled(y);
    g_cDr2dObj.MillimetreToUnit(sx);
    g_cDr2dObj.MillimetreToUnit(sy);
    const int decimals = g_cDr2dObj.GetDisplayDecimals();
    ShowLine(nID, FormatString("：(%.*f,%.*f)", decimals, sx, decimals, sy));
}

// A uniform scale leaves angles unchanged, so the ratio is not applied: π/2 shows as 90 on any
// layer.
void CDlg2DEntityInfo::ShowAngle(int nID, double radians)
{
    ShowNumber(nID, radians * kRadiansToDegrees);
}

BOOL CDlg2DEntityInfo::OnInitDialog()
{
    // The swatch must be attached to its control before ShowCommonLines invalidates it; once
    // subclassed, its own OnPaint draws the colour.
    AfxSubclassDlgItem(m_swatch, 7029, this);
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    if (m_pEntity) {
        ShowKindLines();
        ShowCommonLines();
    }
    return TRUE;
}

// The same control numbers from 7019 up mean different things on different templates, so each case
// must match the layout of its own template. The static casts rely on GetType agreeing with the
// entity's real class.
void CDlg2DEntityInfo::ShowKindLines()
{
    switch (m_pEntity->GetType()) {
    case DR2D_TYPE_LINE: {
        const auto& line = static_cast<const CDR2D_Line&>(*m_pEntity);
        Geo2dPoint start;
        Geo2dPoint end;
        line.GetStartPoint(&start);
        line.GetEndPoint(&end);
        ShowPoint(7019, start.x, start.y);
        ShowPoint(7020, end.x, end.y);
        ShowLength(7021, std::hypot(end.x - start.x, end.y - start.y));
        ShowAngle(7022, Geo2dAngleOfLine(&start, &end));
        const CDR2D_Group* pOwner = line.GetOwnerGroup();
        // A line outside any group has no owner and keeps the template's title; only a line owned
        // by a group of the hatch type gets the other one.
        if (pOwner && pOwner->GetGroupType() == kHatchGroup) SetWindowText("図形情報-ハッチング線");
        break;
    }
    case DR2D_TYPE_ARC: {
        const auto& arc = static_cast<const CDR2D_Arc&>(*m_pEntity);
        Geo2dPoint centre;
        Geo2dPoint start;
        Geo2dPoint end;
        arc.GetCenter(&centre);
        arc.GetStartPoint(&start);
        arc.GetEndPoint(&end);
        const double r = arc.GetRadius();
        ShowPoint(7019, centre.x, centre.y);
        ShowLength(7020, r);
        // The template chosen earlier decides between circle and arc here, and the end points are
        // not compared again. The template must therefore come from TemplateOf for this same
        // entity.
        if (m_nTemplate == 1335) {
            ShowLength(7021, kTwoPi * r);
            // The radius is scaled before squaring, so the ratio counts twice in the area: a ratio
            // of 2 gives four times the area.
            const double shown = Scaled(r);
            double area = kPi * shown * shown;
            // An area needs the length conversion twice, once for each dimension. If the unit were
            // ten millimetres, 100 square millimetres would become 10 and then 1.
            g_cDr2dObj.MillimetreToUnit(area);
            g_cDr2dObj.MillimetreToUnit(area);
            ShowNumber(7022, area);
            break;
        }
        // The start angle is lowered by whole turns until it does not exceed the end angle, so the
        // opening is not negative. With a start of 350° and an end of 10° the start becomes -10°,
        // which is also what its row shows, and the opening is 20°.
        double from = Geo2dAngleOfLine(&centre, &start);
        const double to = Geo2dAngleOfLine(&centre, &end);
        while (from > to) from -= kTwoPi;
        const double opening = to - from;
        ShowAngle(7021, from);
        ShowAngle(7022, to);
        ShowLength(7023, std::hypot(end.x - start.x, end.y - start.y));
        // Radius times opening is the arc length only in radians: a radius of 10 over π/2 gives
        // about 15.71.
        ShowLength(7024, r * opening);
        ShowAngle(7025, opening);
        const double shownRadius = Scaled(r);
        // The sector area is r²θ/2: a radius of 10 over π/2 gives about 78.54, a quarter of the
        // full circle. As with the circle, the scaled radius goes in and the unit conversion runs
        // twice.
        double sector = shownRadius * shownRadius * opening / 2.0;
        g_cDr2dObj.MillimetreToUnit(sector);
        g_cDr2dObj.MillimetreToUnit(sector);
        ShowNumber(7026, sector);
        break;
    }
    case DR2D_TYPE_CURVE: {
        // The dialog otherwise holds the entity as const; through this reference a call could
        // change it, so keep to reading here.
        auto& curve = const_cast<CDR2D_Curve&>(static_cast<const CDR2D_Curve&>(*m_pEntity));
        Geo2dPoint start;
        Geo2dPoint end;
        curve.GetStartPoint(&start);
        curve.GetEndPoint(&end);
        ShowLine(7019, CurveKindName(curve.GetCurve()->kind));
        ShowPoint(7020, start.x, start.y);
        ShowPoint(7021, end.x, end.y);
        ShowLength(7022, curve.GetLength());
        break;
    }
    case DR2D_TYPE_TEXT: {
        // Sizes on paper; the insertion point as it stands.
        const auto& text = static_cast<const CDR2D_Text&>(*m_pEntity);
        // A drawing scale of zero or less is replaced by 1 so that the division below is defined.
        // A height of 350 at scale 100 comes out as 3.5 before the unit conversion.
        const double scale = m_dDrawingScale > 0.0 ? m_dDrawingScale : 1.0;
        const int decimals = g_cDr2dObj.GetDisplayDecimals();
        ShowLine(7019, "：" + *text.GetString());
        const double sizes[] = {text.GetCharHeight(), text.GetCharWidth(), text.GetCharSpacing()};
        for (int i = 0; i < 3; ++i) {
            // Divided by the drawing's scale instead of multiplied by the layer ratio, so this
            // does not go through ShowLength. The order of the array fixes the rows: height 7020,
            // width 7021, spacing 7022.
            double size = sizes[i] / scale;
            g_cDr2dObj.MillimetreToUnit(size);
            ShowNumber(7020 + i, size);
        }
        // ShowPoint is not used because it would apply the layer ratio; the point is only
        // converted to the unit.
        double x = text.GetOrigin()->x;
        double y = text.GetOrigin()->y;
        g_cDr2dObj.MillimetreToUnit(x);
        g_cDr2dObj.MillimetreToUnit(y);
        ShowLine(7023, FormatString("：(%.*f,%.*f)", decimals, x, decimals, y));
        ShowLine(7024, text.IsBold() ? "：オン" : "：オフ");
        ShowLine(7025, text.IsVertical() ? "：オン" : "：オフ");
        ShowLine(7026, "：" + text.GetFontName());
        break;
    }
    case DR2D_TYPE_ELLIPSE: {
        const auto& ellipse = static_cast<const CDR2D_Ellipse&>(*m_pEntity);
        Geo2dPoint centre;
        ellipse.GetCenter(&centre);
        ShowPoint(7019, centre.x, centre.y);
        ShowLength(7020, ellipse.GetAxisX());
        ShowLength(7021, ellipse.GetAxisY());
        ShowAngle(7022, ellipse.GetRotation());
        // Only the elliptic arc's template has rows for the start and end angles.
        if (m_nTemplate == 1358) {
            ShowAngle(7023, ellipse.GetStartAngle());
            ShowAngle(7024, ellipse.GetEndAngle());
        }
        break;
    }
    case DR2D_TYPE_LEADER: {
        const auto& leader = static_cast<const CDR2D_Leader&>(*m_pEntity);
        ShowLine(7019, "：" + leader.GetLeaderText());
        ShowPoint(7020, leader.GetTipPoint().x, leader.GetTipPoint().y);
        break;
    }
    case DR2D_TYPE_BALLOON: {
        const auto& balloon = static_cast<const CDR2D_Balloon&>(*m_pEntity);
        ShowLine(7019, "：" + balloon.GetNumber());
        ShowPoint(7020, balloon.GetTargetPoint().x, balloon.GetTargetPoint().y);
        ShowAngle(7021, balloon.GetLeaderAngle());
        break;
    }
    case DR2D_TYPE_DIMENSION:
        ShowDimensionLines();
        break;
    default:
        break;
    }
}

// All dimension kinds share one template, so each case fills the rows it has values for and hides
// the others. An unknown kind gets the bare "：" and text, with nothing hidden.
void CDlg2DEntityInfo::ShowDimensionLines()
{
    const auto& dimension = static_cast<const CDR2D_Dimension&>(*m_pEntity);
    const int kind = dimension.GetDimKind();
    ShowLine(7019, DimensionKindName(kind));
    const CString* pText = dimension.GetText();
    ShowLine(7020, "：" + (pText ? *pText : CString()));
    Geo2dPoint origin;
    dimension.GetOriginPoint(&origin);
    const auto point = [&](int nID, const Geo2dPoint& p) { ShowPoint(nID, p.x, p.y); };
    const auto hide = [&](std::initializer_list<int> labels) {
        // A hidden label takes its row's value with it.
        for (int label : labels) {
            // Pairs are 4001 with 7021, 4002 with 7023, 4003 with 7024, and any other label with
            // 7025, so a new label needs its own branch. Row 7022 is not in the pairing and stays
            // visible for every kind.
            const int value = label == 4001 ? 7021 : label == 4002 ? 7023 : label == 4003 ? 7024 : 7025;
            for (int nID : {label, value})
                if (CWnd* pItem = GetDlgItem(nID)) pItem->ShowWindow(SW_HIDE);
        }
    };
    switch (kind) {
    case 0:
    case 2:
        point(7022, dimension.GetPointAt(0));
        point(7023, dimension.GetPointAt(1));
        ShowAngle(7024, dimension.GetFirstAngle());
        ShowAngle(7025, dimension.GetSecondAngle());
        // The row's label is rewritten because this kind shows its second point there.
        SetDlgItemText(4002, "引出点．．(Xn,Yn)");
        hide({4001});
        break;
    case 3:
        point(7021, origin);
        point(7022, dimension.GetPointAt(0));
        point(7023, dimension.GetPointAt(1));
        hide({4003, 4004});
        break;
    case 6:
        point(7021, origin);
        // Point 1 comes before point 0 here, the reverse of the other kinds with two points.
        point(7022, dimension.GetPointAt(1));
        point(7023, dimension.GetPointAt(0));
        ShowAngle(7024, dimension.GetFirstAngle());
        hide({4004});
        break;
    case 7:
        point(7021, origin);
        point(7022, dimension.GetPointAt(2));
        ShowAngle(7024, dimension.GetFirstAngle());
        hide({4002, 4004});
        break;
    case 8:
        point(7022, dimension.GetPointAt(0));
        point(7023, dimension.GetPointAt(1));
        ShowAngle(7024, dimension.GetFirstAngle());
        ShowAngle(7025, dimension.GetSecondAngle());
        hide({4001});
        break;
    case 10:
    case 11:
        point(7021, dimension.GetPointAt(0));
        point(7022, dimension.GetPointAt(1));
        ShowAngle(7024, dimension.GetFirstAngle());
        hide({4002, 4004});
        break;
    default:
        break;
    }
}

void CDlg2DEntityInfo::ShowCommonLines()
{
    const int penType = m_pEntity->GetCurveAttribute();
    // An attribute outside 0 to 7 falls back to the first name, so the table is not read past its
    // ends. The width below is treated the same way for 1 to 5.
    ShowLine(7027, kPenTypes[penType >= 0 && penType <= 7 ? penType : 0]);
    const int penWidth = m_pEntity->GetPenWidth();
    ShowLine(7028, kPenWidths[penWidth >= 1 && penWidth <= 5 ? penWidth - 1 : 0]);
    const CDR2D_Layer* pLayer = m_pEntity->GetLayer();
    // Without a layer the swatch is black, COLORREF 0, and the layer row shows 0.
    m_swatch.m_colour = pLayer ? pLayer->GetColor() : 0;
    m_swatch.Invalidate();
    ShowLine(7030, FormatString("：%d", pLayer ? pLayer->GetNumber() : 0));
}
