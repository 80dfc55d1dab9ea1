// Test support: a small reader of the OBJ files the kit writes ("o", "v" and triangle "f" lines) and the measures
// of each object's mesh.
#pragma once

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct ObjObject {
    std::string name;
    std::vector<std::array<int, 3>> faces;   // vertex numbers from 1
};

struct ObjFile {
    std::vector<std::array<double, 3>> vertices;
    std::vector<ObjObject> objects;
    bool wellFormed = true;   // no face before an object, every vertex number names a vertex
};

struct ObjMeasures {
    double area = 0, volume = 0;
    bool closed = true;   // every directed edge is matched once by its reverse
};

inline ObjFile ReadObjFile(const std::string& path)
{
    ObjFile file;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "o") {
            file.objects.push_back({});
            words >> file.objects.back().name;
        } else if (kind == "v") {
            std::array<double, 3> v{};
            words >> v[0] >> v[1] >> v[2];
            file.vertices.push_back(v);
        } else if (kind == "f") {
            std::array<int, 3> f{};
            words >> f[0] >> f[1] >> f[2];
            for (int index : f)
                if (index < 1 || index > int(file.vertices.size())) file.wellFormed = false;
            if (file.objects.empty()) file.wellFormed = false;
            if (file.wellFormed) file.objects.back().faces.push_back(f);
        }
    }
    return file;
}

// Area, enclosed volume (signed tetrahedra from the origin) and closedness of one object of a well-formed file.
inline ObjMeasures MeasureObject(const ObjFile& file, const ObjObject& object)
{
    ObjMeasures m;
    std::map<std::pair<int, int>, int> edges;
    for (const auto& f : object.faces) {
        const auto& a = file.vertices[f[0] - 1];
        const auto& b = file.vertices[f[1] - 1];
        const auto& c = file.vertices[f[2] - 1];
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        m.area += 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        m.volume += (a[0] * n[0] + a[1] * n[1] + a[2] * n[2]) / 6.0;
        for (int k = 0; k < 3; ++k) ++edges[{f[k], f[(k + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        if (count != 1 || reverse == edges.end() || reverse->second != 1) m.closed = false;
    }
    return m;
}
