// CElement: the base of every element of the model mirror, the tree of elements that copies the
// kernel model for drawing, picking and naming. It carries what all elements share: identity (kind,
// kernel number, the key in the parent's map), name, visible and lock flags, the state bits that
// colour an element while it is picked or highlighted, layer, bounding box, parent link, a display
// override attribute and the element's own drawable primitives. The display-list manager, the
// commands, the topology pane and the property sheets handle any element through its virtual
// operations without knowing its class.
//
// Elements read the kernel between the display-list manager's push and pop of the model; every
// kernel element is addressed by (body, entity, kind code), frames and bodies by (own number, 0,
// kind code).
#pragma once

#include "Lib/Attribute.h"
#include "Lib/Coord.h"
#include "Lib/Entity.h"
#include "GLContext.h"
#include "Lib/Id.h"

#include <memory>
#include <string>

class CDisplayTables;
class CGLViewport;
class CPickContext;
class CPrimitive;

// Element kind codes; 0 to 5 and 7 to 9 are the kernel's own entity type codes. Shells use the loop
// code towards the kernel.
enum ElementKind {
    ELEM_MODEL = 0,
    ELEM_FRAME = 1,
    ELEM_BODY = 2,
    ELEM_LOOP = 3,
    ELEM_EDGE = 4,
    ELEM_VERTEX = 5,
    ELEM_GUIDESEAM = 7,
    ELEM_GUIDEPOINT = 8,
    ELEM_ROLE = 9,
    ELEM_SHELL = 35,
};

// State bits; each selects the colour of the display-list attribute of the same name.
enum ElementState {
    STATE_TARGET = 1,
    STATE_CANDIDATE = 2,
    STATE_SELECT = 4,
    STATE_REFERENCE = 8,
    STATE_OWN = 255,   // as a flags argument of DrawState: the element's own state bits
};

constexpr int kElementGlListCount = 2;

class CElement;
// Marks the element and its owners changed (CElement::DisplayStamp).
void TouchElement(CElement* element);

// A field of an element that what draws the element reads: a write that changes its value marks the element and
// its owners changed, so a body that draws from what it kept sees the change without asking each element.
template <class T>
class CElementField {
public:
    CElementField(CElement* element, T value) : m_element(element), m_value(value) {}
    CElementField(const CElementField&) = delete;
    CElementField& operator=(const CElementField& other) { return *this = other.m_value; }
    CElementField& operator=(T value)
    {
        if (value != m_value) {
            m_value = value;
            TouchElement(m_element);
        }
        return *this;
    }
    CElementField& operator|=(T bits) { return *this = T(m_value | bits); }
    CElementField& operator&=(T bits) { return *this = T(m_value & bits); }
    operator T() const { return m_value; }

private:
    CElement* m_element;
    T m_value;
};

class CElement : public CEntity {
    DECLARE_SERIAL(CElement)
public:
    CElement() = default;
    CElement(int kindCode, int kernelNumber) : CEntity(kindCode, kernelNumber) {}
    // Deletes the primitives in order, then the override.
    ~CElement() override;
    CElement(const CElement&) = delete;
    CElement& operator=(const CElement&) = delete;

    // The display override: a copy of the attribute, made when there is none.
    void SetAttribute(const CAttribute& other);
    void DeleteAttribute();
    // Without an override false, out untouched. Otherwise the override's material, then its line
    // style and width through the setters (so -1 leaves out's code), and true.
    bool GetAttribute(CAttribute& out) const;

