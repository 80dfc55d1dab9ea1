/*
 * Provides what displayed elements share: an owner chain, an optional attribute, owned primitives,
 * visibility and lock flags, and OpenGL display list names. Changes to attributes and primitives
 * call Touch, which carries a new stamp up to the root, so Build has to set the owner first. The
 * free functions work out colours for printing, dimming and selection states, and decide whether
 * stored list names belong to the current context.
 */
#include "Lib/Element.h"

#include "Archive.h"
#include "Lib/DisplayTables.h"
#include "GLContext.h"
#include "Lib/GLViewport.h"
#include "KitCore.h"
#include "Lib/KitErrorLevel.h"
#include "Lib/Primitive.h"

#include <GL/gl.h>

#include <algorithm>
#include <utility>

IMPLEMENT_SERIAL(CElement, CEntity, 0)

CElement::~CElement()
{
    // FreePrimitives is used rather than DeletePrimitives, so destruction does not call Touch and
    // walk up the owner chain.
    FreePrimitives();
    attribute.reset();
}

void TouchElement(CElement* element)
{
    element->Touch();
}

// Gives this element and each owner above it the same new stamp, from one counter shared by all
// elements. With an edge in a body in a root, touching the edge stamps all three and then calls
// ChildTouched on the root with the body, the root's direct child on that path.
void CElement::Touch(const CElement* from)
{
    static unsigned last = 0;
    ++last;
    const CElement* child = from;
    CElement* e = this;
    for (; e->owner; child = e, e = e->owner)
        e->m_displayStamp = last;
    e->m_displayStamp = last;
    // When the touched element is itself the root, child is still the caller's argument, and a
    // null one means no notification.
    if (child)
        e->ChildTouched(*child);
}

void CElement::SetAttribute(const CAttribute& other)
{
    if (!attribute)
        attribute = std::make_unique<CAttribute>();
    attribute->Copy(other);
    Touch();
}

void CElement::DeleteAttribute()
{
    attribute.reset();
    Touch();
}

// Without an attribute of its own the element returns false and leaves out as it was, so callers
// can fill in defaults first and ignore the result.
bool CElement::GetAttribute(CAttribute& out) const
{
    if (!attribute)
        return false;
    out.material = attribute->material;
    out.SetLineStyle(attribute->lineStyle);
    out.SetLineWidth(attribute->lineWidth);
    return true;
}

void CElement::CopyElement(const CElement& other)
{
    CopyFrom(other);
    name = other.name;
    visible = other.visible;
    lock = other.lock;
    state = other.state;
    layer = other.layer;
    surfaceType = other.surfaceType;
    boxMin = other.boxMin;
    boxMax = other.boxMax;
    trimmed = other.trimmed;
    innerLoops = other.innerLoops;
    key = other.key;
    // The attribute is cloned, so each element owns its own; a source without one clears this
    // element's.
    attribute = other.attribute ? std::make_unique<CAttribute>(*other.attribute) : nullptr;
    Touch();
}

// Target beats candidate, and candidate beats select. The reference colour is set first and
// survives only when none of the three is present.
void CElement::ApplyStateColour(CDisplayTables* displayList, CAttribute& attr, int flags)
{
    if (flags & STATE_REFERENCE)
        attr.material.color = displayList->Colour(DA_REFERENCE);
    if (flags & STATE_TARGET)
        attr.material.color = displayList->Colour(DA_TARGET);
    else if (flags & STATE_CANDIDATE)
        attr.material.color = displayList->Colour(DA_CANDIDATE);
    else if (flags & STATE_SELECT)
        attr.material.color = displayList->Colour(DA_SELECT);
}

void CElement::Draw(CDisplayTables*, CGLViewport*) {}

void CElement::DrawState(CDisplayTables*, CGLViewport*, int) {}

void CElement::DrawStateAtPoint(CDisplayTables*, CGLViewport*, const CCoord&, int) {}

void CElement::DrawPickFiltered(CDisplayTables*, CGLViewport*, CPickContext*, int) {}

void CElement::DrawForPick(CDisplayTables* displayList, CGLViewport* view)
{
    PickNames names(number, kind);
    DrawPrimitives(displayList, view, 0);
}

bool CElement::PickableOnLayer(CDisplayTables* displayList) const
{
    if (!visible || GetLock())
        return false;
    const CLayer* layerRecord = displayList->GetLayer(layer);
    return layerRecord && layerRecord->visible && !layerRecord->locked;
}

int CElement::Build(CDisplayTables*, CElement* ownerElement, int)
{
    owner = ownerElement;
    return 1;
}

void CElement::BuildPrimitives(CDisplayTables*, CElement*, int) {}

