/*
 * Builds and sends the text that defines a body from the values of a modal sheet and, for some
 * methods, from picked geometry. OnCommand runs the sheet and either executes at once or prepares
 * m_arg for a pick, which NextStep then prompts for and completes. DefinitionText joins the name,
 * layer and attributes with the frame from FrameText. Execute ends the command only when the text
 * was built and sent.
 */
#include "BodyDefineCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "KernelText.h"
#include "MessageService.h"
#include "panels/SheetBodyCreate2.h"
#include "framework/SheetParam.h"
#include "StoneAttributeTag.h"

#include <algorithm>

namespace {

constexpr int kPromptSheet = 20843;
constexpr int kPromptPlaneFirst = 20772;   // + sub-kind 1 to 5
constexpr int kPromptThreePoints = 20778;  // + the points picked
constexpr int kPromptOrigin = 20607;

constexpr int kPlaneKind = 2;
constexpr int kPointKind = 10;
constexpr int kThreePoints = 6;
constexpr int kFaceClasses = 6;   // loops with or without their own surface: faces, not wires or holes
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;

constexpr int kViewMenuRow = 4;
constexpr int kSheetMenuRow = 10;
constexpr int kSheetStepBackMenuRow = 11;

// The base plane of frame 1 for methods 0, 1 and 2.
const char* const kBasePlanes[] = {"#F{FID[1]} #m{2} $F2h ", "#F{FID[1]} #m{0} $F2h ", "#F{FID[1]} #m{1} $F2h "};

}  // namespace

CBodyDefineCommand::CBodyDefineCommand(int id) : CModelCommand(id)
{
    m_nArgs = 1;
}

CPickArgument* CBodyDefineCommand::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

// The step-back row is offered only in the three-point pick, and only once a point has been
// picked.
int CBodyDefineCommand::GetContextMenuRow()
{
    if (m_arg.GetKind() != kPlaneKind || m_arg.GetSubKind() != kThreePoints) return kViewMenuRow;
    return m_arg.HasPicks() ? kSheetStepBackMenuRow : kSheetMenuRow;
}

int CBodyDefineCommand::OnCommand()
{
    // The method and both flags start afresh on each run, while the texts and the layer are handed
    // to the sheet as they stand, so a sheet reopened by a step back gets the earlier values.
    m_nMethod = 0;
    m_bRefine = 0;
    m_bOriginPick = 0;
    ShowPrompt(kPromptSheet);
    CSheetBodyCreate2 sheet{UINT(m_nID)};
    CDisplayList* displayList = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (sheet.DoModalWith(m_strName, m_strMaterial, m_strUser1, m_strUser2, m_nLayer, m_nMethod, m_bRefine,
                          m_bOriginPick, displayList) != 1) {
        OnCancel();
        CCommandManager::EndCommand();
        return 0;
    }
    switch (m_nMethod) {
    case 3:
        m_arg.SetKind(kPlaneKind, 4, 0);
        m_arg.m_nShapeClassMask = kFaceClasses;
        break;
    case 4: m_arg.SetKind(kPlaneKind, 5, 0); break;
    case 5:
        m_arg.SetKind(kPlaneKind, kThreePoints, 0);
        if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
        break;
    default:
        // Methods 0 to 2 need no geometry unless the origin is to be picked, so the body is
        // defined here and no pick step follows.
        if (!m_bOriginPick) {
            Execute();
            return 0;
        }
        m_arg.SetKind(kPointKind, 0, 0);
        if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
        break;
    }
    SetArgumentCount(1);
    ResetArguments();
    return 1;
}

void CBodyDefineCommand::NextStep(unsigned code)
{
    if (FindArgumentFor(code) >= 1) {
        // Execute has already ended the command at this point, so nothing more may be set up or
        // prompted. When it returns 0 the pick is asked for again.
        if (Execute()) return;   // the command has ended
        ResetArguments();
    }
    m_nStep = 0;
    const int picks = m_arg.GetPickCount();
    if (!picks) {
        Deactivate();
        SetCurrentArgument(&m_arg);
    }
    if (m_arg.GetKind() == kPointKind) {
        ShowPrompt(kPromptOrigin);
    } else if (m_arg.GetSubKind() == kThreePoints) {
        if (picks == 1) Activate();
        // The prompt follows the number of points: 20778 with none, 20779 with one and 20780 with
        // two; the limit of 2 keeps it within these three.
        ShowPrompt(kPromptThreePoints + std::min(picks, 2));
    } else {
        // For the single picks of methods 3 and 4 the sub-kind selects the prompt: 20772 + 4 =
        // 20776 and 20772 + 5 = 20777.
        ShowPrompt(kPromptPlaneFirst + m_arg.GetSubKind());
    }
}

int CBodyDefineCommand::OnStepBack()
{
    const int result = CModelCommand::OnStepBack();
    // Only when the base class had nothing to step back and no pick is left does the command
    // return to its sheet.
    if (result || m_arg.HasPicks()) return result;
    return OnCommand();
}

int CBodyDefineCommand::CurrentLayer() const
{
    CDisplayList* displayList = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    return displayList ? displayList->layers.current : m_nLayer;
}

// Methods 3 to 5 take the frame from the picked geometry alone. Methods 0 to 2 use a base plane,
// preceded by the picked point and followed by $ch2h when an origin was picked.
CString CBodyDefineCommand::FrameText()
{
    CString picked;
    m_arg.GetCommandText(picked);
    if (m_nMethod < 0 || m_nMethod > 2) return picked;
    const CString plane = kBasePlanes[m_nMethod];
    if (!m_bOriginPick) return plane;
    return picked + plane + "$ch2h ";
}

// One text that cannot be quoted gives up the whole definition, so nothing is sent in part.
std::optional<CString> CBodyDefineCommand::DefinitionText()
{
    const std::string layer = "#K{" + KernelInt(CurrentLayer()) + "} $SetBLayer";
    std::string text;
    if (m_strName.IsEmpty()) {
        text = "$defbd $dup " + layer;
    } else {
        const std::optional<std::string> name = UserTextLiteral(m_strName);
        if (!name) return std::nullopt;
        text = "$defbd $dup $dup" + *name + " $SetBName " + layer;
    }
    // A name alone does not bring in the attributes. Once one of the other three is given, all
    // four texts are written in this fixed order, empty ones included, so that each keeps its
    // place.
    if (!m_strMaterial.IsEmpty() || !m_strUser1.IsEmpty() || !m_strUser2.IsEmpty()) {
        text += " $dup";
        for (const CString* value : {&m_strName, &m_strMaterial, &m_strUser1, &m_strUser2}) {
            const std::optional<std::string> literal = UserTextLiteral(*value);
            if (!literal) return std::nullopt;
            text += *literal;
        }
        text += " #K{" + KernelInt(m_nLayer) + "} $SetBStoneAtter";
    }
    CString definition = CString(text.c_str()) + " " + FrameText() + "$deffrm3 $selfrm $pop";
    // Method 2 reads the flag the other way round: with m_bRefine 0 it adds $rfnfrm3 and with 1 it
    // does not, while the other methods add it for 1.
    const bool refine = m_nMethod == 2 ? !m_bRefine : m_bRefine != 0;
    if (refine) definition += " $getfrm2 $rfnfrm3";
    return definition;
}

int CBodyDefineCommand::Execute()
{
    const std::optional<CString> text = DefinitionText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    if (!SendCommandText(*text, 1)) return 0;
    OnCancel();
    CCommandManager::EndCommand();
    return 1;
}
