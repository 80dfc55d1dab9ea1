/*
 * Replaces picked bodies or shells by a catalogue part fitted into their box. NextStep first
 * collects the stones, then waits for the part; TakePart stores its path, OnFinishList completes
 * the argument, and Execute picks one of two routes. Both routes enter a stone frame, measure the
 * box in it, load the part, fit it and delete the stones. They work through the kernel's current
 * frame and body, so the order of the sends matters. History is marked at the start and compacted
 * at the end, or rolled back when the part cannot be loaded.
 */
#include "PartReplaceCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "FolderEntries.h"
#include "Helper.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "shell/PartFiles.h"
#include "shell/PartPlacement.h"
#include "Registry.h"
#include "stone/ShellStoneAttributes.h"
#include "Shelfbook.h"
#include "StoneAttributeText.h"
#include "stone/StoneFrames.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kBodyMode = 1;
constexpr int kShellMode = 2;
constexpr int kPromptBodies = 20785;
constexpr int kPromptShells = 20786;
constexpr int kPromptPart = 21075;
// Taken off both the box's extents and the part's own, so their ratio hardly changes: 300 against
// 100 still scales by practically 3.
constexpr double kExtentMargin = 0.000002;
constexpr UINT kVariantCaptions[] = {51105, 51106, 51103, 51104};

int FirstShell(int body)
{
    int count = 0;
    int* shells = rbBShell(body, &count);
    const int first = count > 0 ? shells[0] : 0;
    db_Free(shells);
    return first;
}

int ShellCount(int body)
{
    int count = 0;
    // The kernel allocates the list for the caller, so it is freed even where only the count is
    // wanted.
    db_Free(rbBShell(body, &count));
    return count;
}

// The part body's shells combined into the current body, the part body deleted.
CString CombineIntoCurrentText(int part)
{
    // The target is whichever body is current when this text runs, so callers must have made the
    // right body current first. The part body is deleted only after its shells have been taken
    // over.
    return FormatString("#B{BID[%d]} $dup $B2S { #v{Coord[0,0,0]} $cmbshl $pop } $map #m{0} $delbd", part);
}

}  // namespace

CPartReplaceCommand::CPartReplaceCommand(int id) : CModelCommand(id), m_nSavedPickOption(GetProgramPickOption())
{
    m_items.SetKind(kBodyKind, 0, 0);
    m_part.SetKind(0, 0, 0);
    m_nArgs = 2;
    LoadSettings();
}

CPartReplaceCommand::~CPartReplaceCommand()
{
    // The user may have switched the program's pick option while picking, so it is read back and
    // saved before the option found at construction is restored.
    m_bMulti = GetProgramPickOption();
    SaveSettings();
    SetPickOption(m_nSavedPickOption);
}

int CPartReplaceCommand::LoadSettings()
{
    CRegistry registry;
    // Defaults stand before the registry is read: attributes are taken over, the part is scaled to
    // the box, and in shell-only use each shell gets its own copy.
    m_bCopy = 1;
    m_bSize = m_bMulti = m_bSingle = 0;
    registry.ReadInt(m_strKey.c_str(), "bCopy", &m_bCopy);
    registry.ReadInt(m_strKey.c_str(), "bSize", &m_bSize);
    registry.ReadInt(m_strKey.c_str(), "bSingle", &m_bSingle);
    registry.ReadInt(m_strKey.c_str(), "bMulti", &m_bMulti);
    return 1;
}

int CPartReplaceCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteInt(m_strKey.c_str(), "bCopy", m_bCopy);
    registry.WriteInt(m_strKey.c_str(), "bSize", m_bSize);
    registry.WriteInt(m_strKey.c_str(), "bSingle", m_bSingle);
    registry.WriteInt(m_strKey.c_str(), "bMulti", m_bMulti);
    return 1;
}

CPickArgument* CPartReplaceCommand::GetArgument(int index)
{
    if (index == 0) return &m_items;
    if (index == 1) return &m_part;
    return nullptr;
}

bool CPartReplaceCommand::PicksBodies() const { return m_items.GetKind() == kBodyKind; }

int CPartReplaceCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(ShellsOnly() ? kShellMode : kBodyMode | kShellMode, kShellMode);
    SetCurrentArgument(&m_items);
    // The pick option is set before OnDocumentChanged, which reads it back into the stone
    // argument. The mode is likewise asked from the application, so the argument's kind matches
    // the mode in force; without an application shells are assumed.
    SetPickOption(ShellsOnly() ? 1 : m_bMulti);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    NextStep(0);
    return 1;
}

