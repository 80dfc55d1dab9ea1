/*
 * Keeps the displayed copy of one kit model in step with the kit and draws it. Build asks the kit
 * which frames and bodies are new, changed or deleted, applies this to the maps and clears each
 * access code once it is handled. The draw methods then walk those maps in ways that depend on the
 * viewport's display mode. Bodies that report a touch between draws are collected, so that
 * DrawPlain can reuse recorded shell output for the rest. Dimensions are owned here and need
 * registering with the display tables as well. Lookups return null for a number the maps do not
 * hold.
 */
#include "Lib/MirrorModel.h"

#include "Archive.h"
#include "Lib/DisplayTables.h"
#include "Formcore.h"
#include "Lib/Frame.h"
#include "Lib/GLViewport.h"
#include "Lib/KitErrorLevel.h"
#include "Lib/KitScopes.h"
#include "KitModel.h"
#include "Lib/Layer.h"
#include "Lib/Loop.h"
#include "Lib/Shell.h"
#include "Lib/Site.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <numeric>
#include <string>

IMPLEMENT_SERIAL(CModel, CElement, 0)

namespace {

constexpr int kGlClipBit = 8;
constexpr int kSortedTransparencyMode = 144;

// True as soon as one filter entry is on. DrawForPick takes a false result as the signal to offer
// the model itself and its dimensions instead of frames and bodies.
bool TakesAnything(const CDisplayTables* tables)
{
    for (int i = 0; i < PF_COUNT; ++i)
        if (tables->PickFilterTakes(i))
            return true;
    return false;
}

// The numbers a synchronisation visits: every number up to count, or the ones the kit noted a change of.
std::vector<int> NumbersToVisit(bool everyNumber, int count, int* (*noted)(int*))
{
    // Numbers start at 1, so a count of 3 gives 1, 2, 3. The list of noted changes ignores count
    // altogether.
    std::vector<int> numbers;
    if (everyNumber) {
        // A negative count has to become 0 before the cast, which would otherwise turn it into a
        // huge size.
        numbers.resize(std::size_t(std::max(count, 0)));
        std::iota(numbers.begin(), numbers.end(), 1);
        return numbers;
    }
    int n = 0;
    int* list = noted(&n);
    if (list)
        numbers.assign(list, list + n);
    // The noted list belongs to the caller, so it is copied first and then freed. A null list
    // leaves the result empty.
    db_Free(list);
    return numbers;
}

// Takes back the marks of the previous synchronisation by number, not by pointer, because an
// element may have been removed since; such a number is skipped. The list must end empty, as the
// pass that follows fills it anew.
void ClearMarks(CElementMap& map, std::vector<int>& marked)
{
    for (int n : marked)
        if (CElement* element = map.Find(n))
            element->syncMark = 0;
    marked.clear();
}

}  // namespace

// Serialisation creates the object without arguments, so this constructor has to exist.
CModel::CModel() : CElement(ELEM_MODEL, 1) {}

CModel::CModel(int modelNumber) : CElement(ELEM_MODEL, modelNumber) {}

// ---- Synchronisation ----------------------------------------------------------------------------

int CModel::Build(CDisplayTables* displayList, CElement* ownerElement, int mode)
{
    CElement::Build(displayList, ownerElement, mode);
    // Mode 3 limits this call to the model's name and the dimension attributes. Frames and bodies
    // are left out because the two passes below build them.
    BuildPrimitives(displayList, nullptr, 3);
    int changed = SyncFrames(displayList);
    // The result is combined with |= so that the bodies are synchronised even when the frames
    // already reported a change.
    changed |= SyncBodies(displayList);
    // Must follow both passes, which still read the access codes.
    rbClrAccess(0, 0, 0);
    // Dimensions read from an archive are not registered by SerializeDimensions, so it happens
    // here. Those added later register themselves in AddDimensionFor.
    if (displayList->loading)
        for (const auto& dimension : dimensions)
            Register(displayList, *dimension);
    return changed;
}

