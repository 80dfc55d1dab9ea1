// CDrawBatch: the geometry of many mirror elements compiled into a few OpenGL lists, one list per run of
// consecutive members that draw in one state, so that a frame sets each run's state once and calls one list
// instead of one state set and one list per element. A frame names its members in drawing order with their
// geometry stamps; the lists are compiled again only when the members, their stamps or the run breaks differ
// from those compiled, so the state of a run (colours, materials) may change without a rebuild.
#pragma once

#include "GLContext.h"

#include <functional>
#include <vector>

// A stamp unique in the process: elements take a new one whenever their drawable geometry changes.
unsigned NextGeometryStamp();

// Whether two attributes set the same OpenGL state (ApplyGL), compared exactly.
class CAttribute;
bool SameGLState(const CAttribute& a, const CAttribute& b);

class CDrawBatch {
public:
    CDrawBatch() = default;
    // Deletes the lists when their list space is current.
    ~CDrawBatch();
    CDrawBatch(const CDrawBatch&) = delete;
    CDrawBatch& operator=(const CDrawBatch&) = delete;

    // Whether lists can be compiled and called in the current GL context (the list setting is on and the
    // context's list space is the batch's, or the batch's is gone); otherwise the caller draws element by element.
    bool UsableHere();

    // Starts this frame's members.
    void Begin() { m_frame.clear(); }
    // The next member in drawing order; newRun starts a run of its own.
    void Add(const void* member, unsigned stamp, bool newRun);
    // Compiles the runs when the frame's members differ from the compiled ones (emit(i) writes the geometry of
    // the i-th member added), then for each run calls applyRun(run index) and the run's list.
    void Draw(const std::function<void(int)>& emit, const std::function<void(int)>& applyRun);

    // How often the lists were compiled, by this batch and by every batch.
    int Builds() const { return m_builds; }
    static int AllBuilds() { return s_allBuilds; }

private:
    struct Member {
        const void* element;
        unsigned stamp;
        bool newRun;
        bool operator==(const Member&) const = default;
    };

    void Compile(const std::function<void(int)>& emit);
    void DeleteLists();

    std::vector<Member> m_frame;
    std::vector<Member> m_compiled;
    std::vector<unsigned> m_lists;   // one per run of m_compiled
    GLListSpace m_space = 0;
    int m_builds = 0;
    static inline int s_allBuilds = 0;
};