void CElement::ClearState(int bits)
{
    // The value 1 is a shorthand for target and candidate together, not a mask to be cleared as it
    // stands.
    if (bits == 1)
        bits = STATE_TARGET | STATE_CANDIDATE;
    state &= ~bits;
}

void CElement::DrawPrimitives(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    for (int i = 0; i < m_nPrimitives; ++i) {
        CPrimitive* primitive = m_primitives[i];
        CAttribute copy(primitive->attribute);
        // While ownColours is 1 the primitive draws with its own attribute; 0 makes it draw with
        // the copy applied below.
        int ownColours = 1;
        if (flags & STATE_TARGET) {
            copy.material.color = displayList->Colour(DA_TARGET);
            ownColours = 0;
        } else if (flags & STATE_CANDIDATE) {
            copy.material.color = displayList->Colour(DA_CANDIDATE);
            ownColours = 0;
        } else if (flags & STATE_SELECT) {
            // Put into the copy but shown only while printing: on screen the primitive keeps its own.
            copy.material.color = displayList->Colour(DA_SELECT);
        }
        if (view->m_bPrinting) {
            copy.material.color = PrintColour(view, copy.material.color);
            ownColours = 0;
        }
        if (!ownColours) {
            copy.material.color = PrintColour(view, copy.material.color);
            copy.ApplyGL(0);
        }
        // The flag is put back after drawing, so the override lasts for this one draw.
        const int saved = primitive->ownAttribute;
        primitive->ownAttribute = ownColours;
        primitive->Draw(view);
        primitive->ownAttribute = saved;
    }
}

// Takes ownership of the primitive, which FreePrimitives later deletes. Capacity runs 1, 5, 9, 13
// and so on by the minimum step of 4; at 41 full slots, 41 / 8 gives 5 and the array grows to 46.
void CElement::AddPrimitive(CPrimitive* primitive)
{
    if (m_nPrimitives == m_nPrimitiveCapacity) {
        // The framework's pointer-array growth: one slot at first, then an eighth more, 4 to 1024.
        int capacity = 1;
        if (m_nPrimitiveCapacity > 0)
            capacity = m_nPrimitiveCapacity + std::clamp(m_nPrimitives / 8, 4, 1024);
        auto** grown = new CPrimitive*[capacity]();
        std::copy(m_primitives, m_primitives + m_nPrimitives, grown);
        // Only the pointer array is released; the primitives live on in the new one. On the first
        // call the pointer is null and delete[] does nothing.
        delete[] m_primitives;
        m_primitives = grown;
        m_nPrimitiveCapacity = capacity;
    }
    m_primitives[m_nPrimitives++] = primitive;
    Touch();
}

void CElement::DeletePrimitives()
{
    FreePrimitives();
    Touch();
}

void CElement::FreePrimitives()
{
    for (int i = 0; i < m_nPrimitives; ++i)
        delete m_primitives[i];
    delete[] m_primitives;
    // Pointer and counts are reset together, so the next AddPrimitive starts again with one slot
    // and a second call frees nothing twice.
    m_primitives = nullptr;
    m_nPrimitives = 0;
    m_nPrimitiveCapacity = 0;
}

// Draws the primitives over in the background colour, whatever the element's state; ownAttribute
// is 0 during the draw so that the applied copy takes effect.
void CElement::DrawWithColour(CDisplayTables* displayList, CGLViewport* view)
{
    for (int i = 0; i < m_nPrimitives; ++i) {
        CPrimitive* primitive = m_primitives[i];
        CAttribute copy(primitive->attribute);
        copy.material.color = displayList->Colour(DA_BACKGROUND);
        copy.ApplyGL(0);
        const int saved = primitive->ownAttribute;
        primitive->ownAttribute = 0;
        primitive->Draw(view);
        primitive->ownAttribute = saved;
    }
}

CId& CElement::GetId(CId& out) const
{
    return out = CId(kind, 0, number, 0, 0);
}

int CElement::SetDisplayStyle(int value)
{
    const int previous = displayStyle;
    displayStyle = value;
    return previous;
}

int CElement::SetVisible(int on, int)
{
    const int previous = visible;
    visible = on;
    return previous;
}

int CElement::SetLock(int on)
{
    return std::exchange(lock, on);
}

int CElement::LoadKernelFlags(int status, int body, int entity, int kindCode, const char* displayName,
                              const char* lockName)
{
    // Any status but 1 counts as success with nothing read, so the current flags stay.
    if (status != 1)
        return 1;
    if (atFIsName(body, entity, kindCode, displayName) == 1) {
        // The local starts with the present value, so a read that writes nothing leaves visible
        // unchanged.
        int shown = visible;
        atFGet(body, entity, kindCode, displayName, 4, &shown);
        visible = shown;
    }
    if (ClearedKitFailure())
        return 0;
    // Both are always written together, so the display flag's presence decides the lock read too.
    if (atFIsName(body, entity, kindCode, displayName) == 1)
        atFGet(body, entity, kindCode, lockName, 4, &lock);
    return ClearedKitFailure() ? 0 : 1;
}

