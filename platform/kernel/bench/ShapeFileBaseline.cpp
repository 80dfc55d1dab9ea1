/*
 * Gathers a model's solids into one compound, writes that compound as a binary shape file and
 * counts the solids in such a file. The constructor does all the gathering, so Write and Solids
 * reflect the model as it was then. Read works on the file alone and leaves the gathered shapes
 * untouched.
 */
#include "ShapeFileBaseline.h"

#include <BRep_Builder.hxx>
#include <BinTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include "Model.h"

struct ShapeFileBaseline::Shapes {
    TopoDS_Compound solids;
    int count = 0;
};

ShapeFileBaseline::ShapeFileBaseline(int model) : m_shapes(std::make_unique<Shapes>())
{
    BRep_Builder builder;
    // The compound is made before the model is looked up, so an unknown model gives an empty
    // compound and a count of 0.
    builder.MakeCompound(m_shapes->solids);
    const kit::Model* found = kit::liveModel(model);
    if (!found)
        return;
    for (size_t i = 0; i < found->content.bodies.size(); ++i) {
        const kit::BodyRef& body = found->content.bodies[i];
        if (!body.live())
            continue;
        for (const kit::Shell& shell : body->shells) {
            if (shell.shape.ShapeType() != TopAbs_SOLID)
                continue;
            builder.Add(m_shapes->solids, shell.shape);
            ++m_shapes->count;
        }
    }
}

// Defaulted here, where Shapes is a complete type, because unique_ptr needs that to delete it.
ShapeFileBaseline::~ShapeFileBaseline() = default;

int ShapeFileBaseline::Solids() const
{
    return m_shapes->count;
}

bool ShapeFileBaseline::Write(const std::string& path) const
{
    // The two false flags leave triangulations and normals out of the file.
    return BinTools::Write(m_shapes->solids, path.c_str(), Standard_False, Standard_False,
                           BinTools_FormatVersion_CURRENT);
}

int ShapeFileBaseline::Read(const std::string& path) const
{
    TopoDS_Shape shape;
    if (!BinTools::Read(shape, path.c_str()) || shape.IsNull())
        return 0;
    int solids = 0;
    for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next())
        ++solids;
    return solids;
}
