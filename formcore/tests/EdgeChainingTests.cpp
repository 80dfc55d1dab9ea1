/*
 * Feeds ChainEdgeEnds small sets of edges, given only by their end points, and compares the order
 * it returns with a table. An expected link names an edge by its index in the input and tells
 * whether the walk enters it at its first end; a flag tells whether the walk returns to its start.
 * Sets that branch, revisit a point or fall apart expect no links.
 */
#include "surfaces/EdgeChaining.h"

#include <gtest/gtest.h>

#include <string>

namespace {

EdgeEnds Edge(double x1, double y1, double x2, double y2)
{
    return {{x1, y1, 0}, {x2, y2, 0}};
}

struct Case {
    std::string name;
    std::vector<EdgeEnds> edges;
    std::vector<ChainLink> expected;  // empty: no single chain
    bool closed;
};

TEST(EdgeChaining, EdgesChainByTheirEndPositionsWhateverTheirOrderAndDirection)
{
    // In the square, edge 0 runs to (100, 100), the second end of edge 3, hence {3, false}; that
    // leads to (100, 0), the second end of edge 1, then to (0, 0), the first end of edge 2, which
    // ends where edge 0 began.
    const Case cases[] = {
        {"square sides 3, 1, 4, 2, two of them reversed",
         {Edge(0, 100, 100, 100), Edge(0, 0, 100, 0), Edge(0, 0, 0, 100), Edge(100, 0, 100, 100)},
         {{0, true}, {3, false}, {1, false}, {2, true}},
         true},
        {"the first pick in the middle: completed backward",
         {Edge(10, 0, 20, 0), Edge(10, 0, 0, 0), Edge(20, 0, 30, 0)},
         {{1, false}, {0, true}, {2, true}},
         false},
        {"a triangle closes on its start", {Edge(10, 0, 0, 0), Edge(0, 10, 10, 0), Edge(0, 0, 0, 10)},
         {{0, true}, {2, true}, {1, true}}, true},
        {"a single edge", {Edge(0, 0, 10, 0)}, {{0, true}}, false},
        {"a Y of three edges", {Edge(0, 0, 10, 0), Edge(10, 0, 20, 5), Edge(10, 0, 20, -5)}, {}, false},
        {"back to a point passed before", {Edge(0, 0, 10, 0), Edge(10, 0, 10, 10), Edge(10, 10, 0, 10),
                                           Edge(0, 10, 10, 0)}, {}, false},
        {"a closed chain takes no tail", {Edge(0, 0, 10, 0), Edge(10, 0, 0, 10), Edge(0, 10, 0, 0),
                                          Edge(0, 0, -10, 0)}, {}, false},
        {"edges that do not touch", {Edge(0, 0, 10, 0), Edge(20, 0, 30, 0)}, {}, false},
        {"ends within the tolerance meet", {Edge(0, 0, 10, 0), Edge(10 + 5e-7, 0, 20, 0)}, {{0, true}, {1, true}},
         false},
    };
    for (const Case& c : cases) {
        const EdgeChainOrder order = ChainEdgeEnds(c.edges, 1e-6);
        // The sizes must agree before the loop, which indexes both lists by i.
        ASSERT_EQ(order.links.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(order.links[i].edge, c.expected[i].edge) << c.name << " link " << i;
            EXPECT_EQ(order.links[i].enteredAtFirst, c.expected[i].enteredAtFirst) << c.name << " link " << i;
        }
        EXPECT_EQ(order.closed, c.closed) << c.name;
    }
}

}  // namespace
