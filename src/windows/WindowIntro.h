#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace nodalux {

class App;

// The introduction and about box: the logo, what the program plots, the version, and the
// choice of the radial or the angular part. Enter chooses the radial part.
class WindowIntro : public QWidget {
    Q_OBJECT

public:
    explicit WindowIntro(App& app);

    void setAboutText(const QString& text);
    void setVersionText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void choose(bool radial);

    App& m_app;
    QLabel* m_about;
    QLabel* m_version;
    QLabel* m_keyboardHint;
    QPushButton* m_radial;
};

} // namespace nodalux