int CPartReplaceCommand::OnDocumentChanged(int mode)
{
    m_items.SetKind(mode == kBodyMode ? kBodyKind : kShellKind, 0, GetProgramPickOption());
    // Shells are taken only when they have faces: surface and solid shells (classes 4 and 8), no wire shells.
    if (mode != kBodyMode) m_items.m_nShapeClassMask = 12;
    m_part.SetKind(0, 0, 0);
    // Picks made under the other mode would be of the wrong kind, so both arguments start over.
    ResetArguments();
    return 1;
}

void CPartReplaceCommand::NextStep(unsigned code)
{
    int step = FindArgumentFor(code);
    // The part is not asked for while no stone is picked; the command falls back to the first
    // step.
    if (step == 1 && !m_items.HasPicks()) {
        ResetArguments();
        step = 0;
    }
    if (step == 1) {
        Activate();
        SetCurrentArgument(&m_part);
        if (g_pcShelfbook) g_pcShelfbook->ShowShelfbook(1);
        ShowPrompt(kPromptPart);
        return;
    }
    // Both arguments are given. The path is cleared whatever Execute returned, so the next stones
    // need a new choice of part, and control runs on to the prompt for stones.
    if (step >= 2) {
        Execute();
        m_strPath.Empty();
        ResetArguments();
    }
    Deactivate();
    SetCurrentArgument(&m_items);
    ShowPrompt(PicksBodies() ? kPromptBodies : kPromptShells);
}

int CPartReplaceCommand::TakePart(const CString& path, int fixed)
{
    // A path is accepted only while the part argument is current. Nothing is replaced here: the
    // caller learns from the result whether the part was taken, and the run waits for
    // OnFinishList.
    if (!IsAwaitingPart() || path.IsEmpty()) return 0;
    m_strPath = path;
    m_bFixed = fixed;
    return 1;
}

int CPartReplaceCommand::OnFinishList()
{
    if (!IsAwaitingPart()) return CModelCommand::OnFinishList();
    // Finishing without a chosen part changes nothing, so the command goes on waiting. With one,
    // the finished state lets NextStep count both arguments as given.
    if (m_strPath.IsEmpty()) return 0;
    m_part.SetInputState(kInputFinished);
    return 1;
}

void CPartReplaceCommand::OnCancel()
{
    if (!g_cSystemSettings.m_bPartsBrowser && g_pcShelfbook) g_pcShelfbook->ShowShelfbook(0);
    CModelCommand::OnCancel();
}

int CPartReplaceCommand::OnExecute()
{
    // This event does not run the replacement; it flips the switch for taking over attributes.
    m_bCopy = !m_bCopy;
    return 0;
}

int CPartReplaceCommand::OnVariant(unsigned code)
{
    // The subtraction is unsigned, so a code below kEventVariant1 wraps to a large number and
    // matches neither branch. Offsets 0 and 1 set m_bSize, offsets 2 and 3 set m_bSingle; offset
    // 3, for example, asks for one part for all shells.
    const unsigned item = code - kEventVariant1;
    if (item <= 1) m_bSize = int(item);
    else if (item <= 3) m_bSingle = int(item - 2);
    return 0;
}

int CPartReplaceCommand::GetVariantCaption(int itemId)
{
    // The last two captions exist only for command 32911. Item 39318 then reads index 2 of the
    // table, while for the other command it gives 0.
    const int last = ShellsOnly() ? 39319 : 39317;
    return itemId >= 39316 && itemId <= last ? int(kVariantCaptions[itemId - 39316]) : 0;
}

int CPartReplaceCommand::GetVariantCheck(int itemId)
{
    if (itemId == 39316) return m_bSize == 0;
    if (itemId == 39317) return m_bSize == 1;
    if (itemId == 39318) return ShellsOnly() && m_bSingle == 0;
    if (itemId == 39319) return ShellsOnly() && m_bSingle == 1;
    return 0;
}

int CPartReplaceCommand::GetContextMenuRow()
{
    if (IsAwaitingPart()) return 8;
    // Row 36 or 38 by command, one more once stones are picked: the shell-only command with picks
    // uses row 39.
    return (ShellsOnly() ? 38 : 36) + (m_items.HasPicks() ? 1 : 0);
}

