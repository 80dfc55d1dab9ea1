// A started kit with a test interpreter whose words record what they receive, and a short notation for values.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "language/Interpreter.h"
#include "words/WordFamilies.h"

namespace kit::lang {

inline std::string number(double v)
{
    char text[32];
    // %g drops trailing zeros, so 30.0 reads 30 and expected logs stay short. It keeps six
    // significant digits, so values that differ only beyond those look equal.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// K1 m0 l10 c(0,0,1) B1 S1.7 L1.3 J1.2.5 F2 M1 N1.2 [K1 K2] {} ... (element numbers without the model).
inline std::string describe(const Value& v)
{
    const dbElemId& id = v.element;
    // Prints only the first three numbers of the geometry. A plane or line therefore shows its
    // first point alone: a plane at (0,0,5) reads h(0,0,5) whatever its directions are.
    auto triple = [&v](const char* letter) {
        return std::string(letter) + "(" + number(v.geometry[0]) + "," + number(v.geometry[1]) + "," +
               number(v.geometry[2]) + ")";
    };
    // Calls describe again for each item, so nested lists print to their full depth.
    auto items = [](const std::vector<Value>& values) {
        std::string out;
        for (const Value& item : values)
            out += (out.empty() ? "" : " ") + describe(item);
        return out;
    };
    switch (v.kind) {
    case Kind::Integer: return "K" + std::to_string(v.integer);
    case Kind::Mode: return "m" + std::to_string(v.integer);
    case Kind::Count: return "j" + std::to_string(v.integer);
    case Kind::Real: return "W" + number(v.real);
    case Kind::Length: return "l" + number(v.real);
    case Kind::Radius: return "r" + number(v.real);
    case Kind::Angle: return "a" + number(v.real);
    case Kind::Factor: return "k" + number(v.real);
    case Kind::Tolerance: return "q" + number(v.real);
    case Kind::Coord: return triple("c");
    case Kind::Vector: return triple("v");
    case Kind::UnitVector: return triple("u");
    case Kind::Plane: return triple("h");
    case Kind::Line: return triple("d");
    case Kind::Coord2d: return "t(" + number(v.point2d.x) + "," + number(v.point2d.y) + ")";
    case Kind::Model: return "M" + std::to_string(id.model);
    // A frame's number is held in the body field of the element id, not in entity.
    case Kind::Frame: return "F" + std::to_string(id.body);
    case Kind::Body: return "B" + std::to_string(id.body);
    case Kind::Shell: return "S" + std::to_string(id.body) + "." + std::to_string(id.entity);
    case Kind::Loop: return "L" + std::to_string(id.body) + "." + std::to_string(id.entity);
    case Kind::Edge: return "E" + std::to_string(id.body) + "." + std::to_string(id.entity);
    case Kind::Vertex: return "V" + std::to_string(id.body) + "." + std::to_string(id.entity);
    case Kind::EdgeVertex:
        return "J" + std::to_string(id.body) + "." + std::to_string(id.entity) + "." + std::to_string(id.sub);
    case Kind::Node: return "N" + std::to_string(v.numbers[0]) + "." + std::to_string(v.numbers[1]);
    case Kind::Message: return "U:" + v.text.str();
    case Kind::File: return "f:" + v.text.str();
    case Kind::EdgeSeq: return "es[" + items(v.items) + "]";
    case Kind::FaceSet: return "fs[" + items(v.items) + "]";
    case Kind::List: return "[" + items(v.items) + "]";
    // The content of a block is not shown, so two different blocks look the same in stackText.
    case Kind::Block: return "{}";
    default: return std::string(kindName(v.kind));
    }
}

class InterpreterTest : public KitTest {
protected:
    void SetUp() override
    {
        // The base class has to go first, as it starts the kit. After that the stack words are
        // registered, so tests can use $pop, $list and the like at once.
        KitTest::SetUp();
        registerStackWords(in);
    }

    // A word that logs "name(inputs)" and appends the results the producer gives.
    void record(const std::string& templ, std::function<void(WordCall&)> produce = {})
    {
        // Parsed here only to learn the name and the number of inputs for the log line; define
        // gets the original text. A failed ASSERT leaves record but not the calling test.
        Template parsed;
        ASSERT_TRUE(parseTemplate(templ, parsed)) << templ;
        const std::string name = parsed.name;
        const std::size_t inputs = parsed.inputs.size();
        // The word runs long after record has returned, so name, count and producer are captured
        // by value. The fixture itself is captured by pointer, which holds because it owns the
        // interpreter.
        ASSERT_TRUE(in.define(templ, [this, name, inputs, produce](WordCall& call) {
            std::string line = name + "(";
            for (std::size_t i = 0; i < inputs; ++i)
                line += (i ? " " : "") + describe(call.input(i));
            log.push_back(line + ")");
            // Runs after the line is logged, so the log shows inputs as they arrived, whatever the
            // producer does next.
            if (produce)
                produce(call);
            return Outcome::Done;
        })) << templ;
    }

    // The stack, deepest first; "|" for an open list mark.
    std::string stackText()
    {
        std::string out;
        for (const Entry& e : in.stack())
            out += (out.empty() ? "" : " ") + (e.mark ? std::string("|") : describe(e.value));
        return out;
    }

    // Body 1 holds two boxes (shells named by loops 1 and 7) and owns frame 2; body 2 holds one box, owns frame 3 and
    // is current.
    void makeTwoBodiesOfBoxes()
    {
        makeBox();
        double beside[3] = {20, 0, 0};
        // Goes into the body that is current, so it must stand between the two makeBox calls. Each
        // box has six loops, which is why the second shell is named by loop 7.
        gmGenBlock(beside, 5, 5, 5);
        makeBox();
    }

    std::string logText() const
    {
        std::string out;
        for (const std::string& line : log)
            out += (out.empty() ? "" : " ") + line;
        return out;
    }

    // Belongs to the fixture, so each test starts with an empty stack and only the words it
    // defines itself or gets from SetUp.
    Interpreter in;
    std::vector<std::string> log;
};

}  // namespace kit::lang
