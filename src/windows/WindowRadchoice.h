#pragma once

#include "core/PlotState.h"
#include "windows/ChooserWindow.h"

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace nodalux {

// The radial chooser: which of the 21 orbitals are drawn, for which Z* values, up to which
// radius, R or R^2 r^2, and whether r also runs negative. Every edit goes straight into the
// plot state and the plot follows.
class WindowRadchoice : public ChooserWindow {
    Q_OBJECT

public:
    WindowRadchoice(PlotState& s, QWidget& plotWindow, ChooserActions& actions);

    // The Z* piece bound to orbital i (0 to 20), such as "4s=2.2", in place of the Z* text,
    // with only that orbital ticked.
    void plotCharge(const QString& piece, int i);
    // The piece added to the Z* text (see withChargePiece), and orbital i ticked.
    void addCharge(const QString& piece, int i);
    // Ticks orbital i (0 to 20).
    void tick(int i);

protected:
    void process() override;
    void paintEvent(QPaintEvent* event) override;
    std::vector<PaintedText> paintedTexts() const override;

private:
    struct Buttons {
        QPushButton* clear;
        OutputButtons output;
        QPushButton* angular;
    };
    Buttons addControls();
    QPushButton* addChargeControls();
    void addOrbitalBoxes();
    void addRadiusControls();
    void chainFocus(const Buttons& buttons);
    void connectHandlers(const Buttons& buttons);
    void restoreFromState();

    void chargesChanged(const QString& text);
    void showUnread(const std::vector<std::string>& unread);
    void clear();
    void switchToAngular();

    PlotState& m_state;
    ChooserActions& m_actions;
    QLineEdit* m_charges = nullptr;
    QLineEdit* m_radius = nullptr;
    std::array<QCheckBox*, 21> m_orbitals{};
    QCheckBox* m_square = nullptr;
    QCheckBox* m_plusMinus = nullptr;
};

} // namespace nodalux
