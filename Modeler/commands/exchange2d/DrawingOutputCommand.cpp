/*
 * Turns the model into a 2D drawing file. NextStep runs the wizard, collects a plane if the chosen
 * mode needs one, and then calls Apply, which asks for the path and passes it to WriteOutput.
 * There each view gets a temporary frame in the model, is projected into the document's overlay,
 * and the overlay is written to the file. m_values carries the settings between g_cSystemSettings,
 * the wizard and the projection. Another command can take over while a dialog is open, so the
 * command compares itself with the manager's current one before it goes on.
 */
#include "DrawingOutputCommand.h"

#include "Archive.h"
#include "Lib/C2DDataBase.h"
#include "Lib/C2DGroup.h"
#include "framework/CommandHost.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "panels/DlgProgress.h"
#include "2D/DrawingFile.h"
#include "drawings/DrawingProjection.h"
#include "shell/FileDialogEx.h"
#include "shell/FileKinds.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "2D/OverlayDrawingFile.h"
#include "RecordStream.h"
#include "Resources.h"
#include "2D/StoredFiles.h"
#include "shell/SystemSettings.h"
#include "drawings/ViewProjection.h"
#include "drawings/Wizard2DCad.h"

#include <algorithm>
#include <cfloat>

namespace {

constexpr int kDrawingFileKind2D = 10;
constexpr int kDrawingFilterKind = 9;
constexpr int kPromptDialog = 20843;
constexpr int kPromptChoose = 20844;
constexpr int kPromptWriting = 20845;
constexpr UINT kSaveTitle = 20300;
constexpr int kBusyCursor = 3;
constexpr int kNormalCursor = 0;

// The view numbers of DefineViewFrame in the order of the values' view flags, then the current view.
constexpr int kViewNumbers[7] = {1, 5, 3, 2, 6, 4, 0};
// The cells of the views of the same order: column, row (0 bottom, 1 middle, 2 top).
constexpr int kCells[6][2] = {{1, 2}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 0}};

CModelerAppServices* App()
{
    // Null when the application object does not offer these services, which WriteOutput tests
    // before each use.
    return dynamic_cast<CModelerAppServices*>(AfxGetApp());
}

// The number of the table's first draw layer: a drawing's reader drops what lies on a layer it does not have.
int FirstDrawLayer(const C2DLayerDataBase& layers)
{
    for (POSITION pos = layers.GetHeadPosition(); pos;) {
        const auto* pLayer = static_cast<const C2DLayer*>(layers.GetNext(pos));
        if (pLayer->GetKind() == 0) return pLayer->m_nNumber;
    }
    return 0;
}

}  // namespace

// ---- the sheet layout

