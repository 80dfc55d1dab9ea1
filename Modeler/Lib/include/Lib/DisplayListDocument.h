// What a display list needs of the 3D document that owns it: the hidden master viewport whose context
// it makes current for GL work outside a frame, the document's file version, its 3D views (whose
// overlays it keeps and which it has repaint when what they show changed), and the document's scene
// lists (lights, trees and the environment list) that the display list numbers and stores. The 3D
// document implements it; a display list without a document does the GL work in the current context
// and keeps its own scene lists.
#pragma once

#include <memory>
#include <vector>

class CGLViewport;
struct CSceneLists;   // the render data's scene lists (SceneLists.h)

// One 3D view of the document as the display list draws into it.
struct CDisplayListView {
    CGLViewport* viewport = nullptr;
};

class CDisplayListDocument {
public:
    virtual ~CDisplayListDocument() = default;

    // The viewport on the document's hidden window; null without one.
    virtual CGLViewport* GetMasterViewport() = 0;
    // 1792 for new documents.
    virtual int GetFileVersion() const = 0;
    // The document's 3D views.
    virtual std::vector<CDisplayListView> GetViews() = 0;
    // Schedules a repaint of the view: it paints once the waiting messages run.
    virtual void ScheduleRedraw(CGLViewport* view) = 0;
    // Whether the view shows the display lists as its last frame drew them, no repaint waiting: a drawing added
    // since can be drawn over that picture.
    virtual bool ShowsLastFrame(CGLViewport* view) { return false; }
    virtual CSceneLists& GetSceneLists() = 0;
};

// A document that is only a file version: for reading a display list's records on their own.
class CVersionDocument : public CDisplayListDocument {
public:
    explicit CVersionDocument(int fileVersion);
    ~CVersionDocument() override;

    CGLViewport* GetMasterViewport() override { return nullptr; }
    int GetFileVersion() const override { return m_version; }
    std::vector<CDisplayListView> GetViews() override { return {}; }
    void ScheduleRedraw(CGLViewport*) override {}
    CSceneLists& GetSceneLists() override;

private:
    int m_version;
    std::unique_ptr<CSceneLists> m_scene;
};