// Acts on the access code of each visited frame: 1 is new, 2 is deleted, 3 and 4 are changed. The
// result is 1 after a new or changed frame; a deletion alone leaves it 0.
int CModel::SyncFrames(CDisplayTables* displayList)
{
    int changed = 0;
    const bool everyNumber = displayList->loading != 0;
    ClearMarks(frames, m_markedFrames);
    for (int i : NumbersToVisit(everyNumber, rbMFrameNumber(number), rbMNotedFrames)) {
        CElement* frame = frames.Find(i);
        const int a = rbFAccess(i);
        // A changed frame without a mirror is made as a new one: a later change would never make it.
        if (a == 1 || ((a == 3 || a == 4) && !frame)) {
            // Code 1 can come for a number that is already held, so the old frame goes before the
            // new one is stored.
            frames.Remove(i);
            // Frame 1 is always a CSite, the others are plain frames.
            frame = i == 1 ? new CSite() : new CFrame(i);
            frame->Build(displayList, this, 1);
            frames.Store(frame);
            changed = 1;
        } else if (a == 2) {
            frames.Remove(i);
            frame = nullptr;
        } else if (a == 3 || a == 4) {
            frame->Build(displayList, this, a);
            frame->Touch();
            // Plane states are not recomputed here. The flag makes the next DrawWorkPlane do it
            // once, however many frames changed.
            planeStatesStale = 1;
            changed = 1;
        }
        // Null after a deletion, so no mark is set. Nonzero marks are listed so that the next pass
        // can reset them without walking the whole map.
        if (frame) {
            frame->syncMark = a;
            if (a != 0)
                m_markedFrames.push_back(i);
        }
        // Cleared only after the code has been acted on; left standing, it would make a later pass
        // handle the same change again.
        rbClrAccess(i, 0, ELEM_FRAME);
    }
    // The loop above stops at the kit's count, so frames stored under higher numbers are reached
    // only from the map. With a count of 5 and a stored frame 7, frame 7 is tested here alone.
    if (everyNumber)
        for (CElement* frame : frames.Elements())
            if (rbFAccess(frame->number) == 2)
                frames.Remove(frame->number);
    return changed;
}

// Works like SyncFrames with a finer set of codes: 1 is new, 2 is deleted, and 3, 4 and 5 are
// passed on as the build mode. Codes 1, 4 and 5 make the result 1; codes 2 and 3 do not.
int CModel::SyncBodies(CDisplayTables* displayList)
{
    int changed = 0;
    const bool everyNumber = displayList->loading != 0;
    ClearMarks(bodies, m_markedBodies);
    for (int i : NumbersToVisit(everyNumber, rbMBodyNumber(number), rbMNotedBodies)) {
        CBody* body = FindBody(i);
        const int a = rbBExtAccess(i);
        // A changed body without a mirror is built whole, as a new one.
        if (a == 1 || (a >= 3 && a <= 5 && !body)) {
            // An existing body is emptied and refilled rather than replaced, so pointers to it
            // stay valid, unlike those to a frame that is made anew.
            if (body) {
                body->Clear(displayList);
            } else {
                body = new CBody(i);
                bodies.Store(body);
            }
            // The current layer applies only to bodies made during work; while loading they start
            // on layer 0.
            body->SetLayer(displayList->loading ? 0 : displayList->layers.current);
            body->Build(displayList, this, 1);
            changed = 1;
        } else if (a == 2) {
            if (body) {
                // Release comes first, while the map still holds the body. The pointer is then set
                // to null, so that the steps below set no mark and drop the number from the
                // trimmed set.
                body->Release(displayList);
                bodies.Remove(i);
                body = nullptr;
            }
        } else if (a == 3) {
            body->Build(displayList, this, 3);
        } else if (a == 4) {
            body->Build(displayList, this, 4);
            changed = 1;
        } else if (a == 5) {
            // Code 5 discards the old content before building, whereas codes 3 and 4 build onto
            // what is there.
            body->Clear(displayList);
            body->Build(displayList, this, 5);
            changed = 1;
        }
        if (body) {
            body->syncMark = a;
            if (a != 0)
                m_markedBodies.push_back(i);
        }
        // Only visited bodies update the set, and the others keep their entry. If it holds 2 and 5
        // and a visit finds 5 no longer trimmed, 2 remains and the model still counts as trimmed.
        if (body && body->trimmed)
            m_trimmedBodies.insert(i);
        else
            m_trimmedBodies.erase(i);
        rbClrAccess(i, 0, ELEM_BODY);
    }
    // Catches deleted bodies numbered above the kit's count, as for frames. Their entry in the
    // trimmed set has to go too, or the flag below would stay on.
    if (everyNumber)
        for (CElement* e : bodies.Elements())
            if (rbBExtAccess(e->number) == 2) {
                static_cast<CBody*>(e)->Release(displayList);
                m_trimmedBodies.erase(e->number);
                bodies.Remove(e->number);
            }
    trimmed = m_trimmedBodies.empty() ? 0 : 1;
    return changed;
}

