/*
 * Runs short texts of stack words through the interpreter and compares the code returned and the
 * printed stack left behind. Most tests pass a table to one shared loop; the last registers
 * recording words of its own and also compares the log of their calls. In the expected stacks a
 * bar marks a bracket still open, square brackets a closed list and braces a block. A word that
 * fails leaves its operands in place, so the error cases pin the stack as well as the code.
 */
#include "InterpreterFixture.h"

namespace kit::lang {
namespace {

class StackWords : public InterpreterTest {
protected:
    // A null stack checks the code alone.
    void runCases(std::initializer_list<std::tuple<const char*, int, const char*>> cases)
    {
        for (const auto& [text, code, stack] : cases) {
            // Failed texts leave operands behind and some texts leave a bracket or block open;
            // without this reset the next case would start on top of them.
            in.clear();
            log.clear();
            EXPECT_EQ(in.run(text).code, code) << text;
            if (stack) {
                EXPECT_EQ(stackText(), stack) << text;
            }
        }
    }
};

TEST_F(StackWords, PositionWords)
{
    // $roll takes a count and then a shift. A positive shift moves the lowest item of the group to
    // the top, so K1 K2 K3 with 3 and 1 gives K2 K3 K1, and a negative one moves the top item to
    // the bottom. The shift wraps at the count: 4 over three items equals 1. $count leaves itself
    // out and stops at an open bracket, which is why K1 below the bracket is not counted.
    runCases({
        {"#K{1} #K{2} $pop", 0, "K1"},
        {"#K{1} [ #K{2} ] $pop", 0, "K1"},
        {"#K{1} #K{2} $dup", 0, "K1 K2 K2"},
        {"#K{1} #K{2} $exch", 0, "K2 K1"},
        {"#K{10} #K{11} #K{12} #K{0} $index", 0, "K10 K11 K12 K12"},
        {"#K{10} #K{11} #K{12} #K{2} $index", 0, "K10 K11 K12 K10"},
        {"#K{1} #K{2} #K{3} #K{3} #K{1} $roll", 0, "K2 K3 K1"},
        {"#K{1} #K{2} #K{3} #K{3} #K{-1} $roll", 0, "K3 K1 K2"},
        {"#K{1} #K{2} #K{3} #K{4} #K{4} #K{2} $roll", 0, "K3 K4 K1 K2"},
        {"#K{1} #K{2} #K{3} #K{4} #K{5} #K{5} #K{-2} $roll", 0, "K4 K5 K1 K2 K3"},
        {"#K{1} #K{2} #K{3} #K{3} #K{4} $roll", 0, "K2 K3 K1"},
        {"#K{1} #K{2} #K{0} #K{1} $roll", 0, "K1 K2"},
        {"#K{1} #K{2} #K{2} #K{0} $roll", 0, "K1 K2"},
        {"#K{1} #K{2} $count #K{1} $roll", 0, "K2 K1"},
        {"#K{1} #K{2} #K{2} $copy", 0, "K1 K2 K1 K2"},
        {"#K{1} #K{0} $copy", 0, "K1"},
        {"#K{1} [ #K{2} #K{3} $count", 0, "K1 | K2 K3 K2"},
        {"$count", 0, "K0"},
    });
}

TEST_F(StackWords, ListWords)
{
    // $unlist pushes the items and then their number, ready for $list. With 7 8 9 the number 3
    // plus -1 is 2, so $list packs 8 and 9, and $pop leaves K7. $add wants two operands of one
    // kind and fails with -4 when an integer sum passes 2147483647 or a real sum is no longer
    // finite.
    runCases({
        {"#K{1} #K{2} #K{3} #K{2} $list", 0, "K1 [K2 K3]"},
        {"#K{0} $list", 0, "[]"},
        {"[ #K{1} #m{2} ] $unlist", 0, "K1 m2 K2"},
        {"[ ] $unlist", 0, "K0"},
        {"[ #K{7} #K{8} #K{9} ] $unlist #K{-1} $add $list $pop", 0, "K7"},
        {"#K{2} #K{-3} $add", 0, "K-1"},
        {"#l{1} #l{2.5} $add", 0, "l3.5"},
        {"#a{30} #a{15} $add", 0, "a45"},
        {"#l{1} #W{1} $add", -4, "l1 W1"},
        {"#K{1} #m{1} $add", -4, "K1 m1"},
        {"#K{2147483647} #K{1} $add", -4, "K2147483647 K1"},
        {"#l{1e308} #l{1e308} $add", -4, "l1e+308 l1e+308"},
        {"#K{1} $unlist", -4, "K1"},
    });
}

TEST_F(StackWords, MissingOperandsAreStackErrorsAndWrongOnesArgumentErrors)
{
    // Code -5 covers too few operands, counts or indexes out of range, and items hidden below an
    // open bracket. Code -4 means an operand is there but has the wrong kind.
    runCases({
        {"$pop", -5, ""},
        {"#K{1} [ $pop", -5, "K1 |"},
        {"#K{1} [ $dup", -5, "K1 |"},
        {"#K{1} [ #K{2} $exch", -5, "K1 | K2"},
        {"#K{1} [ #K{0} $index", -5, "K1 | K0"},
        {"#K{1} #K{-1} $index", -5, "K1 K-1"},
        {"#K{1} #K{2} #K{3} #K{1} $roll", -5, "K1 K2 K3 K1"},
        {"#K{1} [ #K{2} #K{2} #K{1} $roll", -5, "K1 | K2 K2 K1"},
        {"#K{1} #K{-1} #K{1} $roll", -5, "K1 K-1 K1"},
        {"#K{1} #K{2} $copy", -5, "K1 K2"},
        {"#K{1} #K{-1} $copy", -5, "K1 K-1"},
        {"#K{1} [ #K{1} $list", -5, "K1 | K1"},
        {"#K{1} #m{0} $index", -4, "K1 m0"},
        {"#K{1} #K{1} #W{1} $roll", -4, "K1 K1 W1"},
        {"#K{1} #K{1} #j{1} $list", -4, "K1 K1 j1"},
    });
}

TEST_F(StackWords, MapKeepsDiscardsOrCollectsWhatEachRunLeaves)
{
    // $map leaves the results on the stack, $map1 drops them and $map2 gathers them into one list.
    // Since a block can change what lies below its item, 10 becomes 11 and then 13 in the first
    // $add case. In the $map1 case only the 5 is dropped: the 11 that replaced the 10 stays.
    runCases({
        {"[ #K{1} #K{2} ] { $dup } $map", 0, "K1 K1 K2 K2"},
        {"[ #K{1} #K{2} ] { $dup } $map1", 0, ""},
        {"[ #K{1} #K{2} ] { $dup } $map2", 0, "[K1 K1 K2 K2]"},
        {"[ #K{1} #K{2} ] { $pop } $map2", 0, "[]"},
        {"[ ] { $dup } $map2", 0, "[]"},
        // The block sees the stack below its item.
        {"#K{10} [ #K{1} #K{2} ] { $add } $map", 0, "K13"},
        {"#K{10} [ #K{1} ] { $add #K{5} } $map1", 0, "K11"},
        {"[ [ #K{1} #K{2} ] ] { { #K{3} $add } $map } $map2", 0, "[K4 K5]"},
        {"#K{1} [ #K{2} ] { $nosuch } $map", -3, "K1 K2"},
        {"[ #K{1} ] { [ } $map2", -5, "K1 |"},
        {"[ #K{1} ] #K{2} $map", -4, "[K1] K2"},
        {"{ } { } $map", -4, "{} {}"},
        {"[ #K{1} ] { $pop ; } $map", -1, "[K1]"},
        // A block that maps itself over and over.
        {"{ $pop $dup [ #K{1} ] $exch $map } $dup [ #K{1} ] $exch $map", -5, nullptr},
        // The outer block is still open: the text waits for its end.
        {"[ #K{1} ] { { } $map", 0, "[K1]"},
    });
}

// Traces composed texts rely on: the roll direction and the argument rule together.
TEST_F(StackWords, ComposedTracesHold)
{
    makeBox();
    makeBox();
    // Kept apart from the variable below, which $selfrm overwrites while a text runs.
    const int frameOfBody2 = rbFCurrent();
    int frame = rbFCurrent();
    // Arguments are matched to slots by kind, not by position alone: in the first trace the body
    // lies above both frames yet fills the first slot, while the two frames keep their stack
    // order.
    record("$posbd2 <body> <frame> <frame> <&body>", [](WordCall& call) { call.result(call.input(0)); });
    record("$S2B <shell> <&body>", [](WordCall& call) {
        call.result(Value::ofElement(Kind::Body, rbMCurrent(), call.input(0).element.body));
    });
    record("$Differ7 <shell> <shell> <&shell*+>", [](WordCall& call) { call.result(Value::ofList({})); });
    record("$deffrm1 <plane> <&frame>", [frameOfBody2](WordCall& call) {
        call.result(Value::ofElement(Kind::Frame, rbMCurrent(), frameOfBody2));
    });
    // Returns the frame that was current and stores the new one, so a text can put the old frame
    // back. The third trace selects F1, gets F3 and selects F3 again at its end. The frame's
    // number travels in the element's body field.
    record("$selfrm <frame> <&frame>", [&frame](WordCall& call) {
        call.result(Value::ofElement(Kind::Frame, rbMCurrent(), frame));
        frame = call.input(0).element.body;
    });
    record("$F2h <frame> <mode> <&plane>", [](WordCall& call) {
        Value plane;
        plane.kind = Kind::Plane;
        call.result(plane);
    });
    record("$SetBMatrix <body> <plane> <vector> <&body>", [](WordCall& call) { call.result(call.input(0)); });
    record("$delfrm <frame>");
    // The result is shell 1 of body 2, so the log tells the copy S2.1 from its source S1.1.
    record("$cpyshl <shell> <vector> <&shell>", [](WordCall& call) {
        call.result(Value::ofElement(Kind::Shell, rbMCurrent(), 2, 1));
    });
    record("$MovSMatrix1 <shell> <vector> <mode> <&shell>", [](WordCall& call) { call.result(call.input(0)); });

    struct Case {
        const char* text;
        const char* log;
        const char* stack;
    } cases[] = {
        {"#F{FID[1]} #F{FID[2]} [ #B{BID[1]} #B{BID[2]} ] "
         "{ #K{3} #K{-1} $roll #K{2} $copy #K{5} #K{1} $roll $posbd2 $pop } $map",
         "posbd2(B1 F1 F2) posbd2(B2 F1 F2)", "F1 F2"},
        {"#S{SH[1,1]} #S{SH[2,1]} #K{1} $index $S2B #K{3} #K{-1} $roll $Differ7 $pop $pop",
         "S2B(S1.1) Differ7(S1.1 S2.1)", ""},
        {"#B{BID[1]} #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 #F{FID[1]} $selfrm $exch $dup #m{2} $F2h "
         "#K{4} #K{1} $roll #v{Coord[1,2,3]} $SetBMatrix $exch $delfrm $exch $selfrm $pop",
         "deffrm1(h(0,0,0)) selfrm(F1) F2h(F3 m2) SetBMatrix(B1 h(0,0,0) v(1,2,3)) delfrm(F3) selfrm(F3)", "B1"},
        {"#S{SH[1,1]} $dup #v{Coord[5,0,0]} $dup #K{3} #K{1} $roll $cpyshl #m{1} $MovSMatrix1 $pop",
         "cpyshl(S1.1 v(5,0,0)) MovSMatrix1(S2.1 v(5,0,0) m1)", "S1.1"},
    };
    // The log proves which operands each word received and in what order; the stack proves that
    // nothing was left over or lost.
    for (const Case& c : cases) {
        in.clear();
        log.clear();
        EXPECT_EQ(in.run(c.text).status, 0) << c.text;
        EXPECT_EQ(logText(), c.log) << c.text;
        EXPECT_EQ(stackText(), c.stack) << c.text;
    }
}

}  // namespace
}  // namespace kit::lang
