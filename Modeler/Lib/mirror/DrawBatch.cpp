// Records the triangles or line strips of many elements into joint arrays and draws them from GL
// buffers with few calls. A CDrawBatch collects its members with Add, and Update records them
// again only when the list differs from the recorded one; its runs are the parts that can be drawn
// separately. A CDrawStream takes runs of many batches, joins neighbours of one key in stretches
// of at most kRunsPerBuffer runs, and refills only the stretches whose entries changed. Versions
// from NextGeometryStamp carry the news of a change from batch to buffer. Drawing needs a current
// GL context, and a batch must be updated before its runs are added to a stream.
#define GL_GLEXT_PROTOTYPES 1
#include "Lib/DrawBatch.h"

#include "Lib/Attribute.h"
#include "Lib/Element.h"
#include "Lib/GLRender.h"
#include "Lib/GLViewport.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

unsigned NextGeometryStamp()
{
    // Counts from 1, which leaves 0 free to mark a batch not recorded or a buffer not filled.
    static unsigned last = 0;
    return ++last;
}

namespace {

bool SameColour(const CColor& a, const CColor& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Points and normals of triangles, or points of line strips, from interleaved floats: from the buffer bound, at
// offset 0, or from client memory. The program enables no other client array.
void PointArrays(bool triangles, unsigned buffer, const void* vertices)
{
    // Has to come before the pointer calls: they take the buffer bound at that moment. With buffer
    // 0 the pointers are plain addresses in client memory.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableClientState(GL_VERTEX_ARRAY);
    const auto at = [&](int offset) {
        // Added as integers because vertices may be null or a byte offset into the buffer instead
        // of a real address.
        return reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(vertices) + offset * sizeof(float));
    };
    if (triangles) {
        glEnableClientState(GL_NORMAL_ARRAY);
        // A triangle vertex is six floats, the point at 0 and the normal at 3, so the stride is 24
        // bytes.
        glVertexPointer(3, GL_FLOAT, 6 * sizeof(float), at(0));
        glNormalPointer(GL_FLOAT, 6 * sizeof(float), at(3));
    } else {
        // Left enabled from a triangle draw, the normal array would be read for the lines too.
        // Line points are packed, three floats each, hence the stride of 0.
        glDisableClientState(GL_NORMAL_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, at(0));
    }
}

// Triangles by their indices, from the index buffer or from client memory, among the vertices firstVertex to
// firstVertex + vertexCount - 1.
void DrawTriangles(unsigned indexBuffer, const unsigned* indices, int firstIndex, int indexCount, int firstVertex,
                   int vertexCount)
{
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const void* at = indexBuffer ? reinterpret_cast<const void*>(size_t(firstIndex) * sizeof(unsigned))
                                 : static_cast<const void*>(indices + firstIndex);
    // Both ends of the range are inclusive: 50 vertices from 100 on give 100 to 149.
    glDrawRangeElements(GL_TRIANGLES, GLuint(firstVertex), GLuint(firstVertex + vertexCount - 1), indexCount,
                        GL_UNSIGNED_INT, at);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void UnpointArrays()
{
    // Buffer 0 is bound again so that later drawing from client memory has its pointers read as
    // addresses and not as offsets.
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Whether b lies on the segment from a to c, as far as their floats can tell: off the line by no more than a few
// units in the last place of the coordinates, and between the ends.
bool OnSegment(const float* a, const float* b, const float* c)
{
    double ab[3], ac[3], largest = 0, length2 = 0, along = 0;
    for (int i = 0; i < 3; ++i) {
        ab[i] = double(b[i]) - a[i];
        ac[i] = double(c[i]) - a[i];
        largest = std::max({largest, std::fabs(double(a[i])), std::fabs(double(b[i])), std::fabs(double(c[i]))});
        length2 += ac[i] * ac[i];
        along += ab[i] * ac[i];
    }
    // Coinciding ends give no direction to measure against, so a stretch that returns to its start
    // is never taken for straight. along is the projection of b scaled by the squared length;
    // outside 0 to length2, b lies beyond an end.
    if (length2 == 0 || along < 0 || along > length2)
        return false;
    const double cross[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2],
                             ab[0] * ac[1] - ab[1] * ac[0]};
    // The cross product divided by the length of ac is the distance from the line; both sides stay
    // squared to avoid a root. The tolerance grows with the coordinates: at 1000 it is about
    // 0.0005.
    const double off2 = (cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]) / length2;
    const double ulps = 4 * largest * std::numeric_limits<float>::epsilon();
    return off2 <= ulps * ulps;
}

// Whether the points after first and before last lie on the segment between them.
bool Straight(const float* points, int first, int last)
{
    // Tests all points between against the present chord, not just the newest one: in a slow curve
    // each step looks straight while the earlier points drift off the line. Neighbouring points
    // have nothing between them and count as straight.
    for (int k = first + 1; k < last; ++k)
        if (!OnSegment(points + first * 3, points + k * 3, points + last * 3))
            return false;
    return true;
}

// The segments of a line strip as pairs of points, a straight stretch of it as one segment: a straight edge
// divided into equal parts draws as one line instead of one per part.
void AppendSegments(const float* points, int count, std::vector<float>& segments)
{
    int start = 0;
    // A segment is written once it cannot reach one point further. With points 0 to 3 in line and
    // 4 off it, ends 1 and 2 are passed over, end 3 writes 0-3 and end 4 writes 3-4. The last
    // point always closes a segment; a strip of fewer than two points gives none.
    for (int end = 1; end < count; ++end) {
        if (end + 1 < count && Straight(points, start, end + 1))
            continue;
        segments.insert(segments.end(), points + start * 3, points + start * 3 + 3);
        segments.insert(segments.end(), points + end * 3, points + end * 3 + 3);
        start = end;
    }
}

// Writes bytes into the buffer bound to target, write(storage) putting them down: straight into its storage where
// the driver maps it, else through a copy.
template <class Write>
void WriteBoundBuffer(GLenum target, size_t bytes, Write write)
{
    // Mapping a range of length 0 is a GL error.
    if (bytes == 0)
        return;
    // Invalidating lets the driver drop the old contents, so write has to fill all the bytes and
    // must not read the storage.
    const GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT;
    if (void* storage = glMapBufferRange(target, 0, GLsizeiptr(bytes), access)) {
        write(storage);
        // A false result means that the mapped contents were lost. The data is then written again
        // through the copy, so write can run twice and must give the same bytes both times.
        if (glUnmapBuffer(target))
            return;
    }
    std::vector<unsigned char> copy(bytes);
    write(copy.data());
    glBufferSubData(target, 0, GLsizeiptr(bytes), copy.data());
}

// Writes bytes into the buffer through write, as WriteBoundBuffer; its storage (in bytes) is kept while it holds them
// and is not more than twice what they need, else allocated again with room to grow by an eighth.
template <class Write>
void FillBuffer(GLenum target, unsigned buffer, size_t& storage, size_t bytes, Write write)
{
    glBindBuffer(target, buffer);
    // With a storage of 1000 bytes, 500 to 1000 are written in place; 1001 allocate 1126, and 400
    // shrink it to 450. New storage has undefined contents, which the write that follows fills as
    // far as bytes.
    if (bytes > storage || bytes * 2 < storage) {
        storage = bytes + bytes / 8;
        glBufferData(target, GLsizeiptr(storage), nullptr, GL_STATIC_DRAW);
    }
    WriteBoundBuffer(target, bytes, write);
}

// A run's part of a stream's buffers: its vertices from its batch, and for triangles its indices, which the shift
// renumbers to the buffer's vertices.
struct StreamPiece {
    // These point into the batch's own arrays and hold only until the batch records again or gives
    // its arrays back; Fill uses them up before it returns.
    const float* vertices;
    int vertexCount;
    const unsigned* indices;
    int indexCount;
    unsigned shift;
    int firstVertex, firstIndex;
};

// The scissor box of a frame that draws only a part anew, and the matrices that take the streams' vertices there.
class ScissorBox {
public:
    // Reads the GL state once, at construction: scissor box, viewport and matrices must stay as
    // they are while the object is in use. With the scissor test off nothing more is read and
    // Misses always answers false.
    ScissorBox() : m_on(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE)
    {
        if (!m_on)
            return;
        glGetIntegerv(GL_SCISSOR_BOX, m_box);
        glGetIntegerv(GL_VIEWPORT, m_viewport);
        GLdouble modelView[16], projection[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) {
                double sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += projection[k * 4 + row] * modelView[column * 4 + k];
                m_toClip[column * 4 + row] = sum;
            }
    }

