// A batch draws its line strips without stipple as separate segments, a straight stretch of a strip as one: the
// picture is the one the strip draws as a line strip of all its points, except that where a line runs exactly along
// a pixel's edge its pixel may be the neighbour (the ends of the parts round to the rasteriser's grid on their own).
// Triangles recorded by the numbers of their shared vertices draw, from a batch's runs and from a stream that joins
// the runs of several batches, in the buffers' list space and in another, the picture the same corners draw one by
// one, whether the batches keep their arrays or record them again from their members after a stream copied them.
#include "Lib/DrawBatch.h"
#include "Lib/GLRender.h"
#include "Lib/GLViewport.h"
#include "ImageFiles.h"
#include "StraightDownView.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define KIRAVEL_SANITIZED_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIRAVEL_SANITIZED_HEAP
#endif
#endif
#ifdef KIRAVEL_SANITIZED_HEAP
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();   // the sanitizer's runtime; GCC ships no header
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kSize = 200;

struct Point {
    double xyz[3];
};

// A face's vertices and its triangles as numbers of them.
struct Face {
    std::vector<Point> points;
    std::vector<std::array<int, 3>> triangles;
};

// The picture of one frame in white on black, drawn by draw in model units looking straight down.
std::vector<BYTE> Drawn(CGLViewport& view, const std::function<void()>& draw)
{
    LookStraightDown(view, 100);
    EXPECT_EQ(view.BeginFrame(), 1);
    glDisable(GL_LIGHTING);
    glColor3f(1, 1, 1);
    draw();
    std::vector<BYTE> image(std::size_t(view.GetImageSize()));
    view.ReadImage(image.data());
    view.EndFrame();
    return image;
}

// The lit pixels of a picture.
class Lit {
public:
    explicit Lit(const std::vector<BYTE>& image) : m_lit(std::size_t(kSize * kSize))
    {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                m_lit[std::size_t(y * kSize + x)] = image[std::size_t(y) * DibStride(kSize) + std::size_t(x) * 3] != 0;
    }
    bool At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < kSize && y < kSize && m_lit[std::size_t(y * kSize + x)];
    }
    int Count() const { return int(std::count(m_lit.begin(), m_lit.end(), true)); }
    // Lit pixels with no lit pixel of the other picture at or next to them.
    int Apart(const Lit& other) const
    {
        int apart = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                bool near = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        near = near || other.At(x + dx, y + dy);
                apart += At(x, y) && !near;
            }
        return apart;
    }
    int Differing(const Lit& other) const
    {
        int differing = 0;
        for (std::size_t i = 0; i < m_lit.size(); ++i)
            differing += m_lit[i] != other.m_lit[i];
        return differing;
    }

private:
    std::vector<bool> m_lit;
};

// Points from a to b in equal parts.
std::vector<Point> Divided(const Point& a, const Point& b, int parts)
{
    std::vector<Point> points;
    for (int i = 0; i <= parts; ++i) {
        const double t = double(i) / parts;
        points.push_back({{a.xyz[0] + t * (b.xyz[0] - a.xyz[0]), a.xyz[1] + t * (b.xyz[1] - a.xyz[1]),
                           a.xyz[2] + t * (b.xyz[2] - a.xyz[2])}});
    }
    return points;
}

std::vector<Point> Joined(std::vector<Point> first, const std::vector<Point>& then)
{
    first.insert(first.end(), then.begin() + 1, then.end());
    return first;
}

// Points on an arc of the radius about (0, -radius + 30) spanning the chord across the view.
std::vector<Point> FlatArc(double radius, int parts)
{
    std::vector<Point> points;
    const double half = std::asin(80 / radius);
    for (int i = 0; i <= parts; ++i) {
        const double angle = -half + 2 * half * i / parts;
        points.push_back({{radius * std::sin(angle), radius * std::cos(angle) - radius + 30, 0}});
    }
    return points;
}

}  // namespace