void LayOutSheetViews(const std::vector<tagSheetView>& views, int corner)
{
    // Views are put into a grid of four columns and three rows, each as wide or high as its
    // largest view. Take a front view of 100 x 60, a plan of 100 x 40 and a corner view of 80 x 80
    // at the top right. The gap is 10, so row 2 starts at 60 + 10 = 70 and column 2 at 100 + 10 =
    // 110. Row 2 is 80 high, so the plan is centred in it at 70 + (80 - 40) / 2 = 90.
    struct Placed {
        C2DGroup* pGroup;
        int column, row;
        double width, height;
    };
    bool hasRight = false;
    for (const tagSheetView& v : views)
        if (v.view == 3 && v.pGroup) hasRight = true;
    std::vector<Placed> placed;
    double greatest = 0;
    for (const tagSheetView& v : views) {
        // A view that produced nothing has an inverted extent. It is left out here, so it takes no
        // cell and does not affect the gap.
        if (!v.pGroup || v.pGroup->m_extent.right < v.pGroup->m_extent.left) continue;
        int column = 0, row = 0;
        if (v.view >= 0 && v.view < 6) {
            column = kCells[v.view][0];
            row = kCells[v.view][1];
            // The back view normally stands to the right of the right view. Without a right view
            // it moves up to column 2.
            if (v.view == 4 && !hasRight) column = 2;
        } else {
            // Corner 1 is top left, 2 top right, 3 bottom left and 4 bottom right. None of the six
            // fixed views uses these cells, so the corner view cannot land on another one.
            column = corner == 1 || corner == 3 ? 0 : 2;
            row = corner == 3 || corner == 4 ? 0 : 2;
        }
        const double width = v.pGroup->m_extent.Width(), height = v.pGroup->m_extent.Height();
        placed.push_back({v.pGroup, column, row, width, height});
        greatest = std::max({greatest, width, height});
    }
    const double gap = 0.1 * greatest;
    double columnWidth[4] = {0, 0, 0, 0}, rowHeight[3] = {0, 0, 0};
    bool columnUsed[4] = {}, rowUsed[3] = {};
    for (const Placed& p : placed) {
        columnWidth[p.column] = std::max(columnWidth[p.column], p.width);
        rowHeight[p.row] = std::max(rowHeight[p.row], p.height);
        columnUsed[p.column] = rowUsed[p.row] = true;
    }
    double columnStart[4] = {0, 0, 0, 0}, rowStart[3] = {0, 0, 0};
    // An unused column adds neither width nor gap, so the next one starts at the same place; the
    // rows work alike.
    for (int c = 1; c < 4; ++c)
        columnStart[c] = columnUsed[c - 1] ? columnStart[c - 1] + columnWidth[c - 1] + gap : columnStart[c - 1];
    if (!hasRight) columnStart[3] = columnStart[2];
    for (int r = 1; r < 3; ++r) rowStart[r] = rowUsed[r - 1] ? rowStart[r - 1] + rowHeight[r - 1] + gap : rowStart[r - 1];
    for (const Placed& p : placed) {
        double x = columnStart[p.column] - p.pGroup->m_extent.left;
        // Column 1 and row 1 are aligned at their start instead of being centred, so plan, front
        // and bottom view share a left edge, and left, front, right and back view share a bottom
        // edge.
        if (p.column != 1) x += (columnWidth[p.column] - p.width) / 2;
        double y = rowStart[p.row] - p.pGroup->m_extent.bottom;
        if (p.row != 1) y += (rowHeight[p.row] - p.height) / 2;
        p.pGroup->Translate(C2DPoint(x, y));
    }
}

// ---- the command

CDrawingOutputCommand::CDrawingOutputCommand(int id) : CModelCommand(id)
{
    m_nArgs = 1;
    CDrawingOutputCommand::LoadSettings();
}

CDrawingOutputCommand::~CDrawingOutputCommand()
{
    // Runs however the command ends, so values accepted in the wizard are kept even if the file
    // dialog is cancelled afterwards.
    CDrawingOutputCommand::SaveSettings();
}

int CDrawingOutputCommand::LoadSettings()
{
    const CSystemSettings& s = g_cSystemSettings;
    m_values.mode = s.m_nQdwPlaneMode;
    m_values.plane = s.m_nQdwPosition;
    m_values.picked = s.m_nQdwSelectFrame;
    m_values.reverse = s.m_bQdwReverse;
    m_values.hiddenMode = s.m_nQdwHiddenMode;
    m_values.hiddenLine = s.m_nQdwHiddenLine;
    m_values.divisions = s.m_nQdwCurveDivide;
    for (int i = 0; i < 6; ++i) m_values.views[i] = s.m_anQdwDrawType[i];
    // The corner shares the array of the six view flags as its seventh entry; SaveSettings must
    // keep the same order.
    m_values.corner = s.m_anQdwDrawType[6];
    return 1;
}