// Records a child whose recorded output can no longer be reused. The last child is remembered to
// make repeated reports cheap, so that pointer must be reset whenever the set is emptied.
void CModel::ChildTouched(const CElement& child)
{
    if (&child == m_lastTouched)
        return;
    m_touchedChildren.insert(&child);
    m_lastTouched = &child;
}

// Sets a mark outside a synchronisation and lists it for the next ClearMarks. A zero mark needs no
// reset, and elements not owned directly by the model are marked but not listed. A number listed
// twice does no harm, since it is merely reset twice.
void CModel::SetMark(CElement& element, int mark)
{
    element.syncMark = mark;
    if (element.owner != this || mark == 0)
        return;
    if (element.kind == ELEM_BODY)
        m_markedBodies.push_back(element.number);
    else if (element.kind == ELEM_FRAME)
        m_markedFrames.push_back(element.number);
}

void CModel::BuildPrimitives(CDisplayTables* displayList, CElement*, int mode)
{
    // The attribute calls below pass no model number, so this model has to stay pushed until the
    // method ends.
    PushedModel pushed(number);
    // One byte more than the 256 requested, so the text always ends in a zero.
    char buffer[257] = {};
    if (atIsName(0, 0, ELEM_MODEL, "MDNAME") == 1) {
        const int size = atGet(0, 0, ELEM_MODEL, "MDNAME", 256, buffer);
        // The reported size is capped at 256 and the name stops at the first zero byte. A reported
        // size of 300 thus reads no more than 256 bytes.
        if (size > 0)
            SetName(std::string(buffer, strnlen(buffer, std::min(size, 256))));
    }
    ClearKitLevelTwo();
    if (mode != 3) {
        frames.ForEach([&](CElement* e) { e->BuildPrimitives(displayList, this, mode); });
        bodies.ForEach([&](CElement* e) { e->BuildPrimitives(displayList, this, mode); });
    }
    for (const auto& dimension : dimensions)
        dimension->SetAttribute(displayList->dimensionAttribute);
}

// ---- Dimensions ---------------------------------------------------------------------------------

void CModel::Register(CDisplayTables* displayList, CDimension3D& dimension)
{
    // Shared by loading and adding, so that both enter the tables and have their kind derived from
    // the dimension itself.
    displayList->AddDimension(&dimension);
    dimension.kind = dimension.GetType();
}

// Stores a copy and returns a pointer to it; the caller keeps its own object, which must not be
// null. The pointer survives later additions, because the list holds owning pointers, and ends
// with RemoveItem or a reload.
CDimension3D* CModel::AddDimensionFor(CDisplayTables* displayList, const CDimension3D* dimension)
{
    auto copy = std::make_unique<CDimension3D>(*dimension);
    copy->TakeDimensionAttribute(displayList);
    CDimension3D* added = dimensions.emplace_back(std::move(copy)).get();
    Register(displayList, *added);
    return added;
}