    bool On() const { return m_on; }
    // Whether nothing drawn inside the box, lines and points up to margin pixels wider, reaches the scissor box. A
    // corner behind the eye or outside the depth range counts as reaching it.
    bool Misses(const float low[3], const float high[3], int margin) const
    {
        if (!m_on)
            return false;
        const double lowest[3] = {low[0], low[1], low[2]}, highest[3] = {high[0], high[1], high[2]};
        double rect[4];
        // A box that cannot be projected is drawn, which costs time but loses nothing.
        if (!ProjectBoxToScreen(m_toClip, m_viewport, lowest, highest, rect))
            return false;
        // One more pixel on each side allows for rounding. With margin 0 and a scissor box
        // starting at x 100, a rectangle ending at 98.5 misses it and one ending at 99 still
        // counts as reaching it.
        return rect[2] + margin + 1 < m_box[0] || rect[0] - margin - 1 > m_box[0] + m_box[2] ||
               rect[3] + margin + 1 < m_box[1] || rect[1] - margin - 1 > m_box[1] + m_box[3];
    }

private:
    bool m_on;
    GLint m_box[4] = {};
    GLint m_viewport[4] = {};
    double m_toClip[16] = {};   // projection times model view, column by column
};

// Gives back the room a vector grew by when it is more than a quarter of what it holds.
template <typename T>
void TrimRoom(std::vector<T>& values)
{
    // 100 values with room for 125 stay as they are, with room for 126 they are trimmed. Shrinking
    // may move the values, so pointers into the vector do not outlast this call.
    if (values.capacity() > values.size() + values.size() / 4)
        values.shrink_to_fit();
}

}  // namespace

