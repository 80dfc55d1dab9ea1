/*
 * Dimensions the length of a picked line in up to five stages: the line, optionally the direction
 * of the extension lines, the position of the dimension line, the text and the text's position.
 * The Ask methods set m_nStep and start the input for their stage; when it is done, OnArgumentDone
 * turns m_nStep back into a stage and goes on from there. StageOf and StepOf translate between the
 * two, because the optional stage shifts the step numbers. The picked line's layer is taken up at
 * the pick, and RestoreLayer is called once the dimension is made or a line is asked for again.
 */
#include "EntityDimension.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDr2dObj.h"
#include "EntityArguments.h"
#include "Menu.h"
#include "2D/PointArguments.h"
#include "SlantDimension.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr UINT kOptionEntry = 50002;

enum Prompt { kEntityLine = 51119, kExtDirection = 51072, kLinePosition = 51022, kTextPositionPrompt = 51024,
              kDialog = 20843 };

// The line pick of the entity dimension: its popup item (and Enter) switches the extension-angle reference.
class CArg_EntityLine : public CArg_Entity {
public:
    CArg_EntityLine(CDr2dObj* pObj, CReg_DimEnt* pOwner, CObList* pList)
        : CArg_Entity(pObj, pOwner, pOwner->m_nCommandId, kEntityLine, pList, 0, DR2D_TYPE_LINE, 0), m_pCommand(pOwner)
    {
    }
    void InputId(UINT nId) override
    {
        // Step 0 is the line stage with the option on or off, so switching it during this pick
        // leaves the current stage unchanged.
        if (nId == kOptionEntry) m_pCommand->m_bAngleReference = !m_pCommand->m_bAngleReference;
    }

protected:
    void AddMenuEntries(CMenu& menu) const override
    {
        menu.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
        menu.InsertMenu(0, MF_BYPOSITION | MF_STRING | (m_pCommand->m_bAngleReference ? MF_CHECKED : 0), kOptionEntry,
                        "引出角度参照");
    }

private:
    CReg_DimEnt* m_pCommand;
};

}  // namespace

IMPLEMENT_DYNCREATE(CReg_DimEnt, CRegDimCommand)

CReg_DimEnt::~CReg_DimEnt()
{
    ReleasePrim(m_pLine);
}

// Step 1 is kDirection with the angle reference on and kPosition with it off. Negative steps give
// kLine, steps past the end kTextPosition.
CReg_DimEnt::Stage CReg_DimEnt::StageOf(int step) const
{
    static constexpr Stage withDirection[] = {kLine, kDirection, kPosition, kText, kTextPosition};
    static constexpr Stage without[] = {kLine, kPosition, kText, kTextPosition};
    if (step < 0) return kLine;
    if (m_bAngleReference) return step < 5 ? withDirection[step] : kTextPosition;
    return step < 4 ? without[step] : kTextPosition;
}

// The enum has the order of the full course, so with the reference on its value is the step.
// Without it the later stages move down by one: kText, value 3, is step 2.
int CReg_DimEnt::StepOf(Stage stage) const
{
    if (stage == kLine) return 0;
    if (m_bAngleReference) return int(stage);
    return stage == kDirection ? 1 : int(stage) - 1;
}

void CReg_DimEnt::Start()
{
    m_nStep = 0;
    m_selection.RemoveAll();
    m_dExtAngle = kPi / 2;
    m_pSavedLayer = nullptr;
    m_pWorkView = nullptr;
    ReleasePrim(m_pLine);
    AskEntityLine();
}

void CReg_DimEnt::AskEntityLine()
{
    RestoreLayer();
    ReleasePrim(m_pLine);
    m_nStep = 0;
    m_selection.RemoveAll();
    PushArgument(new CArg_EntityLine(m_pObj, this, &m_selection));
}

void CReg_DimEnt::AskExtensionAngle()
{
    m_nStep = StepOf(kDirection);
    m_selection.RemoveAll();
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, kExtDirection, &m_selection, 0,
                                 DR2D_TYPE_LINE | DR2D_TYPE_TEXT, 1, m_nStep));
}

void CReg_DimEnt::AskLinePosition()
{
    m_nStep = StepOf(kPosition);
    EraseBand();
    m_ptFirstScreen = ToScreen(m_ptFirst);
    m_ptSecondScreen = ToScreen(m_ptSecond);
    // The band starts folded onto the measured line; the first mouse move opens it.
    m_ptBandCorner1 = m_ptSecondScreen;
    m_ptBandCorner2 = m_ptFirstScreen;
    XorBand();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kLinePosition, &m_ptLine, m_nStep));
}

std::vector<POINT> CReg_DimEnt::BandOutline() const
{
    // The order makes a closed outline: corner 1 lies over the second point and corner 2 over the
    // first. Exchanged, the sides would cross.
    return {m_ptFirstScreen, m_ptSecondScreen, m_ptBandCorner1, m_ptBandCorner2, m_ptFirstScreen};
}

void CReg_DimEnt::AskDimensionText()
{
    m_nStep = StepOf(kText);
    CDr2dObj::ShowPrompt(kDialog);
    const double dx = m_ptSecond.GetX() - m_ptFirst.GetX(), dy = m_ptSecond.GetY() - m_ptFirst.GetY();
    // atan2 answers from -pi to pi, and negative angles are raised by a full turn: a line straight
    // down gives -pi/2, stored as 3 pi/2, with its extension at 2 pi. With the reference on, the
    // angles set in OnArgumentDone stay.
    if (!m_bAngleReference) {
        m_dLineAngle = std::atan2(dy, dx);
        if (m_dLineAngle < 0) m_dLineAngle += 2 * kPi;
        m_dExtAngle = m_dLineAngle + kPi / 2;
    }
    m_strText = ValueText(std::hypot(dx, dy));
    // The dialog of the distance dimension: its title and layout, the extension angle from the line.
    if (!AskLinearText(37567, m_dLineAngle, m_dExtAngle - m_dLineAngle, true, &m_strText, &m_options)) {
        // A dialog that answers false leads back to the line position; the picked line stays.
        EraseBand();
        AskLinePosition();
        return;
    }
    // The dialog is not a pushed argument, so its end is reported here; m_nStep still names the
    // text stage and leads to AskTextPosition.
    OnArgumentDone();
}

