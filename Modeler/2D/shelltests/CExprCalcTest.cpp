#include "shell/CExprCalc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Case {
    const char* text;
    int count;         // 0: invalid
    double first;
    double second;
};

void Expect(const Case& c)
{
    CExprCalc calc;
    double first = -99.0;
    double second = -99.0;
    EXPECT_EQ(calc.Evaluate(c.text, &first, &second), c.count) << c.text;
    if (c.count >= 1) {
        EXPECT_NEAR(first, c.first, 5e-3) << c.text;
    }
    if (c.count >= 2) {
        EXPECT_NEAR(second, c.second, 5e-3) << c.text;
    }
}

}  // namespace

TEST(CExprCalc, PartsSplitAtCommasOutsideParentheses)
{
    const Case cases[] = {
        {"100,50", 2, 100, 50},
        {"MAX(1,2)", 1, 2, 0},
        {"MIN(3,4),ATAN2(1,1)", 2, 3, 45},
        {" 1 ,\t2 ", 2, 1, 2},
        {"1,2,3", 3, 1, 2},
        {"1,", 0, 0, 0},
        {",1", 0, 0, 0},
        {"", 0, 0, 0},
        {"1)", 0, 0, 0},
        {"(1", 0, 0, 0},
        {"1,(2", 0, 0, 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST(CExprCalc, OperatorClassesAndUnarySigns)
{
    const Case cases[] = {
        {"2^3^2", 1, 64, 0},      // equal classes associate to the left
        {"-2^2", 1, -4, 0},       // unary minus has the lowest class
        {"2*-3", 0, 0, 0},        // the unary minus pops the "*" before its second operand exists
        {"PI-1", 0, 0, 0},        // a minus after a letter is unary: two values remain
        {"1+2*3", 1, 7, 0},
        {"(1+2)*3", 1, 9, 0},
        {"10-4-3", 1, 3, 0},
        {"+5", 1, 5, 0},
        {"7%3", 1, 1, 0},
        {"-7 MOD 3", 0, 0, 0},    // the name reads "MOD3"
        {"MOD(-7,3)", 1, 2, 0},
        {"1/0", 0, 0, 0},
        {"5%0", 0, 0, 0},
        {"2*", 0, 0, 0},
        {"1 2", 1, 12, 0},       // blanks are dropped before reading
    };
    for (const Case& c : cases) Expect(c);
}

TEST(CExprCalc, NumbersNamesAndConstants)
{
    const Case cases[] = {
        {"1e3", 1, 1000, 0},
        {"1.5E-2", 1, 0.015, 0},
        {"12.5", 1, 12.5, 0},
        {".5", 1, 0.5, 0},
        {"1.2.3", 0, 0, 0},
        {".", 0, 0, 0},
        {"1E", 0, 0, 0},
        {"PI", 1, 3.14159, 0},
        {"SQRT(2)*10", 1, 14.1421, 0},
        {"FOO", 0, 0, 0},
        {"#", 0, 0, 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST(CExprCalc, AnglesAreDegrees)
{
    const Case cases[] = {
        {"sin(30)", 1, 0.5, 0},
        {"COS(-300)", 1, 0.5, 0},
        {"TAN(45)", 1, 1, 0},
        {"TAN(90)", 0, 0, 0},
        {"TAN(-90)", 0, 0, 0},    // 270 once brought into a turn
        {"ASIN(1)", 1, 90, 0},
        {"ACOS(2)", 0, 0, 0},
        {"ATAN(1)", 1, 45, 0},
        {"ATAN2(0,0)", 0, 0, 0},
        {"3:4", 1, 53.13, 0},
        {"0:0", 1, 0, 0},
        {"(-1):0", 1, 180, 0},
        {"-1:0", 1, 0, 0},        // the leading minus applies to the whole direction
        {"0:(-2)", 1, -90, 0},
        {"0:-2", 0, 0, 0},        // the unary minus pops the ":"
        {"5%", 1, 2.862, 0},      // the angle of a 5 % gradient
        {"100%", 1, 45, 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST(CExprCalc, FunctionsAndTheirDomains)
{
    const Case cases[] = {
        {"ROUND(2.25,1)", 1, 2.3, 0},
        {"ROUND(-2.5,0)", 1, -3, 0},
        {"ROUND(1234,-2)", 1, 1200, 0},
        {"ABS(-3)", 1, 3, 0},
        {"SQRT(-1)", 0, 0, 0},
        {"LOG(0)", 0, 0, 0},
        {"LOG10(1000)", 1, 3, 0},
        {"LOG(EXP(2))", 1, 2, 0},
        {"SVAL(7)", 1, 0, 0},
        {"0^-1", 0, 0, 0},
        {"2^0.5", 1, 1.41421, 0},
    };
    for (const Case& c : cases) Expect(c);
}

TEST(CExprCalc, ResultsThatAreNotFiniteAreInvalid)
{
    const Case cases[] = {
        {"EXP(1000)", 0, 0, 0},
        {"10^400", 0, 0, 0},
        {"(-8)^(1/3)", 0, 0, 0},
        {"1e400", 0, 0, 0},
        {"1,EXP(1000)", 0, 0, 0},   // an invalid part drops the parts before it
    };
    for (const Case& c : cases) Expect(c);
}

TEST(CExprCalc, VariablesStandForUnknownValues)
{
    CExprCalc calc({{"W", CExprCalc::kNumber, 4.0}, {"H", CExprCalc::kVariable, 0.0}});
    double value = 0.0;
    EXPECT_EQ(calc.Evaluate("W*2", &value, nullptr), 1);
    EXPECT_EQ(value, 8.0);
    EXPECT_EQ(calc.Evaluate("H*2+1", &value, nullptr), 1);
    EXPECT_EQ(calc.Evaluate("H/0", &value, nullptr), 0);   // a zero divisor still fails
    EXPECT_EQ(calc.Evaluate("H:0", &value, nullptr), 0);
    EXPECT_EQ(calc.Evaluate("X", &value, nullptr), 0);
}
