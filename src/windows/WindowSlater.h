#pragma once

#include "windows/RealAtomPanel.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace nodalux {

// Z* from Slater's rules: pick an element and one of its orbitals, see the configuration,
// Slater's groups and the shielding term by term, and plot the orbital at that Z* ("Plot")
// or add it to the curves already there ("Add").
class WindowSlater : public QWidget {
    Q_OBJECT

public:
    enum class ChargeUse { plot, add };
    // Puts a Z* piece bound to orbital (n, l), such as "4s=2.2", on the radial plot: in
    // place of the Z* text (plot) or after it (add).
    using UseCharge = std::function<void(ChargeUse use, const QString& piece, int n, int l)>;

    // Floats over plotWindow, beside it where there is room. With atoms, it offers the
    // real atom's self-consistent orbitals too, handing the curves to draw to showReal.
    WindowSlater(QWidget& plotWindow, UseCharge useCharge, AtomCache* atoms = nullptr,
                 RealAtomPanel::ShowReal showReal = {});

    // Selects element Z (1 to 86) and its orbital (n, l), if it has one.
    void choose(int Z, int n, int l);

private:
    QLayout* makeLayout();
    void connectHandlers();
    void placeBeside(const QWidget& plotWindow);
    void showNoMatch();

    void filter(const QString& text);
    void elementChosen();
    void orbitalChosen();
    void useCharge(ChargeUse use);

    UseCharge m_useCharge;
    QLineEdit* m_search;
    QListWidget* m_elements;
    QComboBox* m_orbitals;
    QLabel* m_configuration;
    QLabel* m_grouping;
    QLabel* m_shielding;
    QLabel* m_charge;
    RealAtomPanel* m_real = nullptr;
    QPushButton* m_plot;
    QPushButton* m_add;
    QPushButton* m_close;
    QString m_piece; // the Z* piece of the chosen orbital, "4s=2.2"
};

} // namespace nodalux