void CReg_DimEnt::AskTextPosition()
{
    m_nStep = StepOf(kTextPosition);
    // A textPlace of 0 needs no point from the user: the origin is passed along and the dimension
    // made at once.
    if (m_options.textPlace == 0) {
        m_ptText = CDR2D_DisplayPoint(0, 0);
        CreateDimension();
        return;
    }
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPositionPrompt, &m_ptText, m_nStep));
}

void CReg_DimEnt::CreateDimension()
{
    BeginWaitCursor();
    EraseBand();
    ReleasePrim(m_pLine);
    MakeLinearDimension(UINT(m_nCommandId), m_ptFirst, m_ptSecond, m_ptLine, m_ptText, m_strText, m_options);
    m_nStep = 0;
    // The layer has to be restored before Start, which sets m_pSavedLayer to null.
    RestoreLayer();
    EndWaitCursor();
    Start();
}

void CReg_DimEnt::OnArgumentDone()
{
    const Stage stage = StageOf(m_nStep);
    DropArgument();
    switch (stage) {
    case kLine: {
        auto* pPicked = m_selection.IsEmpty() ? nullptr : static_cast<CDR2D_DisplayPrim*>(m_selection.GetHead());
        m_selection.RemoveAll();
        Geo2dPoint start{}, end{};
        if (pPicked) {
            pPicked->GetEntity()->GetStartPoint(&start);
            pPicked->GetEntity()->GetEndPoint(&end);
        }
        // A line without length has no direction: asked again.
        if (!pPicked || std::hypot(end.x - start.x, end.y - start.y) < 1e-6) {
            if (pPicked) pPicked->SetState(0);
            AskEntityLine();
            return;
        }
        m_pLine = pPicked;
        m_ptFirst = CDR2D_DisplayPoint(start.x, start.y);
        m_ptSecond = CDR2D_DisplayPoint(end.x, end.y);
        // Needed already at the pick: the direction stage tests the picked direction against this
        // angle before AskDimensionText runs.
        m_dLineAngle = std::atan2(end.y - start.y, end.x - start.x);
        if (m_dLineAngle < 0) m_dLineAngle += 2 * kPi;
        TakeLayerOf(pPicked->GetEntity());
        if (m_bAngleReference)
            AskExtensionAngle();
        else
            AskLinePosition();
        return;
    }
    case kDirection: {
        double angle = 0.0;
        if (m_selection.IsEmpty()) {
            m_dExtAngle = m_dLineAngle + kPi / 2;   // Enter: perpendicular
        } else if (TakePickedDirection(m_selection, ActiveList(), &angle) && DirectionsCross(m_dLineAngle, angle)) {
            // Kept as an absolute angle; the dialog gets only the difference. A line at 30 degrees
            // with extensions at 120 hands it 90.
            m_dExtAngle = angle;
        } else {
            // Along the line either way (or a line without length): asked again.
            AskExtensionAngle();
            return;
        }
        AskLinePosition();
        return;
    }
    case kPosition: AskDimensionText(); return;
    case kText: AskTextPosition(); return;
    default: CreateDimension(); return;
    }
}

void CReg_DimEnt::StepBack()
{
    if (m_nStep == 0) return;
    const Stage stage = StageOf(m_nStep);
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    // The dialog starts from the measured value again, as AskDimensionText sets m_strText anew.
    if (stage == kTextPosition) {
        AskDimensionText();
        return;
    }
    EraseBand();
    if (stage == kPosition && m_bAngleReference)
        AskExtensionAngle();
    else
        AskEntityLine();
}

void CReg_DimEnt::OnMouseMove(UINT, int x, int y)
{
    if (!BandFollows() || !ActiveList()) return;
    // The band is drawn by XOR, so the old outline must come off before its corners change.
    EraseBand();
    // The view's y axis points down.
    const double ex = std::cos(m_dExtAngle), ey = -std::sin(m_dExtAngle);
    const double lx = std::cos(m_dLineAngle), ly = -std::sin(m_dLineAngle);
    // The parallel through the cursor meets the extension line through the first point. For a line
    // from (100, 200) to (300, 200) with perpendicular extensions and the cursor at (250, 150),
    // the foot is (100, 150) and the other corner (300, 150).
    const POINT foot = MeetOfPixelLines({x, y}, lx, ly, m_ptFirstScreen, ex, ey);
    m_ptBandCorner2 = foot;
    m_ptBandCorner1 = {foot.x + m_ptSecondScreen.x - m_ptFirstScreen.x, foot.y + m_ptSecondScreen.y - m_ptFirstScreen.y};
    XorBand();
}

void CReg_DimEnt::ShowRubberBand()
{
    if (!BandFollows()) return;
    EraseBand();
    m_ptFirstScreen = ToScreen(m_ptFirst);
    m_ptSecondScreen = ToScreen(m_ptSecond);
    m_ptBandCorner1 = m_ptSecondScreen;
    m_ptBandCorner2 = m_ptFirstScreen;
    XorBand();
}
