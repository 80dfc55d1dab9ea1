// Size functions handed to callers: fnSpline, fnPolynomial, fnFreeFunc. A handle is a size law of the kit.
#include <memory>
#include <vector>

#include "Arguments.h"
#include "KitFeatures.h"
#include "SizeLaws.h"

using namespace kit;

extern "C" {

// points holds n (parameter, value) pairs, thus 2n numbers. Fewer than two pairs are refused by
// SizeLaw::spline.
void* fnSpline(double* points, int n)
try {
    if (!given(points))
        return nullptr;
    std::vector<double> parameters, values;
    for (int i = 0; i < n; ++i) {
        parameters.push_back(points[2 * i]);
        values.push_back(points[2 * i + 1]);
    }
    auto law = std::make_unique<SizeLaw>();
    if (!SizeLaw::spline(parameters, values, *law)) {
        raiseError(kErrOutOfRange);
        return nullptr;
    }
    // Ownership passes to the caller, who gives the handle back to fnFreeFunc; before this the law
    // is freed on each early exit.
    return law.release();
} catch (...) {
    return kit::failed(nullptr);
}

void* fnPolynomial(int degree, double* coeffs)
try {
    if (!given(coeffs))
        return nullptr;
    if (degree < 0 || degree > 16) {
        raiseError(kErrOutOfRange);
        return nullptr;
    }
    auto law = std::make_unique<SizeLaw>();
    // A degree d reads d + 1 coefficients, the constant first: degree 2 with 1, 0, 3 is 1 + 3t^2.
    SizeLaw::polynomial(std::vector<double>(coeffs, coeffs + degree + 1), *law);
    return law.release();
} catch (...) {
    return kit::failed(nullptr);
}

void fnFreeFunc(void* fn)
try {
    delete static_cast<SizeLaw*>(fn);
} catch (...) {
    kit::failed();
}

}  // extern "C"