int CDrawingOutputCommand::SaveSettings()
{
    CSystemSettings& s = g_cSystemSettings;
    s.m_nQdwPosition = m_values.plane;
    s.m_nQdwSelectFrame = m_values.picked;
    s.m_bQdwReverse = m_values.reverse;
    s.m_nQdwHiddenMode = m_values.hiddenMode;
    s.m_nQdwHiddenLine = m_values.hiddenLine;
    s.m_nQdwCurveDivide = m_values.divisions;
    for (int i = 0; i < 6; ++i) s.m_anQdwDrawType[i] = m_values.views[i];
    s.m_anQdwDrawType[6] = m_values.corner;
    return 1;
}

void CDrawingOutputCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

int CDrawingOutputCommand::OnCommand()
{
    ResetArguments();
    return 1;
}

BOOL CDrawingOutputCommand::RunWizard()
{
    ShowPrompt(kPromptDialog);
    CWizard2DCad wizard {UINT(m_nID)};
    wizard.m_nMode = m_values.mode;
    wizard.m_nPlane = m_values.plane;
    wizard.m_bPicked = m_values.picked;
    wizard.m_bReverse = m_values.reverse;
    wizard.m_bHiddenMode = m_values.hiddenMode;
    wizard.m_nHiddenLine = m_values.hiddenLine;
    wizard.m_nDivisions = m_values.divisions;
    std::copy(m_values.views, m_values.views + 6, wizard.m_views);
    wizard.m_nCorner = m_values.corner;
    wizard.m_info = m_info;
    // The values are copied back only after Finish, so leaving the wizard in another way changes
    // nothing in m_values or m_info.
    if (wizard.Run() != ID_WIZFINISH) return FALSE;
    m_values.mode = wizard.m_nMode;
    m_values.plane = wizard.m_nPlane;
    m_values.picked = wizard.m_bPicked;
    m_values.reverse = wizard.m_bReverse;
    m_values.hiddenMode = wizard.m_bHiddenMode;
    m_values.hiddenLine = wizard.m_nHiddenLine;
    m_values.divisions = wizard.m_nDivisions;
    std::copy(wizard.m_views, wizard.m_views + 6, m_values.views);
    m_values.corner = wizard.m_nCorner;
    m_info = wizard.m_info;
    return TRUE;
}

void CDrawingOutputCommand::NextStep(unsigned code)
{
    // A command started while a dialog of this one is open replaces it: nothing of it may be touched then.
    const bool managed = CCommandManager::GetCommand(0) == this;
    // Only the pointer is compared, so no member is read after a replacement. A command that the
    // manager did not hold at the start never counts as replaced.
    const auto replaced = [this, managed] { return managed && CCommandManager::GetCommand(0) != this; };
    const int step = FindArgumentFor(code);
    if (step >= 1) {
        m_nStep = 1;
        // Apply returns 0 both for a cancelled dialog and for a replaced command. Only the second
        // may skip EndCommand, which would otherwise end the command that took over.
        if (!Apply() && replaced()) return;
        CCommandManager::EndCommand();
        return;
    }
    m_nStep = 0;
    // Picks without a complete list mean that the wizard has already been answered, so only the
    // next prompt is shown.
    if (m_plane.HasPicks()) {
        ShowPlanePrompt();
        return;
    }
    const BOOL finished = RunWizard();
    if (replaced()) return;
    if (!finished) {
        CCommandManager::EndCommand();
        return;
    }
    bool atOnce = true;
    int kind = 1;
    // Modes 0 and 2 draw on one plane, and planes 0 to 5 become pick kinds 1 to 6. Plane 1 without
    // picking is a fixed plane and finishes at once; plane 4 becomes kind 5 and waits for a pick.
    // The other modes take their frames from view commands and need no pick.
    if (m_values.mode == 0 || m_values.mode == 2) {
        kind = std::clamp(m_values.plane, 0, 5) + 1;
        atOnce = m_values.plane <= 2 && !m_values.picked;
    }
    m_plane.SetKind(2, kind, 0);
    SetCurrentArgument(&m_plane);
    if (atOnce)
        PostFinishList();
    else
        ShowPlanePrompt();
}

