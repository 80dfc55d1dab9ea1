#include "ExactSign.h"

#include "DPoint.h"

#include <cmath>
#include <vector>

namespace {

// An exact sum of doubles kept as a non-overlapping expansion, smallest component first.
class Expansion {
public:
    // Adds the exact product a * b.
    void AddProduct(double a, double b)
    {
        const double product = a * b;
        Add(std::fma(a, b, -product));
        Add(product);
    }
    void SubtractProduct(double a, double b) { AddProduct(-a, b); }

    // The sign of the sum: that of its largest component.
    int Sign() const
    {
        for (auto it = m_components.rbegin(); it != m_components.rend(); ++it)
            if (*it != 0) return *it > 0 ? 1 : -1;
        return 0;
    }

private:
    // Grows the expansion by one double (Shewchuk's grow-expansion, zeros dropped).
    void Add(double value)
    {
        std::vector<double> grown;
        grown.reserve(m_components.size() + 1);
        double carry = value;
        for (double component : m_components) {
            const double sum = carry + component;
            const double virtualComponent = sum - carry;
            const double error = (carry - (sum - virtualComponent)) + (component - virtualComponent);
            if (error != 0) grown.push_back(error);
            carry = sum;
        }
        if (carry != 0) grown.push_back(carry);
        m_components.swap(grown);
    }

    std::vector<double> m_components;
};

int SignOf(double value)
{
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// Relative error bound of a 2 x 2 determinant of differences computed in doubles.
constexpr double kDeterminantErrorBound = 3.3306690738754716e-16 * 2;

}  // namespace

namespace {

// The sign of first + second, computed from the products: the rounded sum when it is clearly away
// from zero, else the exact sum of the products that exactTerms adds up.
template <typename ExactTerms> int SignOfSum(double first, double second, ExactTerms exactTerms)
{
    const double sum = first + second;
    if (std::fabs(sum) > kDeterminantErrorBound * (std::fabs(first) + std::fabs(second)) || !std::isfinite(sum))
        return SignOf(sum);
    Expansion exact;
    exactTerms(exact);
    return exact.Sign();
}

}  // namespace

int OrientationSign(const CDPoint& a, const CDPoint& b, const CDPoint& p)
{
    // (bx - ax)(py - ay) - (by - ay)(px - ax), multiplied out; the products ax * ay cancel.
    return SignOfSum((b.x - a.x) * (p.y - a.y), -((b.y - a.y) * (p.x - a.x)), [&](Expansion& sum) {
        sum.AddProduct(b.x, p.y);
        sum.SubtractProduct(b.x, a.y);
        sum.SubtractProduct(a.x, p.y);
        sum.SubtractProduct(b.y, p.x);
        sum.AddProduct(b.y, a.x);
        sum.AddProduct(a.y, p.x);
    });
}

int DotSign(const CDPoint& a, const CDPoint& b, const CDPoint& c)
{
    // (bx - ax)(cx - ax) + (by - ay)(cy - ay), multiplied out.
    return SignOfSum((b.x - a.x) * (c.x - a.x), (b.y - a.y) * (c.y - a.y), [&](Expansion& sum) {
        sum.AddProduct(b.x, c.x);
        sum.SubtractProduct(b.x, a.x);
        sum.SubtractProduct(a.x, c.x);
        sum.AddProduct(a.x, a.x);
        sum.AddProduct(b.y, c.y);
        sum.SubtractProduct(b.y, a.y);
        sum.SubtractProduct(a.y, c.y);
        sum.AddProduct(a.y, a.y);
    });
}

namespace {

// 0 for directions in the half turn [0, pi) counter-clockwise from u (u itself included), 1 for
// the other half.
int HalfFrom(const CDPoint& apex, const CDPoint& u, const CDPoint& w)
{
    const int side = OrientationSign(apex, u, w);
    if (side > 0) return 0;
    if (side < 0) return 1;
    return DotSign(apex, u, w) > 0 ? 0 : 1;
}

// Whether the counter-clockwise angle from u to w1 is at most that from u to w2.
bool NotFurther(const CDPoint& apex, const CDPoint& u, const CDPoint& w1, const CDPoint& w2)
{
    const int half1 = HalfFrom(apex, u, w1);
    const int half2 = HalfFrom(apex, u, w2);
    if (half1 != half2) return half1 < half2;
    return OrientationSign(apex, w1, w2) >= 0;
}

}  // namespace

bool InCounterClockwiseSweep(const CDPoint& apex, const CDPoint& u, const CDPoint& v, const CDPoint& d)
{
    return NotFurther(apex, u, d, v);
}
