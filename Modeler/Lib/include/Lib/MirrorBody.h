// CBody: the mirror of one kernel body, a group of shells shown to the user as a group. It owns the
// mirror elements of everything inside the body, each kind in an owning map keyed by its kernel
// number: shells, loops, edges, vertices, roles, guide seams and guide points. When the model's
// synchronisation reports the body new or changed, the body reads the kernel's per-entity change
// flags of each kind and creates, rebuilds or deletes the matching elements; it takes its layer,
// name and render links from kernel attributes, recomputes its bounding box, and draws and picks its
// contents by the viewport's display mode and the pick filter.
//
// CElementMap: the owning map in which the model keeps its frames and bodies and a body its
// elements: kernel number to element, 23 buckets by the number shifted right by 4. Every element
// stored has key equal to its number; removing an entry deletes its element.
#pragma once

#include "Lib/Element.h"
#include "lw/li.h"

#include <cstdio>
#include <vector>

class CEdge;
class CGuidePoint;
class CGuideSeam;
class CLoop;
class CRole;
class CShell;
class CVertex;

class CElementMap {
public:
    static constexpr int kBucketCount = 23;

    // Storing and removing elements marks the owner changed (CElement::Touch).
    explicit CElementMap(CElement* owner = nullptr) : m_owner(owner), m_buckets(kBucketCount) {}
    ~CElementMap() { DeleteAll(); }
    CElementMap(const CElementMap&) = delete;
    CElementMap& operator=(const CElementMap&) = delete;

    CElement* Find(int number) const;
    // Stores the element under its number (key becomes number); an element stored under that
    // number before is deleted.
    void Store(CElement* element);
    // Deletes the element stored under the number; 0 when there was none.
    int Remove(int number);
    // Unlinks the element stored under the number without deleting it; null when there was none.
    CElement* Take(int number);
    void RemoveAll();
    int GetCount() const { return m_count; }

    // The elements in map order: bucket by bucket, each bucket in storing order. A copy, so the
    // caller may remove entries while walking it.
    std::vector<CElement*> Elements() const;
    template <class F>
    void ForEach(F&& f) const
    {
        for (const auto& bucket : m_buckets)
            for (CElement* element : bucket)
                f(element);
    }

private:
    static int Bucket(int number) { return int((unsigned(number) >> 4) % kBucketCount); }
    // Marks the owner changed, by element when one came or went.
    void Changed(const CElement* element = nullptr);
    // Deletes every element without marking the owner (which may be going).
    void DeleteAll();

    CElement* m_owner;
    std::vector<std::vector<CElement*>> m_buckets;
    // The stored elements by key (kernel numbers, dense from 1), so that a lookup reads one entry instead of
    // walking a bucket's elements; the buckets keep the map's order, which drawing and the tree follow.
    std::vector<CElement*> m_byKey;
    int m_count = 0;
};

class CBody : public CElement {
    DECLARE_SERIAL(CBody)
public:
    CBody();
    // Named "グループ <body>".
    explicit CBody(int bodyNumber);
    // Deletes the shells, loops, edges, vertices, roles, guide seams and guide points.
    ~CBody() override;

    // Unless mode is 3: every kind synchronised from the kernel's change flags (shells last, as
    // they gather the others), then the bounding box. Always 1.
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    // Layer, name and render links from the kernel; mode 3 also rebuilds the children's primitives (of the shells
    // only those whose loops the kernel flags, unless the body's own changed).
    void BuildPrimitives(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;
    void DrawForPick(CDisplayTables* displayList, CGLViewport* view) override;
    // Every shell's, then its own; returns the previous value.
    int SetDisplayStyle(int value) override;
    // When recursive: shells, guide seams and guide points first (roles keep theirs).
    int SetVisible(int on, int recursive) override;
    int LoadDisplayAttributes() override;
    int SaveDisplayAttributes() override;

    void SyncShells(CDisplayTables* displayList);
    void SyncLoops(CDisplayTables* displayList);
    void SyncEdges(CDisplayTables* displayList);
    void SyncVertices(CDisplayTables* displayList);
    void SyncGuideSeams(CDisplayTables* displayList);
    void SyncGuidePoints(CDisplayTables* displayList);
    void SyncRoles(CDisplayTables* displayList);

    CShell* FindShell(int n) const;
    CLoop* FindLoop(int n) const;
    CEdge* FindEdge(int n) const;
    CVertex* FindVertex(int n) const;
    CRole* FindRole(int n) const;
    CGuideSeam* FindGuideSeam(int n) const;
    CGuidePoint* FindGuidePoint(int n) const;

    // Re-keys the element in the map of its kind (an element stored under the new number is
    // deleted); 0 when it is not stored there.
    int Renumber(CElement* element, int newNumber);
    // Deletes every loop (giving back its material reference), edge, vertex, guide seam, guide
    // point and role; the shells stay.
    void Clear(CDisplayTables* displayList);
    // Clear, then gives back the body's own material reference. Returns 1.
    int Release(CDisplayTables* displayList);
    // Shells, guide seams and guide points re-read whether they lie in the current work plane.
    void UpdatePlaneStates();
    // Loops tessellate again and edges re-read their curves; 1 when any did.
    int RefreshGeometry();
    void AppendRenderPrimitives(CDisplayTables* displayList, LtPrimRef& list);
    void ResetRenderMaterials(CDisplayTables* displayList);
    // The layer's name as the kernel's colour name of the body, then the loops'. Returns 1.
    int WriteBodyColours(CDisplayTables* displayList);
    void RebuildRoles(CDisplayTables* displayList);
    // The body's VRML block (nothing while hidden). Returns 1.
    int WriteVrml(CDisplayTables* displayList, FILE* file);

    // 1 while the body's parts go into the presentation drawing's parts table and get balloons.
    int m_bGroupOutput = 0;
    CElementMap shells {this};
    CElementMap loops {this};
    CElementMap edges {this};
    CElementMap vertices {this};
    CElementMap roles {this};
    CElementMap guideSeams {this};
    CElementMap guidePoints {this};
    int renderMaterial = -1;   // -1: none
    int textureSpace = -1;
    double textureScale = 1.0;

private:
    CElementMap* MapOfKind(int kindCode);
    void ReadLayer(CDisplayTables* displayList);
    void ReadName(CDisplayTables* displayList);
    void DeleteLoop(CDisplayTables* displayList, int n);
    void DrawGuides(CDisplayTables* displayList, CGLViewport* view);
    void DrawRoles(CDisplayTables* displayList, CGLViewport* view);
    void DrawShells(CDisplayTables* displayList, CGLViewport* view);
    void DrawOwnPrimitives(CGLViewport* view);
    void PickWhole(CDisplayTables* displayList, CGLViewport* view);
};
