/*
 * Evaluates the sixteen real angular functions of the s, p, d and f orbitals in double precision
 * and returns them as float. Every normalisation goes through N, with a square root of pi rounded
 * to float first.
 */
#include "orbitals/angular.h"

#include <cmath>
#include <numbers>

namespace nodalux {
namespace {

// sqrt(pi) enters every normalisation rounded to single precision.
const double sqrtPi = static_cast<float>(std::sqrt(std::numbers::pi));

// N(k, c) = sqrt(k) / (c sqrt(pi)); for example the p constant N(3, 2) is about 0.4886.
double N(double k, double c) {
    return std::sqrt(k) / c / sqrtPi;
}

} // namespace

float angular(std::int64_t angorbital, std::int64_t angview, float theta, float phi) {
    const double t = theta;
    const double p = phi;
    const double st = std::sin(t);
    const double ct = std::cos(t);
    const double sp = std::sin(p);
    const double cp = std::cos(p);
    double value = 0.0;
    switch (angorbital) {
    case 0:
        // 0.5 / sqrt(pi), about 0.2821, is the s value; in view 3 it is halved to about 0.1410.
        value = (angview == 3 ? 0.25 : 0.5) / sqrtPi;
        break;
    case 1:
        value = N(3, 2) * ct;
        break;
    case 2:
        value = N(3, 2) * st * cp;
        break;
    case 3:
        value = N(3, 2) * st * sp;
        break;
    case 4:
        value = N(5, 4) * (3 * ct * ct - 1);
        break;
    case 5:
        value = N(15, 2) * st * ct * cp;
        break;
    case 6:
        value = N(15, 2) * st * ct * sp;
        break;
    case 7:
        value = N(15, 4) * st * st * std::cos(2 * p);
        break;
    case 8:
        value = N(15, 4) * st * st * std::sin(2 * p);
        break;
    case 9:
        value = N(7, 4) * (5 * std::pow(ct, 3.0) - 3 * ct);
        break;
    case 10:
        value = N(42, 8) * st * (5 * ct * ct - 1) * cp;
        break;
    case 11:
        value = N(42, 8) * st * (5 * ct * ct - 1) * sp;
        break;
    case 12:
        value = N(105, 4) * st * st * ct * std::sin(2 * p);
        break;
    case 13:
        value = N(105, 4) * st * st * ct * std::cos(2 * p);
        break;
    case 14:
        value = N(70, 8) * std::pow(st, 3.0) * (std::pow(cp, 3.0) - 3 * sp * sp * cp);
        break;
    case 15:
        // The negative of the usual f y(3x^2-y^2) harmonic, as the program has always drawn it.
        value = N(70, 8) * std::pow(st, 3.0) * (std::pow(sp, 3.0) - 3 * cp * cp * sp);
        break;
    // An unknown index leaves value at 0.
    default:
        break;
    }
    return static_cast<float>(value);
}

} // namespace nodalux
