/*
 * Moves picked faces, edges or a vertex with one kernel command per move and shows a preview that
 * follows the mouse. Faces and edges share a template driven by a traits table; the vertex has its
 * own class, because its preview stretches edges instead of shifting copies and its displacement
 * needs only one point. NextStep leads from the element to the displacement and builds the
 * preview, DrawFeedback adjusts it to m_ptLast, and Execute sends what CommandText returns. A
 * selection mode that the running class does not serve posts the command id again.
 */
#include "MoveFaceCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitModel.h"
#include "FaceCommand.h"
#include "shell/ModelerAppServices.h"
#include "framework/PickArgument.h"
#include "Registry.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kFaceSetKind = 0x1000000B;
constexpr int kVertexKind = 0x10000007;
constexpr int kPointKind = 4;
constexpr int kOnePointKind = 10;
constexpr int kEdgeKind = 0x10000006;
constexpr int kAllModes = 127;
constexpr int kEdgeModes = 31;
constexpr int kFaceMode = 4;
constexpr int kShellMode = 2;
constexpr int kEdgeMode = 8;

constexpr int kCoordinatePage = 257;
constexpr int kRelativePage = 261;
constexpr int kVectorPage = 259;
constexpr int kModePage = 17;
constexpr UINT kCoordinateCaption = 20016;
constexpr UINT kVectorCaption = 20017;
constexpr UINT kModeCaption = 20027;
constexpr UINT kModeCaptions[3] = {20217, 21084, 21085};
constexpr int kTypedVector = 0x2103;

constexpr int kPromptFace = 20787;
constexpr int kPromptFaceSet = 20793;
constexpr int kPromptVertex = 20789;
constexpr int kPromptEdge = 20788;
constexpr int kPromptChain = 20794;
constexpr int kPromptFirstPoint = 20763;
constexpr int kPromptSecondPoint = 20764;

// The choices are numbered 0 to 2 in the order of kModeCaptions, and option is the one shown as
// chosen. The commands write the same number into their kernel text as #m{}.
void AddModePage(CSheetParam* sheet, int option)
{
    if (!sheet) return;
    sheet->AddPages(kModePage, kModeCaption);
    for (int i = 0; i < 3; ++i) sheet->SetModeValue(i, kModeCaptions[i]);
    sheet->SetModeVisible(2, 1);
    sheet->SetPageValues(kModePage, option);
}

// Empty when the coordinates cannot be written as kernel text; the callers then send nothing.
std::optional<CString> VectorText(const CCoord& v)
{
    const double p[3] = {v.x, v.y, v.z};
    const auto text = KernelCoord('v', p);
    if (!text) return std::nullopt;
    return CString(text->c_str());
}

}  // namespace

void RestartForPickMode(int id)
{
    CWinApp* app = AfxGetApp();
    // Posting only queues the message, so the calling method returns before the main window starts
    // the new command. Starting it directly could replace the command object while one of its
    // methods is still running.
    if (app && app->m_pMainWnd) app->m_pMainWnd->PostMessage(WM_COMMAND, WPARAM(id), 0);
}

namespace {

// The commands keep a reference to their table, not a copy, so the tables have to outlive them; at
// namespace scope they do.
const MovePicksTraits kFaceTraits = {kAllModes, kFaceMode, kFaceMode, kFaceSetKind,
                                     "Loop Option", "Loop Property page", 0,
                                     kPromptFace, kPromptFaceSet, "$mvfa1", "$mvfa2"};
// Unlike for faces, the default mode and the mode served differ here, and the option starts at 1.
// The mask 31 leaves out the bits 32 and 64 that 127 has.
const MovePicksTraits kEdgeTraits = {kEdgeModes, kShellMode, kEdgeMode, kEdgeChainKind,
                                     "Edge Option", "Edge Property page", 1,
                                     kPromptEdge, kPromptChain, "$mved1", "$mved2"};

// A face whose loop cannot be loaded is missing from the preview only; the move still includes it,
// since the command text is made from the argument's picks. BuildPreview selects between the two
// overloads by the type of its set.
void AddToPreview(CFaceSetPrimitive& set, const CId& face)
{
    CFacePrimitive primitive;
    if (primitive.SetLoop(face.body, face.entity)) set.Add(primitive);
}

void AddToPreview(CCurveSetPrimitive& set, const CId& edge)
{
    CCurvePrimitive primitive;
    if (primitive.SetEdge(edge.body, edge.entity)) set.Add(primitive);
}

}  // namespace

