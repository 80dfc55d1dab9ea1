// The presentation drawing's sheets: the views scaled into their areas with their balloons, the frame, the title
// line, the parts table, and each sheet closed with its page number and company name and saved.
#include "drawings/PresentationDrawing.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "Collections.h"
#include "CommandIds.h"
#include "Cp932.h"
#include "Lib/DisplayList.h"
#include "KitModel.h"
#include "Lib/MirrorBody.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "stone/PartsList.h"
#include "PartsTable.h"
#include "SheetDocument.h"
#include "SheetFooter.h"
#include "drawings/ViewProjection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kTiny = 1e-6;
constexpr int kGroupType = 128;

// The balloon sizes of the 2D settings that a view may shrink: text height A, text width B, balloon size C.
struct BalloonSizes {
    double A = 0, B = 0, C = 0;
    static BalloonSizes Current()
    {
        return {g_cDr2dObj.m_pickup.PickUpStrHight, g_cDr2dObj.m_pickup.PickUpStrWidth, g_cDr2dObj.m_balloon.radius};
    }
    // TextWidth and both balloon generators read these globals, so reduced sizes work only once
    // applied, and the saved ones must be applied again after the view.
    void Apply() const
    {
        g_cDr2dObj.m_pickup.PickUpStrHight = A;
        g_cDr2dObj.m_pickup.PickUpStrWidth = B;
        g_cDr2dObj.m_balloon.radius = C;
    }
};

void AddSheetLine(CDr2dDoc& document, double x0, double y0, double x1, double y1)
{
    document.CreateLineBetween(CDR2D_DisplayPoint(x0, y0), CDR2D_DisplayPoint(x1, y1));
}

// The view's width and height from the model's box in world coordinates; other codes become the plan.
void WorldExtents(CModelerDoc& model, int& view, double& w, double& h)
{
    double box[6] = {0, 0, 0, 0, 0, 0};
    ModelBox(model, box, 1);
    const double x = box[3] - box[0], y = box[4] - box[1], z = box[5] - box[2];
    switch (view) {
    case ID_2D_VIEW_FRONT: w = x, h = z; break;
    case ID_2D_VIEW_LEFT:
    case ID_2D_VIEW_RIGHT: w = y, h = z; break;
    case ID_2D_VIEW_PLAN: w = x, h = y; break;
    default:
        view = ID_2D_VIEW_PLAN;
        w = x, h = y;
        break;
    }
}

// The longest balloon text in bytes over the rows of the output groups.
int LongestBalloonText(const CDisplayList* pMirror)
{
    int longest = 0;
    for (const auto& row : g_cPartsList.m_aRows)
        if (RowIsOutput(*row, pMirror)) longest = std::max(longest, Cp932Length(BalloonText(*row)));
    return longest;
}

// The generation of one call: the sheets made, the layout values and the balloon sizes.
class PresentationRun {
public:
    // The bands are computed once here from the page and title settings; changing those settings
    // later in the run would not move them.
    PresentationRun(CModelerDoc& model, CModelerView* pView, int code, int orientation, double W, double H,
                    int ownSheet, IPartsSeparation* pCommand)
        : m_model(model), m_pView(pView), m_code(code), m_orientation(orientation), m_W(W), m_H(H),
          m_ownSheet(ownSheet), m_pCommand(pCommand), m_bands(PresentationBandsOf(H))
    {
    }

    void Run();

private:
    struct ViewArea {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    bool OpenSheet();
    // Page number, company name, the view rebuilt and the save; false when the sheet had no 2D view.
    bool CloseSheet();
    double ScaleOf(int balloons, double w, double h, double m, double Wa, double Ha, BalloonSizes& sizes) const;
    void SmallArea(int balloons, double Wa, double Ha, double& m, BalloonSizes& sizes) const;
    // Projects the view with its lower-left corner on o and scales the entities it made by s about o.
    void ProjectAndScale(int view, const CDR2D_DisplayPoint& o, const Geo2dMatrix& matrix);
    void Balloons(int view, const CDR2D_DisplayPoint& o, const Geo2dMatrix& matrix, const ViewArea& area);
    void PartsTable();

