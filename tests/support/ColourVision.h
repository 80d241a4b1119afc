#pragma once

// How far apart two colours look, to a normal eye and to a red-green colour-blind one: the
// Machado, Oliveira and Fernandes (2009) simulation of dichromacy (severity 1) on linear sRGB,
// CIELAB under D65 and the CIEDE2000 colour difference.

#include <QColor>
#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tessaro::testing {

/// The eyes a colour is seen with.
enum class Vision { Normal, Deuteranopia, Protanopia };

inline const char* VisionName(Vision vision) {
    switch (vision) {
    case Vision::Normal:
        return "normal vision";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Protanopia:
        return "protanopia";
    }
    return "";
}

inline double LinearChannel(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

inline double GammaChannel(double linear) {
    linear = std::clamp(linear, 0.0, 1.0);
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

/// The colour as an eye with this vision sees it, given as the colour a normal eye would see
/// alike.
inline QColor Simulated(const QColor& colour, Vision vision) {
    using Matrix = std::array<std::array<double, 3>, 3>;
    static constexpr Matrix deuteranopia{{{0.367322, 0.860646, -0.227968},
                                          {0.280085, 0.672501, 0.047413},
                                          {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix protanopia{{{0.152286, 1.052583, -0.204868},
                                        {0.114503, 0.786281, 0.099216},
                                        {-0.003882, -0.048116, 1.051998}}};
    if (vision == Vision::Normal)
        return colour;
    const Matrix& m = vision == Vision::Deuteranopia ? deuteranopia : protanopia;
    const double in[3] = {LinearChannel(colour.redF()), LinearChannel(colour.greenF()),
                          LinearChannel(colour.blueF())};
    double out[3];
    for (int row = 0; row < 3; ++row)
        out[row] = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
    return QColor::fromRgbF(float(GammaChannel(out[0])), float(GammaChannel(out[1])),
                            float(GammaChannel(out[2])));
}

/// A colour in CIELAB (D65 white).
struct Lab {
    double L, a, b;
};

inline Lab ToLab(const QColor& colour) {
    const double r = LinearChannel(colour.redF()), g = LinearChannel(colour.greenF()),
                 b = LinearChannel(colour.blueF());
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

/// The CIEDE2000 difference of two colours: about 1 is just noticeable side by side.
inline double DeltaE2000(const Lab& one, const Lab& two) {
    const double pi = std::numbers::pi;
    const auto degrees = [pi](double radians) {
        return radians * 180 / pi;
    };
    const auto radians = [pi](double degrees) {
        return degrees * pi / 180;
    };
    const auto pow7 = [](double v) {
        return std::pow(v, 7);
    };
    const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(two.a, two.b);
    const double cMean = (c1 + c2) / 2;
    const double g = 0.5 * (1 - std::sqrt(pow7(cMean) / (pow7(cMean) + pow7(25))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
    const double c1p = std::hypot(a1, one.b), c2p = std::hypot(a2, two.b);
    const auto hue = [&](double b, double a) {
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = c1p == 0 ? 0 : hue(one.b, a1), h2 = c2p == 0 ? 0 : hue(two.b, a2);
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dL = two.L - one.L, dC = c2p - c1p;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
    const double lMean = (one.L + two.L) / 2, cpMean = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    if (c1p * c2p != 0) {
        hMean = (h1 + h2) / 2;
        if (std::abs(h1 - h2) > 180)
            hMean += hMean < 180 ? 180 : -180;
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rC = 2 * std::sqrt(pow7(cpMean) / (pow7(cpMean) + pow7(25)));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                     rT * (dC / sC) * (dH / sH));
}

/// How far apart two colours look to an eye with this vision (CIEDE2000).
inline double SeenDifference(const QColor& one, const QColor& two, Vision vision) {
    return DeltaE2000(ToLab(Simulated(one, vision)), ToLab(Simulated(two, vision)));
}

/// The closest two of a set of colours as an eye with this vision sees them: the difference and
/// the indexes of the pair.
struct ClosestPair {
    double difference = 0;
    int first = -1;
    int second = -1;
};

inline ClosestPair Closest(const QList<QColor>& colours, Vision vision) {
    ClosestPair closest{1e9, -1, -1};
    for (int i = 0; i < colours.size(); ++i)
        for (int j = i + 1; j < colours.size(); ++j)
            if (const double d = SeenDifference(colours[i], colours[j], vision);
                d < closest.difference)
                closest = {d, i, j};
    return closest;
}

} // namespace tessaro::testing