// The traits must be bound before the body runs, as LoadSettings takes its default and its
// registry names from them.
template <class PreviewSet>
CMovePicksCommand<PreviewSet>::CMovePicksCommand(int id, const MovePicksTraits& traits)
    : CTwoArgumentCommand(id), m_traits(traits)
{
    CMovePicksCommand::LoadSettings();
}

template <class PreviewSet>
CMovePicksCommand<PreviewSet>::~CMovePicksCommand()
{
    // The derived part is already destroyed here, so the qualified name states which version runs.
    // It uses nothing but members of this class and its bases.
    CMovePicksCommand::SaveSettings();
}

template <class PreviewSet>
int CMovePicksCommand<PreviewSet>::LoadSettings()
{
    CRegistry registry;
    m_nOption = m_traits.defaultOption;
    m_nPropertyPage = 1;
    registry.ReadInt(m_strKey.c_str(), m_traits.optionKey, &m_nOption);
    registry.ReadInt(m_strKey.c_str(), m_traits.pageKey, &m_nPropertyPage);
    return 1;
}

template <class PreviewSet>
int CMovePicksCommand<PreviewSet>::SaveSettings()
{
    CRegistry registry;
    registry.WriteInt(m_strKey.c_str(), m_traits.optionKey, m_nOption);
    registry.WriteInt(m_strKey.c_str(), m_traits.pageKey, m_nPropertyPage);
    return 1;
}

template <class PreviewSet>
int CMovePicksCommand<PreviewSet>::GetContextMenuRow()
{
    if (m_nStep == 0) return IsSet() ? 6 : 4;
    return 11;
}

template <class PreviewSet>
int CMovePicksCommand<PreviewSet>::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(m_traits.mask, m_traits.defaultMode);
    SetElementKind();
    m_arg2.SetKind(kPointKind, 1, 0);
    m_nArgs = 2;
    if (m_pSheet) {
        m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
        m_pSheet->AddPages(kVectorPage, kVectorCaption);
        AddModePage(m_pSheet, m_nOption);
        m_pSheet->SelectPage(m_nPropertyPage);
    }
    ResetArguments();
    return 1;
}

template <class PreviewSet>
int CMovePicksCommand<PreviewSet>::OnDocumentChanged(int mode)
{
    // Another mode belongs to another class, so this one leaves its picks alone and has the id
    // started again. In its own mode the kind is read afresh from the pick options and the picks
    // are dropped.
    if (mode != m_traits.ownMode) {
        RestartForPickMode(m_nID);
        return 0;
    }
    SetElementKind();
    ResetArguments();
    return 1;
}

template <class PreviewSet>
int CMovePicksCommand<PreviewSet>::OnParamInput(int code)
{
    if (!m_pSheet) return 0;
    if (code == kModePage) {
        // The choice is only stored, as it completes no argument; it takes effect when CommandText
        // next runs.
        m_nOption = m_pSheet->GetValue(kModePage);
        return 0;
    }
    // Coordinates are left to the base class. Page 0 is remembered for them and page 1 for the
    // vector, and NextStep opens the remembered page when it asks for the displacement.
    if (code == kCoordinatePage || code == kRelativePage) {
        m_nPropertyPage = 0;
        return CModelCommand::OnParamInput(code);
    }
    if (code != kVectorPage) return 0;
    TakeTypedValue(SheetVector(kVectorPage), kTypedVector);
    m_nPropertyPage = 1;
    return 1;
}

// Copies the picked elements and takes the first point, still in m_ptLast, as the origin from
// which DrawFeedback measures its shifts.
template <class PreviewSet>
void CMovePicksCommand<PreviewSet>::BuildPreview()
{
    m_preview.RemoveAll();
    for (int i = 0; i < m_arg1.GetPickCount(); ++i) AddToPreview(m_preview, m_arg1.GetPickedId(i));
    m_preview.SetOrigin(m_ptLast.x, m_ptLast.y, m_ptLast.z);
}

template <class PreviewSet>
void CMovePicksCommand<PreviewSet>::DrawFeedback(CModelerView* view, int show)
{
    CModelCommand::DrawFeedback(view, show);
    // The copies are drawn only in views of the command's own document and only while exactly one
    // point is picked: before that there is no start, after that the move is complete.
    if (!view || ViewFace(view)->GetDocument() != m_pDoc || m_nStep == 0 || m_arg2.GetPickCount() != 1) return;
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (!list) return;
    CCoord origin;
    m_preview.GetOrigin(origin);
    // Shifts add up, so each one covers only the way since the last drawing. With the origin at x
    // 10 and the mouse at 12 the copies move by 2; at 15 they move by 3, in total 5. Keeping the
    // origin at 10 would move them by 5 the second time and put them at 7.
    m_preview.MoveAll(m_ptLast.Minus(origin));
    list->DrawRubberBand(&m_preview, ViewFace(view)->GetViewport());
    m_preview.SetOrigin(m_ptLast.x, m_ptLast.y, m_ptLast.z);
}

