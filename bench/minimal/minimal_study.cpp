// The least a program must do for the studies Velmar's benchmarks time: draw the same normal
// samples from std::mt19937_64 (an engine a block of 4,096 samples, an output an input and
// sample, the same transform), evaluate the same formula, place the median and the 2.5 and
// 97.5 % points with nth_element and fill a 40-bin histogram. One thread, nothing else.
//   minimal_study slide|momentum|damage SAMPLES
// prints the median and the interval of each result, which Velmar's study must match exactly.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// Acklam's approximation of the standard normal's quantile.
double NormalQuantile(double p) {
    constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                            1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                            6.680131188771972e+01,  -1.328068155288572e+01};
    constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                            -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00, 3.754408661907416e+00};
    if (p < 0.02425 || p > 1 - 0.02425) {
        const double q = std::sqrt(-2 * std::log(p < 0.02425 ? p : 1 - p));
        const double x = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
                         ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
        return p > 1 - 0.02425 ? -x : x;
    }
    const double q = p - 0.5, r = q * q;
    return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
           (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
}

struct Input {
    double value, sd;  // sd 0: exact
};

constexpr double kDegree = 0.0174;

// Speed to slide to stop: D, F, B.
const std::vector<Input> kSlide{{120, 5}, {0.7, 0.05}, {0.9, 0.01}};
void Slide(const double* v, double* out) { out[0] = 5.5 * std::sqrt(v[0] * v[1] * v[2]); }

// Momentum at 90 degrees: s1, W1, b1, s2, W2, b2.
const std::vector<Input> kMomentum{{30, 2}, {3200, 100}, {10, 3}, {25, 2}, {2800, 100}, {90, 3}};
void Momentum(const double* v, double* out) {
    out[0] = (v[0] * v[1] * std::sin(v[2] * kDegree) + v[3] * v[4] * std::sin(v[5] * kDegree)) / v[1];
    out[1] = (v[0] * v[1] * std::cos(v[2] * kDegree) + v[3] * v[4] * std::cos(v[5] * kDegree)) / v[4];
}