int CPartReplaceCommand::Execute()
{
    if (m_strPath.IsEmpty()) return 0;
    if (!g_cSystemSettings.m_bPartsBrowser && g_pcShelfbook && g_pcShelfbook->IsCatalogMode())
        g_pcShelfbook->ShowShelfbook(0);
    // One copy per shell is made only by command 32911 with m_bSingle off; other combinations put
    // a single part in place of all picks.
    return ShellsOnly() && !m_bSingle ? ReplaceEach() : ReplaceAllByOne();
}

int CPartReplaceCommand::LoadPart()
{
    // A variable part is run from a working copy, which is removed right after the call. A fixed
    // part is read into a model of its own and imported from there.
    if (!m_bFixed) {
        const CString copy = MakeWorkingCopy(m_strPath);
        const std::optional<std::string> file = copy.IsEmpty() ? std::nullopt : KernelQuote(copy.c_str());
        const bool ran = file && SendCommandText(FormatString("$getfrm2 #f{%s} #m{0} $call1", file->c_str()), 1);
        if (!copy.IsEmpty()) RemovePath(copy.c_str());
        if (!ran) return 0;
        int count = 0;
        rbBNumber(&count);
        // Goes down from the highest body number and takes the first live one as the part's body;
        // numbers of deleted bodies are passed over.
        for (int b = count; b >= 1; --b)
            if (rbBInStatus(b) == 1) return b;
        return 0;
    }
    ReadPartModel read;
    if (!ReadFixedPart(m_strPath, read)) return 0;
    // The user's model number is kept because the next sends select the read model to prepare its
    // body, and the import must run with the user's model current again. The sends are chained, so
    // the first failure skips the rest and the result is 0.
    const int model = rbMCurrent();
    const CString partBody = FormatString("#B{BID[%d,%d]}", read.model, read.body);
    const bool loaded =
        SendCommandText(FormatString("#M{MID[%d]} $selrmdl $pop", read.model), 0) &&
        SendCommandText(partBody + " $dup $dup $B2A #m{0} $delax1 $B2G #m{0} $delax2 $B2P #m{0} $delax3", 0) &&
        SendCommandText(FormatString("#M{MID[%d]} $selrmdl $pop", model), 0) &&
        SendCommandText("$strdrg " + partBody +
                            " $import2 $enddrg $adapt2 #F{FID[1]} $getfrm2 $posbd2 $B2F {$selfrm $pop} $map",
                        1);
    const int body = loaded ? rbBCurrent() : 0;
    if (!body && rbMCurrent() != read.model) SendCommandText(FormatString("#M{MID[%d]} $delrmdl", read.model), 1);
    return body;
}

int CPartReplaceCommand::ItemCorners(int index, std::array<CCoord, 8>& corners)
{
    const CId id = m_items.GetPickedId(index);
    return PicksBodies() ? GetBodyStoneBoxCorners(*GetCommandDocument(), id.body, corners, 0)
                         : GetShellStoneBoxCorners(*GetCommandDocument(), id.body, id.entity, corners, 0);
}

void CPartReplaceCommand::ItemBox(int from, int to, double minimum[3], double extents[3])
{
    // The bounds start inverted, so the first measured item sets them; items without corners are
    // passed over. Two items reaching from 0 to 300 and from 200 to 500 in x give a minimum of 0
    // and an extent of 500 less the margin.
    double low[3] = {1e15, 1e15, 1e15};
    double high[3] = {-1e15, -1e15, -1e15};
    for (int i = from; i < to; ++i) {
        std::array<CCoord, 8> c{};
        if (!ItemCorners(i, c)) continue;
        // Corners 0 and 2 lie diagonally across the floor and corner 4 stands above corner 0, so
        // these three give the whole range in x, y and z. Both values go through min and max, so
        // their order does not matter.
        const double xs[] = {c[0].x, c[2].x}, ys[] = {c[0].y, c[2].y}, zs[] = {c[0].z, c[4].z};
        for (int k = 0; k < 2; ++k) {
            low[0] = std::min(low[0], xs[k]), high[0] = std::max(high[0], xs[k]);
            low[1] = std::min(low[1], ys[k]), high[1] = std::max(high[1], ys[k]);
            low[2] = std::min(low[2], zs[k]), high[2] = std::max(high[2], zs[k]);
        }
    }
    for (int a = 0; a < 3; ++a) {
        minimum[a] = low[a];
        extents[a] = std::fabs(high[a] - low[a]) - kExtentMargin;
    }
}

