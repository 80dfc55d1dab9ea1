// The kit's number lists as vectors: what the division, mesh and crossing words walk.
#pragma once

#include <vector>

#include "KitCore.h"
#include "KitModel.h"

// Takes a kit array of n numbers (freed here).
inline std::vector<int> TakeKitArray(int* listed, int count)
{
    std::vector<int> numbers;
    if (listed && count > 0)
        numbers.assign(listed, listed + count);
    db_Free(listed);
    return numbers;
}

inline std::vector<int> BodyShells(int body)
{
    int count = 0;
    int* listed = rbBShell(body, &count);
    return TakeKitArray(listed, count);
}

// Every loop of the shell, inner loops included.
inline std::vector<int> ShellLoops(int body, int shell)
{
    int count = 0;
    int* listed = rbShLoop(body, shell, &count);
    return TakeKitArray(listed, count);
}

// The inner loops (holes) of the face.
inline std::vector<int> FaceHoles(int body, int face)
{
    int count = 0;
    int* listed = rbLCloop(body, face, &count);
    return TakeKitArray(listed, count);
}

// The loop's edges in loop order, as the kit lists them.
inline std::vector<int> LoopEdges(int body, int loop)
{
    int count = 0;
    int* pairs = rbLEdgeVertex(body, loop, &count);
    std::vector<int> edges;
    for (int i = 0; pairs && i < count; ++i)
        edges.push_back(pairs[2 * i]);
    db_Free(pairs);
    return edges;
}

// The loop's edges in loop order, each at its first place only.
inline std::vector<int> LoopEdgesOnce(int body, int loop)
{
    int count = 0;
    int* pairs = rbLEdgeVertex(body, loop, &count);
    std::vector<int> edges;
    for (int i = 0; pairs && i < count; ++i) {
        const int edge = pairs[2 * i];
        bool seen = false;
        for (const int earlier : edges)
            seen = seen || earlier == edge;
        if (!seen)
            edges.push_back(edge);
    }
    db_Free(pairs);
    return edges;
}

// A kit list {body, numbers ..., 0} (as the divisions return it) without its body and end; the list is freed.
inline std::vector<int> TakeBodyList(int* list)
{
    std::vector<int> numbers;
    for (int i = 1; list && list[i] > 0; ++i)
        numbers.push_back(list[i]);
    db_Free(list);
    return numbers;
}
