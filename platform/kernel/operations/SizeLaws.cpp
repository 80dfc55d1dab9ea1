/*
 * Evaluates sizes over a parameter from 0 to 1 and converts them to Open CASCADE's law objects. A
 * law is linear, a spline or a polynomial, and at() is the one place where the form decides the
 * value; the tests, extremes and samples are built on it. Where straight pieces are needed,
 * sampled() replaces a curved law by a linear one, so reversed() and section() return linear laws
 * whatever they start from.
 */
#include "SizeLaws.h"

#include <algorithm>
#include <cmath>

#include <Law_Composite.hxx>
#include <Law_Constant.hxx>
#include <Law_Interpol.hxx>
#include <Law_Laws.hxx>
#include <Law_Linear.hxx>

namespace kit {

namespace {

// Samples along a curved law, and points handed to Open CASCADE.
constexpr int kSamples = 32;
constexpr double kParameterTolerance = 1e-9;

bool risesFromZeroToOne(const std::vector<double>& parameters)
{
    if (parameters.size() < 2 || std::abs(parameters.front()) > kParameterTolerance ||
        std::abs(parameters.back() - 1.0) > kParameterTolerance)
        return false;
    // The rise must be strict, since at() divides by the difference of neighbouring parameters.
    for (size_t i = 1; i < parameters.size(); ++i)
        if (parameters[i] <= parameters[i - 1])
            return false;
    return true;
}

}  // namespace

SizeLaw SizeLaw::constant(double value)
{
    SizeLaw law;
    law.values_ = {value, value};
    return law;
}

bool SizeLaw::linear(const std::vector<double>& parameters, const std::vector<double>& values, SizeLaw& law)
{
    if (parameters.size() != values.size() || !risesFromZeroToOne(parameters))
        return false;
    law = SizeLaw();
    law.parameters_ = parameters;
    // The ends may be off by the tolerance on input; they are set to exactly 0 and 1 so that the
    // law covers its whole range.
    law.parameters_.front() = 0.0;
    law.parameters_.back() = 1.0;
    law.values_ = values;
    return true;
}

bool SizeLaw::spline(const std::vector<double>& parameters, const std::vector<double>& values, SizeLaw& law)
{
    if (!linear(parameters, values, law))
        return false;
    // Through two points the curve is a straight line, so the form stays linear and function() can
    // return a plain Law_Linear.
    if (parameters.size() > 2)
        law.form_ = Form::Spline;
    return true;
}

bool SizeLaw::polynomial(const std::vector<double>& coefficients, SizeLaw& law)
{
    if (coefficients.empty())
        return false;
    law = SizeLaw();
    law.form_ = Form::Polynomial;
    law.coefficients_ = coefficients;
    // Set last, because at() reads the form and the coefficients. For a polynomial these are just
    // its two end values.
    law.values_ = {law.at(0.0), law.at(1.0)};
    return true;
}

bool SizeLaw::restore(int form, const std::vector<double>& parameters, const std::vector<double>& values,
                      const std::vector<double>& coefficients, SizeLaw& law)
{
    // A number outside the three forms matches no case and ends in the false below.
    switch (static_cast<Form>(form)) {
    case Form::Linear: return linear(parameters, values, law);
    case Form::Spline: return spline(parameters, values, law);
    case Form::Polynomial: return polynomial(coefficients, law);
    }
    return false;
}

double SizeLaw::at(double t) const
{
    // Parameters beyond the range take the value at the nearer end.
    t = std::clamp(t, 0.0, 1.0);
    switch (form_) {
    case Form::Polynomial: {
        double value = 0.0;
        // The sum is built from the highest coefficient down: 1, 0, 3 at t = 0.5 runs through 3
        // and 1.5 to 1.75.
        for (auto c = coefficients_.rbegin(); c != coefficients_.rend(); ++c)
            value = value * t + *c;
        return value;
    }
    case Form::Spline: {
        TColgp_Array1OfPnt2d nodes(1, static_cast<int>(parameters_.size()));
        for (size_t i = 0; i < parameters_.size(); ++i)
            nodes.SetValue(static_cast<int>(i) + 1, gp_Pnt2d(parameters_[i], values_[i]));
        // The interpolation is built afresh on each call, so repeated evaluation of a spline costs
        // far more than of the other forms.
        Law_Interpol curve;
        curve.Set(nodes, Standard_False);
        return curve.Value(t);
    }
    case Form::Linear:
        break;
    }
    // This finds the first parameter beyond t, which closes the segment holding t. With parameters
    // 0, 0.5, 1 and values 2, 4, 3, t = 0.75 gives i = 2, s = 0.5 and the value 3.5; t = 1 finds
    // none and takes the last value.
    const auto upper = std::upper_bound(parameters_.begin(), parameters_.end(), t);
    if (upper == parameters_.end())
        return values_.back();
    const size_t i = static_cast<size_t>(upper - parameters_.begin());
    if (i == 0)
        return values_.front();
    const double s = (t - parameters_[i - 1]) / (parameters_[i] - parameters_[i - 1]);
    return values_[i - 1] + s * (values_[i] - values_[i - 1]);
}

bool SizeLaw::isConstant() const
{
    const double first = at(0.0);
    for (int i = 1; i <= kSamples; ++i)
        if (std::abs(at(static_cast<double>(i) / kSamples) - first) > kParameterTolerance)
            return false;
    return true;
}

double SizeLaw::least() const
{
    double least = at(0.0);
    for (int i = 1; i <= kSamples; ++i)
        least = std::min(least, at(static_cast<double>(i) / kSamples));
    // The law's own points may lie between samples, as 0.51 does between 16/32 and 17/32, so a
    // linear law's lowest corner is included exactly.
    for (double v : values_)
        least = std::min(least, v);
    return least;
}

double SizeLaw::greatest() const
{
    double greatest = at(0.0);
    for (int i = 1; i <= kSamples; ++i)
        greatest = std::max(greatest, at(static_cast<double>(i) / kSamples));
    for (double v : values_)
        greatest = std::max(greatest, v);
    return greatest;
}

// Gives kSamples + 1 points, both ends included; the two points of the default law are cleared
// first.
SizeLaw SizeLaw::sampled() const
{
    SizeLaw law;
    law.parameters_.clear();
    law.values_.clear();
    for (int i = 0; i <= kSamples; ++i) {
        const double t = static_cast<double>(i) / kSamples;
        law.parameters_.push_back(t);
        law.values_.push_back(at(t));
    }
    return law;
}

// Both lists are turned round so that the parameters still rise after 1 - t: points at 0, 0.25, 1
// with values 1, 2, 5 become 0, 0.75, 1 with 5, 2, 1.
SizeLaw SizeLaw::reversed() const
{
    SizeLaw law = form_ == Form::Linear ? *this : sampled();
    std::reverse(law.parameters_.begin(), law.parameters_.end());
    std::reverse(law.values_.begin(), law.values_.end());
    for (double& t : law.parameters_)
        t = 1.0 - t;
    return law;
}

SizeLaw SizeLaw::section(double from, double to) const
{
    SizeLaw law;
    law.parameters_ = {0.0};
    law.values_ = {at(from)};
    const SizeLaw linear = form_ == Form::Linear ? *this : sampled();
    for (size_t i = 0; i < linear.parameters_.size(); ++i) {
        const double t = linear.parameters_[i];
        // Points at or very near the ends are left out, as the ends are added with their own
        // values. For 0.25..0.75 a point at 0.5 moves to 0.5. When from is not below to, no point
        // passes and the division is not reached.
        if (t > from + kParameterTolerance && t < to - kParameterTolerance) {
            law.parameters_.push_back((t - from) / (to - from));
            law.values_.push_back(linear.values_[i]);
        }
    }
    law.parameters_.push_back(1.0);
    law.values_.push_back(at(to));
    return law;
}

Handle(Law_Function) SizeLaw::function(double first, double last) const
{
    const double span = last - first;
    if (isConstant()) {
        Handle(Law_Constant) constant = new Law_Constant;
        constant->Set(at(0.0), first, last);
        return constant;
    }
    const SizeLaw linear = form_ == Form::Linear ? *this : sampled();
    if (linear.parameters_.size() == 2 && form_ == Form::Linear) {
        Handle(Law_Linear) line = new Law_Linear;
        line->Set(first, values_.front(), last, values_.back());
        return line;
    }
    if (form_ != Form::Linear) {
        TColgp_Array1OfPnt2d nodes(1, kSamples + 1);
        for (int i = 0; i <= kSamples; ++i) {
            const double t = static_cast<double>(i) / kSamples;
            nodes.SetValue(i + 1, gp_Pnt2d(first + t * span, at(t)));
        }
        Handle(Law_Interpol) curve = new Law_Interpol;
        curve->Set(nodes, Standard_False);
        return curve;
    }
    // One smooth curve would round off the corners of a linear law, so each segment becomes a line
    // of its own: points at 0, 0.25, 1 over 2..6 give pieces 2..3 and 3..6.
    Handle(Law_Composite) pieces = new Law_Composite(first, last, 1e-9);
    for (size_t i = 1; i < linear.parameters_.size(); ++i) {
        Handle(Law_Linear) piece = new Law_Linear;
        piece->Set(first + linear.parameters_[i - 1] * span, linear.values_[i - 1],
                   first + linear.parameters_[i] * span, linear.values_[i]);
        pieces->ChangeLaws().Append(piece);
    }
    return pieces;
}

TColgp_Array1OfPnt2d SizeLaw::points() const
{
    // Open CASCADE interpolates smoothly between the points, so a linear law is given densely enough to stay linear.
    const SizeLaw dense = sampled();
    TColgp_Array1OfPnt2d points(1, static_cast<int>(dense.parameters_.size()));
    for (size_t i = 0; i < dense.parameters_.size(); ++i)
        points.SetValue(static_cast<int>(i) + 1, gp_Pnt2d(dense.parameters_[i], dense.values_[i]));
    return points;
}

}  // namespace kit