// Compares exactly, without a tolerance: a difference in the last bit counts as a change, which at
// worst renews a stamp for nothing. A field that comes to affect the GL state has to be added
// here, or CDisplayTables::DrawingStamp would miss its changes.
bool SameGLState(const CAttribute& a, const CAttribute& b)
{
    const CMaterial& m = a.material;
    const CMaterial& n = b.material;
    return SameColour(m.color, n.color) && m.ambient == n.ambient && m.diffuse == n.diffuse &&
           m.specular == n.specular && m.emission == n.emission && m.shininess == n.shininess &&
           m.transparency == n.transparency && a.lineStyle == b.lineStyle && a.lineWidth == b.lineWidth &&
           a.isLine == b.isLine && a.custom == b.custom && a.customWidth == b.customWidth &&
           a.customFactor == b.customFactor && a.customPattern == b.customPattern;
}

// ---- Geometry ---------------------------------------------------------------------------------------------------

void CBatchGeometry::Clear()
{
    // clear keeps the capacity for the next recording. The strip start goes back to 0 together
    // with the vertices it counts.
    m_vertices.clear();
    m_indices.clear();
    m_firsts.clear();
    m_counts.clear();
    m_stripStart = 0;
}

void CBatchGeometry::Trim()
{
    TrimRoom(m_vertices);
    TrimRoom(m_indices);
    TrimRoom(m_firsts);
    TrimRoom(m_counts);
}

// The fresh geometry takes over only whether it holds triangles or lines; points, indices and
// strips are gone until they are recorded again.
void CBatchGeometry::Free()
{
    *this = CBatchGeometry(m_triangles);
}

void CBatchGeometry::Add(const double point[3], const double normal[3])
{
    m_vertices.insert(m_vertices.end(), {float(point[0]), float(point[1]), float(point[2]), float(normal[0]),
                                         float(normal[1]), float(normal[2])});
}

// The indices count from the first vertex of the whole geometry, not of the run or member being
// recorded; a recording function adds its points after VertexCount() and offsets its indices by
// it.
void CBatchGeometry::AddTriangle(int a, int b, int c)
{
    m_indices.insert(m_indices.end(), {unsigned(a), unsigned(b), unsigned(c)});
}