TEST(DrawBatchLines, StraightStretchesDrawAsTheWholeStripDoes)
{
    const std::vector<Point> corner = Joined(Divided({{-70, -50, 0}}, {{10, 40, 0}}, 7),
                                             Divided({{10, 40, 0}}, {{70, -60, 0}}, 5));
    const struct {
        const char* name;
        std::vector<Point> points;
    } cases[] = {
        {"a straight edge in equal parts", Divided({{-70, -50, 0}}, {{60, 40, 0}}, 7)},
        {"two straight stretches meeting at a corner", corner},
        {"a line that turns back along itself",
         Joined(Divided({{-60, 0, 0}}, {{60, 0, 0}}, 4), Divided({{60, 0, 0}}, {{0, 0, 0}}, 3))},
        {"a flat arc", FlatArc(400, 7)},
        {"repeated points", {{{-50, -50, 0}}, {{-50, -50, 0}}, {{0, 0, 0}}, {{0, 0, 0}}, {{50, -20, 0}}}},
        {"a straight edge rising out of the plane", Divided({{-70, 0, -40}}, {{70, 10, 40}}, 9)},
    };
    CGLViewport view {kSize, kSize, FALSE};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<BYTE> strip = Drawn(view, [&] {
            glBegin(GL_LINE_STRIP);
            for (const Point& p : c.points)
                glVertex3dv(p.xyz);
            glEnd();
        });
        CDrawBatch batch(false);
        const std::vector<BYTE> batched = Drawn(view, [&] {
            batch.Begin();
            batch.Add(&c, 1, true);
            batch.Update([&](int, CBatchGeometry& geometry) {
                for (const Point& p : c.points)
                    geometry.Add(p.xyz);
                geometry.EndStrip();
            });
            batch.DrawRun(0);
        });
        const Lit drawn(strip), joined(batched);
        EXPECT_GT(drawn.Count(), 50) << "lines drawn";
        EXPECT_EQ(drawn.Apart(joined), 0) << "pixels of the strip away from the batch's";
        EXPECT_EQ(joined.Apart(drawn), 0) << "pixels of the batch away from the strip's";
        EXPECT_LE(drawn.Differing(joined) * 20, drawn.Count()) << "pixels moved to a neighbour";
    }
}

// The faces' triangles corner by corner, without a batch.
void DrawCorners(const std::vector<const Face*>& faces)
{
    glBegin(GL_TRIANGLES);
    for (const Face* face : faces)
        for (const auto& triangle : face->triangles)
            for (int corner : triangle)
                glVertex3dv(face->points[size_t(corner)].xyz);
    glEnd();
}

void RecordFace(const Face& face, CBatchGeometry& geometry)
{
    const double normal[3] = {0, 0, 1};
    const int base = geometry.VertexCount();
    for (const Point& p : face.points)
        geometry.Add(p.xyz, normal);
    for (const auto& t : face.triangles)
        geometry.AddTriangle(base + t[0], base + t[1], base + t[2]);
}

// How a batch records its faces: by the numbers of its members, or from the members themselves (the batch then
// gives its arrays back to the streams that copied them and records them again when they are read).
enum class Recording { ByNumber, FromMembers };
constexpr Recording kRecordings[] = {Recording::ByNumber, Recording::FromMembers};
const char* NameOf(Recording recording)
{
    return recording == Recording::ByNumber ? "recorded by number" : "recorded from members";
}

// Each face a member and a run of its own (the faces never change, so their stamps stay).
void Record(CDrawBatch& batch, const std::vector<const Face*>& faces, Recording recording = Recording::ByNumber)
{
    batch.Begin();
    for (const Face* face : faces)
        batch.Add(face, 1, true);
    if (recording == Recording::FromMembers)
        batch.UpdateFromMembers([](const void* face, CBatchGeometry& geometry) {
            RecordFace(*static_cast<const Face*>(face), geometry);
        });
    else
        batch.Update([&](int i, CBatchGeometry& geometry) { RecordFace(*faces[size_t(i)], geometry); });
}

// Every run of the batches, into the stream, drawn.
void DrawStreamed(CDrawStream& stream, const std::vector<std::unique_ptr<CDrawBatch>>& batches)
{
    stream.Begin();
    for (const auto& batch : batches)
        for (int run = 0; run < batch->RunCount(); ++run)
            stream.Add(*batch, run, 0);
    stream.Draw([](int) {});
}

