// The document benchmark's baseline: a model's solids written and read as Open CASCADE's own binary shape file (a
// compound of the solids and nothing else), with no kit tables around them. No Open CASCADE type crosses this
// header, so the document benchmark can link it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class ShapeFileBaseline {
public:
    // The solids of the model's live bodies as they are now.
    explicit ShapeFileBaseline(int model);
    ~ShapeFileBaseline();

    // The number of solids gathered.
    int Solids() const;

    // Writes the compound to the file; whether it was written.
    bool Write(const std::string& path) const;

    // Reads the file back; the number of solids read, 0 when it could not be read.
    int Read(const std::string& path) const;

private:
    struct Shapes;
    std::unique_ptr<Shapes> m_shapes;
};