void CDrawingOutputCommand::ShowPlanePrompt()
{
    const int sub = m_plane.GetSubKind();
    // Kind 3 gives prompt 20775. Kind 6 takes several picks and moves from 20778 to 20779 and
    // 20780, where it stays for further ones.
    if (sub >= 1 && sub <= 5) ShowPrompt(20772 + sub);
    else if (sub == 6) ShowPrompt(20778 + std::min(m_plane.GetPickCount(), 2));
}

int CDrawingOutputCommand::DefineViewFrame(int view)
{
    CString text;
    if (m_values.mode == 1 || (m_values.mode == 3 && view == 0)) {
        text = ViewFrameText(ID_2D_VIEW_ISOMETRIC, m_pView);
    } else if (m_values.mode == 3) {
        // Indexed by the numbers in kViewNumbers, not by the position of the view flag. Flag 0 has
        // number 1, the plan; flag 2 has number 3, the front; flag 4 has number 6, the back.
        static const int kIds[7] = {ID_2D_VIEW_ISOMETRIC, ID_2D_VIEW_PLAN, ID_2D_VIEW_RIGHT, ID_2D_VIEW_FRONT,
                                    ID_2D_VIEW_BOTTOM,    ID_2D_VIEW_LEFT, ID_2D_VIEW_BACK};
        text = ViewFrameText(kIds[std::clamp(view, 0, 6)], m_pView);
    } else {
        static const char* const kPlanes[3] = {" #F{FID[1]} #m{2} $F2h ", " #F{FID[1]} #m{0} $F2h ",
                                               " #F{FID[1]} #m{1} $F2h "};
        if (m_values.plane >= 0 && m_values.plane <= 2 && !m_values.picked) text = kPlanes[m_values.plane];
        else m_plane.GetCommandText(text);
        text += "$deffrm2 $selfrm $pop ";
        // Plane 2 takes the flag the other way round: with reverse off its frame is reflected,
        // with reverse on it is left alone. The other planes are reflected when the flag is set.
        const bool reverse = m_values.plane == 2 ? !m_values.reverse : m_values.reverse != 0;
        if (reverse) text += " $getfrm2 $rfnfrm3";
    }
    return SendCommand(text.c_str());
}

int CDrawingOutputCommand::Apply()
{
    CString filter;
    GetFileKindFilterText(kDrawingFilterKind, filter);
    CString extension;
    GetFileKindExtension(kDrawingFileKind2D, extension, 0);
    CFileDialogEx dialog(FALSE, extension.c_str(), nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                         filter.c_str(), nullptr);
    AfxLoadString(kSaveTitle, dialog.m_ofn.lpstrTitle);
    // The dialog structure holds only a pointer to this text, so the string must live until
    // DoModal has returned.
    const CString folder = GetFolderOfKind(kDrawingFileKind2D);
    dialog.m_ofn.lpstrInitialDir = folder;
    ShowPrompt(kPromptChoose);
    const bool managed = CCommandManager::GetCommand(0) == this;
    const INT_PTR answer = dialog.DoModal();
    // After a replacement nothing of this object may be used, so this test comes before the folder
    // is stored and the output written.
    if (answer != IDOK || (managed && CCommandManager::GetCommand(0) != this)) return 0;
    SetFolderOfKind(kDrawingFileKind2D, dialog.GetFolderPath());
    WriteOutput(dialog.GetPathName());
    return 1;
}

