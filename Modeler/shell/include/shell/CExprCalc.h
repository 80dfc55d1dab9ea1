// CExprCalc: the expression calculator of the keyboard value windows. A text holds one or more
// expressions separated by commas outside parentheses (12.5; 100,50; SQRT(2)*10; 3:4 for the angle
// of a direction; 10% for the angle of a gradient); each is read into reverse Polish order and
// evaluated. Angles are in degrees. Any failure - division by zero, a domain error, unbalanced
// parentheses, an unknown name, a missing operand, a result that is not finite - makes the whole
// text invalid.
#pragma once

#include "AfxString.h"

#include <vector>

class CExprCalc {
public:
    // One item of the queues: "(", a number, a named variable or an operator token.
    struct Item {
        CString text;
        int kind = 0;
        double value = 0.0;
    };
    static constexpr int kOpenParenthesis = 1;
    static constexpr int kNumber = 16;
    static constexpr int kVariable = 32;

    CExprCalc() = default;
    // Names the calculator also knows: a number item gives its value, any other item stands for an
    // unknown value, and every result it takes part in becomes an unknown "Variable".
    explicit CExprCalc(std::vector<Item> variables) : m_variables(std::move(variables)) {}

    // The number of results, 0 when the text is not valid; the first result goes to first, a second
    // one to second (either may be null).
    int Evaluate(const char* text, double* first, double* second);
    const std::vector<double>& GetResults() const { return m_results; }

private:
    bool EvaluatePart(const CString& part, double& value);
    bool ReadPart(const CString& part);
    bool ReadNumber(const CString& part, size_t& at);
    bool ReadName(const CString& part, size_t& at);
    void PushOperator(int token);
    bool Run(double& value);

    std::vector<Item> m_variables;
    std::vector<Item> m_output;
    std::vector<Item> m_stack;
    std::vector<double> m_results;
};
