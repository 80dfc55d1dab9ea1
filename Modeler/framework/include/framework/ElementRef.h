// CElementRef: one pick of a 3D command: the picked kernel element (kind 0: a free point), the point
// where it was picked or snapped, an offset typed after the pick, the second curve of an intersection,
// the element-literal code (pick type), how the point was snapped and the document whose model the
// ids name. Two references are equal when everything but the position and offset is. It turns itself
// into the literals and conversion words of the kernel's command language.
//
// CElementRefList: an owning list of references, with the text of all its items for a pick form.
#pragma once

#include "Lib/Coord.h"
#include "Lib/Id.h"
#include "Object.h"
#include "AfxString.h"

#include <memory>
#include <vector>

class CModelerDoc;

// Element kinds of the ids.
constexpr int kKindFrame = 1;
constexpr int kKindBody = 2;
constexpr int kKindLoop = 3;
constexpr int kKindEdge = 4;
constexpr int kKindVertex = 5;
constexpr int kKindSeam = 7;
constexpr int kKindGuidePoint = 8;
constexpr int kKindShell = 35;

// The pick forms that change how an item becomes text.
constexpr int kFormPoint = 33027;
constexpr int kFormCurvePoint = 33029;
constexpr int kFormShell = 32899;
constexpr int kFormDirection = 33217;
constexpr int kFormPlane = 33218;
constexpr int kFormEdgeChain = 33282;
constexpr int kFormFaceChain = 33283;

// Snap results of a point.
constexpr int kSnapFree = 1;
constexpr int kSnapGrid = 2;
constexpr int kSnapIntersection = 8;
constexpr int kSnapOnCurve = 272;
constexpr int kSnapLetterT = 4096;
constexpr int kSnapLetterP = 8192;
constexpr int kSnapLetterA = 16384;
constexpr int kSnapVertex = 544;
constexpr int kSnapCentre = 1088;
// The element snaps tried, in the high four bits.
constexpr unsigned kTriedOnElement = 0x10000000u;
constexpr unsigned kTriedCentre = 0x20000000u;
constexpr unsigned kTriedEndVertex = 0x40000000u;
constexpr unsigned kTriedIntersection = 0x80000000u;

class CElementRef : public CObject {
public:
    CElementRef() = default;
    explicit CElementRef(CModelerDoc* document) : m_pDoc(document) {}
    CElementRef(const CCoord& point, CModelerDoc* document) : m_position(point), m_pDoc(document) {}
    CElementRef(const CId& id, CModelerDoc* document) : m_element(id), m_pDoc(document) {}
    CElementRef(const CId& id, const CCoord& point, CModelerDoc* document)
        : m_position(point), m_element(id), m_pDoc(document) {}
    CElementRef(const CElementRef& other);
    CElementRef& operator=(const CElementRef& other);

    bool operator==(const CElementRef& other) const;
    bool operator!=(const CElementRef& other) const { return !(*this == other); }

    // The position plus the offset when any offset component exceeds the kernel's tolerance.
    CCoord GetValue() const;
    bool HasOffset() const;

    // The element literal of the pick type; empty for a type that has none.
    void GetLiteral(CString& text) const;
    // The point text of the point form.
    void GetPointText(CString& text) const;
    // The point-on-curve text; a curve that is not planar loses its letter (its snap flags become 0).
    void GetCurvePointText(CString& text);
    // The item's text for a form: the literal or point text, then the form's conversion words.
    void GetConversion(int form, const CString& literal, CString& text);
    // The form the item is written in: its own override, else the argument's.
    int FormFor(int argumentForm) const { return m_nFormOverride ? m_nFormOverride : argumentForm; }

    CCoord m_position;
    CCoord m_offset;
    CId m_element;
    CId m_second;
    int m_nPickType = 0;
    int m_nSnapFlags = 0;
    int m_nFormOverride = 0;
    CModelerDoc* m_pDoc = nullptr;
};

class CElementRefList {
public:
    CElementRefList() = default;
    CElementRefList(const CElementRefList& other) { Copy(other); }
    CElementRefList& operator=(const CElementRefList& other);

    int GetCount() const { return int(m_items.size()); }
    // Deletes every item; true when there were any.
    bool Clear();
    // Deletes the items past count or appends empty ones up to it.
    void SetCount(int count);
    // The item at the index, the list growing with empty items up to it.
    CElementRef& ElementAt(int index);
    const CElementRef* Find(int index) const;
    CElementRef* Find(int index);
    void Append(const CElementRef& item);
    void RemoveAt(int index);
    void Copy(const CElementRefList& other);
    bool operator==(const CElementRefList& other) const;
    bool operator!=(const CElementRefList& other) const { return !(*this == other); }
    // Replaces the first item equal to the given one by a copy of it; false when none is equal.
    bool ReplaceEqual(const CElementRef& item);
    // The index of the first item equal to the given one, -1 when none is.
    int IndexOf(const CElementRef& item) const;

    // The text of all items for the argument's form and multiple flag.
    void GetText(int form, int multiple, CString& text);
    // The text of one item; 0 when the index is outside the list.
    int GetItemText(int index, int form, CString& text);

private:
    std::vector<std::unique_ptr<CElementRef>> m_items;
};
