#pragma once

#include "windows/ChooserWindow.h"

namespace nodalux {

// Line thickness, font size, main window size, saving size and the time stamp; every
// change takes effect at once.
class WindowPreferences : public ChooserWindow {
    Q_OBJECT

public:
    explicit WindowPreferences(App& app);

protected:
    void process() override {}
};

} // namespace nodalux