// Two vehicles of 15 numbers each (size, weight, PDOF, stiffness, crush width, C1..C6, D, A, B,
// G); vehicle 1's PDOF and C3 and vehicle 2's C2 uncertain; vehicle 1 front damage, vehicle 2
// right side, stiffness class 3: the table's coefficients.
const std::vector<Input> kDamage{
    {1, 0}, {3000, 0}, {-20, 5}, {3, 0}, {60, 0}, {10, 0}, {12, 0}, {14, 1}, {12, 0}, {10, 0}, {8, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {1, 0}, {3500, 0}, {90, 0},  {3, 0}, {72, 0}, {5, 0},  {8, 1},  {10, 0}, {8, 0}, {5, 0},  {2, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
double Energy(const double* v, double a, double b, double g) {
    const double* c = v + 5;
    const double linear = c[0] + 2 * c[1] + 2 * c[2] + 2 * c[3] + 2 * c[4] + c[5];
    const double squares = c[0] * c[0] + 2 * c[1] * c[1] + 2 * c[2] * c[2] + 2 * c[3] * c[3] + 2 * c[4] * c[4] +
                           c[5] * c[5] + c[0] * c[1] + c[1] * c[2] + c[2] * c[3] + c[3] * c[4] + c[4] * c[5];
    return (v[4] / 5) * ((a / 2) * linear + (b / 6) * squares + 5 * g);
}
double AngleFactor(double degrees) {
    const double t = std::sin(kDegree * degrees) / std::cos(kDegree * degrees);
    return 1 + t * t;
}
void Figures(double energy, double deltaV, double pdof, double* out) {
    const double total = deltaV / 12 / 1.467;
    const double longitudinal = -std::cos(kDegree * pdof) * total, lateral = -std::sin(kDegree * pdof) * total;
    out[0] = total;
    out[1] = longitudinal == 0 ? 0 : longitudinal;
    out[2] = lateral == 0 ? 0 : lateral;
    out[3] = energy / 12;
}
void Damage(const double* v, double* out) {
    const double* v2 = v + 15;
    double e1 = Energy(v, 317, 56, 901), e2 = Energy(v2, 173, 57, 263);
    e1 = std::fabs(v[2]) <= 45 ? e1 * AngleFactor(std::fabs(v[2])) : 2 * e1;
    e2 = v2[2] >= 45 && v2[2] <= 135 ? e2 * AngleFactor(std::fabs(std::fabs(v2[2]) - 90)) : 2 * e2;
    const double m1 = v[1] / 386.4, m2 = v2[1] / 386.4, both = e1 + e2;
    Figures(e1, std::sqrt(2 * both / (m1 * (m1 / m2 + 1))), v[2], out);
    Figures(e2, std::sqrt(2 * both / (m2 * (m2 / m1 + 1))), v2[2], out + 4);
}

// The point at share p of the values, between the two sorted values it falls between.
double Between(std::vector<double>& s, std::size_t at, double position, std::size_t upTo) {
    const double value = s[at];
    if (at + 1 >= s.size()) return value;
    const double above = *std::min_element(s.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                           s.begin() + static_cast<std::ptrdiff_t>(upTo));
    return value + (above - value) * (position - static_cast<double>(at));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return std::fprintf(stderr, "usage: minimal_study slide|momentum|damage SAMPLES\n"), 2;
    const bool slide = std::strcmp(argv[1], "slide") == 0, momentum = std::strcmp(argv[1], "momentum") == 0;
    const std::vector<Input>& inputs = slide ? kSlide : momentum ? kMomentum : kDamage;
    void (*formula)(const double*, double*) = slide ? Slide : momentum ? Momentum : Damage;
    const std::size_t results = slide ? 1 : momentum ? 2 : 8, n = std::strtoull(argv[2], nullptr, 10);
    if (n < 2) return std::fprintf(stderr, "minimal_study: at least two samples\n"), 2;

    std::vector<std::vector<double>> samples;
    for (std::size_t r = 0; r < results; ++r) samples.emplace_back(n);
    std::vector<double> values(inputs.size());
    std::array<double, 8> out{};
    for (std::size_t first = 0; first < n; first += 4096) {
        std::mt19937_64 engine(Mix(Mix(1) ^ (first / 4096)));
        for (std::size_t s = first; s < std::min(n, first + 4096); ++s) {
            for (std::size_t i = 0; i < inputs.size(); ++i) {
                const double p = (static_cast<double>(engine() >> 11) + 0.5) / 9007199254740992.0;
                values[i] = inputs[i].sd == 0 ? inputs[i].value : inputs[i].value + inputs[i].sd * NormalQuantile(p);
            }
            formula(values.data(), out.data());
            for (std::size_t r = 0; r < results; ++r) samples[r][s] = out[r];
        }
    }
    for (std::vector<double>& s : samples) {
        const double last = static_cast<double>(n - 1);
        const double tail = (1 - 95.0 / 100) / 2;  // as Velmar works the 95 % interval's tails out
        const double pLow = tail * last, pMid = 0.5 * last, pHigh = (1 - tail) * last;
        const auto low = static_cast<std::size_t>(pLow), mid = static_cast<std::size_t>(pMid),
                   high = static_cast<std::size_t>(pHigh);
        const auto at = [&](std::size_t k) { return s.begin() + static_cast<std::ptrdiff_t>(k); };
        std::nth_element(s.begin(), at(mid), s.end());
        std::nth_element(s.begin(), at(low), at(mid));
        std::nth_element(at(mid + 1), at(high), s.end());
        const double median = Between(s, mid, pMid, high + 1), lower = Between(s, low, pLow, mid + 1),
                     upper = Between(s, high, pHigh, n);
        const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
        std::array<long, 40> bins{};
        const double width = (*hi - *lo) / 40;
        for (double v : s) ++bins[static_cast<std::size_t>(std::min(39, static_cast<int>((v - *lo) / width)))];
        std::printf("%.17g %.17g %.17g %ld\n", median, lower, upper, bins[20]);
    }
    return 0;
}
