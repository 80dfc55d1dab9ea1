// CModel: the root element of the mirror of one kernel model. It owns the work frames (frame 1 is the
// site) and the bodies, brings them up to date from the kernel's change flags after each kernel
// command, draws the whole model in the order the viewport's display mode asks for (transparent faces
// sorted, farthest first, and drawn last), draws it for picking under the pick filter, and finds any
// element by kind and numbers. It also owns the model's 3D dimensions, in creation order, and keeps
// them registered with the display list.
//
// Build reads the kit's current model: the caller pushes the model (CFormcore::prPushModel) around
// it and around drawing and picking. BuildPrimitives, GetCurrentFrame, GetCurrentBody and
// RefreshGeometry push and pop the model themselves.
#pragma once

#include "Lib/Dimension3D.h"
#include "Lib/Element.h"
#include "Lib/MirrorBody.h"
#include "Lib/Shell.h"
#include "lw/li.h"

#include <cstdio>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

class CFrame;

class CModel : public CElement {
    DECLARE_SERIAL(CModel)
public:
    // Model 1.
    CModel();
    explicit CModel(int modelNumber);
    ~CModel() override = default;

    // Frames, then bodies, from the kernel's change flags; then every flag of the model is
    // cleared, and while the display list is loading the dimensions are registered with it again.
    // 1 when anything was made, deleted or changed.
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    // The model's name, then (unless mode is 3) the frames' and bodies' primitives; the dimensions
    // take the display list's dimension attribute.
    void BuildPrimitives(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;
    void DrawForPick(CDisplayTables* displayList, CGLViewport* view) override;
    int SetVisible(int on, int recursive) override;
    // Every frame's, then every body's; always 1.
    int LoadDisplayAttributes() override;
    int SaveDisplayAttributes() override;

    // While the display list loads they visit every number up to the kit's count; otherwise only the numbers the
    // kit noted a change of, so a command costs what it changed, not the size of the model.
    int SyncFrames(CDisplayTables* displayList);
    int SyncBodies(CDisplayTables* displayList);
    // Gives the element a mark (syncMark) outside a synchronisation; on a body or frame of the model the next one
    // clears it, as it clears the marks it left itself.
    void SetMark(CElement& element, int mark);

    CFrame* FindFrame(int n) const;
    CBody* FindBody(int n) const;
    CShell* FindShell(int body, int n) const;
    CLoop* FindLoop(int body, int n) const;
    CEdge* FindEdge(int body, int n) const;
    CVertex* FindVertex(int body, int n) const;
    CRole* FindRole(int body, int n) const;
    CGuideSeam* FindGuideSeam(int body, int n) const;
    CGuidePoint* FindGuidePoint(int body, int n) const;
    // The mirrors of the kit's current frame and body; null without one.
    CFrame* GetCurrentFrame() const;
    CBody* GetCurrentBody() const;

    // Appends a copy of the dimension with the display list's dimension attribute and registers it:
    // the copy's kind becomes its type code and its number the one the display list gives.
    CDimension3D* AddDimensionFor(CDisplayTables* displayList, const CDimension3D* dimension);
    // Unregisters and deletes a dimension of the list; 0 when it is not in the list.
    int RemoveItem(CDisplayTables* displayList, CDimension3D* dimension);
    // The dimension at that position of the list; null outside it.
    CDimension3D* FindItem(int index) const;
    // The count, then each dimension; loading replaces the list.
    void SerializeDimensions(CArchive& ar);

    // Every body gives back its render resources (before the model is deleted).
    void ReleaseBodies(CDisplayTables* displayList);
    void RebuildRoles(CDisplayTables* displayList);
    // Loops tessellate again and edges re-read their curves; 1 when any did.
    int RefreshGeometry();
    void ResetRenderMaterials(CDisplayTables* displayList);
    void AppendRenderPrimitives(CDisplayTables* displayList, LtPrimRef& list);
    int WriteBodyColours(CDisplayTables* displayList);
    // The model block of the VRML output. Returns 1.
    int WriteVrml(CDisplayTables* displayList, FILE* file);
    // How often a frame drew the bodies' kept sequence again without walking them (nothing under the model, in
    // the tables or in the view's choices had changed).
    int SequenceReplays() const { return m_shellStreams.replays; }
    // How often a body that had not changed took its runs of the last sequence again without a walk of its shells.
    int BodyRejoins() const { return m_shellStreams.rejoins; }
    // How often the streams left a joined run out as lying outside the scissor box of a frame drawn in part.
    int RunsLeftOut() const
    {
        return m_shellStreams.faces.RunsLeftOut() + m_shellStreams.edges.RunsLeftOut() +
               m_shellStreams.hiddenLines.RunsLeftOut() + m_shellStreams.hiddenFills.RunsLeftOut();
    }

private:
    // The bodies and frames touched since the last sequence ended: the others draw as they drew in it. Made before
    // the maps, so that it outlives the elements they delete, which touch their owners as they go.
    std::unordered_set<const CElement*> m_touchedChildren;
    const CElement* m_lastTouched = nullptr;

public:
    CElementMap frames {this};
    CElementMap bodies {this};
    std::vector<std::unique_ptr<CDimension3D>> dimensions;
    int planeStatesStale = 1;   // the frames changed since the bodies last looked at the work plane

protected:
    void ChildTouched(const CElement& child) override;

private:
    // Gives the dimension the display list's next dimension number and its type code as its kind.
    static void Register(CDisplayTables* displayList, CDimension3D& dimension);
    void DrawPlain(CDisplayTables* displayList, CGLViewport* view);
    void DrawFrames(CDisplayTables* displayList, CGLViewport* view);
    void DrawWorkPlane(CDisplayTables* displayList, CGLViewport* view);
    void DrawSortedTransparency(CDisplayTables* displayList, CGLViewport* view);

    CShellStreams m_shellStreams;   // the bodies' runs drawn together
    // The frames and bodies that may carry a mark; the next synchronisation clears them before its visits.
    std::vector<int> m_markedFrames;
    std::vector<int> m_markedBodies;
    std::set<int> m_trimmedBodies;  // the bodies with a trimmed face, for trimmed
};
