// The sub-records that the annotation records of the drawing file share: the leader polyline (263) with its two
// marks, which balloons, leaders and the leader items of dimensions write, and the text (262) they carry.
#pragma once

#include "2D/Geo2dTypes.h"

#include <memory>
#include <vector>

class CArchive;
class CDR2D_Entity;
class CDR2D_Kernel;
class CDR2D_Text;

// The start mark of a leader polyline; kind 0 is written as the empty mark.
struct LeaderMark {
    int kind = 0;
    Geo2dPoint at;
    double direction = 0.0;
    double size = 0.0;
};

// Sub-record 263: the owner's common prefix, the curve header with the colour of the owner's layer, mode 0, the
// start mark, an empty end mark, then the points (x, y each).
void WriteLeaderPolyline(CArchive& ar, CDR2D_Entity& owner, CDR2D_Kernel* pKernel, const LeaderMark& start,
                         const std::vector<Geo2dPoint>& points);

// What a leader polyline read brings: nothing when the next sub-record is not one (or the record has ended); the start mark's kind and four
// values when it carries one; the points when there are as many as wanted (others are passed over).
struct LeaderPolyline {
    bool bPresent = false;
    LeaderMark start;
    bool bMarkRead = false;
    int nCount = 0;
    std::vector<Geo2dPoint> points;
};
// Reads the next sub-record as a leader polyline; the prefixes of the polyline and of its start mark are read into
// the owner. Refuses (CArchiveException) a point count larger than the sub-record holds and values that are no
// numbers.
LeaderPolyline ReadLeaderPolyline(CArchive& ar, CDR2D_Entity& owner, CDR2D_Kernel* pKernel, int nPointsWanted);

// Sub-record 262 with the text's record body.
void WriteTextSubRecord(CArchive& ar, CDR2D_Text& text, CDR2D_Kernel* pKernel);
// Reads the next sub-record; a new text (no layer, reference points kept) when it is a text sub-record with a
// body, else null (also when the record has ended).
std::unique_ptr<CDR2D_Text> ReadTextSubRecord(CArchive& ar, CDR2D_Kernel* pKernel);
