// Scalar functions of a parameter running 0..1 along a path or an edge: the scale laws of sweeps, the sizes of
// roundings and the tapers of drafts.
#pragma once

#include <vector>

#include <Law_Function.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

namespace kit {

class SizeLaw {
public:
    // The constant 0.
    SizeLaw() = default;

    static SizeLaw constant(double value);
    // Linear between the (parameter, value) pairs. False unless there are at least two, the lists are as long as each
    // other and the parameters rise from 0 to 1.
    static bool linear(const std::vector<double>& parameters, const std::vector<double>& values, SizeLaw& law);
    // A smooth curve through the (parameter, value) points, the parameters rising from 0 to 1; false otherwise.
    static bool spline(const std::vector<double>& parameters, const std::vector<double>& values, SizeLaw& law);
    // c0 + c1 t + c2 t^2 + ...; false without a coefficient.
    static bool polynomial(const std::vector<double>& coefficients, SizeLaw& law);

    double at(double t) const;
    bool isConstant() const;
    // The smallest and largest values, sampled along the law.
    double least() const;
    double greatest() const;
    // The law run the other way: t becomes 1 - t.
    SizeLaw reversed() const;
    // The law between the parameters as a law of its own over 0..1.
    SizeLaw section(double from, double to) const;
    // The law over the parameter range first..last, as Open CASCADE's sweeps and fillets take it.
    Handle(Law_Function) function(double first, double last) const;
    // (relative parameter, value) points along the law, enough to follow it.
    TColgp_Array1OfPnt2d points() const;

    // What a law is made of, as restore takes it back: the form, the (parameter, value) points of a linear law or a
    // spline, the coefficients of a polynomial.
    int form() const { return static_cast<int>(form_); }
    const std::vector<double>& parameters() const { return parameters_; }
    const std::vector<double>& values() const { return values_; }
    const std::vector<double>& coefficients() const { return coefficients_; }
    static bool restore(int form, const std::vector<double>& parameters, const std::vector<double>& values,
                        const std::vector<double>& coefficients, SizeLaw& law);

    bool operator==(const SizeLaw&) const = default;

private:
    enum class Form : int { Linear = 0, Spline = 1, Polynomial = 2 };

    // Samples of a curved law as a linear one.
    SizeLaw sampled() const;

    Form form_ = Form::Linear;
    std::vector<double> parameters_{0.0, 1.0};
    std::vector<double> values_{0.0, 0.0};
    std::vector<double> coefficients_;
};

}  // namespace kit
