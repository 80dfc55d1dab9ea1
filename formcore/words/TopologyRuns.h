// The runs of a closed boundary between its blanked items, as the boundary-run word cuts them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The indices of the maximal runs of items that are not blank. With no blank item the whole sequence is one run;
// with every item blank (or none at all) there are none. Otherwise the sequence, read round from the first
// non-blank item that follows a blank one, is cut into as many pieces as it has blank runs as stored; a stored
// sequence that begins and ends blank counts two runs there, so its last piece is empty.
inline std::vector<std::vector<int>> RunsBetweenBlanks(const std::vector<bool>& blank)
{
    const int n = static_cast<int>(blank.size());
    const int blanks = static_cast<int>(std::count(blank.begin(), blank.end(), true));
    if (blanks == n)
        return {};
    std::vector<std::vector<int>> pieces;
    if (blanks == 0) {
        pieces.emplace_back();
        for (int i = 0; i < n; ++i)
            pieces.back().push_back(i);
        return pieces;
    }
    int blankRuns = 0;
    for (int i = 0; i < n; ++i)
        if (blank[i] && (i == 0 || !blank[i - 1]))
            ++blankRuns;
    int start = 0;
    while (!(blank[(start + n - 1) % n] && !blank[start]))
        ++start;
    pieces.resize(blankRuns);
    std::size_t piece = 0;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (!blank[i])
            pieces[piece].push_back(i);
        else if (!pieces[piece].empty() && piece + 1 < pieces.size())
            ++piece;
    }
    return pieces;
}