template <class PreviewSet>
void CMovePicksCommand<PreviewSet>::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        Activate();
        // One point means that this step is entered for the second time: the preview can start.
        // Otherwise argument 2 has just been reached and must become current.
        if (m_arg2.GetPickCount() == 1) {
            BuildPreview();
            ShowPrompt(kPromptSecondPoint);
        } else {
            SetCurrentArgument(&m_arg2);
            ShowPrompt(kPromptFirstPoint);
        }
        if (m_pSheet) m_pSheet->SelectPage(m_nPropertyPage);
        return;
    }
    // The result of Execute is not looked at, so a text that could not be built also ends in a
    // fresh start. With the step at 0 the code runs on into the prompt for the next elements.
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
        m_preview.RemoveAll();
        m_nStep = 0;
    }
    // Elements already picked, as in a set, keep the command active so that the picking can be
    // ended.
    if (m_arg1.HasPicks()) Activate();
    else Deactivate();
    SetCurrentArgument(&m_arg1);
    ShowPrompt(IsSet() ? m_traits.promptSet : m_traits.promptOne);
    if (m_pSheet) m_pSheet->SelectPage(2);
}

template <class PreviewSet>
std::optional<CString> CMovePicksCommand<PreviewSet>::CommandText()
{
    CString text;
    m_arg1.GetCommandText(text);
    if (m_arg2.GetInputState() == kTypedVector) {
        const auto vector = VectorText(m_arg2.GetValue(0));
        if (!vector) return std::nullopt;
        text += " " + *vector;
    } else {
        CString points;
        m_arg2.GetCommandText(points);
        text += points + " $cc2v";
    }
    // For a single face with option 2 and a typed vector the text is the face, the vector and then
    // "#m{2} $mvfa1;". A set ends in $mvfa2, and edges use their own pair of words.
    return text + FormatString("#m{%d} %s;", m_nOption, IsSet() ? m_traits.wordSet : m_traits.wordOne);
}

template <class PreviewSet>
int CMovePicksCommand<PreviewSet>::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}

// The template's bodies are in this source file, so each set type used elsewhere has to be
// instantiated here. A new type also needs its own AddToPreview overload.
template class CMovePicksCommand<CFaceSetPrimitive>;
template class CMovePicksCommand<CCurveSetPrimitive>;

CMoveFaceCommand::CMoveFaceCommand(int id) : CMovePicksCommand(id, kFaceTraits) {}

void CMoveFaceCommand::SetElementKind()
{
    // The mode is passed as a constant, so the shell case never applies: the argument is a face
    // set or one face, by m_bFaceSet.
    SetFaceArgumentKind(m_arg1, kFaceMode, m_bFaceSet);
}

CMoveEdgeCommand::CMoveEdgeCommand(int id) : CMovePicksCommand(id, kEdgeTraits) {}

void CMoveEdgeCommand::SetElementKind()
{
    if (m_bEdgeSeq) {
        m_arg1.SetKind(kEdgeChainKind, 0, 0);
        m_arg1.m_nAutoContinuity = 2;
        m_arg1.m_nManualContinuity = 1;
    } else {
        m_arg1.SetKind(kEdgeKind, 0, 0);
    }
}

int CMoveEdgeCommand::OnLButtonDown(int x, int y)
{
    // The base click comes first because it can change both the step and the picks. If it leaves a
    // chain without picks, the command is deactivated, as there is nothing to end.
    const int accepted = CModelCommand::OnLButtonDown(x, y);
    if (m_nStep == 0 && IsSet()) {
        if (m_arg1.HasPicks()) Activate();
        else Deactivate();
    }
    return accepted;
}

CMoveVertexCommand::CMoveVertexCommand(int id) : CTwoArgumentCommand(id)
{
    CMoveVertexCommand::LoadSettings();
}

CMoveVertexCommand::~CMoveVertexCommand()
{
    CMoveVertexCommand::SaveSettings();
}

int CMoveVertexCommand::LoadSettings()
{
    m_nOption = 1;
    CRegistry().ReadInt(m_strKey.c_str(), "Vertex Option", &m_nOption);
    return 1;
}

int CMoveVertexCommand::SaveSettings()
{
    CRegistry().WriteInt(m_strKey.c_str(), "Vertex Option", m_nOption);
    return 1;
}