    // Entity part, name, flags, state, layer, surface type, box, trim flags, key and a copy of the
    // override. Owner, sync mark, display style, primitives and GL lists stay this element's own.
    virtual void CopyElement(const CElement& other);
    // Bit 8 "Reference", then bit 1 "Target", else 2 "Candidate", else 4 "Select".
    virtual void ApplyStateColour(CDisplayTables* displayList, CAttribute& attr, int flags);
    // The normal pass; the base draws nothing.
    virtual void Draw(CDisplayTables* displayList, CGLViewport* view);
    // The pass in state colours after the normal one; flags 255 means the own state bits.
    virtual void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags);
    // The state pass at a picked point (the site highlights the part of it nearest the point); the base
    // draws nothing.
    virtual void DrawStateAtPoint(CDisplayTables* displayList, CGLViewport* view, const CCoord& point, int flags);
    // Into the selection buffer, only while visible and not locked (subclasses add layer tests).
    virtual void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag);
    // Number, then kind on the GL name stack around the primitives.
    virtual void DrawForPick(CDisplayTables* displayList, CGLViewport* view);
    // Stores the owner; subclasses then build their primitives and, unless mode is 3, read the
    // kernel. The mode is the kernel's access code that caused the call. 1 on success.
    virtual int Build(CDisplayTables* displayList, CElement* ownerElement, int mode);
    virtual void BuildPrimitives(CDisplayTables* displayList, CElement* ownerElement, int mode);
    virtual int IsStateSet() const { return state != 0; }
    virtual void SetState(int bits) { state |= bits; }
    // 1 clears the target and candidate bits together.
    virtual void ClearState(int bits);
    // Every primitive in order, coloured by the state flags.
    virtual void DrawPrimitives(CDisplayTables* displayList, CGLViewport* view, int flags);
    // The element owns the primitive from now on.
    virtual void AddPrimitive(CPrimitive* primitive);
    virtual void DeletePrimitives();
    // Every primitive in the "Background" colour (erasing).
    virtual void DrawWithColour(CDisplayTables* displayList, CGLViewport* view);
    // Kind, model 0, body = number; elements inside a body give body and entity.
    virtual CId& GetId(CId& out) const;
    virtual int GetLayer() const { return layer; }
    virtual void SetLayer(int n) { layer = n; }
    virtual std::string GetName() const { return name; }
    virtual void SetName(const std::string& text) { name = text; }
    virtual int GetDisplayStyle() const { return displayStyle; }
    // Each setter returns the previous value; containers pass SetVisible on when recursive.
    virtual int SetDisplayStyle(int value);
    virtual int SetVisible(int on, int recursive);
    virtual int GetLock() const { return lock; }
    virtual int SetLock(int on);
    // Visible and lock flags from / to the kernel attributes; the base has none and returns 1.
    virtual int LoadDisplayAttributes() { return 1; }
    virtual int SaveDisplayAttributes() { return 1; }
    virtual CElement* GetOwner() const { return owner; }

    int GetPrimitiveCount() const { return m_nPrimitives; }
    int GetPrimitiveCapacity() const { return m_nPrimitiveCapacity; }
    CPrimitive* GetPrimitive(int i) const { return m_primitives[i]; }

    // A stamp new whenever the element or one it owns changed how it draws: a drawing field, its geometry, its
    // primitives or its display override.
    unsigned DisplayStamp() const { return m_displayStamp; }
    // Marks the element and its owners changed; from, when given, is the element of its own whose change it was.
    void Touch(const CElement* from = nullptr);

    // Every shell of a plot keeps its loops, edges and vertices: the members are ordered to leave no holes.
    int key = -1;              // the key in the parent's map: -1 until stored, then number
    int lock = 0;              // locked elements are left out of filtered picking
    std::string name;
    CElementField<int> visible {this, 1};
    CElementField<int> state {this, 0};   // ElementState bits
    CElementField<int> layer {this, -1};  // -1: none (layer 0 is used)
    CElementField<int> displayStyle {this, 0};   // bit 8 clip plane 0; bits 2, 4 special loop faces
    int surfaceType = 0;       // loops: the kernel surface type of their face
    int trimmed = 0;
    int innerLoops = 0;
    int syncMark = 0;          // what the last synchronisation did to the element
    CCoord boxMin;
    CCoord boxMax;
    CElement* owner = nullptr; // the parent; null for the model and until the first Build
    std::unique_ptr<CAttribute> attribute;   // display override
    unsigned glLists[kElementGlListCount] = {};
    GLListSpace glListSpace = 0;   // the display-list space the names of glLists belong to

protected:
    // Whether the lists of glLists can be compiled and called in the current GL context: they belong to its
    // list space, or their own space is gone (the names are then forgotten and the current space taken on).
    // A context of another space draws directly instead.
    bool ListsUsableHere();
    // Deletes the list when it belongs to the current context's space and forgets its name; a list of another
    // space goes with that space.
    void ForgetList(unsigned& list);

    // The display-attribute pair every kernel-backed element shares: status is the kernel's status
    // query for the entity (only 1, live, reads or writes). Load reads the visible flag when the
    // entity carries displayName and the lock flag only then as well; a kit error of level 2 or 3
    // clears the word and gives 0.
    int LoadKernelFlags(int status, int body, int entity, int kindCode, const char* displayName = "DISP",
                        const char* lockName = "LOCK");
    int SaveKernelFlags(int status, int body, int entity, int kindCode, const char* displayName = "DISP",
                        const char* lockName = "LOCK");
    // Visible and unlocked, on a layer that is visible and unlocked: what a filtered pick of a body's edge or
    // vertex takes.
    bool PickableOnLayer(CDisplayTables* displayList) const;
    // A touch climbed from child, one of the element's own, to it as the top of the chain of owners.
    virtual void ChildTouched(const CElement& /*child*/) {}

private:
    void FreePrimitives();

    CPrimitive** m_primitives = nullptr;   // in drawing order, owned
    unsigned m_displayStamp = 0;
    int m_nPrimitives = 0;
    int m_nPrimitiveCapacity = 0;
};

// Pushes an element's number, then its kind on the GL name stack for a pick, and pops both when it ends.
class PickNames {
public:
    PickNames(int number, int kind);
    ~PickNames();
    PickNames(const PickNames&) = delete;
    PickNames& operator=(const PickNames&) = delete;
};

// Whether GL names made in the list space `space` can be used in the current GL context: the space is the
// current one, or it is gone (names made in it went with it: `space` becomes the current one and forgotten is set).
// False without a current context or in a context of another live space.
bool ListSpaceUsableHere(GLListSpace& space, bool& forgotten);

// The copy of colour the viewport's colour adjustment gives while printing, else colour itself.
CColor PrintColour(const CGLViewport* view, const CColor& colour);

// Halves the colour of a body's edge or vertex that lies outside the plane of 2D work while the view shows that
// plane (display mode 2); false when the view's option 2 hides such elements instead.
bool DimOutsideWorkPlane(const CGLViewport* view, int is2D, CAttribute& drawing);

// The final colour of a body's edge or vertex: black in a line image; otherwise the state colours, a target
// widened to the body's line width plus targetWidening and a selection to it plus one (unless the "Target" or
// "Select" attribute is 2 wide); then the print colour.
void ApplyBodyEntityColours(CDisplayTables* displayList, const CGLViewport* view, int flags, int targetWidening,
                            CAttribute& drawing);
