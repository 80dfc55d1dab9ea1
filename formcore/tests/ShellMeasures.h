// Volumes, boxes and areas for the tests of the words that cut, copy and convert solids: a shell's volume from its
// binary STL (exact for faces that are planar), its box from its loops, a face's area from its surfaces.
#pragma once

#include "KitGeometry.h"
#include "KitModel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

// The enclosed volume of the shell by the divergence theorem over its STL triangles; -1 when none were written.
inline double ShellVolume(int body, int shell)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("shell-volume-" + std::to_string(getpid()) + ".stl")).string();
    utWriteStl(path.c_str(), 1, &body, &shell, 0, 0.01, 1);
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    if (bytes.size() < 84)
        return -1;
    std::uint32_t triangles = 0;
    std::memcpy(&triangles, bytes.data() + 80, 4);
    double volume = 0;
    for (std::uint32_t t = 0; t < triangles && 84 + (t + 1) * 50 <= bytes.size(); ++t) {
        float p[9];
        std::memcpy(p, bytes.data() + 84 + t * 50 + 12, sizeof p);
        volume += (double(p[0]) * (double(p[4]) * p[8] - double(p[5]) * p[7]) -
                   double(p[1]) * (double(p[3]) * p[8] - double(p[5]) * p[6]) +
                   double(p[2]) * (double(p[3]) * p[7] - double(p[4]) * p[6])) / 6.0;
    }
    return volume;
}

// {x min, y min, z min, x max, y max, z max} of the shell's loops.
inline std::array<double, 6> ShellBox(int body, int shell)
{
    std::array<double, 6> box{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    int count = 0;
    int* loops = rbShLoop(body, shell, &count);
    for (int i = 0; i < count; ++i) {
        double b[6] = {};
        raLBoundBox(body, loops[i], b);
        for (int k = 0; k < 3; ++k) {
            box[k] = std::min(box[k], b[k]);
            box[k + 3] = std::max(box[k + 3], b[k + 3]);
        }
    }
    db_Free(loops);
    return box;
}

// The area of the face's surfaces within their boundaries.
inline double FaceArea(int body, int loop)
{
    SurfSet set{};
    raLSurfSet(body, loop, &set);
    double area = 0;
    for (int i = 0; i < set.count; ++i)
        area += sfSurfArea(&set.surfaces[i], 0, 0);
    sf_FreeSfset(&set);
    return area;
}
