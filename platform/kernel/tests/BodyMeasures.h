// Volumes and live entity numbers of kit bodies and volumes of STL files, for the tests that check what booleans,
// exports and the history produce.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include "KitModel.h"
#include "Lookup.h"

// The enclosed volume of the body's shells in the current model (0 for a dead body).
inline double bodyVolume(int body)
{
    const kit::Body* b = kit::bodyIfLive(kit::currentModel(), body);
    double volume = 0;
    for (const kit::Shell& shell : b ? b->shells : kit::PersistentVector<kit::Shell>{}) {
        GProp_GProps props;
        BRepGProp::VolumeProperties(shell.shape, props);
        volume += props.Mass();
    }
    return volume;
}

// What undo and redo must give back exactly: a body's volume and its live entity numbers.
struct BodyNumbers {
    double volume = 0;
    std::vector<int> loops, edges, vertices;

    bool operator==(const BodyNumbers&) const = default;
};

inline BodyNumbers numbersOf(int body)
{
    BodyNumbers n;
    n.volume = bodyVolume(body);
    auto live = [body](int highest, int (*status)(int, int), std::vector<int>& out) {
        for (int i = 1; i <= highest; ++i)
            if (status(body, i) == 1)
                out.push_back(i);
    };
    live(rbBLoopNumber(body), rbLStatus, n.loops);
    live(rbBEdgeNumber(body), rbEStatus, n.edges);
    live(rbBVertexNumber(body), rbVStatus, n.vertices);
    return n;
}

// A 600 x 150 x 900 block less the segment that a 300-radius cylinder across its thickness, its axis 100 above
// the top face, cuts from it.
inline double notchedBlockVolume()
{
    const double r = 300, h = 100;
    const double segment = r * r * std::acos(h / r) - h * std::sqrt(r * r - h * h);
    return 600.0 * 150 * 900 - 150 * segment;
}

struct StlMesh {
    bool binary = false;
    std::vector<double> corners;  // nine numbers a triangle

    std::size_t triangles() const { return corners.size() / 9; }

    // Signed volume by the divergence theorem: positive when the triangles face outward.
    double volume() const
    {
        double sum = 0;
        for (std::size_t t = 0; t + 9 <= corners.size(); t += 9) {
            const double* p = &corners[t];
            sum += p[0] * (p[4] * p[8] - p[5] * p[7]) - p[1] * (p[3] * p[8] - p[5] * p[6]) +
                   p[2] * (p[3] * p[7] - p[4] * p[6]);
        }
        return sum / 6;
    }

    // Triangle sides that no other triangle runs along the other way: 0 for a closed, consistently
    // oriented mesh. Corners match by their exact numbers, as the file gives them.
    std::size_t openSides() const
    {
        using Corner = std::array<double, 3>;
        std::map<std::pair<Corner, Corner>, int> sides;
        for (std::size_t t = 0; t + 9 <= corners.size(); t += 9) {
            const Corner c[3] = {{corners[t], corners[t + 1], corners[t + 2]},
                                 {corners[t + 3], corners[t + 4], corners[t + 5]},
                                 {corners[t + 6], corners[t + 7], corners[t + 8]}};
            for (int i = 0; i < 3; ++i) {
                const Corner& a = c[i];
                const Corner& b = c[(i + 1) % 3];
                // A side met the other way closes one met before; otherwise it waits for its partner.
                auto back = sides.find({b, a});
                if (back != sides.end() && --back->second == 0)
                    sides.erase(back);
                else if (back == sides.end())
                    ++sides[{a, b}];
            }
        }
        std::size_t open = 0;
        for (const auto& side : sides)
            open += std::size_t(side.second);
        return open;
    }
};

// Reads an STL file of either form; an ASCII file starts with "solid" and ends with "endsolid".
inline StlMesh readStl(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    StlMesh mesh;
    if (bytes.rfind("solid", 0) == 0 && bytes.find("endsolid") != std::string::npos) {
        std::istringstream text(bytes);
        std::string word;
        while (text >> word)
            if (word == "vertex")
                for (int i = 0; i < 3; ++i) {
                    double v = 0;
                    text >> v;
                    mesh.corners.push_back(v);
                }
        return mesh;
    }
    mesh.binary = true;
    if (bytes.size() < 84)
        return mesh;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    for (std::uint32_t t = 0; t < count && 84 + (t + 1) * 50 <= bytes.size(); ++t)
        for (int i = 0; i < 9; ++i) {
            float v = 0;
            std::memcpy(&v, bytes.data() + 84 + t * 50 + 12 + i * 4, 4);
            mesh.corners.push_back(v);
        }
    return mesh;
}