CString CPartReplaceCommand::PlaceIntoBoxText(int part, const double minimum[3], const double extents[3])
{
    std::array<CCoord, 8> c{};
    GetBodyStoneBoxCorners(*GetCommandDocument(), part, c, 0);
    // The part is measured in the frame current at this moment, so FitPart must have set and
    // mirrored it before asking for this text.
    const double own[3] = {std::fabs(c[1].x - c[0].x) - kExtentMargin, std::fabs(c[3].y - c[0].y) - kExtentMargin,
                           std::fabs(c[4].z - c[0].z) - kExtentMargin};
    const double corner[3] = {c[0].x, c[0].y, c[0].z};
    CString text = FormatString("#B{BID[%d]} ", part);
    const char* move = "#v{Coord[%f,%f,%f]} $mvbd #c{Coord[%f,%f,%f]} $mvfrm1";
    // The part keeps its own size, is centred in x and y and stands on the box's floor. With a box
    // 600 wide and a part 400 wide, it starts 100 from the box's minimum corner.
    if (m_bSize) {
        const double X = minimum[0] + (extents[0] - own[0]) * 0.5, Y = minimum[1] + (extents[1] - own[1]) * 0.5,
                     Z = minimum[2];
        return text + FormatString(move, X - corner[0], Y - corner[1], Z - corner[2], X, Y, Z);
    }
    // The part's minimum corner is brought onto the box's before scaling. A move and a scale about
    // 0,0,0 cannot be exchanged, so another order would leave the part elsewhere.
    text += FormatString(move, minimum[0] - corner[0], minimum[1] - corner[1], minimum[2] - corner[2], minimum[0],
                         minimum[1], minimum[2]);
    static const char* const kAxes[] = {"1,0,0", "0,1,0", "0,0,1"};
    double factors[3];
    for (int a = 0; a < 3; ++a) {
        // Each axis is scaled on its own: a box of 900 and a part of 300 give 3. A part without
        // extent along an axis gets 1, and a factor not above dbEps is also set to 1 and its
        // scaling left out, so no axis collapses.
        factors[a] = own[a] > 0 ? extents[a] / own[a] : 1.0;
        if (factors[a] <= dbEps) {
            factors[a] = 1.0;
            continue;
        }
        text += FormatString(" #c{Coord[0.0,0.0,0.0]} #u{Coord[%s]} #k{%f} $sclbd2", kAxes[a], factors[a]);
    }
    // Reached only when the part is fitted to the box; the centred case has returned without these
    // factors and extents.
    return text + FormatString(" #v{Coord[%f,%f,%f]} #m{1} $SetBScale", factors[0], factors[1], factors[2]) +
           FormatString(" #W{%f} #W{%f} #W{%f} #K{7} $SetBDim", extents[0], extents[1], extents[2]);
}

void CPartReplaceCommand::TakeOverAttributes(int part, int body, int shell)
{
    CStoneAttr values;
    GetShellStoneAttributes(body, shell, values);
    CDisplayList* mirror = GetCommandDocument()->GetDisplayList();
    // The layer and the substitute for an empty name come from the shell's display list element,
    // so without that element no attributes are written at all.
    const CElement* element = mirror ? mirror->FindElementById(CId(kKindShell, rbMCurrent(), body, shell, 0)) : nullptr;
    if (!element) return;
    if (values.m_strName.IsEmpty()) values.m_strName = element->GetName();
    const int layer = element->GetLayer();
    int count = 0;
    int* shells = rbBShell(part, &count);
    // The shell numbers are copied out so that the kernel's list can be freed before the first
    // attribute text is sent.
    std::vector<int> list(shells, shells + count);
    db_Free(shells);
    for (int s : list)
        if (const std::optional<CString> text = ShellAttributeText(part, s, values, layer, true))
            SendCommandText(*text, 0);
}