    CModelerDoc& m_model;
    CModelerView* m_pView;
    int m_code, m_orientation;
    double m_W, m_H;
    int m_ownSheet;
    IPartsSeparation* m_pCommand;
    PresentationBands m_bands;
    CDr2dDoc* m_pSheet = nullptr;
    int m_sheetIndex = 0;
    int m_longest = 0;
};

// Begins an operation on the new sheet that CloseSheet ends, so the two have to be called in
// pairs. When it returns false m_pSheet is null and must not be used.
bool PresentationRun::OpenSheet()
{
    CString path;
    m_pSheet = CreateSheetDocument(&m_model, "加工", m_code, m_orientation, m_W, m_H, path);
    if (m_pSheet) m_pSheet->BeginOperation(ID_STONE_PRESENTATION_DRAWING);
    return m_pSheet != nullptr;
}

bool PresentationRun::CloseSheet()
{
    CDr2dDoc& sheet = *m_pSheet;
    // The page number and company name are written before the operation ends, so that they belong
    // to it, and the save comes last to include them.
    WritePageNumber(m_W, m_bands.title, 10, m_sheetIndex, sheet);
    WriteCompanyName(m_W, 10, sheet);
    sheet.EndOperation();
    return SaveSheetDocument(sheet) != 0;
}

void PresentationRun::SmallArea(int balloons, double Wa, double Ha, double& m, BalloonSizes& sizes) const
{
    if (!balloons) return;
    // When the margin leaves less than 5 for the model it becomes half the area, and the balloon
    // shrinks in the same ratio of 8.4. A width of 60 with C = 7 has m = 58.8, which becomes 30
    // with C about 3.57.
    if (Wa - m < 5) {
        m = Wa / 2;
        sizes.C = m / 8.4;
    }
    // Tests the margin as the width may already have reduced it, so a small height can shrink it a
    // second time.
    if (Ha - m < 5) {
        m = Ha / 2;
        sizes.C = m / 8.4;
    }
}

// Finds the largest scale at which width and height both fit beside the margin m. For texts on the
// guide it may also reduce the text size in sizes, which the caller then has to apply.
double PresentationRun::ScaleOf(int balloons, double w, double h, double m, double Wa, double Ha,
                                BalloonSizes& sizes) const
{
    const CPartsList& list = g_cPartsList;
    constexpr double kNone = std::numeric_limits<double>::infinity();
    double s = kNone;
    if (w > kTiny) {
        if (balloons && list.nBalloonPos && list.nBalloonTxt && m_longest > 0) {
            const double L = m_longest;
            // The largest character width with which the text takes 70 percent of the width left
            // beside the balloons. For Wa = 100, C = 5 and 10 bytes it is 6.3.
            const double a = (Wa - 2 * sizes.C) * 0.7 / L;
            const double s1 = (Wa - L * a * 1.1 - 2 * sizes.C) / w;
            s = (Wa - L * sizes.B * 1.1 - m) / w;
            // A lower bound for the scale: in that example the model keeps 100 - 69.3 - 10 = 20.7
            // of the width. If the full text size with B = 8 leaves less, s1 is used and B drops
            // to 6.3.
            if (s < s1) {
                s = s1;
                if (sizes.B > a) {
                    // The height must be computed before the width is overwritten, since it uses
                    // the old width to keep the proportions.
                    sizes.A = a * sizes.A / sizes.B;
                    sizes.B = a;
                }
            }
        } else {
            s = (Wa - m) / w;
        }
    }
    if (h > kTiny) s = std::min(s, (Ha - m) / h);
    // A view without extent, or an area too small for any, is drawn at full size.
    return std::isfinite(s) && s > kTiny ? s : 1.0;
}

void PresentationRun::ProjectAndScale(int view, const CDR2D_DisplayPoint& o, const Geo2dMatrix& matrix)
{
    CDR2D_Kernel& kernel = m_pSheet->GetKernel();
    // Projection adds to the kernel's entity list, so whatever lies beyond this count afterwards
    // is taken as the view's entities.
    const std::size_t before = kernel.GetEntities().size();
    tagViewRequest request;
    request.first = o;
    request.second = o;
    request.view = view;
    // The returned object is the caller's to delete; the entities are picked up from the kernel
    // instead.
    delete m_pSheet->ProjectModelView(request);
    // A copy of the pointers, taken before the wrapping group is made, so changes to the kernel's
    // list do not disturb the loops. The min keeps the start within the list should it have become
    // shorter.
    const CDR2D_EntityList made(kernel.GetEntities().begin() + std::ptrdiff_t(std::min(before, kernel.GetEntities().size())),
                                kernel.GetEntities().end());
    const bool shellGroups = g_cPartsList.m_nDirectionMode == 2;
    CDR2D_Group* pWrap = g_cDr2dObj.m_exchange.group ? AddViewGroup(kernel, kernel.GetCurrentLayer()) : nullptr;
    for (CDR2D_Entity* pEntity : made) {
        const bool group = pEntity->GetType() == kGroupType;
        // In direction mode 2 only group entities take the matrix and may join the wrapping group;
        // the other entities just have their display rebuilt.
        if (!shellGroups || group) {
            pEntity->Transform(matrix);
            // An entity that already belongs to a group is left there, so it does not get a second
            // parent.
            if (pWrap && pEntity->GetOwnerGroup() == nullptr) pWrap->AddChild(pEntity);
        }
    }
    // Runs as a loop of its own, after the last entity has been transformed, so the display is
    // built from final positions.
    for (CDR2D_Entity* pEntity : made) pEntity->RebuildDisplayPrim();
    if (pWrap) {
        CObList prims;
        FinishViewGroup(pWrap, prims);
    }
}

void PresentationRun::Balloons(int view, const CDR2D_DisplayPoint& o, const Geo2dMatrix& matrix, const ViewArea& area)
{
    const CPartsList& list = g_cPartsList;
    BalloonView bv;
    bv.origin = o;
    bv.matrix = matrix;
    // The area follows the layout of a model box, smallest x, y, z and then largest, so the z
    // places 2 and 5 are not filled.
    bv.area[0] = area.x0;
    bv.area[1] = area.y0;
    bv.area[3] = area.x1;
    bv.area[4] = area.y1;
    bv.view = view;
    bv.longest = m_longest;
    // The radial form needs outside balloons and a text mode other than 2, because it writes only
    // numbers or volumes.
    if (list.bBalloonOval == 2 && list.nBalloonTxt != 2 && list.nBalloonPos)
        AddBalloonsRadial(*m_pSheet, bv, m_model, m_pView);
    else
        AddBalloonsOnGuide(*m_pSheet, bv, m_model, m_pView);
}

// Draws the first view, then an optional second one, the border and title, and hands over to the
// table. A sheet that cannot be opened or closed ends the run there.
void PresentationRun::Run()
{
    CPartsList& list = g_cPartsList;
    if (!OpenSheet()) return;
    m_longest = LongestBalloonText(m_model.GetDisplayList());

    // The kernel's work frame looks along the 3D view.
    const CString cameraFrame = ViewFrameText(ID_2D_VIEW_ISOMETRIC, m_pView);
    m_model.ExecuteCommand(cameraFrame, 0, 0);
    // Parts are moved apart before the model is measured, so the scale allows for the exploded
    // size.
    if (list.bExplodeLeft) {
        if (list.bShellHideLeft) list.m_nDirectionMode = 2;
        if (m_pCommand) m_pCommand->ExplodeParts();
    }
    double box[6] = {0, 0, 0, 0, 0, 0};
    ModelBox(m_model, box);
    m_model.ExecuteCommand("$cancel;", 0, 0);
    double w = box[3] - box[0], h = box[4] - box[1];
    // Views other than the isometric one look along the world axes, so the extents measured in the
    // camera frame are replaced.
    if (list.nLayoutLeft != ID_2D_VIEW_ISOMETRIC) WorldExtents(m_model, list.nLayoutLeft, w, h);

    const BalloonSizes saved = BalloonSizes::Current();
    BalloonSizes sizes = saved;
    // The margin covers both sides together, as it is subtracted once from the width and once from
    // the height.
    double m = list.bWriteBallonLeft ? 8.4 * sizes.C : 5;

    ViewArea area;
    area.x0 = 10;
    area.y1 = m_bands.top - m_bands.e;
    if (m_ownSheet) {
        area.x1 = m_W - 10;
        area.y0 = m_bands.d + 10;
    } else if (m_orientation == 1) {
        // A table on the same sheet gets the lower half in portrait or the right half in
        // landscape; the view takes the other half and stops 5 short of the middle.
        area.x1 = m_W - 10;
        area.y0 = m_H / 2 + 5;
    } else {
        area.x1 = m_W / 2 - 5;
        area.y0 = m_bands.d + 10;
    }
    bool sideBySide = false;
    if (list.nDirectionSub) {
        // The area is cut across its longer side. A portrait sheet of 210 by 297 shared with the
        // table leaves 190 by 124.5 under a title band of 9, so the views stand side by side, 95
        // wide.
        sideBySide = (m_ownSheet && m_orientation == 0) || (!m_ownSheet && m_orientation == 1);
        if (sideBySide)
            area.x1 = area.x0 + (area.x1 - area.x0) / 2;
        else
            area.y0 = area.y1 - (area.y1 - area.y0) / 2;
    }
    const double Wa = area.x1 - area.x0, Ha = area.y1 - area.y0;
    SmallArea(list.bWriteBallonLeft, Wa, Ha, m, sizes);
    double s = ScaleOf(list.bWriteBallonLeft, w, h, m, Wa, Ha, sizes);
    // Has to come before the balloons are drawn, which read the reduced sizes from the global
    // settings.
    sizes.Apply();
    // Centres the scaled model in the area: with Wa = 190 and s * w = 150 the view starts 20 from
    // the left. The matrix scales about this same point, so the corner stays where it is.
    CDR2D_DisplayPoint o(area.x0 + (Wa - s * w) / 2, area.y0 + (Ha - s * h) / 2);
    Geo2dMatrix matrix = Geo2dScaleAbout(s, o.GetX(), o.GetY());
    g_cDr2dObj.m_nPresentationView = 1;
    ProjectAndScale(list.nLayoutLeft, o, matrix);
    if (list.bWriteBallonLeft) Balloons(list.nLayoutLeft, o, matrix, area);
    // The second view and the code after it must find the user's sizes, not the reduced ones.
    saved.Apply();

    ViewArea frame = area;
    if (list.nDirectionSub) {
        // The first view may have left mode 2 and exploded parts behind, so both are set anew for
        // the second view before it is measured.
        list.m_nDirectionMode = 0;
        if (list.bExplodeRight) {
            if (list.bShellHideRight) list.m_nDirectionMode = 2;
            if (m_pCommand) m_pCommand->ExplodeParts();
        } else if (m_pCommand) {
            m_pCommand->UndoExplode();
        }
        if (list.nLayoutRight == ID_2D_VIEW_ISOMETRIC) {
            if (list.nLayoutLeft != ID_2D_VIEW_ISOMETRIC) m_model.ExecuteCommand(cameraFrame, 0, 0);
            ModelBox(m_model, box);
            w = box[3] - box[0];
            h = box[4] - box[1];
        } else {
            WorldExtents(m_model, list.nLayoutRight, w, h);
        }
        // Starts from the saved sizes again, so a reduction made for the first view does not carry
        // over. Both views have areas of the same size, hence Wa and Ha are reused.
        sizes = saved;
        m = list.bWriteBallonRight ? 8.4 * sizes.C : 5;
        SmallArea(list.bWriteBallonRight, Wa, Ha, m, sizes);
        s = ScaleOf(list.bWriteBallonRight, w, h, m, Wa, Ha, sizes);
        sizes.Apply();
        ViewArea second = area;
        if (sideBySide) {
            second.x0 = area.x1;
            second.x1 = area.x1 + Wa;
        } else {
            second.y0 = area.y0 - Ha;
            second.y1 = area.y0;
        }
        o = CDR2D_DisplayPoint(second.x0 + (Wa - s * w) / 2, second.y0 + (Ha - s * h) / 2);
        matrix = Geo2dScaleAbout(s, o.GetX(), o.GetY());
        g_cDr2dObj.m_nPresentationView = 2;
        ProjectAndScale(list.nLayoutRight, o, matrix);
        if (list.bWriteBallonRight) Balloons(list.nLayoutRight, o, matrix, second);
        // The border encloses both areas, whether the second lies to the right or below.
        frame.x0 = std::min(area.x0, second.x0);
        frame.y0 = std::min(area.y0, second.y0);
        frame.x1 = std::max(area.x1, second.x1);
        frame.y1 = std::max(area.y1, second.y1);
        saved.Apply();
    }

    AddSheetLine(*m_pSheet, frame.x0, frame.y1, frame.x1, frame.y1);
    AddSheetLine(*m_pSheet, frame.x1, frame.y1, frame.x1, frame.y0);
    AddSheetLine(*m_pSheet, frame.x1, frame.y0, frame.x0, frame.y0);
    AddSheetLine(*m_pSheet, frame.x0, frame.y0, frame.x0, frame.y1);
    g_cDr2dObj.m_nPresentationView = 0;
    if (g_cPartsList.bWriteName) WriteTitleLine(m_W, m_bands.title, 10, *m_pSheet);

    // The view sheet is closed with index 0 before the table's sheet is opened as index 1; the
    // order matters because CloseSheet prints the current index.
    if (m_ownSheet) {
        if (!CloseSheet()) return;
        if (!OpenSheet()) return;
        m_sheetIndex = 1;
    }
    PartsTable();
}

void PresentationRun::PartsTable()
{
    PartsTableSheet sheet;
    sheet.document = m_pSheet;
    sheet.pMirror = m_model.GetDisplayList();
    sheet.width = m_W;
    sheet.height = m_H;
    sheet.orientation = m_orientation;
    sheet.ownSheet = m_ownSheet;
    sheet.bands = m_bands;
    // Refers to the local sheet, so it is valid only during DrawPartsTable. The index grows after
    // the old sheet's number is written, and document is replaced because the drawing goes on in
    // the new one.
    sheet.next = [this, &sheet] {
        if (!CloseSheet()) return false;
        ++m_sheetIndex;
        if (!OpenSheet()) return false;
        sheet.document = m_pSheet;
        return true;
    };
    sheet.close = [this] { CloseSheet(); };
    DrawPartsTable(sheet);
}

}  // namespace

