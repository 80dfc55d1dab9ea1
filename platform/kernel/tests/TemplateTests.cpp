/*
 * Parses the one-line templates that declare a word's name, inputs and results, and checks the
 * slots that come out. One helper prints a parsed template back as text, so that kinds and marks
 * can be compared in a single string, while the option and range tests read the slot fields
 * directly. The last test feeds malformed templates and requires the output to stay unchanged.
 */
#include <gtest/gtest.h>

#include "language/Template.h"

using namespace kit::lang;

namespace {

// The slots of a template, one word each: kind, then * + - & marks.
std::string shape(const Template& t)
{
    // Marks are printed in a fixed order whatever order the template used, so <edge*-+> comes out
    // as edge*+-. Inputs print before results, which matches the written order because the parser
    // refuses an input after a result.
    std::string out = t.name + ":";
    for (const auto* slots : {&t.inputs, &t.results})
        for (const Slot& s : *slots) {
            out += " ";
            out += s.result ? "&" : "";
            out += kindName(s.kind);
            out += s.list ? "*" : "";
            out += s.optional ? "+" : "";
            out += s.unchecked ? "-" : "";
        }
    return out;
}

TEST(Template, SlotsKindsAndMarks)
{
    // A + or - directly after the word's name belongs to the name, as in trCptNd+; the same signs
    // inside a slot are marks. Spaces between slots are optional and may repeat.
    struct Case {
        const char* text;
        const char* shape;
    } cases[] = {
        {"$Sc2DPro", "Sc2DPro:"},
        {"$trCptNd+ <node> <node> <message>", "trCptNd+: node node message"},
        {"$_fs2es3- <faceset> <&edgeseq*>", "_fs2es3-: faceset &edgeseq*"},
        {"$DispEdge+ <edge*-+>", "DispEdge+: edge*+-"},
        {"$x <edgeseq*->", "x: edgeseq*-"},
        {"$x <body*+> <shell+*>", "x: body*+ shell*+"},
        {"$x <mode><mode>", "x: mode mode"},
        {"$sfPlane <coord*> <&loop+><&loop+>", "sfPlane: coord* &loop+ &loop+"},
        {"$x  <body>   <plane>  ", "x: body plane"},
        {"$divbd1 <body> <plane> <coord> <vector> <mode> <&shell*+> <&shell*+>",
         "divbd1: body plane coord vector mode &shell*+ &shell*+"},
        {"$x <model><frame><body><shell><loop><edge><edgevertex><vertex><seam><point><role>",
         "x: model frame body shell loop edge edgevertex vertex seam point role"},
        {"$x <node><coord><2dcoord><vector><unitvector><plane><line><mode><integer><real>",
         "x: node coord 2dcoord vector unitvector plane line mode integer real"},
        {"$x <length><radius><angle><factor><message><file><faceset><edgeseq>",
         "x: length radius angle factor message file faceset edgeseq"},
        {"$x <count><tolerance><folder><boundary><dimension><auxiliary><attribute><law><any>",
         "x: count tolerance folder boundary dimension auxiliary attribute law any"},
    };
    for (const Case& c : cases) {
        Template t;
        // Stops at the first refusal, since the shape of a template that was not parsed would say
        // nothing.
        ASSERT_TRUE(parseTemplate(c.text, t)) << c.text;
        EXPECT_EQ(shape(t), c.shape) << c.text;
    }
}

TEST(Template, OptionsSetTheirChecks)
{
    Template t;
    // Inside the brackets a space separates options and a comma separates the values of one
    // option. Values of a list are combined as bits: independent,system gives 1 | 4 = 5.
    ASSERT_TRUE(parseTemplate("$w <shell[currentstyle=samebody 3Dstyle=wire,solid]> <loop[loopstyle=GS,C]>"
                              "<frame[framestyle=independent,system]><role[rolestyle=radius]>"
                              "<mode[moderange=0_1]> <message[kanjiin=on]> <unitvector[evalchk=on]>"
                              "<body[currentstyle=intermodel]> <model[modelstyle=real]> <2dcoord[2Dcurrentstyle=cwire 2Dstyle=coord]>",
                              t));
    // Must hold before the slots are read by index below.
    ASSERT_EQ(t.inputs.size(), 10u);
    EXPECT_EQ(t.inputs[0].currentStyle, CurrentStyle::SameBody);
    EXPECT_EQ(t.inputs[0].shellTypes, 0x3u | 0x8u);
    EXPECT_EQ(t.inputs[1].loopClasses, (1u << 4) | (1u << 1));
    EXPECT_EQ(t.inputs[2].frameStyles, 1u | 4u);
    EXPECT_EQ(t.inputs[3].roleKinds, 2u);
    EXPECT_TRUE(t.inputs[4].hasRange);
    EXPECT_TRUE(t.inputs[5].kanji);
    EXPECT_TRUE(t.inputs[6].evalCheck);
    EXPECT_EQ(t.inputs[7].currentStyle, CurrentStyle::InterModel);
    EXPECT_TRUE(t.inputs[8].realModel);
    // The slot also keeps its list of options, one entry per option and not per value.
    EXPECT_EQ(t.inputs[8].options.size(), 1u);
    EXPECT_EQ(t.inputs[9].options.size(), 2u);

    // Options may also follow the closing bracket.
    ASSERT_TRUE(parseTemplate("$w <length>[lengthrange=0^_]", t));
    // The template is reused, so this is the new length slot: a successful parse replaces the
    // earlier ten inputs. The mark after the 0 makes the lower bound open.
    EXPECT_TRUE(t.inputs[0].hasRange);
    EXPECT_TRUE(t.inputs[0].range.lowerOpen);
}

TEST(Template, RangesBoundTheirValues)
{
    // A range is lower_upper, and a side left out is unbounded. Bounds are included unless a ^
    // stands beside them: 1_4 holds 4, 0^_ refuses 0 but holds 1e-9, and -360^_^360 holds 359.9
    // but neither end.
    struct Case {
        const char* range;
        double value;
        bool inside;
    } cases[] = {
        {"0_1", 0, true},        {"0_1", 1, true},         {"0_1", 1.5, false},     {"0_1", -1, false},
        {"0_", 1e9, true},       {"0_", -0.1, false},      {"1_4", 4, true},        {"1_4", 5, false},
        {"0^_", 0, false},       {"0^_", 1e-9, true},      {"-360^_^360", 360, false},
        {"-360^_^360", -360, false}, {"-360^_^360", 359.9, true}, {"_5", -1e9, true}, {"_^5", 5, false},
    };
    for (const Case& c : cases) {
        Template t;
        ASSERT_TRUE(parseTemplate(std::string("$w <real[moderange=") + c.range + "]>", t)) << c.range;
        EXPECT_EQ(t.inputs[0].range.contains(c.value), c.inside) << c.range << " " << c.value;
    }
}

TEST(Template, MalformedTemplatesAreRefused)
{
    // Each text breaks one rule. Some lie close to valid forms: <shell+*> parses although <body-*>
    // does not, and 4_1 fails because its lower bound exceeds its upper one.
    const char* cases[] = {
        "",
        "name <body>",                   // no '$'
        "$ <body>",                      // empty name
        "$x <bodies>",                   // unknown kind
        "$x <body",                      // unclosed
        "$x body",                       // not a slot
        "$x <&body> <plane>",            // input after a result
        "$x <body+>",                    // '+' without a list
        "$x <body**>",                   // repeated mark
        "$x <body-*>",                   // '*' after '-'
        "$x <body[colour=red]>",         // unknown option
        "$x <shell[currentstyle=all]>",  // unknown value
        "$x <shell[3Dstyle=wire,]>",     // empty list item
        "$x <loop[loopstyle=GX]>",
        "$x <frame[framestyle=owned]>",
        "$x <role[rolestyle=area]>",
        "$x <model[modelstyle=instance]>",
        "$x <mode[moderange=1]>",        // no '_'
        "$x <mode[moderange=a_b]>",
        "$x <mode[moderange=4_1]>",      // empty range
        "$x <mode[moderange=^_1]>",      // mark without a bound
        "$x <mode[moderange=0_1_2]>",
        "$x <message[kanjiin=yes]>",
        "$x <mode[moderange]>",          // no value
        "$x <mode[moderange=0_1>",       // unclosed options
    };
    for (const char* text : cases) {
        Template t;
        // A refused template must not touch the caller's object. In "$x <body" the name is
        // readable before the error appears, so a parser that filled the output as it went would
        // leave "x" here.
        t.name = "untouched";
        EXPECT_FALSE(parseTemplate(text, t)) << text;
        EXPECT_EQ(t.name, "untouched") << text;
    }
}

}  // namespace
