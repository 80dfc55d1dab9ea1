#include "Lib/Material.h"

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

// One face's ambient and diffuse colours, which scale the base colour, with the material's alpha.
void SetFaceColours(GLenum face, const CColor& base, const CMaterial& material)
{
    const float alpha = 1.0f - material.transparency;
    const CColor ambient = base.Scaled(material.ambient);
    const CColor diffuse = base.Scaled(material.diffuse);
    const GLfloat ambientValues[4] = {ambient.r, ambient.g, ambient.b, alpha};
    const GLfloat diffuseValues[4] = {diffuse.r, diffuse.g, diffuse.b, alpha};
    glMaterialfv(face, GL_AMBIENT, ambientValues);
    glMaterialfv(face, GL_DIFFUSE, diffuseValues);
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
    SetFaceColours(GL_FRONT, color, *this);
    SetFaceColours(GL_BACK, color.Scaled(kBackBrightness), *this);
    // Specular and emission are grey levels, the same on both sides, with the same alpha.
    const float alpha = 1.0f - transparency;
    const GLfloat specularValues[4] = {specular, specular, specular, alpha};
    const GLfloat emissionValues[4] = {emission, emission, emission, alpha};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specularValues);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emissionValues);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
}

void CMaterial::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << number << name << ambient << diffuse << specular << emission << shininess << transparency;
    else
        ar >> number >> name >> ambient >> diffuse >> specular >> emission >> shininess >> transparency;
    color.Serialize(ar);
}