void CBatchGeometry::Add(const double point[3])
{
    m_vertices.insert(m_vertices.end(), {float(point[0]), float(point[1]), float(point[2])});
}

// Closes the strip made of the points added since the last call. A lone point cannot form a line
// and is taken out again: with the strip starting at 10 and ending at 11, the array is cut back to
// 10 points, and the next strip starts at 10.
void CBatchGeometry::EndStrip()
{
    const int end = VertexCount();
    if (end - m_stripStart >= 2) {
        m_firsts.push_back(m_stripStart);
        m_counts.push_back(end - m_stripStart);
    } else {
        m_vertices.resize(size_t(m_stripStart) * 3);
    }
    m_stripStart = VertexCount();
}

// ---- Batch ------------------------------------------------------------------------------------------------------

bool CDrawBatch::UsableHere()
{
    return GetGLSetting(kGLShareList) != 0;
}

void CDrawBatch::Add(const void* member, unsigned stamp, bool newRun)
{
    // The first member starts a run whatever the caller asks, so that no member is left without
    // one.
    m_frame.push_back({member, stamp, newRun || m_frame.empty()});
}

void CDrawBatch::Update(const std::function<void(int, CBatchGeometry&)>& record)
{
    // The version is tested too because an empty first frame equals the empty recorded list;
    // without it the batch would stay at version 0.
    if (m_frame == m_recorded && m_version != 0)
        return;
    // A function that goes by position in the frame cannot be called again later, so the batch
    // forgets any earlier member function and GiveBackArrays keeps the arrays.
    m_recordMember = nullptr;
    Record(record);
}

void CDrawBatch::UpdateFromMembers(std::function<void(const void*, CBatchGeometry&)> record)
{
    if (m_frame == m_recorded && m_version != 0)
        return;
    // Kept beyond this call because Geometry may need it to record the arrays again: what the
    // function refers to and the elements themselves must live as long as that can happen.
    m_recordMember = std::move(record);
    Record([this](int i, CBatchGeometry& geometry) { m_recordMember(m_frame[size_t(i)].element, geometry); });
}

void CDrawBatch::Record(const std::function<void(int, CBatchGeometry&)>& record)
{
    m_givenBack = false;
    m_geometry.Clear();
    m_segments.clear();
    m_runs.clear();
    for (size_t i = 0; i < m_frame.size();) {
        Run run {m_geometry.VertexCount(), 0, m_geometry.IndexCount(), 0, m_geometry.StripCount(), 0,
                 int(m_segments.size()) / 3, 0};
        // The first member is taken without looking at its mark, the others only while they start
        // no new run: marks 1, 0, 0, 1 give a run of three members and a run of one.
        do
            record(int(i++), m_geometry);
        while (i < m_frame.size() && !m_frame[i].newRun);
        run.vertexCount = m_geometry.VertexCount() - run.firstVertex;
        run.indexCount = m_geometry.IndexCount() - run.firstIndex;
        run.stripCount = m_geometry.StripCount() - run.firstStrip;
        // Strips become segments run by run, so that a run's segments lie together and one call
        // draws them. Triangles have no strips and add nothing here.
        for (int strip = run.firstStrip; strip < run.firstStrip + run.stripCount; ++strip)
            AppendSegments(m_geometry.Vertices() + size_t(m_geometry.StripFirsts()[strip]) * 3,
                           m_geometry.StripCounts()[strip], m_segments);
        run.segmentVertexCount = int(m_segments.size()) / 3 - run.firstSegmentVertex;
        m_runs.push_back(run);
    }
    // Every shell of a model keeps its batches: they hold what they recorded, not the room they grew by.
    m_geometry.Trim();
    TrimRoom(m_segments);
    m_recorded = m_frame;
    // A recording gets a new version even if the points came out the same; buffers and streams
    // compare only this number.
    m_version = NextGeometryStamp();
    ++m_builds;
    ++s_allBuilds;
}

