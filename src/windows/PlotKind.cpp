#include "windows/PlotKind.h"

#include "plot/Display.h"

namespace nodalux {

QString plotTitle(PlotKind kind) {
    const std::string_view title = kind == PlotKind::radial    ? radialTitle
                                   : kind == PlotKind::angular ? angularTitle
                                                               : orbitalTitle;
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

} // namespace nodalux