int CModel::RemoveItem(CDisplayTables* displayList, CDimension3D* dimension)
{
    // Compares addresses, not contents, so an equal copy is not found and gives 0.
    const auto found = std::find_if(dimensions.begin(), dimensions.end(),
                                    [&](const auto& d) { return d.get() == dimension; });
    if (found == dimensions.end())
        return 0;
    // The tables must let go first: erasing destroys the dimension, and its number is still needed
    // here.
    displayList->RemoveDimension(dimension->number);
    dimensions.erase(found);
    return 1;
}

// Takes a position counted from 0, unlike the frame and body numbers, which start at 1.
CDimension3D* CModel::FindItem(int index) const
{
    return index >= 0 && index < int(dimensions.size()) ? dimensions[size_t(index)].get() : nullptr;
}

void CModel::SerializeDimensions(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(dimensions.size()));
        for (const auto& dimension : dimensions)
            dimension->Serialize(ar);
        return;
    }
    // Reading replaces the present dimensions instead of adding to them.
    dimensions.clear();
    // The fixed fields of a stored dimension alone: eight points and directions, five sizes, four flags.
    constexpr ULONGLONG kSmallestStoredDimension = 8 * 3 * 8 + 5 * 8 + 4 * 4;
    const DWORD count = ar.ReadCount();
    // The smallest record is 192 + 40 + 16 = 248 bytes, so with 1000 bytes left a count above 4
    // cannot be true. A damaged count is refused before any dimension is created.
    if (count > ar.BytesLeft() / kSmallestStoredDimension) AfxThrowArchiveException(CArchiveException::badIndex);
    for (DWORD i = 0; i < count; ++i) {
        auto dimension = std::make_unique<CDimension3D>();
        dimension->Serialize(ar);
        dimensions.push_back(std::move(dimension));
    }
}

// ---- Lookups ------------------------------------------------------------------------------------

CFrame* CModel::FindFrame(int n) const { return static_cast<CFrame*>(frames.Find(n)); }
CBody* CModel::FindBody(int n) const { return static_cast<CBody*>(bodies.Find(n)); }

// The second number is looked up within the body, so it means nothing without the first. A missing
// body gives null just as a missing shell does; the lookups below follow the same pattern.
CShell* CModel::FindShell(int body, int n) const
{
    const CBody* b = FindBody(body);
    return b ? b->FindShell(n) : nullptr;
}

CLoop* CModel::FindLoop(int body, int n) const
{
    const CBody* b = FindBody(body);
    return b ? b->FindLoop(n) : nullptr;
}

CEdge* CModel::FindEdge(int body, int n) const
{
    const CBody* b = FindBody(body);
    return b ? b->FindEdge(n) : nullptr;
}

CVertex* CModel::FindVertex(int body, int n) const
{
    const CBody* b = FindBody(body);
    return b ? b->FindVertex(n) : nullptr;
}

CRole* CModel::FindRole(int body, int n) const
{
    const CBody* b = FindBody(body);
    return b ? b->FindRole(n) : nullptr;
}

CGuideSeam* CModel::FindGuideSeam(int body, int n) const
{
    const CBody* b = FindBody(body);
    return b ? b->FindGuideSeam(n) : nullptr;
}

CGuidePoint* CModel::FindGuidePoint(int body, int n) const
{
    const CBody* b = FindBody(body);
    return b ? b->FindGuidePoint(n) : nullptr;
}

CFrame* CModel::GetCurrentFrame() const
{
    // The kit is asked for its current frame while this model is pushed. The result is null if
    // that number has no frame here.
    PushedModel pushed(number);
    return FindFrame(rbFCurrent());
}

CBody* CModel::GetCurrentBody() const
{
    PushedModel pushed(number);
    return FindBody(rbBCurrent());
}

