/*
 * Lets the user pick a work frame and then changes the picture attached to it, either at once or
 * after a second pick that gives the picture's anchor point. The step returned by FindArgumentFor
 * drives both subclasses, and after each finished pass they go back to step 0 for another frame.
 * While a picture is being placed the command itself owns it, and Attach hands it to the frame on
 * completion, on cancel or in the destructor.
 */
#include "UnderlayCommands.h"

#include "framework/CommandHost.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "Lib/Frame.h"
#include "Lib/GLViewport.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Lib/MirrorModel.h"
#include "Lib/Plane.h"
#include "Lib/PrimitivePolyline.h"
#include "Lib/UnderlayImage.h"

namespace {

constexpr int kFrameKind = 0x10000002;
constexpr int kFrameElement = 6;
constexpr int kPointKind = 10;
constexpr int kPromptFrame = 20784;
constexpr int kPromptMove = 20607;
constexpr int kPromptPlace = 20608;
constexpr int kFrameMenuRow = 4;
constexpr int kPlaceMenuRow = 11;
constexpr const char* kNoUnderlay = "下絵がありません。";

}  // namespace

CUnderlayCommand::CUnderlayCommand(int id) : CModelCommand(id)
{
    m_frame.SetKind(kFrameKind, kFrameElement, 0);
    m_point.SetKind(kPointKind, 0, 0);
    m_nArgs = 1;
}

CPickArgument* CUnderlayCommand::GetArgument(int index)
{
    if (index == 0) return &m_frame;
    // The point record stays out of reach while m_nArgs is 1; CPlaceUnderlayCommand raises the
    // count to 2.
    if (index == 1 && m_nArgs > 1) return &m_point;
    return nullptr;
}

int CUnderlayCommand::GetContextMenuRow()
{
    return m_nStep == 0 ? kFrameMenuRow : kPlaceMenuRow;
}

int CUnderlayCommand::OnCommand()
{
    // Loading is exempt because it can bring the first picture itself.
    if (m_nID != ID_UNDERLAY_LOAD && !AnyUnderlay()) {
        AfxMessageBox(kNoUnderlay, MB_OK | MB_ICONINFORMATION);
        CCommandManager::EndCommand();
        return 0;
    }
    ResetArguments();
    return 1;
}

CFrame* CUnderlayCommand::PickedFrame() const
{
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (!list || !list->GetModel() || !m_frame.HasPicks()) return nullptr;
    return list->GetModel()->FindFrame(m_frame.GetPickedId(0).body);
}

bool CUnderlayCommand::AnyUnderlay() const
{
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (!list || !list->GetModel()) return false;
    for (CElement* element : list->GetModel()->frames.Elements()) {
        const auto* frame = dynamic_cast<CFrame*>(element);
        if (frame && frame->HasCache()) return true;
    }
    return false;
}

void CUnderlayCommand::RedrawAll()
{
    if (m_pDoc) GetCommandDocument()->RedrawViews();
}

void CFrameUnderlayCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    // The reset runs even if the frame is no longer found, so a stale pick cannot hold the command
    // at step 1.
    if (m_nStep >= 1) {
        if (CFrame* frame = PickedFrame()) {
            if (m_nID == ID_UNDERLAY_DELETE) frame->DeleteCache();
            else frame->UpdateCache();
        }
        RedrawAll();
        ResetArguments();
        m_nStep = 0;
    }
    SetCurrentArgument(&m_frame);
    ShowPrompt(kPromptFrame);
}

CPlaceUnderlayCommand::CPlaceUnderlayCommand(int id) : CUnderlayCommand(id)
{
    m_nArgs = 2;
    if (m_pView) {
        GetCommandView()->GetViewport()->GetGridPlane(m_savedPlane);
        m_bPlaneSaved = true;
    }
    // The returned previous mode is kept for the destructor, as mode 1 stays on for the command's
    // whole life.
    m_nSavedMode = rbSetMcMode(1);
}

CPlaceUnderlayCommand::~CPlaceUnderlayCommand()
{
    // Runs first, since an image still held here would be destroyed with the command.
    Attach();
    if (m_bPlaneSaved && m_pView) GetCommandView()->GetViewport()->SetGridPlane(m_savedPlane);
    rbSetMcMode(m_nSavedMode);
}

void CPlaceUnderlayCommand::Attach()
{
    if (!m_pImage) return;
    if (m_pFrame) {
        // release() gives up ownership, so the reset below deletes the image only when there is no
        // frame. A second call finds no image and does nothing.
        m_pFrame->SetUnderlay(m_pImage.release());
        RedrawAll();
    }
    m_pImage.reset();
}

