// The parts the light guides are built of: the cone of a spot light (rings and generator lines), the beam
// of a distant light (a cage of rings and lines) and the globe at a position or target (latitude circles
// from pole to pole and meridian circles). Each is a preview shape with its own counts and Rebuild; the
// light guide writes every parameter and gives it an attribute before it rebuilds it.
#pragma once

#include "Lib/PreviewShapes.h"

// Ring count + 1 rings from the first ring (centre, radius 1) to the last (centre + height along the axis,
// radius 2, a point when that is 0), and divideNumber generator lines between them.
class CLightConeGuide : public CConePreview {
public:
    CLightConeGuide();
    CLightConeGuide(const CLightConeGuide& other) : CConePreview(other) { Copy(other); }
    CLightConeGuide& operator=(const CLightConeGuide& other) { return Copy(other); }
    CLightConeGuide& Copy(const CLightConeGuide& source);

    CPrimitive* Clone() const override;
    // The ring count must be at least 1.
    int Rebuild() override;

    double axisElevation = 270.0;
    double axisAzimuth = 0.0;
    double referenceElevation = 0.0;
    double referenceAzimuth = 0.0;
};

// The bottom circle, then (unless the height is within the kit's tolerance of 0) ring count + 1 rings from
// the bottom to the top and line count lines along the axis.
class CLightCylinderGuide : public CCylinderPreview {
public:
    CLightCylinderGuide() = default;
    CLightCylinderGuide(const CLightCylinderGuide& other) : CCylinderPreview(other) { Copy(other); }
    CLightCylinderGuide& operator=(const CLightCylinderGuide& other) { return Copy(other); }
    CLightCylinderGuide& Copy(const CLightCylinderGuide& source);

    CPrimitive* Clone() const override;
    int Rebuild() override;

    int lineCount = 10;
    int ringCount = 10;   // 0 is taken as 1
};

// Latitude divisions + 1 circles from the bottom pole to the top pole, then meridian count meridian circles.
class CLightSphereGuide : public CSpherePreview {
public:
    CLightSphereGuide() = default;
    CLightSphereGuide(const CLightSphereGuide& other) : CSpherePreview(other) { Copy(other); }
    CLightSphereGuide& operator=(const CLightSphereGuide& other) { return Copy(other); }
    CLightSphereGuide& Copy(const CLightSphereGuide& source);

    CPrimitive* Clone() const override;
    int Rebuild() override;

    int meridianCount = 4;
    int latitudeDivisions = 4;   // 0 builds no latitude circle
};
