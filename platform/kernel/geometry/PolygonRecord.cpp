#include "PolygonRecord.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "GeometryConvert.h"
#include "KitCore.h"

namespace kit {

namespace {

// Greedy strips over a consistently oriented mesh: each strip grows across the edge its last two vertices form,
// so every triangle of it keeps its winding. Triangles left alone come back in singles.
void stripify(const std::vector<Triangle>& triangles, std::vector<std::vector<int>>& strips,
              std::vector<Triangle>& singles)
{
    auto key = [](int a, int b) { return (static_cast<long long>(a) << 32) | static_cast<unsigned>(b); };
    // Directed edge → triangle, sorted by edge; of triangles that run one edge alike the last one counts.
    std::vector<std::pair<long long, int>> byEdge;
    byEdge.reserve(triangles.size() * 3);
    for (size_t t = 0; t < triangles.size(); ++t)
        for (int k = 0; k < 3; ++k)
            byEdge.emplace_back(key(triangles[t][k], triangles[t][(k + 1) % 3]), static_cast<int>(t));
    std::stable_sort(byEdge.begin(), byEdge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The triangle across the directed edge, -1 for none.
    auto across = [&byEdge](long long edge) {
        const auto after = std::upper_bound(byEdge.begin(), byEdge.end(), edge,
                                            [](long long e, const auto& entry) { return e < entry.first; });
        return after == byEdge.begin() || std::prev(after)->first != edge ? -1 : std::prev(after)->second;
    };
    std::vector<bool> used(triangles.size(), false);

    // The strip that starts with the triangle rotated so that it begins at vertex `first`, into strip, and its
    // triangles into taken; each growth is a trial of its own, and takenIn tells the last trial that took a triangle.
    std::vector<int> strip, taken;
    std::vector<int> takenIn(triangles.size(), 0);
    int trial = 0;
    auto grow = [&](int start, int first) {
        ++trial;
        const Triangle& t0 = triangles[start];
        strip.assign({t0[first], t0[(first + 1) % 3], t0[(first + 2) % 3]});
        taken.assign(1, start);
        takenIn[start] = trial;
        for (;;) {
            const int p = strip[strip.size() - 2], q = strip.back();
            // Triangle k of a strip is (v_k, v_k+1, v_k+2) for even k and (v_k+1, v_k, v_k+2) for odd k; its
            // neighbour across (p, q) runs that edge the other way.
            const bool even = (strip.size() - 3) % 2 == 0;
            const int next = across(even ? key(q, p) : key(p, q));
            if (next < 0 || used[next] || takenIn[next] == trial)
                break;
            const Triangle& t = triangles[next];
            int third = -1;
            for (int v : t)
                if (v != p && v != q)
                    third = v;
            strip.push_back(third);
            taken.push_back(next);
            takenIn[next] = trial;
        }
    };

    for (size_t t = 0; t < triangles.size(); ++t) {
        if (used[t])
            continue;
        int best = 0;
        size_t longest = 0;
        for (int first = 0; first < 3; ++first) {
            grow(static_cast<int>(t), first);
            if (strip.size() > longest)
                longest = strip.size(), best = first;
        }
        grow(static_cast<int>(t), best);
        for (int taker : taken)
            used[taker] = true;
        if (strip.size() > 3)
            strips.push_back(strip);
        else
            singles.push_back(triangles[t]);
    }
}

dbPolyRun* makeRun(const int* indices, int count)
{
    const size_t head = (sizeof(dbPolyRun) + alignof(int) - 1) / alignof(int) * alignof(int);
    auto* run = static_cast<dbPolyRun*>(db_Malloc(head + sizeof(int) * count));
    if (!run)
        return nullptr;
    run->count = count;
    run->indices = reinterpret_cast<int*>(reinterpret_cast<char*>(run) + head);
    std::memcpy(run->indices, indices, sizeof(int) * count);
    run->kind = 1;
    run->next = nullptr;
    return run;
}

}  // namespace

bool fillPolygon(const std::vector<gp_Pnt>& points, const std::vector<gp_Vec>& normals,
                 const std::vector<Triangle>& triangles, bool strips, dbPolygon& out)
{
    dbPolygon polygon{};
    const int n = static_cast<int>(points.size());
    polygon.points = static_cast<double(*)[3]>(db_Malloc(sizeof(double) * 3 * n));
    polygon.normals = static_cast<double(*)[3]>(db_Malloc(sizeof(double) * 3 * n));
    if (!polygon.points || !polygon.normals) {
        sfFreePoly(&polygon);
        return false;
    }
    polygon.count = n;
    for (int i = 0; i < n; ++i) {
        store(points[i], polygon.points[i]);
        store(normals[i], polygon.normals[i]);
    }
    std::vector<std::vector<int>> stripRuns;
    std::vector<Triangle> singles;
    if (strips)
        stripify(triangles, stripRuns, singles);
    else
        singles = triangles;
    dbPolyRun** tail = &polygon.runs;
    auto append = [&](const int* indices, int count) {
        dbPolyRun* run = makeRun(indices, count);
        if (!run)
            return false;
        *tail = run;
        tail = &run->next;
        return true;
    };
    for (const auto& s : stripRuns) {
        if (!append(s.data(), static_cast<int>(s.size()))) {
            sfFreePoly(&polygon);
            return false;
        }
    }
    for (const Triangle& t : singles) {
        if (!append(t.data(), 3)) {
            sfFreePoly(&polygon);
            return false;
        }
    }
    out = polygon;
    return true;
}

}  // namespace kit