// ---- Whole-model operations ---------------------------------------------------------------------

int CModel::SetVisible(int on, int recursive)
{
    if (recursive) {
        frames.ForEach([&](CElement* e) { e->SetVisible(on, recursive); });
        bodies.ForEach([&](CElement* e) { e->SetVisible(on, recursive); });
    }
    return CElement::SetVisible(on, recursive);
}

int CModel::LoadDisplayAttributes()
{
    frames.ForEach([](CElement* e) { e->LoadDisplayAttributes(); });
    bodies.ForEach([](CElement* e) { e->LoadDisplayAttributes(); });
    return 1;
}

int CModel::SaveDisplayAttributes()
{
    frames.ForEach([](CElement* e) { e->SaveDisplayAttributes(); });
    bodies.ForEach([](CElement* e) { e->SaveDisplayAttributes(); });
    return 1;
}

void CModel::ReleaseBodies(CDisplayTables* displayList)
{
    // The bodies stay in the map; only SyncBodies takes them out.
    bodies.ForEach([&](CElement* e) { static_cast<CBody*>(e)->Release(displayList); });
}

void CModel::RebuildRoles(CDisplayTables* displayList)
{
    // Goes by number, so roles are rebuilt in ascending body order, and gaps in the numbering are
    // skipped.
    const int count = rbMBodyNumber(number);
    for (int n = 1; n <= count; ++n)
        if (CBody* body = FindBody(n))
            body->RebuildRoles(displayList);
}

int CModel::RefreshGeometry()
{
    // Both scopes must last until every body has been refreshed, so they are named objects rather
    // than temporaries.
    const ModelCoordinates modelCoordinates;
    const PushedModel pushed(number);
    int changed = 0;
    // The |= calls every body, even after one has reported a change.
    bodies.ForEach([&](CElement* e) { changed |= static_cast<CBody*>(e)->RefreshGeometry(); });
    return changed;
}

void CModel::ResetRenderMaterials(CDisplayTables* displayList)
{
    bodies.ForEach([&](CElement* e) { static_cast<CBody*>(e)->ResetRenderMaterials(displayList); });
}

void CModel::AppendRenderPrimitives(CDisplayTables* displayList, LtPrimRef& list)
{
    bodies.ForEach([&](CElement* e) { static_cast<CBody*>(e)->AppendRenderPrimitives(displayList, list); });
}

int CModel::WriteBodyColours(CDisplayTables* displayList)
{
    bodies.ForEach([&](CElement* e) { static_cast<CBody*>(e)->WriteBodyColours(displayList); });
    return 1;
}

int CModel::WriteVrml(CDisplayTables* displayList, FILE* file)
{
    // Opens a group that the last line closes, so whatever the bodies write stays nested inside
    // it.
    std::fprintf(file, "\tSeparator {\t#Model %d\n", number);
    bodies.ForEach([&](CElement* e) { static_cast<CBody*>(e)->WriteVrml(displayList, file); });
    std::fprintf(file, "\t}\t#Model %d\n", number);
    return 1;
}

// ---- Drawing ------------------------------------------------------------------------------------

void CModel::Draw(CDisplayTables* displayList, CGLViewport* view)
{
    if (IsStateSet())
        return;
    const bool clip = (displayStyle & kGlClipBit) != 0;
    // The earlier state is kept so that clipping is switched off at the end only if it was
    // switched on here; a plane enabled by the caller stays enabled.
    const GLboolean clipWasOn = clip ? glIsEnabled(GL_CLIP_PLANE0) : GL_FALSE;
    if (clip)
        glEnable(GL_CLIP_PLANE0);
    switch (view->GetDisplayMode()) {
    case 2:
        DrawWorkPlane(displayList, view);
        break;
    case 4:
        if (view->m_bSortedTransparency)
            DrawSortedTransparency(displayList, view);
        else
            DrawPlain(displayList, view);
        break;
    case 1:
    case 8:
        DrawPlain(displayList, view);
        break;
    case kSortedTransparencyMode:
        DrawSortedTransparency(displayList, view);
        break;
    default:
        break;
    }
    if (clip && !clipWasOn)
        glDisable(GL_CLIP_PLANE0);
}