// The page number's height goes into the top band at position 3 and into the bottom band
// otherwise. With a title and a size of 10, p is 11: position 3 gives e = 11 and d = 6, other
// positions e = 9 and d = 11.
PresentationBands PresentationBandsOf(double H)
{
    const CPartsList& list = g_cPartsList;
    const double p = list.bPageAdd ? list.dPageSize * 1.1 : 0.0;
    PresentationBands bands;
    if (list.bWriteName) {
        bands.e = list.nPagePos == 3 ? std::max(9.0, p) : 9.0;
        bands.d = list.nPagePos == 3 ? 6.0 : std::max(6.0, p);
    } else {
        bands.e = 0;
        bands.d = list.nPagePos == 3 ? 6.0 : std::max(6.0, p);
    }
    bands.top = H - 10;
    // Just above the top band's lower edge: for H = 297 and e = 9, top is 287 and the title stands
    // at 278.5.
    bands.title = bands.top - bands.e + 0.5;
    return bands;
}

// Null without a display list, for a body number of 0 or less, and when the element found is not a
// body; callers have to test the result.
CBody* RowGroup(const CStoneAttr& row, const CDisplayList* pMirror)
{
    const int body = GetRowBodyNumber(row);
    if (!pMirror || body <= 0) return nullptr;
    return dynamic_cast<CBody*>(pMirror->FindElement(2, body, 0));
}