// Gives the recorded arrays, recording them anew if they were given back. The members are taken in
// their recorded order and have to deliver the same geometry as before, since the offsets in
// m_runs are not worked out again.
const CBatchGeometry& CDrawBatch::Geometry() const
{
    if (m_givenBack) {
        for (const Member& member : m_recorded)
            m_recordMember(member.element, m_geometry);
        m_geometry.Trim();
        m_givenBack = false;
    }
    return m_geometry;
}

void CDrawBatch::GiveBackArrays() const
{
    // Only arrays that can be recorded again are freed. The runs and segments stay, so a stream
    // can still add this batch's runs.
    if (m_recordMember && !m_givenBack) {
        m_geometry.Free();
        m_givenBack = true;
    }
}

CDrawBatch::~CDrawBatch()
{
    // Buffer names mean something only in the list space they were made in; in another one the
    // same numbers could belong to other buffers, so they are left alone.
    if (m_buffer && m_space == CGLContext::CurrentListSpace()) {
        glDeleteBuffers(1, &m_buffer);
        if (m_indexBuffer)
            glDeleteBuffers(1, &m_indexBuffer);
    }
}

bool CDrawBatch::Buffered() const
{
    bool forgotten = false;
    if (!ListSpaceUsableHere(m_space, forgotten))
        return false;
    // The names are dropped without deleting them, and the code below makes new buffers.
    if (forgotten)
        m_buffer = m_indexBuffer = 0;
    if (!m_buffer) {
        glGenBuffers(1, &m_buffer);
        if (m_geometry.Triangles())
            glGenBuffers(1, &m_indexBuffer);
        // A recorded batch has a version other than 0, so this forces the filling below.
        m_bufferVersion = 0;
    }
    if (m_bufferVersion != m_version) {
        const CBatchGeometry& geometry = Geometry();
        const auto vertexBytes = GLsizeiptr(size_t(geometry.VertexCount() * geometry.Stride()) * sizeof(float));
        const auto segmentBytes = GLsizeiptr(m_segments.size() * sizeof(float));
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        // One buffer holds the vertices and behind them the segments: with 200 line points of 12
        // bytes the segments start at byte 2400, the offset that DrawRun works out again.
        glBufferData(GL_ARRAY_BUFFER, vertexBytes + segmentBytes, nullptr, GL_STATIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, geometry.Vertices());
        glBufferSubData(GL_ARRAY_BUFFER, vertexBytes, segmentBytes, m_segments.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        if (geometry.Triangles()) {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(size_t(geometry.IndexCount()) * sizeof(unsigned)),
                         geometry.Indices(), GL_STATIC_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        }
        m_bufferVersion = m_version;
    }
    return true;
}

void CDrawBatch::DrawRun(int index, bool stippled) const
{
    const Run& run = m_runs[size_t(index)];
    if (run.Empty())
        return;
    // Asked for even when the buffers are up to date: the strip lists and the vertex count that
    // places the segments come from the arrays, which are recorded again here if they were given
    // back.
    const CBatchGeometry& geometry = Geometry();
    const bool triangles = geometry.Triangles();
    const bool buffered = Buffered();
    const unsigned buffer = buffered ? m_buffer : 0;
    const void* vertices = buffered ? nullptr : geometry.Vertices();
    if (triangles) {
        PointArrays(true, buffer, vertices);
        DrawTriangles(buffered ? m_indexBuffer : 0, geometry.Indices(), run.firstIndex, run.indexCount,
                      run.firstVertex, run.vertexCount);
    } else if (stippled) {
        // A stippled line is drawn from its strips, because GL carries the pattern on along a
        // strip but starts it afresh at each segment of GL_LINES.
        PointArrays(false, buffer, vertices);
        glMultiDrawArrays(GL_LINE_STRIP, geometry.StripFirsts() + run.firstStrip,
                          geometry.StripCounts() + run.firstStrip, run.stripCount);
    } else {
        // The segments follow the vertices in the buffer.
        const auto after = std::uintptr_t(size_t(geometry.VertexCount()) * 3 * sizeof(float));
        PointArrays(false, buffer, buffered ? reinterpret_cast<const void*>(after) : m_segments.data());
        glDrawArrays(GL_LINES, run.firstSegmentVertex, run.segmentVertexCount);
    }
    UnpointArrays();
}

// ---- Stream -----------------------------------------------------------------------------------------------------

CDrawStream::~CDrawStream()
{
    // In another list space the buffers cannot be deleted from here, as in the batch's destructor.
    if (m_space == CGLContext::CurrentListSpace())
        for (Stretch& stretch : m_stretches)
            DeleteBuffers(stretch);
}

void CDrawStream::DeleteBuffers(Stretch& stretch)
{
    if (stretch.buffer)
        glDeleteBuffers(1, &stretch.buffer);
    if (stretch.indexBuffer)
        glDeleteBuffers(1, &stretch.indexBuffer);
    // Zeroed names make a second call do nothing and make Fill create new buffers.
    stretch.buffer = stretch.indexBuffer = 0;
}

void CDrawStream::Add(const CDrawBatch& batch, int run, int key, bool stippled)
{
    // The version goes into the entry, so a batch recorded again no longer equals its entry in a
    // filled stretch and that stretch is refilled. The batch is held by pointer and must outlive
    // its use in the stream.
    if (!batch.m_runs[size_t(run)].Empty())
        m_frame.push_back({&batch, batch.m_version, run, key, stippled});
}

void CDrawStream::Rejoin(size_t first, size_t last, const std::function<int(int)>& key)
{
    // Takes over entries first to last - 1 with the runs and versions they had, only the key
    // translated; it therefore holds only for batches not recorded since. A range beyond the
    // earlier frame is cut short.
    for (size_t i = first; i < last && i < m_previous.size(); ++i) {
        Entry entry = m_previous[i];
        entry.key = key(entry.key);
        m_frame.push_back(entry);
    }
}

bool CDrawStream::BufferUsableHere()
{
    bool forgotten = false;
    if (!ListSpaceUsableHere(m_space, forgotten))
        return false;
    // Dropped without deleting, since the names no longer belong to buffers of this stream; Draw
    // builds all stretches anew.
    if (forgotten)
        m_stretches.clear();
    return true;
}

std::vector<CDrawStream::Entry> CDrawStream::GroupedByKey() const
{
    std::vector<int> keys;
    for (const Entry& entry : m_frame)
        if (std::find(keys.begin(), keys.end(), entry.key) == keys.end())
            keys.push_back(entry.key);
    const auto rank = [&](int key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    std::vector<Entry> ordered = m_frame;
    // The keys are ranked by first appearance and the stable sort keeps the order within a key: 5,
    // 2, 5, 9, 2 becomes 5, 5, 2, 2, 9.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const Entry& a, const Entry& b) { return rank(a.key) < rank(b.key); });
    return ordered;
}

// The stretch's runs joined by key: first where each lands, then written into its buffers.
void CDrawStream::Fill(Stretch& stretch, const Entry* runs, size_t count)
{
    const int stride = m_triangles ? 6 : 3;
    std::vector<Joined>& joined = stretch.joined;
    joined.clear();
    stretch.runs.clear();
    stretch.firsts.clear();
    stretch.counts.clear();
    std::vector<StreamPiece> pieces;
    pieces.reserve(count);
    int vertices = 0, indexCount = 0;
    for (const Entry* entry = runs; entry != runs + count; ++entry) {
        const CDrawBatch::Run& run = entry->batch->m_runs[size_t(entry->run)];
        const CBatchGeometry& geometry = entry->batch->Geometry();
        const bool segments = !m_triangles && !entry->stippled;
        // A change of key needs another GL state, and segments and strips need different draw
        // calls, so either one starts a new joined part.
        if (joined.empty() || joined.back().key != entry->key || joined.back().segments != segments)
            joined.push_back({entry->key, {vertices, 0, indexCount, 0, int(stretch.firsts.size()), 0}, segments,
                              int(stretch.runs.size()), 0});
        StreamPiece piece {nullptr, 0, nullptr, 0, 0, vertices, indexCount};
        constexpr float far = std::numeric_limits<float>::max();
        // The box starts inside out, so the first vertex sets both its corners.
        RunSpan span {{vertices, 0, indexCount, 0, int(stretch.firsts.size()), 0}, {far, far, far}, {-far, -far, -far}};
        if (segments) {
            piece.vertices = entry->batch->m_segments.data() + size_t(run.firstSegmentVertex) * 3;
            piece.vertexCount = run.segmentVertexCount;
        } else {
            piece.vertices = geometry.Vertices() + size_t(run.firstVertex) * size_t(stride);
            piece.vertexCount = run.vertexCount;
            piece.indices = geometry.Indices() + run.firstIndex;
            piece.indexCount = run.indexCount;
            // The run's vertices move from firstVertex in the batch to vertices in the stretch.
            // From 40 to 100 the shift is 60 and index 42 becomes 102; from 40 to 10 the unsigned
            // shift wraps round, and adding it wraps back to 12.
            piece.shift = unsigned(vertices) - unsigned(run.firstVertex);
            span.span.indexCount = run.indexCount;
            indexCount += run.indexCount;
            for (int s = run.firstStrip; s < run.firstStrip + run.stripCount; ++s) {
                stretch.firsts.push_back(geometry.StripFirsts()[s] - run.firstVertex + vertices);
                stretch.counts.push_back(geometry.StripCounts()[s]);
            }
            span.span.stripCount = run.stripCount;
        }
        pieces.push_back(piece);
        span.span.vertexCount = piece.vertexCount;
        for (int v = 0; v < piece.vertexCount; ++v)
            for (int axis = 0; axis < 3; ++axis) {
                const float value = piece.vertices[size_t(v) * size_t(stride) + size_t(axis)];
                span.low[axis] = std::min(span.low[axis], value);
                span.high[axis] = std::max(span.high[axis], value);
            }
        Joined& into = joined.back();
        into.span.vertexCount += span.span.vertexCount;
        into.span.indexCount += span.span.indexCount;
        into.span.stripCount += span.span.stripCount;
        ++into.runCount;
        stretch.runs.push_back(span);
        // Comes last, because the piece, its span, the shift and the strip starts above all use
        // the count as the place where this run begins.
        vertices += piece.vertexCount;
    }
    const size_t vertexBytes = size_t(vertices) * size_t(stride) * sizeof(float);
    const size_t indexBytes = size_t(indexCount) * sizeof(unsigned);
    if (!stretch.buffer) {
        glGenBuffers(1, &stretch.buffer);
        if (m_triangles)
            glGenBuffers(1, &stretch.indexBuffer);
        // A new buffer has no storage yet; the 0 makes FillBuffer allocate it.
        stretch.vertexStorage = stretch.indexStorage = 0;
    }
    FillBuffer(GL_ARRAY_BUFFER, stretch.buffer, stretch.vertexStorage, vertexBytes, [&](void* storage) {
        auto* to = static_cast<float*>(storage);
        for (const StreamPiece& piece : pieces)
            std::copy_n(piece.vertices, size_t(piece.vertexCount) * size_t(stride),
                        to + size_t(piece.firstVertex) * size_t(stride));
    });
    if (m_triangles)
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, stretch.indexBuffer, stretch.indexStorage, indexBytes, [&](void* storage) {
            auto* to = static_cast<unsigned*>(storage);
            for (const StreamPiece& piece : pieces)
                for (int k = 0; k < piece.indexCount; ++k)
                    to[size_t(piece.firstIndex) + size_t(k)] = piece.indices[k] + piece.shift;
        });
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Noted after the writing: Draw compares the next frame's entries with this list to decide
    // whether the buffers still hold.
    stretch.filled.assign(runs, runs + count);
    ++m_fills;
}

void CDrawStream::DrawSpan(const Stretch& stretch, const Span& span, bool segments) const
{
    // The caller must have pointed the arrays at this stretch's buffer. The null index pointer is
    // never read, as the index buffer supplies the offset.
    if (m_triangles)
        DrawTriangles(stretch.indexBuffer, nullptr, span.firstIndex, span.indexCount, span.firstVertex, span.vertexCount);
    else if (segments)
        glDrawArrays(GL_LINES, span.firstVertex, span.vertexCount);
    else
        glMultiDrawArrays(GL_LINE_STRIP, stretch.firsts.data() + span.firstStrip, stretch.counts.data() + span.firstStrip,
                          span.stripCount);
}

void CDrawStream::Draw(const std::function<void(int)>& apply)
{
    if (m_frame.empty())
        return;
    if (!BufferUsableHere()) {
        // A context of another list space: each run from its batch's arrays.
        for (const Entry& entry : m_frame) {
            apply(entry.key);
            entry.batch->DrawRun(entry.run, entry.stippled);
        }
        // m_last takes this frame, and m_frame gets the older list only for its memory before it
        // is cleared.
        m_last.swap(m_frame);
        m_frame.clear();
        return;
    }
    std::vector<Entry> grouped;
    if (m_grouped)
        grouped = GroupedByKey();
    const std::vector<Entry>& ordered = m_grouped ? grouped : m_frame;
    // Rounded up: if a buffer took 100 runs, 250 runs would need three stretches, the last with
    // 50.
    const size_t stretches = (ordered.size() + kRunsPerBuffer - 1) / kRunsPerBuffer;
    const ScissorBox scissor;
    // The surplus stretches give their buffers back before the resize drops their names. The
    // vector keeps its size from there on, so the pointers collected in filled stay valid.
    for (size_t i = stretches; i < m_stretches.size(); ++i)
        DeleteBuffers(m_stretches[i]);
    m_stretches.resize(stretches);
    std::vector<const Stretch*> filled;
    for (size_t i = 0; i < stretches; ++i) {
        Stretch& stretch = m_stretches[i];
        const Entry* runs = ordered.data() + i * kRunsPerBuffer;
        const size_t count = std::min(kRunsPerBuffer, ordered.size() - i * kRunsPerBuffer);
        // A run that changes in place refills only its own stretch, while a run inserted or left
        // out moves all later ones and so refills the stretches behind it as well.
        if (!stretch.buffer || !std::equal(runs, runs + count, stretch.filled.begin(), stretch.filled.end())) {
            Fill(stretch, runs, count);
            // Collected instead of giving the arrays back at once: a batch may have runs in a
            // later stretch too, and filling that one would have to record it again.
            filled.push_back(&stretch);
        }
        // Set for each stretch and after Fill, which leaves no buffer bound.
        PointArrays(m_triangles, stretch.buffer, nullptr);
        for (const Joined& joined : stretch.joined) {
            // The state is set also for runs left out: what draws next finds it as a whole frame leaves it.
            apply(joined.key);
            if (!scissor.On()) {
                DrawSpan(stretch, joined.span, joined.segments);
                continue;
            }
            // The runs that reach the scissor box, neighbours with one call.
            Span group {};
            for (int r = joined.firstRun; r < joined.firstRun + joined.runCount; ++r) {
                const RunSpan& run = stretch.runs[size_t(r)];
                // Lines reach beyond the box of their points by their width, so they get a margin;
                // triangles stay within theirs.
                if (scissor.Misses(run.low, run.high, m_triangles ? 0 : kLineReachPixels)) {
                    ++m_runsLeftOut;
                    // A run left out ends the group: of runs A, B, C, D with C outside, A and B
                    // are drawn with one call and D with another. A vertex count of 0 means that
                    // no group is open.
                    if (group.vertexCount)
                        DrawSpan(stretch, group, joined.segments);
                    group = Span {};
                    continue;
                }
                if (!group.vertexCount) {
                    group = run.span;
                    continue;
                }
                // Neighbouring runs follow each other without a gap in vertices, indices and
                // strips, so the group keeps its starts and only its counts grow.
                group.vertexCount += run.span.vertexCount;
                group.indexCount += run.span.indexCount;
                group.stripCount += run.span.stripCount;
            }
            if (group.vertexCount)
                DrawSpan(stretch, group, joined.segments);
        }
    }
    UnpointArrays();
    // The buffers hold what the batches recorded: those that can record it again give their arrays back.
    for (const Stretch* stretch : filled)
        for (const Entry& entry : stretch->filled)
            entry.batch->GiveBackArrays();
    m_last.swap(m_frame);
    m_frame.clear();
}