// Leaves the new stone frame current, and callers read its number with rbFCurrent straight
// afterwards. An origin, a normal and an x direction cannot express a reflection, so that is
// returned separately for FitPart.
int CPartReplaceCommand::EnterStoneFrame(const CId& item)
{
    CStoneFrame frame;
    int mirrored = 0;
    if (PicksBodies()) {
        GetBodyStoneFrame(item.body, frame, 0);
        mirrored = IsBodyPlacementMirrored(item.body);
    } else {
        GetShellStoneFrame(item.body, item.entity, frame, 0);
        mirrored = IsShellPlacementMirrored(item.body, item.entity);
    }
    // Frame 1 is made current before the plane is given, so the plane's numbers do not depend on
    // the frame the user was working in.
    SendCommandText(FormatString("#F{FID[1]} $selfrm $pop #B{BID[%d]} #h{Plane[[%f,%f,%f],[%f,%f,%f],[%f,%f,%f]]} "
                                 "$deffrm3 $selfrm $pop",
                                 item.body, frame.origin[0], frame.origin[1], frame.origin[2], frame.normal[0],
                                 frame.normal[1], frame.normal[2], frame.xDirection[0], frame.xDirection[1],
                                 frame.xDirection[2]),
                    0);
    return mirrored;
}

void CPartReplaceCommand::FitPart(int part, int frame, const CId& source, int mirrored, const double minimum[3],
                                  const double extents[3])
{
    SendCommandText(FormatString("#F{FID[%d]} $selfrm $pop #F{FID[1]} $selfrm $dup #m{2} $F2h #v{Coord[1,1,1]} "
                                 "#B{BID[%d]} $SetBMatrix $pop $selfrm $pop",
                                 frame, part),
                    0);
    // The mirror plane has the y axis as its normal, so a point at y 50 goes to -50. This must
    // happen before PlaceIntoBoxText, which measures the part afresh and brings it back into the
    // box.
    if (mirrored)
        SendCommandText(FormatString("#B{BID[%d]} $dup $B2S { #h{Plane[[0,0,0],[0,1,0],[1,0,0]]} #m{0} $mirshl2 "
                                     "#h{Plane[[0,0,0],[0,1,0],[1,0,0]]} $MirSMatrix $pop } $map $compact",
                                     part),
                        0);
    SendCommandText(PlaceIntoBoxText(part, minimum, extents), 0);
    // Picked bodies are left out because ReplaceAllByOne keeps the reference body itself, together
    // with its attributes.
    if (m_bCopy && !PicksBodies()) TakeOverAttributes(part, source.body, source.entity);
    const CString fence = OuterFenceText(m_strPath);
    if (!fence.IsEmpty()) SendCommandText(FormatString("#B{BID[%d]}", part) + fence + "$pop", 0);
}

int CPartReplaceCommand::ReplaceAllByOne()
{
    if (!m_pDoc || !m_items.HasPicks()) return 0;
    const int oldFrame = rbFCurrent();
    // The reference item: the lowest, and of two equally low the wider in x.
    int reference = 0;
    double lowest = 0, widest = 0;
    for (int i = 0; i < m_items.GetPickCount(); ++i) {
        std::array<CCoord, 8> c{};
        if (!ItemCorners(i, c)) continue;
        const double width = std::fabs(c[1].x - c[0].x);
        // The corners are compared in the frame current at the start. For floors at 0, 0 and 150
        // with widths 600, 900 and 1200, the second item is taken: it ties in height and is wider,
        // while the third stands too high.
        if (i == 0 || c[0].z < lowest - dbEps || (std::fabs(c[0].z - lowest) <= dbEps && width > widest + dbEps)) {
            reference = i;
            lowest = c[0].z;
            widest = width;
        }
    }
    const CId ref = m_items.GetPickedId(reference);
    // The guard lives until the function returns, so autosave stays off through the half-finished
    // states of the model.
    const CAutosaveOff off;
    MarkHistory();
    const int label = m_bLabel;
    // The label is switched off for the single sends and put back before CompactHistory, so the
    // compacted step carries it. The failure path has to restore it too.
    m_bLabel = 0;
    const int mirrored = EnterStoneFrame(ref);
    const int referenceFrame = rbFCurrent();
    double minimum[3], extents[3];
    // The common box is measured while the reference frame is current; loading the part selects
    // other frames, which is why FitPart is given the frame's number.
    ItemBox(0, m_items.GetPickCount(), minimum, extents);
    const int part = LoadPart();
    if (!part) {
        m_bLabel = label;
        // Rolling back also takes away the stone frame that was defined before the load.
        RollBackToMark();
        return 0;
    }
    FitPart(part, referenceFrame, ref, mirrored, minimum, extents);
    // The removal of the picked items refreshes the views.
    const bool oldFrameLives = rbFInStatus(oldFrame) == 1;
    const CString combine = CombineIntoCurrentText(part);
    if (PicksBodies() && m_bCopy) {
        // The reference body stays with its name and attributes: its shells give way to the part's.
        const int shells = ShellCount(ref.body), first = FirstShell(ref.body);
        CString text;
        if (shells > 1) text += FormatString("[#S{SH[%d,%d]}] #m{1} $delshl ", ref.body, first);
        if (shells > 0)
            text += FormatString("[#S{SH[%d,%d]}] #m{0} $delshl #B{BID[%d]} $compact; ", ref.body, first, ref.body);
        SendCommandText(text + combine, 1);
        for (int i = 0; i < m_items.GetPickCount(); ++i)
            if (i != reference) SendCommandText(FormatString("#B{BID[%d]} #m{0} $delbd", m_items.GetPickedId(i).body), 1);
        if (oldFrameLives) SendCommandText(FormatString("#F{FID[%d]} $selfrm $delfrm", oldFrame), 1);
    } else if (PicksBodies()) {
        // Without the takeover of attributes the part stays a body of its own, so nothing is
        // combined and every picked body is deleted.
        for (int i = 0; i < m_items.GetPickCount(); ++i)
            SendCommandText(FormatString("#B{BID[%d]} #m{0} $delbd", m_items.GetPickedId(i).body), 1);
        SendCommandText(oldFrameLives ? FormatString("#F{FID[%d]} $selfrm $pop", oldFrame)
                                      : FormatString("#B{BID[%d]} $B2F {$selfrm $pop} $map", part),
                        0);
    } else {
        // The part's shells join the body before the picked ones are deleted, so a body whose only
        // shell was picked does not stand empty in between.
        CString text = combine;
        for (int i = 0; i < m_items.GetPickCount(); ++i) {
            const CId id = m_items.GetPickedId(i);
            text += FormatString(" [#S{SH[%d,%d]}] #m{0} $delshl", id.body, id.entity);
        }
        SendCommandText(text + FormatString(" #F{FID[%d]} $selfrm $delfrm", oldFrame), 1);
    }
    m_bLabel = label;
    return CompactHistory();
}

