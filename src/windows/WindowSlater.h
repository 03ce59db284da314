#pragma once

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
// Slater's groups and the shielding term by term, and add the Z* to the radial plot.
class WindowSlater : public QWidget {
    Q_OBJECT

public:
    // Adds a Z* to the radial plot and ticks orbital (n, l) there.
    using AddCharge = std::function<void(const QString& charge, int n, int l)>;

    // Floats over plotWindow, beside it where there is room.
    WindowSlater(QWidget& plotWindow, AddCharge addCharge);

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
    void addCharge();

    AddCharge m_addCharge;
    QLineEdit* m_search;
    QListWidget* m_elements;
    QComboBox* m_orbitals;
    QLabel* m_configuration;
    QLabel* m_grouping;
    QLabel* m_shielding;
    QLabel* m_charge;
    QPushButton* m_add;
    QPushButton* m_close;
    QString m_chargeText;
};

} // namespace nodalux
