// CModelerDoc: the element edits of the model pane: the current work plane, deleting and renaming elements,
// copying and moving them onto other items; the viewpoints of the model. Names typed by the user reach the
// kernel quoted.
#include "shell/ModelerDoc.h"

#include "Lib/Camera.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Lib/Frame.h"
#include "Helper.h"
#include "Lib/IdArray.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Lib/MirrorModel.h"

namespace {

// One row per element kind: the kind to match and the printf format of its kernel command. The
// part after the semicolon is the Japanese caption of the edit.
struct KindText {
    int kind;
    bool entity;   // the text names body and entity, else one number
    // The placeholders must agree with entity: two %d when it is true, one when it is false, since
    // the callers choose their arguments from that flag or from the table.
    const char* format;
};

// Every row takes body and entity. Frames and bodies have no row, because DeleteElements checks
// them separately and builds their commands itself.
constexpr KindText kDeleteTexts[] = {
    {ELEM_LOOP, true, "#L{LID[%d,%d]} $ng1;面の削除"},
    {ELEM_EDGE, true, "#E{EID[%d,%d]} $ke;稜線の削除"},
    {ELEM_VERTEX, true, "#V{VID[%d,%d]} #m{1} #m{1} $mrged1;頂点の削除"},
    {ELEM_GUIDESEAM, true, "[ #G{SID[%d,%d]} ] #m{0} $delax2;補助線の削除"},
    {ELEM_GUIDEPOINT, true, "[ #P{PID[%d,%d]} ] #m{0} $delax3;補助点の削除"},
    {ELEM_SHELL, true, "[ #S{SH[%d,%d]} ] #m{0} $delshl;シェルの削除"},
};

// The rename texts: the element's words, then the quoted name where "%s" stands.
constexpr KindText kRenameTexts[] = {
    {ELEM_MODEL, false, "#M{MID[%d]} #U{%s} $SetMName;モデル名の変更"},
    {ELEM_FRAME, false, "#F{FID[%d]} #U{%s} $SetFName;作業平面名の変更"},
    {ELEM_BODY, false, "#B{BID[%d]} #U{%s} $SetBName;グループ名の変更"},
    {ELEM_LOOP, true, "#L{LID[%d,%d]} #U{%s} $SetLName;ループ名の変更"},
    {ELEM_EDGE, true, "#E{EID[%d,%d]} #U{%s} $SetEName;稜線名の変更"},
    {ELEM_VERTEX, true, "#V{VID[%d,%d]} #U{%s} $SetVName;頂点名の変更"},
    {ELEM_GUIDESEAM, true, "#G{SID[%d,%d]} #U{%s} $SetGName;補助線名の変更"},
    {ELEM_GUIDEPOINT, true, "#P{PID[%d,%d]} #U{%s} $SetPName;補助点名の変更"},
    {ELEM_SHELL, true, "#S{SH[%d,%d]} #U{%s} $SetSName;シェル名の変更"},
};

// A linear search; the first row with the kind wins. Null means the table does not support the
// kind, and both callers test for it before they use the format.
const KindText* TextOfKind(const KindText* texts, std::size_t count, int kind)
{
    for (std::size_t i = 0; i < count; ++i)
        if (texts[i].kind == kind) return &texts[i];
    return nullptr;
}

}  // namespace

// Makes a frame the work plane. For an element of another kind, id.body is taken as the body
// number and that body's first frame is used; a body without a frame gives 0 and no command is
// run.
int CModelerDoc::SelectFrame(const CId& id)
{
    int frame = id.body;
    if (id.kind != ELEM_FRAME) {
        // The kit query runs between PushOwnModel and PopOwnModel so that the number is looked up
        // in this document's model; the pop comes before the early return, so the pair stays
        // balanced.
        PushOwnModel();
        frame = rbBFirstFrame(id.body);
        PopOwnModel();
        if (frame < 1) return 0;
    }
    CString label;
    LoadStringFirstLine(ID_GROUP_SELECT, label);
    return ExecuteCommand(FormatString("#F{FID[%d,%d]} $selfrm $pop;", id.model ? id.model : GetKernelModel(), frame) + label,
                          1, ID_GROUP_SELECT);
}

// Runs one command per element and returns the result of the last command run, or 0 when every
// element was skipped. A skipped element does not stop the others.
int CModelerDoc::DeleteElements(const CIdArray& ids)
{
    int result = 0;
    for (int i = 0; i < ids.GetSize(); ++i) {
        const CId id = ids.GetAt(i);
        CString text;
        if (id.kind == ELEM_FRAME) {
            PushOwnModel();
            int body = 0;
            rbFBody(id.body, &body);
            int count = 0;
            // The frame count is asked afresh for each frame, so a body keeps its last one. With
            // three frames selected and each deletion succeeding, the counts read 3, 2 and 1, and
            // the third frame is skipped.
            const bool live = body > 0 && rbBInStatus(body) == 1;
            // The frame list itself is not needed, only the count; the kit allocated the list, so
            // it is released at once.
            if (live) db_Free(rbBFrame(body, &count));
            PopOwnModel();
            if (!live || count <= 1) continue;
            text = FormatString("#F{FID[%d]} $delfrm;作業平面の削除", id.body);
        } else if (id.kind == ELEM_BODY) {
            const CBody* current = m_pCurrentList->GetModel() ? m_pCurrentList->GetModel()->GetCurrentBody() : nullptr;
            // Deleting the active body needs the user's consent. On a refusal only this element is
            // skipped; on consent the running main command is ended before its body goes.
            if (current && current->number == id.body) {
                if (AfxMessageBox("アクティブグループを削除してもよろしいですか？", MB_YESNO) != IDYES) continue;
                CCommandManager::EndMainCommand();
            }
            text = FormatString("#B{BID[%d]} #m{0} $delbd;グループの削除", id.body);
        } else if (const KindText* own = TextOfKind(kDeleteTexts, std::size(kDeleteTexts), id.kind)) {
            text = FormatString(own->format, id.body, id.entity);
        } else {
            AfxMessageBox("CModelerDoc::DeleteElement - not support element-type\n");
            continue;
        }
        result = ExecuteCommand(text, 0, 0);
    }
    UpdateMirror(0);
    return result;
}