// A fan of triangles about a centre: many vertices in a small place.
Face Disc(double x, double y, double radius, int sides)
{
    Face disc {{{{x, y, 0}}}, {}};
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * M_PI * i / sides;
        disc.points.push_back({{x + radius * std::cos(angle), y + radius * std::sin(angle), 0}});
        disc.triangles.push_back({0, 1 + i, 1 + (i + 1) % sides});
    }
    return disc;
}

TEST(DrawBatchTriangles, SharedVerticesDrawAsTheirCornersOneByOne)
{
    const Face square {{{{-80, 10, 0}}, {{-20, 10, 0}}, {{-20, 70, 0}}, {{-80, 70, 0}}}, {{0, 1, 2}, {0, 2, 3}}};
    const Face fan {{{{40, 40, 0}}, {{80, 40, 0}}, {{70, 70, 0}}, {{40, 80, 0}}, {{10, 70, 0}}},
                    {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}}};
    const Face lone {{{{-70, -80, 0}}, {{-10, -70, 0}}, {{-40, -20, 0}}}, {{0, 1, 2}}};
    // Its first vertex is used by none of its triangles.
    const Face spare {{{{0, 0, 0}}, {{10, -80, 0}}, {{80, -60, 0}}, {{30, -10, 0}}}, {{1, 2, 3}}};
    const struct {
        const char* name;
        std::vector<std::vector<const Face*>> batches;   // each face a member and a run of its own
    } cases[] = {
        {"one face", {{&square}}},
        {"faces in runs of one batch", {{&square, &fan, &lone}}},
        {"runs of two batches joined", {{&square, &lone}, {&fan, &spare}}},
    };
    CGLViewport view {kSize, kSize, FALSE};
    for (const Recording recording : kRecordings) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(NameOf(recording));
            const std::vector<BYTE> direct = Drawn(view, [&] {
                for (const auto& faces : c.batches)
                    DrawCorners(faces);
            });
            std::vector<std::unique_ptr<CDrawBatch>> batches;
            for (const auto& faces : c.batches) {
                batches.push_back(std::make_unique<CDrawBatch>(true));
                Record(*batches.back(), faces, recording);
            }
            const auto drawRuns = [&] {
                for (const auto& batch : batches)
                    for (int run = 0; run < batch->RunCount(); ++run)
                        batch->DrawRun(run);
            };
            CDrawStream stream(true, false);
            const auto drawStream = [&] { DrawStreamed(stream, batches); };
            const std::vector<BYTE> runs = Drawn(view, drawRuns);
            const std::vector<BYTE> joined = Drawn(view, drawStream);
            // A context of another list space has none of the buffers: runs and stream draw from client memory.
            CGLViewport other {kSize, kSize, FALSE};
            const std::vector<BYTE> elsewhere = Drawn(other, drawRuns);
            const std::vector<BYTE> streamedElsewhere = Drawn(other, drawStream);
            const Lit drawn(direct);
            EXPECT_GT(drawn.Count(), 500) << "faces drawn";
            EXPECT_EQ(drawn.Differing(Lit(runs)), 0) << "pixels of the batches' runs";
            EXPECT_EQ(drawn.Differing(Lit(joined)), 0) << "pixels of the stream";
            EXPECT_EQ(drawn.Differing(Lit(elsewhere)), 0) << "pixels of the runs in another list space";
            EXPECT_EQ(drawn.Differing(Lit(streamedElsewhere)), 0) << "pixels of the stream in another list space";
        }
    }
}

