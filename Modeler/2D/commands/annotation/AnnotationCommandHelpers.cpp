/*
 * Conversions behind the annotation commands: one rewrites a text's string and angle, the other
 * narrows a finished argument to a point argument.
 */
#include "AnnotationCommandHelpers.h"

#include "2D/CDR2D_Text.h"
#include "2D/PointArguments.h"

namespace annotation_commands {

void SetTextDefinition(CDR2D_Text& text, const CString& string, double angle)
{
    // Copied, so Set gets no pointer into the text it is changing.
    const Geo2dPoint origin = *text.GetOrigin();
    text.Set(string, text.GetCharHeight(), text.GetCharWidth(), text.GetCharSpacing(), angle, text.IsVertical(),
             text.IsBold(), text.IsItalic(), &origin, text.GetFontName());
}

const CArg_Point* PointArgument(const CComKernel* pArgument)
{
    return dynamic_cast<const CArg_Point*>(pArgument);
}

}   // namespace annotation_commands
