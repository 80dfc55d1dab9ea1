// A seal laid by the seal command: its picture and mask in the command's copies, the plane square on a
// face that looks along −y, and the receiving material a red granite.
#pragma once

#include "Lib/DisplayList.h"
#include "shell/ModelerDoc.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "commands/StoneSealCommand.h"

// The red granite "赤御影石" of the list.
inline CRenderMaterialProperty RedGranite(CRenderMaterialPropertyList& materials)
{
    CRenderMaterialPropertyColor granite;
    granite.colour = CColor(0.8f, 0.1f, 0.1f, 1.0f);
    CRenderMaterialProperty stone(&materials);
    stone.name = "赤御影石";
    stone.AddColorProperty(granite, 1);
    return stone;
}

inline void PrepareSeal(CStoneSealCommand& command, CModelerDoc* document, const char* picture, const char* mask,
                        const double centre[3], float size)
{
    CRenderMaterialPropertyColor& colour = *command.GetColorCopy();
    colour.type = CRenderMaterialPropertyColor::kWrappedImage;
    colour.imagePath.SetFullPath(picture);
    CRenderMaterialPropertyTransparency& transparency = *command.GetTransparencyCopy();
    transparency.type = CRenderMaterialPropertyTransparency::kWrappedImage;
    transparency.imagePath.SetFullPath(mask);
    CRenderMaterialPropertyTextureSpace& space = *command.GetTextureSpaceCopy();
    space.m_nType = CRenderMaterialPropertyTextureSpace::kArbitraryPlane;
    space.PlaceFrame(CVector3f(float(centre[0]), float(centre[1]), float(centre[2])), CVector3f(0.0f, -1.0f, 0.0f),
                     CVector3f(0.0f, 0.0f, 1.0f));
    space.m_fWidth = size;
    space.m_fHeight = size;
    command.SetMaterial(RedGranite(document->GetDisplayList()->GetRenderMaterials().Document()));
}
