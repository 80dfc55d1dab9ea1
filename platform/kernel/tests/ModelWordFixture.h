// An interpreter with the stack words and the model, frame, body and conversion words, on a started kit.
#pragma once

#include <cmath>
#include <string>

#include "InterpreterFixture.h"
#include "words/ModelWordSupport.h"

namespace kit::lang {

class ModelWordTest : public InterpreterTest {
protected:
    void SetUp() override
    {
        InterpreterTest::SetUp();
        registerModelWords(in);
    }

    // Runs the text; true when it ran to the end without an error (a warning may be left).
    bool run(const std::string& text)
    {
        dbErrCode = 0;
        status = in.run(text);
        return status.status == 0;
    }

    const Value& top() { return in.stack().back().value; }

    // The top value's three (or, with part, the part's three) numbers, "x,y,z" rounded to 1e-6.
    std::string numbers(int part = 0)
    {
        const Value& v = top();
        std::string out;
        for (int i = 0; i < 3; ++i) {
            const double x = std::round(v.geometry[part * 3 + i] * 1e6) / 1e6;
            out += (i ? "," : "") + lang::number(x == 0 ? 0.0 : x);
        }
        return out;
    }

    Interpreter::Status status;
};

}  // namespace kit::lang
