#pragma once
// The data of the side-by-side workloads, shared by bench/chart_peer.cpp and its peer
// workloads_peer.cpp so that both sides draw and append exactly the same points.
#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace peershapes {

// The shapes of data drawn on logarithmic axes.
enum class LogShape {
    Noisy, // log-normal noise: y spans several decades around 1
    Sweep, // a slow rise through seven decades with 5 % noise on it: about every other point is thinned away
    Smooth, // a slow wave through six decades, no noise
    Both, // the sweep on a logarithmic x axis as well
};

inline std::vector<double> logShape(LogShape shape, std::size_t n)
{
    std::vector<double> ys(n);
    std::mt19937 rng(5);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        switch (shape) {
        case LogShape::Noisy: ys[i] = std::pow(10.0, noise(rng)); break;
        case LogShape::Sweep:
        case LogShape::Both: ys[i] = std::pow(10.0, 7.0 * t - 3.0) * (1.0 + 0.05 * noise(rng)); break;
        case LogShape::Smooth: ys[i] = std::pow(10.0, 3.0 * std::sin(static_cast<double>(i) * 1e-5)); break;
        }
    }
    return ys;
}

// Standard normal noise, the values a host appends one at a time.
inline std::vector<double> noise(std::size_t n)
{
    std::vector<double> ys(n);
    std::mt19937 rng(5);
    std::normal_distribution<double> normal(0.0, 1.0);
    for (double& y : ys)
        y = normal(rng);
    return ys;
}

} // namespace peershapes