// A row whose group cannot be found counts as not output, so it gets neither a table row nor a
// balloon.
int RowIsOutput(const CStoneAttr& row, const CDisplayList* pMirror)
{
    const CBody* pBody = RowGroup(row, pMirror);
    return pBody && pBody->m_bGroupOutput ? 1 : 0;
}

const CStoneAttr& PresentationRow(const CStoneAttr& row)
{
    return row.m_pRightPart ? *row.m_pRightPart : row;
}

CString BalloonText(const CStoneAttr& row)
{
    const CPartsList& list = g_cPartsList;
    switch (list.nBalloonTxt) {
    case 0: return FormatString("%d", row.m_nNumber);
    case 1: return FormatStoneLength(row.m_dCutVolume, 1);
    // Any other mode writes the size. The stored size text is used as it is unless bReplace asks
    // for height before depth, which is then put together from the single measures.
    default:
        return list.bReplace ? CString(row.m_strWidth + "×" + row.m_strHeight + "×" + row.m_strDepth) : row.m_strSize;
    }
}

// Does nothing when the application services or an active model document are absent. The run lives
// only for this call, and pCommand may be null, in which case parts are neither exploded nor put
// back.
void MakePresentationDrawing(int nPaperCode, int nOrientation, double dPaperWidth, double dPaperHeight,
                             int bTableOnOwnSheet, IPartsSeparation* pCommand)
{
    CModelerAppServices* pApp = GetModelerAppServices();
    CModelerDoc* pModel = pApp ? pApp->GetActiveModelerDoc() : nullptr;
    if (!pModel) return;
    PresentationRun run(*pModel, pApp->GetActiveModelerView(), nPaperCode, nOrientation, dPaperWidth, dPaperHeight,
                        bTableOnOwnSheet, pCommand);
    run.Run();
}
