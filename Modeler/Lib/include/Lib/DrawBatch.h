// CDrawBatch: the geometry of many mirror elements recorded into one vertex array, in runs of consecutive members
// that draw in one state, so that a frame sets each run's state once and draws it with one call instead of one
// state set and one call per element. A frame names its members in drawing order with their geometry stamps; the
// geometry is recorded again only when the members, their stamps or the run breaks differ from those recorded, so
// the state of a run (colours, materials) may change without a rebuild.
//
// CDrawStream: the runs of many batches drawn in one frame, joined where neighbours (or, when grouped, any two)
// draw in one state. Every stretch of kRunsPerBuffer runs is kept in a GL vertex buffer of its own (and for
// triangles an index buffer), filled again only when its runs or their batches' geometry differ from the last
// frame's: an edit of one body writes its stretch again, not the whole plot.
//
// A batch whose members keep their geometry themselves may be recorded member by member (UpdateFromMembers): it
// then gives its arrays back once a stream has copied them into its buffers and records them again from its
// members whenever they are read, so that the triangles are held by the members and the buffers, not a third time.
//
// Triangles are indexed: a vertex that several triangles of a face share is stored once. While a scissor test is on
// (a frame that draws only a part of the picture anew), the runs whose boxes lie wholly outside the scissor box are
// left out of the joined runs' calls: they would change no pixel there.
#pragma once

#include "GLContext.h"

#include <functional>
#include <vector>

// A stamp unique in the process: elements take a new one whenever their drawable geometry changes.
unsigned NextGeometryStamp();

// Whether two attributes set the same OpenGL state (ApplyGL), compared exactly.
class CAttribute;
bool SameGLState(const CAttribute& a, const CAttribute& b);

// Vertices with normals (x y z nx ny nz each) and triangles as three vertex numbers each, or vertices of line
// strips (x y z each).
class CBatchGeometry {
public:
    explicit CBatchGeometry(bool triangles) : m_triangles(triangles) {}

    bool Triangles() const { return m_triangles; }
    int Stride() const { return m_triangles ? 6 : 3; }
    void Clear();
    void Add(const double point[3], const double normal[3]);   // a vertex of triangles
    void AddTriangle(int a, int b, int c);                     // by the numbers of vertices added
    void Add(const double point[3]);                           // the open line strip
    // Ends the open line strip (one of fewer than two points is dropped).
    void EndStrip();
    // Gives back the room the arrays grew beyond what they hold.
    void Trim();
    // Gives back all the arrays' room.
    void Free();

    int VertexCount() const { return int(m_vertices.size()) / Stride(); }
    int IndexCount() const { return int(m_indices.size()); }
    int StripCount() const { return int(m_firsts.size()); }
    const float* Vertices() const { return m_vertices.data(); }
    const unsigned* Indices() const { return m_indices.data(); }
    const int* StripFirsts() const { return m_firsts.data(); }
    const int* StripCounts() const { return m_counts.data(); }

private:
    bool m_triangles;
    int m_stripStart = 0;
    std::vector<float> m_vertices;
    std::vector<unsigned> m_indices;       // triangles
    std::vector<int> m_firsts, m_counts;   // line strips
};

class CDrawBatch {
public:
    explicit CDrawBatch(bool triangles) : m_geometry(triangles) {}
    // Deletes the buffer when its list space is current.
    ~CDrawBatch();
    CDrawBatch(const CDrawBatch&) = delete;
    CDrawBatch& operator=(const CDrawBatch&) = delete;

    // Whether batches draw at all (the list setting); otherwise the caller draws element by element.
    static bool UsableHere();

    // Starts this frame's members.
    void Begin() { m_frame.clear(); }
    // The next member in drawing order; newRun starts a run of its own.
    void Add(const void* member, unsigned stamp, bool newRun);
    // Records the runs again when the frame's members differ from the recorded ones (record(i, geometry) appends
    // the geometry of the i-th member added).
    void Update(const std::function<void(int, CBatchGeometry&)>& record);
    // As Update, record(member, geometry) appending the geometry of a member as Add named it; record is kept to
    // record the arrays again after the batch gave them back (it must append the same while the stamps stay).
    void UpdateFromMembers(std::function<void(const void*, CBatchGeometry&)> record);

    int RunCount() const { return int(m_runs.size()); }
    // Draws one run from the batch's own buffer (filled again after a recording), or from the recorded arrays
    // where the context cannot use the buffer; line strips of a run drawn without stipple as separate segments, with
    // one call (the stipple would start again at every segment).
    void DrawRun(int run, bool stippled = false) const;