// After a change of some batches the stream writes the buffers of the stretch that holds them again, in the storage
// it has while that holds them: every frame must show the faces the batches hold then.
TEST(DrawStreamTriangles, DrawsWhatItsBatchesHoldAfterEachChange)
{
    const Face square {{{{-80, 10, 0}}, {{-20, 10, 0}}, {{-20, 70, 0}}, {{-80, 70, 0}}}, {{0, 1, 2}, {0, 2, 3}}};
    const Face fan {{{{40, 40, 0}}, {{80, 40, 0}}, {{70, 70, 0}}, {{40, 80, 0}}, {{10, 70, 0}}},
                    {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}}};
    const Face lone {{{{-70, -80, 0}}, {{-10, -70, 0}}, {{-40, -20, 0}}}, {{0, 1, 2}}};
    const Face small = Disc(40, -50, 15, 8);
    const Face big = Disc(40, -50, 30, 400);   // more than the room to grow a small stream's storage has
    const struct {
        const char* name;
        std::vector<std::vector<const Face*>> batches;
    } steps[] = {
        {"first frame", {{&square}, {&fan}, {&lone, &big}}},
        {"the middle batch grows within the storage", {{&square}, {&fan, &small}, {&lone, &big}}},
        {"the middle batch changes its face", {{&square}, {&small}, {&lone, &big}}},
        {"the last batch changes the order of its faces", {{&square}, {&small}, {&big, &lone}}},
        {"the last batch shrinks to under half the storage", {{&square}, {&small}, {&lone}}},
        {"the last batch outgrows the storage", {{&square}, {&small}, {&lone, &big}}},
        {"the first batch empties", {{}, {&small}, {&lone, &big}}},
        {"the last batch empties", {{}, {&small}, {}}},
    };
    CGLViewport view {kSize, kSize, FALSE};
    for (const Recording recording : kRecordings) {
        SCOPED_TRACE(NameOf(recording));
        std::vector<std::unique_ptr<CDrawBatch>> batches;
        for (int i = 0; i < 3; ++i)
            batches.push_back(std::make_unique<CDrawBatch>(true));
        CDrawStream stream(true, false);
        int fills = 0;
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            for (std::size_t i = 0; i < batches.size(); ++i)
                Record(*batches[i], step.batches[i], recording);
            const Lit direct(Drawn(view, [&] {
                for (const auto& faces : step.batches)
                    DrawCorners(faces);
            }));
            const Lit streamed(Drawn(view, [&] { DrawStreamed(stream, batches); }));
            EXPECT_GT(direct.Count(), 300) << "faces drawn";
            EXPECT_EQ(direct.Differing(streamed), 0) << "pixels of the stream";
            EXPECT_EQ(stream.Fills(), ++fills) << "the stream filled once";
        }
    }
}

// Runs of more batches than one stretch holds: a batch whose run changes fills only its own stretch, a run added in
// front moves every run and fills every stretch, and a stretch no longer needed draws nothing.
TEST(DrawStreamTriangles, RefillsOnlyTheStretchesThatChanged)
{
    constexpr int kSquares = int(2 * CDrawStream::kRunsPerBuffer) + 10;
    std::vector<Face> squares;
    for (int i = 0; i < kSquares; ++i) {
        const double x = -90 + 15 * (i % 12), y = -90 + 15 * (i / 12);
        squares.push_back({{{{x, y, 0}}, {{x + 10, y, 0}}, {{x + 10, y + 10, 0}}, {{x, y + 10, 0}}},
                           {{0, 1, 2}, {0, 2, 3}}});
    }
    const Face disc = Disc(0, 0, 6, 12);
    const auto every = [&](int from, int to) {
        std::vector<std::vector<const Face*>> faces;
        for (int i = from; i < to; ++i)
            faces.push_back({&squares[size_t(i)]});
        return faces;
    };
    std::vector<std::vector<const Face*>> changed = every(0, kSquares);
    changed[size_t(CDrawStream::kRunsPerBuffer) + 5] = {&disc};
    std::vector<std::vector<const Face*>> inFront = changed;
    inFront.insert(inFront.begin(), {&disc});
    const struct {
        const char* name;
        std::vector<std::vector<const Face*>> batches;
        bool newInFront;   // a new batch comes before those of the last step
        int fills;         // stretches filled by the frame
    } steps[] = {
        {"first frame", every(0, kSquares), false, 3},
        {"a batch of the middle stretch changes", changed, false, 1},
        {"a batch comes in front", inFront, true, 3},
        {"batches for one stretch only", every(0, 40), false, 1},
    };
    CGLViewport view {kSize, kSize, FALSE};
    for (const Recording recording : kRecordings) {
        SCOPED_TRACE(NameOf(recording));
        CDrawStream stream(true, false);
        std::vector<std::unique_ptr<CDrawBatch>> batches;
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            if (step.newInFront)
                batches.insert(batches.begin(), std::make_unique<CDrawBatch>(true));
            while (batches.size() < step.batches.size())
                batches.push_back(std::make_unique<CDrawBatch>(true));
            batches.resize(step.batches.size());
            for (std::size_t i = 0; i < batches.size(); ++i)
                Record(*batches[i], step.batches[i], recording);
            const Lit direct(Drawn(view, [&] {
                for (const auto& faces : step.batches)
                    DrawCorners(faces);
            }));
            const int before = stream.Fills();
            const Lit streamed(Drawn(view, [&] { DrawStreamed(stream, batches); }));
            EXPECT_EQ(direct.Differing(streamed), 0) << "pixels of the stream";
            EXPECT_EQ(stream.Fills() - before, step.fills) << "stretches filled";
        }
    }
}

