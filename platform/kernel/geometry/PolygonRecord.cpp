#include "PolygonRecord.h"

#include <cstring>
#include <utility>
#include <vector>

#include "GeometryConvert.h"
#include "KitCore.h"

namespace kit {

namespace {

// The strips of a mesh, one after another in one array: strip k holds indices[ends[k - 1]] up to indices[ends[k]].
struct Strips {
    std::vector<int> indices;
    std::vector<size_t> ends;
};

// Greedy strips over a consistently oriented mesh: each strip grows across the edge its last two vertices form,
// so every triangle of it keeps its winding. Triangles left alone come back in singles.
void stripify(const std::vector<Triangle>& triangles, int pointCount, Strips& strips, std::vector<Triangle>& singles)
{
    // The directed edges leaving each point, as (end, triangle) in triangle order.
    std::vector<int> firstOut(static_cast<size_t>(pointCount) + 1, 0);
    for (const Triangle& t : triangles)
        for (int v : t)
            ++firstOut[v + 1];
    for (int v = 0; v < pointCount; ++v)
        firstOut[v + 1] += firstOut[v];
    std::vector<std::pair<int, int>> out(triangles.size() * 3);
    {
        std::vector<int> fill(firstOut.begin(), firstOut.end() - 1);
        for (size_t t = 0; t < triangles.size(); ++t)
            for (int k = 0; k < 3; ++k)
                out[fill[triangles[t][k]]++] = {triangles[t][(k + 1) % 3], static_cast<int>(t)};
    }
    // The triangle running the edge from a to b, -1 for none; of triangles that run one edge alike the last one
    // counts.
    auto running = [&](int a, int b) {
        int found = -1;
        for (int i = firstOut[a]; i < firstOut[a + 1]; ++i)
            if (out[i].first == b)
                found = out[i].second;
        return found;
    };
    // neighbour[3t + k]: the triangle across edge k of triangle t (from its corner k to corner k + 1), run the
    // other way.
    std::vector<int> neighbour(triangles.size() * 3);
    for (size_t t = 0; t < triangles.size(); ++t)
        for (int k = 0; k < 3; ++k)
            neighbour[3 * t + k] = running(triangles[t][(k + 1) % 3], triangles[t][k]);
    // The triangle across the edge from a to b of triangle t, run from b to a.
    auto acrossEdge = [&](int t, int a, int b) {
        const Triangle& tri = triangles[t];
        for (int k = 0; k < 3; ++k)
            if (tri[k] == a && tri[(k + 1) % 3] == b)
                return neighbour[3 * t + k];
        return running(b, a);
    };
    std::vector<bool> used(triangles.size(), false);

    // The strip that starts with the triangle rotated so that it begins at vertex `first`, into strip, and its
    // triangles into taken; each growth is a trial of its own, and takenIn tells the last trial that took a triangle.
    std::vector<int> strip, taken, bestStrip, bestTaken;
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
            // Triangle k of a strip is (v_k, v_k+1, v_k+2) for even k and (v_k+1, v_k, v_k+2) for odd k, so the
            // last one runs (p, q) forward when even, backward when odd; its neighbour runs that edge the other way.
            const bool even = (strip.size() - 3) % 2 == 0;
            const int next = even ? acrossEdge(taken.back(), p, q) : acrossEdge(taken.back(), q, p);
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
        // The longest of the three trials; the first of equal ones.
        bestStrip.clear();
        for (int first = 0; first < 3; ++first) {
            grow(static_cast<int>(t), first);
            if (strip.size() > bestStrip.size()) {
                std::swap(strip, bestStrip);
                std::swap(taken, bestTaken);
            }
        }
        for (int taker : bestTaken)
            used[taker] = true;
        if (bestStrip.size() > 3) {
            strips.indices.insert(strips.indices.end(), bestStrip.begin(), bestStrip.end());
            strips.ends.push_back(strips.indices.size());
        } else {
            singles.push_back(triangles[t]);
        }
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
    Strips stripRuns;
    std::vector<Triangle> singles;
    if (strips)
        stripify(triangles, n, stripRuns, singles);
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
    for (size_t k = 0, begin = 0; k < stripRuns.ends.size(); begin = stripRuns.ends[k++]) {
        if (!append(stripRuns.indices.data() + begin, static_cast<int>(stripRuns.ends[k] - begin))) {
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