    // How often the geometry was recorded, by this batch and by every batch (not counting a recording again of
    // arrays given back).
    int Builds() const { return m_builds; }
    static int AllBuilds() { return s_allBuilds; }

private:
    friend class CDrawStream;
    struct Member {
        const void* element;
        unsigned stamp;
        bool newRun;
        bool operator==(const Member&) const = default;
    };
    // A run's vertices, for triangles its indices and for line strips its strips and the vertices of its segments.
    struct Run {
        int firstVertex, vertexCount, firstIndex, indexCount, firstStrip, stripCount, firstSegmentVertex,
            segmentVertexCount;
        bool Empty() const { return indexCount == 0 && stripCount == 0; }
    };

    void Record(const std::function<void(int, CBatchGeometry&)>& record);
    // The recorded arrays, recorded again first when they were given back.
    const CBatchGeometry& Geometry() const;
    // Gives the arrays back when the members can record them again.
    void GiveBackArrays() const;

    std::vector<Member> m_frame;
    std::vector<Member> m_recorded;
    mutable CBatchGeometry m_geometry;
    std::function<void(const void*, CBatchGeometry&)> m_recordMember;   // set by UpdateFromMembers
    mutable bool m_givenBack = false;
    std::vector<float> m_segments;   // the line strips as pairs of points, a straight stretch as one pair
    std::vector<Run> m_runs;
    unsigned m_version = 0;   // unique in the process, new at every recording
    // The buffer of the recorded vertices, then the segments, and that of the triangles' indices; the recording
    // they hold.
    bool Buffered() const;
    mutable unsigned m_buffer = 0, m_indexBuffer = 0;
    mutable unsigned m_bufferVersion = 0;
    mutable GLListSpace m_space = 0;
    int m_builds = 0;
    static inline int s_allBuilds = 0;
};

class CDrawStream {
public:
    // Grouped streams join every run of one key, wherever it comes; others join only neighbours.
    CDrawStream(bool triangles, bool grouped) : m_triangles(triangles), m_grouped(grouped) {}
    // Deletes its buffers when their list space is current.
    ~CDrawStream();
    CDrawStream(const CDrawStream&) = delete;
    CDrawStream& operator=(const CDrawStream&) = delete;

    // Starts a frame's runs; the last frame's stay at hand for Rejoin until the next Begin.
    void Begin()
    {
        m_frame.clear();
        m_previous.swap(m_last);
        m_last.clear();
    }
    // A run of a batch of the stream's kind, in the state the caller names by key; line strips without stipple
    // join as segments, drawn with one call per joined run.
    void Add(const CDrawBatch& batch, int run, int key, bool stippled = false);
    bool Empty() const { return m_frame.empty(); }
    // For each joined run apply(key) and one draw call; the frame's runs are then done.
    void Draw(const std::function<void(int)>& apply);
    // The runs of the last frame drawn, again as this frame's.
    void Again() { m_frame = m_last; }
    // How many runs the frame holds so far.
    size_t Size() const { return m_frame.size(); }
    // The runs first to last of the frame before Begin, again in this frame, each key turned into this frame's.
    void Rejoin(size_t first, size_t last, const std::function<int(int)>& key);

    // How often a stretch's buffers were filled, and how often a run was left out as lying outside the scissor box.
    int Fills() const { return m_fills; }
    int RunsLeftOut() const { return m_runsLeftOut; }

    static constexpr size_t kRunsPerBuffer = 64;

private:
    struct Entry {
        const CDrawBatch* batch;
        unsigned version;
        int run;
        int key;
        bool stippled;
        bool operator==(const Entry&) const = default;
    };
    // A stretch of a buffer's vertices, for triangles its indices and for line strips its strips.
    struct Span {
        int firstVertex, vertexCount, firstIndex, indexCount, firstStrip, stripCount;
    };
    // One run's span in the buffers and the box of its vertices.
    struct RunSpan {
        Span span;
        float low[3], high[3];
    };
    struct Joined {
        int key;
        Span span;
        bool segments;
        int firstRun, runCount;   // its runs in the stretch's runs
    };

    // One stretch of runs: its buffers, the runs they hold and those runs joined.
    struct Stretch {
        unsigned buffer = 0, indexBuffer = 0;
        size_t vertexStorage = 0, indexStorage = 0;   // the buffers' bytes
        std::vector<Entry> filled;
        std::vector<Joined> joined;
        std::vector<RunSpan> runs;
        std::vector<int> firsts, counts;   // the joined line strips, as vertices of the buffer
    };

    bool BufferUsableHere();
    // The frame's runs of one key after another, the keys in the order they first come: how a grouped stream's
    // buffers hold them.
    std::vector<Entry> GroupedByKey() const;
    void Fill(Stretch& stretch, const Entry* runs, size_t count);
    // One call for the span of the stretch's buffers.
    void DrawSpan(const Stretch& stretch, const Span& span, bool segments) const;
    static void DeleteBuffers(Stretch& stretch);

    bool m_triangles, m_grouped;
    std::vector<Entry> m_frame, m_last, m_previous;
    std::vector<Stretch> m_stretches;
    GLListSpace m_space = 0;
    int m_fills = 0;
    int m_runsLeftOut = 0;
};
