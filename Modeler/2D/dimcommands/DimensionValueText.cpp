/*
 * Turns a length into the unit value a dimension shows, by the layer's own scale where it has one,
 * and formats such a value as text.
 */
#include "2D/DimensionValueText.h"

#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dObj.h"
#include "shell/FileKinds.h"
#include "Helper.h"

#include <algorithm>

double DimensionValueInUnit(double length, const CDR2D_Layer* pLayer, double drawingScale)
{
    if (pLayer && pLayer->m_bOwnScale)
        g_cDr2dObj.LayerValueToUnit(length, pLayer->m_nScaleNumerator, pLayer->m_nScaleDenominator, drawingScale);
    else
        g_cDr2dObj.MillimetreToUnit(length);
    return length;
}

double DimensionValueInUnit(double length, const CDR2D_Kernel& kernel)
{
    return DimensionValueInUnit(length, kernel.GetCurrentLayer(), kernel.GetScale());
}

CString DimensionValueText(double value, const tagDimAttr& attr)
{
    // Decimals are held to 0 to 15. With 2, 12.5 becomes 12.50, which ZeroSuppress trims before
    // FormatNumberText runs.
    CString text = FormatString("%.*f", std::clamp(attr.ColPoint, 0, 15), value);
    if (attr.ZeroSuppress == 1) TrimTrailingZeros(text);
    if (attr.Comma == 1) FormatNumberText(text);
    return text;
}
