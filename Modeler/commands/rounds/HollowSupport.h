// What the hollow commands share: the stop markers of the picked vertices on the picked edges, and the messages of
// the hollow operation's errors.
#pragma once

#include <vector>

class CPickArgument;

// For each picked edge and each picked vertex at one of its ends, a marker where the hollow stops: the stop distance
// along the edge from that vertex (none when it is longer than the edge), the vertex itself for a distance of 0.
void DrawStopMarks(const CPickArgument& edges, const CPickArgument& vertices, const std::vector<double>& stops);
// Erases the stop markers of every live body of the current model.
void EraseStopMarks();
// The message string of a hollow error number.
int HollowErrorString(int errorNumber);