int CElement::SaveKernelFlags(int status, int body, int entity, int kindCode, const char* displayName,
                              const char* lockName)
{
    if (status != 1)
        return 1;
    int shown = visible;
    atFSet(body, entity, kindCode, displayName, 4, &shown);
    if (ClearedKitFailure())
        return 0;
    atFSet(body, entity, kindCode, lockName, 4, &lock);
    return ClearedKitFailure() ? 0 : 1;
}

CColor PrintColour(const CGLViewport* view, const CColor& colour)
{
    // GetDrawColor gets a copy, so the caller's colour cannot be changed by it.
    CColor copy(colour);
    return view->GetDrawColor(copy);
}

// Selection hits report names from the bottom of the stack, so number comes before kind. The
// destructor pops both, which ties the names to the scope of this object.
PickNames::PickNames(int number, int kind)
{
    glPushName(GLuint(number));
    glPushName(GLuint(kind));
}

PickNames::~PickNames()
{
    glPopName();
    glPopName();
}

// Affects only display mode 2 and entities that are not 2D. With option 2 off they are not drawn
// at all (false); with it on each colour channel is halved, for example 0.8 to 0.4.
bool DimOutsideWorkPlane(const CGLViewport* view, int is2D, CAttribute& drawing)
{
    if (view->GetDisplayMode() != 2 || is2D)
        return true;
    if (!view->GetOption(2))
        return false;
    CColor& colour = drawing.material.color;
    colour.r *= 0.5f;
    colour.g *= 0.5f;
    colour.b *= 0.5f;
    return true;
}

void ApplyBodyEntityColours(CDisplayTables* displayList, const CGLViewport* view, int flags, int targetWidening,
                            CAttribute& drawing)
{
    // A line image is black whatever the state, and line widths stay as they came in.
    if (view->m_bLineImage) {
        drawing.material.color.r = drawing.material.color.g = drawing.material.color.b = 0.0f;
    } else {
        const int bodyWidth = displayList->Attribute(DA_BODY).lineWidth;
        if (flags & STATE_REFERENCE)
            drawing.material.color = displayList->Colour(DA_REFERENCE);
        if (flags & STATE_TARGET) {
            drawing.material.color = displayList->Colour(DA_TARGET);
            // With a body width of 1 and a widening of 1 a target line becomes 2 wide. A target
            // attribute whose own width is 2 leaves the width alone, and so does the candidate
            // state.
            if (displayList->Attribute(DA_TARGET).lineWidth != 2)
                drawing.lineWidth = bodyWidth + targetWidening;
        } else if (flags & STATE_CANDIDATE) {
            drawing.material.color = displayList->Colour(DA_CANDIDATE);
        } else if (flags & STATE_SELECT) {
            drawing.material.color = displayList->Colour(DA_SELECT);
            if (displayList->Attribute(DA_SELECT).lineWidth != 2)
                drawing.lineWidth = bodyWidth + 1;
        }
    }
    if (view->m_bPrinting)
        drawing.material.color = PrintColour(view, drawing.material.color);
}

// List names mean something only within their list space. If space is 3 and the current one is 5,
// the answer is false while 3 is alive; once 3 is gone, space becomes 5 and forgotten tells the
// caller to drop its names. A space of 0 is adopted in the same way.
bool ListSpaceUsableHere(GLListSpace& space, bool& forgotten)
{
    forgotten = false;
    const GLListSpace current = CGLContext::CurrentListSpace();
    if (current == 0)
        return false;
    if (space == current)
        return true;
    if (space != 0 && CGLContext::IsListSpaceAlive(space))
        return false;
    space = current;
    forgotten = true;
    return true;
}

bool CElement::ListsUsableHere()
{
    bool forgotten = false;
    if (!ListSpaceUsableHere(glListSpace, forgotten))
        return false;
    // The names are zeroed without glDeleteLists, because the same numbers could belong to other
    // lists in the current space.
    if (forgotten)
        for (unsigned& list : glLists)
            list = 0;
    return true;
}

void CElement::ForgetList(unsigned& list)
{
    // Deletes only when the element's list space is current, since elsewhere the number could name
    // another list. The name is dropped in either case.
    if (list && glListSpace == CGLContext::CurrentListSpace() && glIsList(list))
        glDeleteLists(list, 1);
    list = 0;
}
