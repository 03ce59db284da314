#pragma once

namespace nodalux {

// The local-density exchange-correlation energy per electron and potential, in Hartree.
struct ExchangeCorrelation {
    double energy = 0;    // per electron
    double potential = 0; // the functional derivative
};

// Slater's exchange of the uniform electron gas, and (when correlation is on) the
// Vosko-Wilk-Nusair fit to Ceperley and Alder's paramagnetic correlation energy.
ExchangeCorrelation localDensity(double density, bool correlation);

} // namespace nodalux
