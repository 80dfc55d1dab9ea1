// The ordered members of a drawing, its undo steps and a display list: against a plain list searched from the
// front, members added and removed in runs and at random keep their order, and each is found exactly while it is
// a member.
#include "2D/FlatOrderedMembers.h"
#include "2D/OrderedMembers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

struct Item {
    int value = 0;
};

// The steps of a case: a member is added when it is out and removed when it is in; the order is read after
// every readEvery steps.
struct Case {
    const char* what;
    std::vector<int> steps;
    int readEvery;
};

std::vector<int> Stretch(int from, int to, int stride)
{
    std::vector<int> steps;
    for (int i = from; stride > 0 ? i < to : i > to; i += stride) steps.push_back(i);
    return steps;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> steps;
    for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

std::vector<int> Random(int count, int range)
{
    std::vector<int> steps;
    std::uint32_t state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        steps.push_back(int((state >> 8) % std::uint32_t(range)));
    }
    return steps;
}

template <class Members> class OrderedMembersTest : public ::testing::Test {};
using MemberKinds = ::testing::Types<OrderedMembers<Item>, FlatOrderedMembers<Item>>;
TYPED_TEST_SUITE(OrderedMembersTest, MemberKinds);

TYPED_TEST(OrderedMembersTest, KeepTheirOrderAndAreFoundWhileTheyAreMembers)
{
    constexpr int kItems = 3000;
    const std::vector<Case> cases = {
        {"all in, every other out, back in", Join({Stretch(0, kItems, 1), Stretch(0, kItems, 2), Stretch(0, kItems, 2)}), 500},
        {"all in, out from the last", Join({Stretch(0, kItems, 1), Stretch(kItems - 1, -1, -1)}), 700},
        {"all in, out from the first, in again", Join({Stretch(0, kItems, 1), Stretch(0, kItems, 1), Stretch(0, 100, 1)}), 0},
        {"at random, read often", Random(20000, kItems), 37},
        {"at random among few", Random(5000, 40), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Item> items(kItems);
        TypeParam members;
        std::vector<Item*> model;
        for (std::size_t n = 0; n < c.steps.size(); ++n) {
            Item* pItem = &items[std::size_t(c.steps[n])];
            const auto at = std::find(model.begin(), model.end(), pItem);
            if (at == model.end()) {
                ASSERT_TRUE(members.Add(pItem));
                ASSERT_FALSE(members.Add(pItem)) << "added twice";
                model.push_back(pItem);
            } else {
                ASSERT_TRUE(members.Remove(pItem));
                ASSERT_FALSE(members.Remove(pItem)) << "removed twice";
                model.erase(at);
            }
            if (c.readEvery > 0 && n % std::size_t(c.readEvery) == 0) ASSERT_EQ(members.Order(), model) << n;
        }
        ASSERT_EQ(members.Order(), model);
        EXPECT_EQ(members.IsEmpty(), model.empty());
        for (Item& item : items)
            EXPECT_EQ(members.Contains(&item), std::find(model.begin(), model.end(), &item) != model.end());
    }
}

// A removal of many at once: a few of many one by one, most of them in one pass; members named twice and items
// that are no members count once and not at all, and a member removed before leaves no hole behind.
TEST(OrderedMembers, TakeOutManyAtOnce)
{
    constexpr int kItems = 400;
    struct BatchCase {
        const char* what;
        std::vector<int> batch;
        std::size_t removed;
    };
    const std::vector<BatchCase> cases = {
        {"a few of many", {7, 300, 7, 399}, 3},
        {"most of them", Stretch(0, kItems - 3, 1), kItems - 4},
        {"all but the first, named twice", Join({Stretch(1, kItems, 1), Stretch(kItems - 1, 0, -1)}), kItems - 2},
        {"none of them", {}, 0},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Item> items(kItems + 1);
        OrderedMembers<Item> members;
        for (int i = 0; i < kItems; ++i) members.Add(&items[std::size_t(i)]);
        members.Remove(&items[5]);
        std::vector<Item*> batch;
        for (int i : c.batch) batch.push_back(&items[std::size_t(i)]);
        batch.push_back(&items[kItems]);   // never a member
        EXPECT_EQ(members.RemoveEach(batch), c.removed);
        std::vector<Item*> model;
        for (int i = 0; i < kItems; ++i)
            if (i != 5 && std::find(c.batch.begin(), c.batch.end(), i) == c.batch.end()) model.push_back(&items[std::size_t(i)]);
        EXPECT_EQ(members.Order(), model);
        for (Item& item : items)
            EXPECT_EQ(members.Contains(&item), std::find(model.begin(), model.end(), &item) != model.end());
        ASSERT_TRUE(members.Add(&items[5]));
        model.push_back(&items[5]);
        EXPECT_EQ(members.Order(), model) << "added after the removal";
    }
}

}  // namespace
