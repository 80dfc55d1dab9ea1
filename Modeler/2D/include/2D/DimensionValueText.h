// The text a dimension command offers for a measured length: the length at the current layer's scale in the
// input unit, with the decimals of the dimension settings, trailing zeros cut when they are suppressed and
// the integer digits grouped in threes when the settings ask for commas.
#pragma once

#include "AfxString.h"
#include "2D/AnnotationAttributes.h"

class CDR2D_Kernel;
class CDR2D_Layer;

// The drawing length as the input unit shows it on the layer (its own scale when it has one).
double DimensionValueInUnit(double length, const CDR2D_Layer* pLayer, double drawingScale);
// The same on the current layer.
double DimensionValueInUnit(double length, const CDR2D_Kernel& kernel);
// "%.*f" with ColPoint; ZeroSuppress 1 trims, Comma 1 groups.
CString DimensionValueText(double value, const tagDimAttr& attr);
