// What the annotation commands share: their prompts and the conversions between display and kit points.
#pragma once

#include "AfxString.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/Geo2d.h"

#include <cmath>

class CComKernel;
class CArg_Point;
class CDR2D_Text;

namespace annotation_commands {

inline constexpr double kPi = 3.141592653589793;
inline constexpr int kTipPrompt = 20604;
inline constexpr int kBendPrompt = 20608;
inline constexpr int kSidePrompt = 20627;
inline constexpr int kDialogPrompt = 20843;
inline constexpr int kTextPointPrompt = 20852;
inline constexpr int kRadiusPrompt = 20624;
inline constexpr int kPickAnnotationPrompt = 51034;
inline constexpr int kPickBalloonPrompt = 51068;
inline constexpr int kPickTextPrompt = 51073;
inline constexpr int kNewTipPrompt = 51069;
inline constexpr int kNewCentrePrompt = 51070;
inline constexpr int kAnnotationMask = 0x3000;
inline constexpr int kReferenceLayer = 255;
inline constexpr const char* kMarkFont = "ＭＳ 明朝";

inline CDR2D_DisplayPoint DisplayOf(const Geo2dPoint& point)
{
    return CDR2D_DisplayPoint(point.x, point.y);
}

inline Geo2dPoint KitOf(const CDR2D_DisplayPoint& point)
{
    Geo2dPoint kit;
    Geo2dFromDisplayPoint(kit, point);
    return kit;
}

inline bool SamePoint(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    return std::fabs(a.GetX() - b.GetX()) <= 1e-6 && std::fabs(a.GetY() - b.GetY()) <= 1e-6;
}

// The text's string and angle, the rest of its definition kept.
void SetTextDefinition(CDR2D_Text& text, const CString& string, double angle);
// The point argument that finished, null for another argument.
const CArg_Point* PointArgument(const CComKernel* pArgument);

}   // namespace annotation_commands
