#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace nodalux {

class App;

// Z* from Slater's rules: pick an element and one of its orbitals, see the configuration,
// Slater's groups and the shielding term by term, and add the Z* to the radial plot.
class WindowSlater : public QWidget {
    Q_OBJECT

public:
    explicit WindowSlater(App& app);

    // Selects element Z (1 to 86) and its orbital (n, l), if it has one.
    void choose(int Z, int n, int l);

private:
    void filter(const QString& text);
    void elementChosen();
    void orbitalChosen();
    void addCharge();

    App& m_app;
    QLineEdit* m_search;
    QListWidget* m_elements;
    QComboBox* m_orbitals;
    QLabel* m_configuration;
    QLabel* m_grouping;
    QLabel* m_shielding;
    QLabel* m_charge;
    QString m_chargeText;
};

} // namespace nodalux
