#pragma once

#include "core/PlotState.h"
#include "windows/ChooserWindow.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QRadioButton;

namespace nodalux {

// The angular chooser: which of the 16 angular functions is drawn, in which of five
// planes or cones, and whether squared. The orbitals' names are painted beside their
// buttons; every click goes straight into the plot state and the plot follows.
class WindowAngchoice : public ChooserWindow {
    Q_OBJECT

public:
    WindowAngchoice(PlotState& s, QWidget& plotWindow, ChooserActions& actions);

protected:
    void process() override;
    void paintEvent(QPaintEvent* event) override;
    std::vector<PaintedText> paintedTexts() const override;

private:
    // A column of radio buttons in a group box, at window coordinates.
    template <std::size_t count>
    QButtonGroup* addRadioColumn(std::array<QRadioButton*, count>& buttons, const char* boxName,
                                 const QString& title, const QRect& box, const char* name, int top);
    void chainFocus(const OutputButtons& output, QPushButton* radialButton);
    void connectHandlers(QButtonGroup* orbitalGroup, QButtonGroup* viewGroup,
                         QPushButton* radialButton);
    void restoreFromState();
    void switchToRadial();

    PlotState& m_state;
    ChooserActions& m_actions;
    std::array<QRadioButton*, 16> m_orbitals{};
    std::array<QRadioButton*, 5> m_views{};
    QCheckBox* m_square = nullptr;
};

} // namespace nodalux