void CDrawingOutputCommand::WriteOutput(const CString& path)
{
    CModelerAppServices* app = App();
    if (!m_pDoc && app) m_pDoc = app->GetActiveModelerDoc();
    if (!m_pView && app) m_pView = app->GetActiveModelerView();
    if (!m_pDoc) return;
    if (app) app->SetCursorKind(kBusyCursor);
    ShowPrompt(kPromptWriting);
    CDlgProgress progress;
    const int shown = progress.Show();
    // Projection fills the first nine tenths of the progress bar and writing the file the last
    // tenth.
    progress.m_dRangeStart = 0.0;
    progress.m_dRangeEnd = 0.9;

    C2DDataBase& overlay = GetCommandDocument()->GetOverlay();
    overlay.RemoveAll();
    m_layers.EnsureDefaultLayers(0);
    // The layer comes from the table that is written with the drawing, so the projected elements
    // lie on a layer the file contains.
    const int layer = FirstDrawLayer(m_layers);
    std::unique_ptr<CDrawingProjection> service = MakeDrawingProjection(m_pView);
    service->m_nMode = m_values.mode;
    service->m_nHiddenMode = m_values.hiddenMode;
    service->m_nHiddenLine = m_values.hiddenLine;
    service->m_nDivisions = m_values.divisions;
    service->m_nLayer = layer;
    {
        KernelRollback rollback(*m_pDoc);
        if (rollback.Prepare(1)) {
            if (m_values.mode == 3) {
                std::vector<tagSheetView> views;
                for (int i = 0; i < 7; ++i) {
                    // The first six entries follow the wizard's view flags. The seventh is the
                    // corner view, which corner 0 switches off.
                    if (i < 6 ? !m_values.views[i] : m_values.corner == 0) continue;
                    // A frame that could not be made leaves nothing to cancel, so the view is
                    // skipped before a group is created.
                    if (!DefineViewFrame(kViewNumbers[i])) continue;
                    auto* pGroup = new C2DGroup;
                    pGroup->SetLayer(layer);
                    service->Bind(&pGroup->m_elements, 0);
                    // Each sheet view is projected without an offset, because LayOutSheetViews
                    // moves the finished groups by their extents.
                    service->m_dOffsetX = service->m_dOffsetY = 0;
                    service->Project();
                    double rect[4];
                    if (service->GetExtent(rect)) pGroup->m_extent = C2DRect(rect[0], rect[3], rect[2], rect[1]);
                    overlay.Add(pGroup);
                    views.push_back({i, pGroup});
                    // Takes back this view's frame before the next one is defined, so the frames
                    // do not build on each other.
                    SendCommand("$cancel");
                }
                LayOutSheetViews(views, m_values.corner);
            } else if (DefineViewFrame(0)) {
                double box[6] = {0, 0, 0, 0, 0, 0};
                ModelBox(*m_pDoc, box);
                service->Bind(&overlay, 1);
                // A single view is shifted during projection instead of being laid out afterwards.
                // A box starting at -20 and 5 gives offsets of 20 and -5, which bring that corner
                // to the origin.
                service->m_dOffsetX = -box[0];
                service->m_dOffsetY = -box[1];
                service->Project();
                SendCommand("$cancel");
            }
        }
        rollback.Restore();
        // The views' frames were sent with a refresh, so the mirror holds the body they were bound to: the
        // take-back reaches the mirror and the panes as well.
        GetCommandDocument()->UpdateMirror(LPARAM(m_nID));
    }

    progress.m_dRangeStart = 0.9;
    progress.m_dRangeEnd = 1.0;
    const auto write = [&](CArchive& ar) {
        // Runs inside WritePlainFile with the archive it opens. The captured references stay valid
        // because that call ends before this method does.
        WriteOverlayDrawing(ar, m_info, m_layers, overlay);
    };
    CString error;
    const BOOL written = WritePlainFile(path.c_str(), kDrawingFileKind, write, error);
    progress.SetProgress(1.0);
    if (shown) progress.Close();
    if (app) app->SetCursorKind(kNormalCursor);
    ShowPrompt(0);
    // The message waits until the progress window is closed and the normal cursor is back.
    if (!written) AfxMessageBox(error.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void RegisterDrawingOutputCommand(std::map<int, CommandCreator>& classes)
{
    classes[30050] = &CreateCommandOf<CDrawingOutputCommand>;
}