void CModel::DrawFrames(CDisplayTables* displayList, CGLViewport* view)
{
    CFrame* current = GetCurrentFrame();
    // The current frame is skipped here and drawn after the others. If there is none, the loop
    // draws them all.
    frames.ForEach([&](CElement* e) {
        if (e != current)
            e->Draw(displayList, view);
    });
    if (current)
        current->Draw(displayList, view);
}

// The current frame and body last, so that they lie on top.
void CModel::DrawPlain(CDisplayTables* displayList, CGLViewport* view)
{
    DrawFrames(displayList, view);
    const int mode = view->GetDisplayMode();
    // Modes 4 and 8 always record a sequence, mode 1 only with option 1 set to 1. In any other
    // case the bodies are drawn directly and the touched set is left alone.
    const bool sequence = mode == 4 || mode == 8 || (mode == 1 && view->GetOption(1) == 1);
    CBody* current = GetCurrentBody();
    // Nothing under the model changed since the last sequence: its streams draw what they drew.
    if (sequence && CShell::ReplaySequence(m_shellStreams, displayList, view, DisplayStamp(), current))
        return;
    // Otherwise the bodies that did not change take their runs of the last sequence again.
    const auto draw = [&](CElement* body) {
        if (!sequence) {
            body->Draw(displayList, view);
            return;
        }
        // A touched body is redrawn without trying its old run, which would show its former state.
        // An untouched one is redrawn only if rejoining fails.
        if (m_touchedChildren.count(body) != 0 || !CShell::RejoinBody(*body))
            body->Draw(displayList, view);
        // Reported for rejoined and redrawn bodies alike.
        CShell::BodyDrawn(*body);
    };
    if (sequence)
        CShell::BeginSequence(m_shellStreams, displayList, view, DisplayStamp(), current);
    bodies.ForEach([&](CElement* e) {
        if (e != current)
            draw(e);
    });
    if (current)
        draw(current);
    if (sequence) {
        // The stamp is read again here, so the sequence ends with the value that holds after
        // drawing.
        CShell::EndSequence(DisplayStamp());
        // Touches count from the last finished sequence, so they are dropped only now. The
        // remembered child goes with them; otherwise its next report would be ignored and its old
        // run reused.
        m_touchedChildren.clear();
        m_lastTouched = nullptr;
    }
}

void CModel::DrawWorkPlane(CDisplayTables* displayList, CGLViewport* view)
{
    // Recomputed on the first draw after a frame change, before the bodies are drawn.
    if (planeStatesStale) {
        bodies.ForEach([](CElement* e) { static_cast<CBody*>(e)->UpdatePlaneStates(); });
        planeStatesStale = 0;
    }
    if (CFrame* current = FindFrame(rbFCurrent()))
        current->Draw(displayList, view);
    bodies.ForEach([&](CElement* e) { e->Draw(displayList, view); });
}

