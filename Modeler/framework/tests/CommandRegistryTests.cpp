/*
 * Checks the registry that maps command ids to creator functions by registering two families and
 * then swapping and clearing single entries. The creators are told apart by their addresses and
 * are not called. The steps build on shared registry state, so their order matters, and both ids
 * are empty again at the end.
 */
#include "framework/CommandFactory.h"

#include <gtest/gtest.h>

namespace {

CModelCommand* MakeNothingA(int) { return nullptr; }
CModelCommand* MakeNothingB(int) { return nullptr; }

constexpr int kFirstId = 30030;
constexpr int kSecondId = 30031;

void FamilyA(std::map<int, CommandCreator>& classes)
{
    classes[kFirstId] = &MakeNothingA;
    classes[kSecondId] = &MakeNothingA;
}

void FamilyB(std::map<int, CommandCreator>& classes)
{
    classes[kSecondId] = &MakeNothingB;
}

TEST(CommandRegistry, FamiliesRegisterInOrderAndAClassCanBeTakenBack)
{
    EXPECT_EQ(FindCommandClass(kFirstId), nullptr) << "an id without a class creates nothing";
    RegisterCommandFamily(&FamilyA);
    RegisterCommandFamily(&FamilyB);
    EXPECT_EQ(FindCommandClass(kFirstId), &MakeNothingA);
    EXPECT_EQ(FindCommandClass(kSecondId), &MakeNothingB) << "the later family's class replaces the earlier one";

    // Registering returns the creator it displaces, so each call also proves what was stored
    // before it; a null creator takes the id out.
    EXPECT_EQ(RegisterCommandClass(kSecondId, &MakeNothingA), &MakeNothingB);
    EXPECT_EQ(RegisterCommandClass(kSecondId, nullptr), &MakeNothingA);
    EXPECT_EQ(FindCommandClass(kSecondId), nullptr);
    EXPECT_EQ(RegisterCommandClass(kFirstId, nullptr), &MakeNothingA);
}

}  // namespace
