#pragma once

#include "windows/ChooserWindow.h"

#include <array>

class QCheckBox;
class QRadioButton;

namespace nodalux {

// The angular chooser: which of the 16 angular functions is drawn, in which of five
// planes or cones, and whether squared. The orbitals' names are painted beside their
// buttons; every click goes straight into the plot state and the plot follows.
class WindowAngchoice : public ChooserWindow {
    Q_OBJECT

public:
    explicit WindowAngchoice(App& app);

protected:
    void process() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void switchToRadial();

    std::array<QRadioButton*, 16> m_orbitals{};
    std::array<QRadioButton*, 5> m_views{};
    QCheckBox* m_square;
};

} // namespace nodalux
