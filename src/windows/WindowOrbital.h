#pragma once

#include "core/PlotState.h"
#include "windows/ChooserWindow.h"

#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace nodalux {

// The largest Z* the orbital chooser takes: beyond it the orbital is smaller than the
// grid can resolve.
inline constexpr Single maxOrbitalCharge = 1000.0f;

// The angular function that n allows in place of angorbital: angorbital itself where its l
// is below n, else the first function of the largest l that n allows.
Integer allowedAngular(Integer n, Integer angorbital);

// The orbital chooser: n, one of the 16 real angular functions with l below n, Z*, the
// probability the surface encloses, what is shown (the surface, the cut through the
// nucleus or both) and the plane of the cut. Every change goes straight into the plot
// state and the plot follows; a Z* that is not a positive number is not taken.
class WindowOrbital : public ChooserWindow {
    Q_OBJECT

public:
    WindowOrbital(PlotState& s, QWidget& plotWindow, ChooserActions& actions,
                  std::function<void()> exportMesh);

protected:
    void process() override;

private:
    void addControls();
    QButtonGroup* addRadioColumn(QRadioButton** buttons, int count, const char* name,
                                 const QStringList& captions, const QRect& box,
                                 const QString& title, const char* boxName);
    void connectHandlers();
    void restoreFromState();
    void chooseN(int n);
    void chargeChanged(const QString& text);
    // Only the angular functions with l below n can be chosen.
    void enableForN();

    PlotState& m_state;
    ChooserActions& m_actions;
    std::function<void()> m_exportMesh;
    QComboBox* m_n = nullptr;
    QLineEdit* m_charge = nullptr;
    QSpinBox* m_probability = nullptr;
    QSpinBox* m_meshSize = nullptr;
    std::array<QRadioButton*, 16> m_angular{};
    std::array<QRadioButton*, 3> m_views{};
    std::array<QRadioButton*, 4> m_planes{};
    QButtonGroup* m_angularGroup = nullptr;
    QButtonGroup* m_viewGroup = nullptr;
    QButtonGroup* m_planeGroup = nullptr;
    QPushButton* m_export = nullptr;
};

} // namespace nodalux
