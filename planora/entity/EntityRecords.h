// The record ids of the drawing archive's entity records and of the records nested in them.
#pragma once

#include "AfxTypes.h"

constexpr WORD kLineRecord = 257;
constexpr WORD kCircleRecord = 258;
constexpr WORD kArcRecord = 259;
constexpr WORD kEllipseRecord = 260;
constexpr WORD kEllipseArcRecord = 261;
constexpr WORD kTextRecord = 262;
constexpr WORD kPolyLineRecord = 263;
constexpr WORD kDimensionRecord = 264;
constexpr WORD kBalloonRecord = 265;
constexpr WORD kMarkRecord = 266;
constexpr WORD kGroupRecord = 267;
constexpr WORD kPickupRecord = 268;
constexpr WORD kUnusedRecord = 269;       // a list reader that meets it stops
constexpr WORD kOleItemRecord = 270;
constexpr WORD kRasterRecord = 271;
constexpr WORD kRegionRecord = 272;
constexpr WORD kPenRecord = 513;
constexpr WORD kFillRecord = 514;
