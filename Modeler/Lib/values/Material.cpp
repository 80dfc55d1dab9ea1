#include "Material.h"

#include "Archive.h"
#include "KernelTolerance.h"
#include "KitCore.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

IMPLEMENT_SERIAL(CMaterial, CObject, 0)

namespace {

constexpr float kBackBrightness = 0.4f;

bool WithinTolerance(float a, float b)
{
    return std::fabs(double(a) - double(b)) <= dbEps;
}

double Largest(const double values[3])
{
    return std::max({values[0], values[1], values[2]});
}

// One face's four material colours and its shininess. Ambient and diffuse scale the base colour;
// specular and emission are grey levels; all four carry the same alpha.
void SetFaceMaterial(GLenum face, const CColor& base, const CMaterial& material)
{
    const float alpha = 1.0f - material.transparency;
    const CColor ambient = base.Scaled(material.ambient);
    const CColor diffuse = base.Scaled(material.diffuse);
    const GLfloat ambientValues[4] = {ambient.r, ambient.g, ambient.b, alpha};
    const GLfloat diffuseValues[4] = {diffuse.r, diffuse.g, diffuse.b, alpha};
    const GLfloat specularValues[4] = {material.specular, material.specular, material.specular, alpha};
    const GLfloat emissionValues[4] = {material.emission, material.emission, material.emission, alpha};
    glMaterialfv(face, GL_AMBIENT, ambientValues);
    glMaterialfv(face, GL_DIFFUSE, diffuseValues);
    glMaterialfv(face, GL_SPECULAR, specularValues);
    glMaterialfv(face, GL_EMISSION, emissionValues);
    glMaterialf(face, GL_SHININESS, material.shininess);
}

} // namespace

void CMaterial::Copy(const CMaterial& other)
{
    number = other.number;
    name = other.name;
    color = other.color;
    ambient = other.ambient;
    diffuse = other.diffuse;
    specular = other.specular;
    emission = other.emission;
    shininess = other.shininess;
    transparency = other.transparency;
}

void CMaterial::FromKitColor(const ColorRec& record)
{
    number = -1;
    name = CString(record.name, strnlen(record.name, sizeof record.name));
    color.FromDoubles(record.diffuse[0], record.diffuse[1], record.diffuse[2], 1.0);
    ambient = float(Largest(record.ambient));
    diffuse = 1.0f;
    specular = float(Largest(record.specular));
    emission = 0.0f;
    shininess = float(record.shininess * 128.0);
    transparency = float(Largest(record.transparency));
}

int CMaterial::IsEqual(const CMaterial& other) const
{
    return color.IsEqual(other.color) && WithinTolerance(ambient, other.ambient) &&
           WithinTolerance(diffuse, other.diffuse) && WithinTolerance(specular, other.specular) &&
           WithinTolerance(emission, other.emission) && WithinTolerance(shininess, other.shininess) &&
           WithinTolerance(transparency, other.transparency);
}

void CMaterial::ApplyGL() const
{
    color.ApplyGL();
    SetFaceMaterial(GL_FRONT, color, *this);
    SetFaceMaterial(GL_BACK, color.Scaled(kBackBrightness), *this);
}

void CMaterial::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << number << name << ambient << diffuse << specular << emission << shininess << transparency;
    else
        ar >> number >> name >> ambient >> diffuse >> specular >> emission >> shininess >> transparency;
    color.Serialize(ar);
}