bool CPlaceUnderlayCommand::TakeImage(CFrame& frame)
{
    if (m_nID == ID_UNDERLAY_LOAD) {
        auto image = std::make_unique<CUnderlayImage>(&frame);
        if (image->LoadByDialog(m_pView ? GetCommandView()->GetViewport() : nullptr)) {
            // The member takes the image only after a successful load; otherwise the local pointer
            // destroys it.
            m_pImage = std::move(image);
            return true;
        }
    }
    m_pImage.reset(frame.TakeUnderlay());
    return m_pImage != nullptr;
}

void CPlaceUnderlayCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        CFrame* frame = PickedFrame();
        // Catches the case where the constructor had no view: the plane must be saved before the
        // frame's replaces it.
        if (frame && m_pView && !m_bPlaneSaved) {
            GetCommandView()->GetViewport()->GetGridPlane(m_savedPlane);
            m_bPlaneSaved = true;
        }
        if (frame && m_pView) {
            CPlane plane;
            frame->GetPlane(plane);
            const double grid[9] = {plane.origin[0], plane.origin[1], plane.origin[2], plane.normal[0], plane.normal[1],
                                    plane.normal[2], plane.xDir[0],   plane.xDir[1],   plane.xDir[2]};
            GetCommandView()->GetViewport()->SetGridPlane(grid);
        }
        if (frame && TakeImage(*frame)) {
            m_pFrame = frame;
            m_bActive = 1;
            SetCurrentArgument(&m_point);
            ShowPrompt(m_nID == ID_UNDERLAY_LOAD ? kPromptPlace : kPromptMove);
            return;
        }
        ResetArguments();
        m_nStep = 0;
    } else if (m_nStep >= 2) {
        if (m_pImage && m_pFrame) {
            // The picked point is in model coordinates, while the image stores its position in the
            // frame's own x and y.
            const CCoord anchor = m_pFrame->TransformPointInv(m_point.GetValue(0));
            m_pImage->positionX = float(anchor.x);
            m_pImage->positionY = float(anchor.y);
        }
        // Must come before m_pFrame is cleared, or Attach would delete the image.
        Attach();
        m_pFrame = nullptr;
        ResetArguments();
        m_nStep = 0;
    }
    SetCurrentArgument(&m_frame);
    ShowPrompt(kPromptFrame);
}

void CPlaceUnderlayCommand::OnMouseMove(int flags, int x, int y)
{
    CUnderlayCommand::OnMouseMove(flags, x, y);
    if (m_nStep != 1 || !m_pImage || !m_pFrame || !m_pView) return;
    const CCoord anchor = m_pFrame->TransformPointInv(GetCommandView()->GetCursorPoint());
    m_pImage->positionX = float(anchor.x);
    m_pImage->positionY = float(anchor.y);
}

void CPlaceUnderlayCommand::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep != 1 || !m_pImage || !m_pFrame || !view || !IsForDocument(ViewFace(view)->GetDocument())) return;
    CDisplayList* list = GetCommandDocument()->GetDisplayList();
    if (!list) return;
    // The four sides and both diagonals.
    const auto corners = m_pImage->GetCorners();
    CPolyline band;
    // One stroke runs 0-1-2-3, back to 2, along the diagonal to 0, along the side to 3 and along
    // the other diagonal to 1. Side 2-3 is drawn twice, because six edges between four corners
    // cannot be covered by one line without a repeat.
    for (int k : {0, 1, 2, 3, 2, 0, 3, 1}) band.AddPoint(m_pFrame->TransformPoint(corners[std::size_t(k)]));
    list->DrawRubberBand(&band, nullptr);
}

int CPlaceUnderlayCommand::ToggleParamSheet()
{
    if (m_nStep != 1 || !m_pImage || !m_pFrame) return CUnderlayCommand::ToggleParamSheet();
    if (!m_pImage->EditProperties()) return 0;
    // The old point is dropped first, so that NextStep reads the sheet's position as value 0.
    m_point.Reset();
    m_point.AddPoint(m_pFrame->TransformPoint(CCoord(m_pImage->positionX, m_pImage->positionY, 0.0)));
    m_point.SetInputState(kInputTyped);
    return 1;
}

void CPlaceUnderlayCommand::OnCancel()
{
    CUnderlayCommand::OnCancel();
    // Cancelling also gives a newly loaded image to its frame.
    Attach();
}

void RegisterUnderlayCommands(std::map<int, CommandCreator>& classes)
{
    for (int id : {36109, 36112}) classes[id] = &CreateCommandOf<CPlaceUnderlayCommand>;
    for (int id : {36110, 36111}) classes[id] = &CreateCommandOf<CFrameUnderlayCommand>;
}
