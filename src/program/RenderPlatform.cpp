#include "program/RenderPlatform.h"
#include "program/RenderPlatformPlugin.h"

#include "platform/QPainterGraphics.h"

#include <QFile>
#include <QtCore/private/qeventdispatcher_unix_p.h>
#include <QtGui/private/qfontconfigdatabase_p.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <fontconfig/fontconfig.h>

namespace nodalux {
namespace {

// The face the plot is drawn in, where Debian's fonts-dejavu-core puts it. The plot uses no
// other weight or slant.
constexpr char plotFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The system's fonts through fontconfig, as every Qt program on the desktop has them, but
// read only when needed: until then the database holds the plot's font alone, read
// straight from its file. Every engine is FreeType's, set up as the font asks: the plot asks
// for its hinting and antialiasing itself, so the glyphs are those the window program draws
// (unless antialiasing is switched off in the desktop's font settings, which the window
// follows and a file does not).
class RenderFonts final : public QFontconfigDatabase {
public:
    RenderFonts() = default;
    RenderFonts(const RenderFonts&) = delete;
    RenderFonts& operator=(const RenderFonts&) = delete;
    // Qt's part of the database ends by releasing fontconfig's configuration, which would
    // have it read first if it never was: hand it an empty one instead.
    ~RenderFonts() override {
        if (!m_system) {
            FcConfig* const empty = FcConfigCreate();
            FcConfigSetCurrent(empty);
            FcConfigDestroy(empty);
        }
    }

    void populateFontDatabase() override {
        // Filled again after an invalidation: with everything, once everything was needed.
        if (m_system || !registerPlotFont()) {
            m_system = true;
            QFontconfigDatabase::populateFontDatabase();
        }
    }

    // Asked when a letter is missing from the font in use: the one moment the rest of the
    // system's fonts are wanted.
    QStringList fallbacksForFamily(const QString& family, QFont::Style style,
                                   QFont::StyleHint styleHint,
                                   QChar::Script script) const override {
        useSystemFonts();
        return QFontconfigDatabase::fallbacksForFamily(family, style, styleHint, script);
    }

    QString resolveFontFamilyAlias(const QString& family) const override {
        if (!m_system && family.compare(QLatin1String(QPainterGraphics::defaultFontName),
                                        Qt::CaseInsensitive) == 0) {
            return family;
        }
        useSystemFonts();
        return QFontconfigDatabase::resolveFontFamilyAlias(family);
    }

    QFontEngine* fontEngine(const QFontDef& fontDef, void* handle) override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): fontconfig's settings are skipped
        return QFreeTypeFontDatabase::fontEngine(fontDef, handle);
    }

    QFont defaultFont() const override {
        return m_system ? QFontconfigDatabase::defaultFont()
                        : QFont(QLatin1String(QPainterGraphics::defaultFontName));
    }

private:
    // False when the plot's font is not where it is expected: then the system decides.
    static bool registerPlotFont() {
        return QFile::exists(QLatin1String(plotFontFile)) &&
               QFreeTypeFontDatabase::addTTFile(QByteArray(), plotFontFile)
                   .contains(QLatin1String(QPainterGraphics::defaultFontName));
    }

    void useSystemFonts() const {
        if (!m_system) {
            m_system = true;
            // Registering is the database's business whatever the caller's constness.
            const_cast<RenderFonts*>(this)->QFontconfigDatabase::populateFontDatabase();
        }
    }

    mutable bool m_system = false;
};

// A screen is where Qt looks for the resolution and the antialiasing of text: that of the
// offscreen screen the window program's pictures are made with in tests, 96 dots per inch
// and no subpixel antialiasing.
class RenderScreen final : public QPlatformScreen {
public:
    QRect geometry() const override { return {0, 0, 800, 600}; }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_RGB32; }
    QDpi logicalDpi() const override { return {96.0, 96.0}; }
    QDpi logicalBaseDpi() const override { return {96.0, 96.0}; }
};

class RenderIntegration final : public QPlatformIntegration {
public:
    RenderIntegration() : m_screen(new RenderScreen) {
        QWindowSystemInterface::handleScreenAdded(m_screen);
    }
    ~RenderIntegration() override { QWindowSystemInterface::handleScreenRemoved(m_screen); }

    // Files only: a window is given nothing to draw into.
    QPlatformWindow* createPlatformWindow(QWindow* window) const override {
        return new QPlatformWindow(window);
    }
    QPlatformBackingStore* createPlatformBackingStore(QWindow*) const override { return nullptr; }
    QAbstractEventDispatcher* createEventDispatcher() const override {
        return new QEventDispatcherUNIX;
    }
    QPlatformFontDatabase* fontDatabase() const override { return &m_fonts; }

private:
    RenderScreen* m_screen; // Qt's from when it is added
    mutable RenderFonts m_fonts;
};

} // namespace

} // namespace nodalux

QPlatformIntegration* RenderPlatformPlugin::create(const QString& key, const QStringList&) {
    if (key.compare(QLatin1String(nodalux::renderPlatformName), Qt::CaseInsensitive) != 0) {
        return nullptr;
    }
    return new nodalux::RenderIntegration;
}
