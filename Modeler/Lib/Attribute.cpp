/*
 * Stores the colour and line attributes, where a setter given -1 keeps the present value.
 */
#include "Attribute.h"

CAttribute::CAttribute(const CColor& color, int style, int width, int line)
    : lineStyle(style), lineWidth(width), isLine(line)
{
    material.color = color;
}

void CAttribute::SetLineStyle(int style)
{
    if (style != -1)
        lineStyle = style;
}

int CAttribute::SetLineWidth(int width)
{
    if (width != -1)
        lineWidth = width;
    // Hands back the argument, even -1, not the stored width.
    return width;
}