int CPartReplaceCommand::ReplaceEach()
{
    if (!m_pDoc || !m_items.HasPicks()) return 0;
    const int oldFrame = rbFCurrent();
    const CAutosaveOff off;
    MarkHistory();
    const int label = m_bLabel;
    m_bLabel = 0;
    int part = 0;
    for (int i = 0; i < m_items.GetPickCount(); ++i) {
        const CId shell = m_items.GetPickedId(i);
        const int mirrored = EnterStoneFrame(shell);
        const int shellFrame = rbFCurrent();
        double minimum[3], extents[3];
        // The range i to i + 1 holds just this shell, measured in its own frame, so shells turned
        // differently are each fitted along their own axes.
        ItemBox(i, i + 1, minimum, extents);
        // The part is loaded once, on the first pass, and later passes copy the same body. A
        // failed load rolls everything back to the mark.
        if (!part && !(part = LoadPart())) {
            m_bLabel = label;
            RollBackToMark();
            return 0;
        }
        // A new body on a frame of the shell's axes takes a copy of the loaded part.
        SendCommandText(FormatString("#F{FID[%d]} $selfrm $pop #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm "
                                     "$pop $defbd $bndfrm",
                                     shellFrame),
                        1);
        const int copy = rbBCurrent();
        SendCommandText(FormatString("#B{BID[%d]} $B2F {$getfrm2 $posbd $pop} $map #B{BID[%d]} #v{Coord[0,0,0]} $cpybd",
                                     part, part),
                        1);
        // Fitted in the shell's frame: the copy's own frame moves with the copy.
        FitPart(copy, shellFrame, shell, mirrored, minimum, extents);
        // The fitting may leave another frame current, so the shell's frame is selected again; it
        // lies on the shell's body, which is where the copy's shells are to go.
        SendCommandText(FormatString("#F{FID[%d]} $selfrm $pop", shellFrame), 0);
        SendCommandText(
            CombineIntoCurrentText(copy) +
                FormatString(" [#S{SH[%d,%d]}] #m{0} $delshl", shell.body, shell.entity) +
                FormatString(" #F{FID[%d]} $selfrm $delfrm", oldFrame),
            1);
    }
    // The loaded part goes only after the loop, because each pass copies from it.
    SendCommandText(FormatString("#B{BID[%d]} #m{0} $delbd", part), 1);
    m_bLabel = label;
    return CompactHistory();
}
