// Taking a word's inputs from the operand stack by kind, and checking them against the template's options.
#pragma once

#include <cstddef>
#include <vector>

#include "Interpreter.h"

namespace kit::lang {

struct TakenArguments {
    std::vector<Value> inputs;           // one per input slot, in template order
    std::size_t given = 0;               // slots filled from the stack
    std::vector<std::size_t> positions;  // stack positions of the taken values
};

// Walks the stack from the top down and fills the slots by kind; values that fit no free slot are skipped. The
// stack is left alone. ArgumentError when a slot other than an optional list stays empty.
Outcome takeArguments(const std::vector<Entry>& stack, const Template& signature, TakenArguments& taken);

struct CheckRules {
    bool anyModel = false;    // inside a transfer span: elements of every live model count
    bool asciiText = false;   // custom words: text without kanjiin=on must be ASCII
};

// Checks the taken inputs (current model, liveness, one body, styles, ranges, unit vectors) and normalises checked
// unit vectors. ArgumentError on the first violation.
Outcome checkArguments(const Template& signature, std::vector<Value>& inputs, const CheckRules& rules);

// pairs: count {edge, vertex} of one body of the current model, the vertex where the chain enters the edge. True
// when every vertex is an end of its edge and each edge leaves at the vertex where the next one enters.
bool isEdgeChain(int body, const int* pairs, int count);

}  // namespace kit::lang