int CMoveVertexCommand::GetContextMenuRow()
{
    return m_nStep == 0 ? 10 : 11;
}

int CMoveVertexCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kAllModes, kShellMode);
    m_arg1.SetKind(kVertexKind, 0, 0);
    // One point is enough, since the move starts at the vertex's own position.
    m_arg2.SetKind(kOnePointKind, 0, 0);
    m_nArgs = 2;
    if (m_pSheet) {
        m_pSheet->AddPages(kVectorPage, kVectorCaption);
        AddModePage(m_pSheet, m_nOption);
    }
    ResetArguments();
    return 1;
}

int CMoveVertexCommand::OnDocumentChanged(int)
{
    // There is no comparison with a mode of its own, so each change reported here starts the id
    // again.
    RestartForPickMode(m_nID);
    return 0;
}

void CMoveVertexCommand::OnCancel()
{
    CModelCommand::OnCancel();
}

int CMoveVertexCommand::OnParamInput(int code)
{
    if (!m_pSheet) return 0;
    if (code == kModePage) {
        m_nOption = m_pSheet->GetValue(kModePage);
        return 0;
    }
    if (code != kVectorPage) return 0;
    TakeTypedValue(SheetVector(kVectorPage), kTypedVector);
    return 1;
}

// Stores the position of the first picked vertex as the start of the move and collects the edges
// that meet there, each marked with the end that lies on the vertex.
void CMoveVertexCommand::BuildPreview()
{
    m_preview.RemoveAll();
    const CId vertex = m_arg1.GetPickedId(0);
    double at[3] = {};
    rbVPosition(vertex.body, vertex.entity, at);
    m_vertex = CCoord(at[0], at[1], at[2]);
    int count = 0;
    int* pairs = rbVEdgeLoop(vertex.body, vertex.entity, &count);
    for (int i = 0; pairs && i < count; ++i) {
        // The list holds two ints per entry with the edge first, so the edge of entry 3 is at
        // index 6.
        const int edge = pairs[2 * i];
        CCurvePrimitive curve;
        if (!curve.SetEdge(vertex.body, edge)) continue;
        int v1 = 0, v2 = 0;
        rbEVertex(vertex.body, edge, &v1, &v2);
        // The value is 0 when the vertex is the edge's first end, which includes a closed edge
        // with both ends on it, and 2 otherwise.
        curve.SetFixed(v1 == vertex.entity ? 0 : 2, 0);
        m_preview.Add(curve);
    }
    // The list belongs to the caller and has to be freed here, after its last use.
    if (pairs) db_Free(pairs);
}

void CMoveVertexCommand::DrawFeedback(CModelerView* view, int show)
{
    CModelCommand::DrawFeedback(view, show);
    if (!view || ViewFace(view)->GetDocument() != m_pDoc || m_nStep == 0) return;
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (!list) return;
    // Options 0 and 1 pass unchanged and any other value counts as 2, so a stored 7 is drawn like
    // 2.
    m_preview.AdjustEndsAll(m_ptLast, m_nOption == 0 ? 0 : m_nOption == 1 ? 1 : 2);
    list->DrawRubberBand(&m_preview, ViewFace(view)->GetViewport());
}

void CMoveVertexCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        Activate();
        // This has to come before SetGuidePoint, because it fills m_vertex. The view is given the
        // address of a member, which stays valid after this method returns.
        BuildPreview();
        SetCurrentArgument(&m_arg2);
        ShowPrompt(kPromptSecondPoint);
        if (m_pView) {
            GetCommandView()->SetGuidePoint(&m_vertex);
            GetCommandView()->SetHeightPick(0);
        }
        if (m_pSheet) m_pSheet->SelectPage(0);
        return;
    }
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    Deactivate();
    SetCurrentArgument(&m_arg1);
    ShowPrompt(kPromptVertex);
    if (m_pSheet) m_pSheet->SelectPage(1);
    m_preview.RemoveAll();
}

std::optional<CString> CMoveVertexCommand::CommandText()
{
    CString text;
    m_arg1.GetCommandText(text);
    // Typed input is recognised by the bit 0x2000, which 0x2103 contains. For a picked point the
    // displacement is the difference: from a vertex at (1, 2, 0) to a point at (4, 2, 0) it is (3,
    // 0, 0).
    const CCoord displacement = (m_arg2.GetInputState() & 0x2000) ? m_arg2.GetValue(0) : m_ptLast.Minus(m_vertex);
    const auto vector = VectorText(displacement);
    if (!vector) return std::nullopt;
    return text + *vector + FormatString(" #m{%d} $mvvt", m_nOption);
}

int CMoveVertexCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}