// Returns 0 without running a command when the kind has no rename text or the typed name cannot be
// quoted for the kernel.
int CModelerDoc::RenameElement(const CId& id, const CString& name)
{
    const KindText* own = TextOfKind(kRenameTexts, std::size(kRenameTexts), id.kind);
    const std::optional<std::string> quoted = KernelTypedName(name.c_str());
    if (!own || !quoted) return 0;
    // A model is addressed by its model number, with the document's kernel model standing in when
    // the id carries 0. Frames and bodies use id.body.
    const int number = id.kind == ELEM_MODEL ? (id.model ? id.model : GetKernelModel()) : id.body;
    const CString text = own->entity ? FormatString(own->format, id.body, id.entity, quoted->c_str())
                                     : FormatString(own->format, number, quoted->c_str());
    return ExecuteCommand(text, 1, 0);
}

// Handles frames, bodies and shells; another kind returns 0. The target is used for frames and
// shells, while a body is copied without it.
int CModelerDoc::CopyElementTo(const CId& source, const CId& target)
{
    CModel* model = m_pCurrentList->GetModel();
    if (source.kind == ELEM_FRAME) {
        const CElement* frame = model ? model->FindFrame(source.body) : nullptr;
        // The copy is named after its source, so "Plane" becomes "Plane +". A frame not found in
        // the model counts as having an empty name.
        const std::optional<std::string> quoted = KernelQuote((frame ? frame->GetName() : std::string()) + " +");
        if (!quoted) return 0;
        return ExecuteCommand(FormatString("#F{FID[%d]} #m{2} $F2h $deffrm1 $dup #U{%s} $SetFName #B{BID[%d]} "
                                           "$bndfrm2;作業平面の複写",
                                           source.body, quoted->c_str(), target.body),
                              1, 0);
    }
    if (source.kind == ELEM_BODY)
        return ExecuteCommand(FormatString("$getfrm2 #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $dup $selfrm $pop "
                                           "$defbd $bndfrm1 #B{BID[%d]} #v{Coord[0,0,0]} $cpybd $pop $delfrm "
                                           "$selfrm;グループの複写",
                                           source.body),
                              1, 0);
    if (source.kind != ELEM_SHELL) return 0;
    CString text;
    const CBody* current = model ? model->GetCurrentBody() : nullptr;
    // The shell is copied into the current body, so when the target is another body the command
    // first selects a frame of it. A target without a frame gets one defined within the same
    // command.
    if (!current || current->number != target.body) {
        PushOwnModel();
        const int frame = rbBFirstFrame(target.body);
        PopOwnModel();
        text = frame >= 1 ? FormatString("#F{FID[%d]} $selfrm ", frame)
                          : FormatString("#B{BID[%d]} #F{FID[1]} #m{2} $F2h $deffrm3 $selfrm; ", target.body);
    }
    text += FormatString("#S{SH[%d,%d]} #v{Coord[0,0,0]} $cpyshl $pop;シェルの複写", source.body, source.entity);
    return ExecuteCommand(text, 1, 0);
}

int CModelerDoc::MoveShellTo(const CId& source, const CId& target)
{
    // Moving a shell within its own body would change nothing, so it is refused with 0 before a
    // command is built.
    if (source.kind != ELEM_SHELL || source.body == target.body) return 0;
    CModel* model = m_pCurrentList->GetModel();
    const CBody* current = model ? model->GetCurrentBody() : nullptr;
    // Stays 0 when the target is already the current body; the command then has no frame selection
    // around it.
    int frame = 0;
    if (!current || current->number != target.body) {
        PushOwnModel();
        frame = rbBFirstFrame(target.body);
        PopOwnModel();
    }
    // The move is a copy followed by the deletion of the source shell, all in one command text.
    const CString middle = FormatString("#S{SH[%d,%d]} $dup #v{Coord[0,0,0]} $cpyshl $pop #K{1} $list #m{0} $delshl",
                                        source.body, source.entity);
    const CString text = frame >= 1 ? CString(FormatString("#F{FID[%d]} $selfrm ", frame) + middle + " $selfrm") : middle;
    return ExecuteCommand(text + ";シェルのグループ間移動", 1, 0);
}

// The camera is taken by value, so naming it leaves the caller's camera as it was.
int CModelerDoc::AddViewpoint(CCamera camera)
{
    std::vector<CCamera>& cameras = m_pCurrentList->m_aCameras;
    // The number is the count plus one: with two viewpoints stored, the new one ends in 3.
    camera.name = FormatString("視点情報 - %d", int(cameras.size()) + 1);
    cameras.push_back(camera);
    // The hint points to the local copy, not to the vector's element. It is valid only during this
    // call, so a view must not keep the pointer.
    UpdateAllViews(nullptr, 0, &camera);
    return 1;
}