namespace {

// Heap in use in bytes.
// The heap in use in bytes, as the allocator in charge counts it (the address sanitizer's has its own).
double HeapInUse()
{
#ifdef KIRAVEL_SANITIZED_HEAP
    return double(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
#endif
}

}  // namespace

// A recorded batch holds what its vertices and triangles need, not the room its arrays grew by on the way: every
// shell of a plot keeps its batch. Counts just past a doubling leave the most room behind.
TEST(DrawBatchTriangles, HoldsNoMoreThanItsRecordingNeeds)
{
    const struct {
        const char* name;
        int vertices;  // one triangle a vertex
    } cases[] = {
        {"just past a doubling", 1025},
        {"just short of one", 1020},
        {"a handful", 40},
    };
    const double normal[3] = {0, 0, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double before = HeapInUse();
        auto batch = std::make_unique<CDrawBatch>(true);
        batch->Begin();
        batch->Add(&c, 1, true);
        batch->Update([&](int, CBatchGeometry& geometry) {
            for (int i = 0; i < c.vertices; ++i) {
                const double point[3] = {double(i), double(i % 7), 0};
                geometry.Add(point, normal);
                geometry.AddTriangle(i, (i + 1) % c.vertices, (i + 2) % c.vertices);
            }
        });
        const double held = HeapInUse() - before;
        const double needed = double(c.vertices) * (6 + 3) * sizeof(float);
        EXPECT_LE(held, needed * 1.05 + 1024) << "bytes held for " << needed << " recorded";
    }
}

// A batch recorded from its members holds its arrays only until a stream has copied them into its buffers: the
// members and the buffers hold the triangles, the batch not a third time. One recorded by number keeps them.
TEST(DrawStreamTriangles, BatchesRecordedFromMembersGiveTheirArraysBackOnceStreamed)
{
    const Face disc = Disc(0, 0, 60, 4000);
    const double arrays = double(disc.points.size() * 6 + disc.triangles.size() * 3) * sizeof(float);
    CGLViewport view {kSize, kSize, FALSE};
    const auto streamed = [&](Recording recording) {
        std::vector<std::unique_ptr<CDrawBatch>> batches;
        batches.push_back(std::make_unique<CDrawBatch>(true));
        Record(*batches.back(), {&disc}, recording);
        auto stream = std::make_unique<CDrawStream>(true, false);
        EXPECT_GT(Lit(Drawn(view, [&] { DrawStreamed(*stream, batches); })).Count(), 10000) << "the disc drawn";
        return std::make_pair(std::move(batches), std::move(stream));
    };
    // The first frames set up the rasteriser's own memory.
    streamed(Recording::ByNumber);
    double held[2] = {};
    for (const Recording recording : kRecordings) {
        SCOPED_TRACE(NameOf(recording));
        const double before = HeapInUse();
        const auto kept = streamed(recording);
        held[int(recording)] = HeapInUse() - before;
    }
    EXPECT_LT(held[1], held[0] - arrays * 0.9) << "bytes held by the batch and the stream; " << arrays
                                                << " in the batch's arrays";
}