// Opaque faces at once; transparent ones afterwards, farthest from the eye first, those at equal
// distances in the order they were met.
void CModel::DrawSortedTransparency(CDisplayTables* displayList, CGLViewport* view)
{
    DrawFrames(displayList, view);
    const CCoord eye = view->GetEye();
    struct Transparent {
        double distance;
        CLoop* loop;
    };
    std::list<Transparent> transparent;
    bodies.ForEach([&](CElement* b) {
        const auto* body = static_cast<CBody*>(b);
        // Loops are drawn directly here, not through their body and shell, so the visibility of
        // body, shell, loop and layers has to be tested on the way down.
        if (!body->visible || body->shells.GetCount() == 0)
            return;
        body->shells.ForEach([&](CElement* s) {
            const auto* shell = static_cast<CShell*>(s);
            if (!shell->visible || !displayList->GetLayer(shell->layer)->visible)
                return;
            for (int i = 0; i < shell->LoopCount(); ++i) {
                CLoop* loop = shell->LoopAt(i);
                if (!loop->visible || !displayList->GetLayer(loop->layer)->visible)
                    continue;
                if (!loop->IsTransparent(displayList)) {
                    loop->Draw(displayList, view);
                    continue;
                }
                const double distance = loop->GetBoxCentre().Distance(eye);
                // Finds the first entry strictly nearer than this loop. With 9 and 5 in the list,
                // a 7 goes between them and another 5 goes after the first. The distance is
                // measured to the centre of the loop's box, so the order holds for whole faces,
                // not for single points.
                auto place = std::find_if(transparent.begin(), transparent.end(),
                                          [&](const Transparent& t) { return t.distance < distance; });
                transparent.insert(place, {distance, loop});
            }
        });
    });
    for (const Transparent& t : transparent)
        t.loop->Draw(displayList, view);
}

void CModel::DrawState(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    // Resolved once, before passing it down, so that frames and bodies are drawn with the model's
    // state and not each with its own.
    if (flags == STATE_OWN)
        flags = state;
    if (view->GetDisplayMode() == 2) {
        if (CFrame* frame = FindFrame(rbFCurrent()))
            frame->DrawState(displayList, view, flags);
        if (CBody* body = FindBody(rbBCurrent()))
            body->DrawState(displayList, view, flags);
        return;
    }
    frames.ForEach([&](CElement* e) { e->DrawState(displayList, view, flags); });
    bodies.ForEach([&](CElement* e) { e->DrawState(displayList, view, flags); });
}

void CModel::DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag)
{
    // Must return before the name is pushed, since every push needs its pop at the end.
    if (!visible || lock)
        return;
    // The model's number lies below whatever names the children push, so a hit can be traced back
    // to this model.
    glPushName(GLuint(number));
    if (view->GetDisplayMode() == 2) {
        if (CFrame* frame = FindFrame(rbFCurrent()))
            frame->DrawPickFiltered(displayList, view, pick, flag);
        // In mode 2 the frame and body filters are not asked here, and all bodies are offered, not
        // just the current one.
        bodies.ForEach([&](CElement* e) { e->DrawPickFiltered(displayList, view, pick, flag); });
    } else {
        if (displayList->PickFilterTakes(PF_FRAMES))
            frames.ForEach([&](CElement* e) { e->DrawPickFiltered(displayList, view, pick, flag); });
        if (displayList->PickFilterTakes(PF_BODIES))
            bodies.ForEach([&](CElement* e) { e->DrawPickFiltered(displayList, view, pick, flag); });
    }
    glPopName();
}

void CModel::DrawForPick(CDisplayTables* displayList, CGLViewport* view)
{
    glPushName(GLuint(number));
    // With at least one filter entry on, frames and bodies are offered: in mode 2 just the current
    // ones, otherwise those kinds the filter takes. With none on, the model and its dimensions are
    // drawn instead.
    if (TakesAnything(displayList)) {
        if (view->GetDisplayMode() == 2) {
            if (CFrame* frame = FindFrame(rbFCurrent()))
                frame->DrawForPick(displayList, view);
            if (CBody* body = FindBody(rbBCurrent()))
                body->DrawForPick(displayList, view);
        } else {
            if (displayList->PickFilterTakes(PF_FRAMES))
                frames.ForEach([&](CElement* e) { e->DrawForPick(displayList, view); });
            if (displayList->PickFilterTakes(PF_BODIES))
                bodies.ForEach([&](CElement* e) { e->DrawForPick(displayList, view); });
        }
    } else {
        CElement::DrawForPick(displayList, view);
        for (const auto& dimension : dimensions)
            dimension->DrawForPick(view);
    }
    glPopName();
}
