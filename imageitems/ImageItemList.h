// Items that stand for objects of a picture during a mouse drag: each holds the object's rectangle
// (base) and the rectangle the drag would give it (rubber). A list moves or resizes the rubber
// rectangles of all its items together, tells which handle or item a point hits, and draws the
// rubber outlines and handles. Nothing here moves an object: the caller copies the rubber
// rectangles into its objects when the drag ends.
#pragma once

#include "AfxTypes.h"

#include <memory>
#include <vector>

class CDC;
class CSceneryBitmap;
class CTextFrame;

// Handle codes: corners, edge midpoints and centre of an item's rectangle; 1 is inside an item.
enum ImageItemHit : int {
    hitNone = 0,
    hitInside = 1,
    hitTopLeft = 2,
    hitTop = 4,
    hitTopRight = 8,
    hitLeft = 16,
    hitCentre = 32,
    hitRight = 64,
    hitBottomLeft = 128,
    hitBottom = 256,
    hitBottomRight = 512,
};

class CImageItem {
public:
    virtual ~CImageItem() = default;

    // The rubber rectangle from the base one for a resize by (dx, dy) with the item's handle,
    // normalised.
    void Resize(int dx, int dy);

    CTextFrame* m_pFrame = nullptr;
    CSceneryBitmap* m_pScenery = nullptr;
    RECT m_rcBase{};
    RECT m_rcRubber{};
    int m_bKeepAspect = 0;
    int m_nHandle = 0;
    POINT m_ptAnchor{};
};

class CImageItemList {
public:
    CImageItemList() = default;
    virtual ~CImageItemList();
    CImageItemList(const CImageItemList&) = delete;
    CImageItemList& operator=(const CImageItemList&) = delete;

    // An item for the frame, its rectangles the frame's own.
    void AddFrame(CTextFrame* frame);
    // An item for the scenery item, its rectangles the item's own, keeping its aspect when it does.
    void AddScenery(CSceneryBitmap* scenery);
    int GetCount() const { return int(m_items.size()); }
    BOOL IsEmpty() const { return m_items.empty(); }
    // Null outside 0 to GetCount() - 1.
    CImageItem* GetAt(int index) const;
    int CountFrames() const;
    BOOL ContainsFrame(const CTextFrame* frame) const;
    int CountScenery() const;
    BOOL ContainsScenery(const CSceneryBitmap* scenery) const;

    // Deletes the items, not the objects.
    void Clear();
    // Deletes the items and the frames and scenery items they hold (the list owned them).
    void ClearWithObjects();

    void BeginMove(POINT point);
    // Every rubber rectangle is its base rectangle moved by point - anchor.
    void DragMove(POINT point);
    void BeginResize(POINT point, int handle);
    void DragResize(POINT point);

    // The handle (2 to 512) of the first item whose handle square holds the screen point, else 1
    // inside an item's rectangle, else 0. Scale is picture pixels per screen pixel.
    int HitTest(POINT point, double scale) const;

    // Each rubber rectangle as a dotted XOR outline over 0x202020; drawing twice restores the picture.
    // The scroll position (screen pixels) is taken off every rectangle.
    void DrawRubber(CDC* dc, double scale, POINT scroll = {0, 0}) const;
    // Each item's nine 8 × 8 handles in black on white.
    void DrawHandles(CDC* dc, double scale, POINT scroll = {0, 0}) const;

private:
    std::vector<std::unique_ptr<CImageItem>> m_items;
};
