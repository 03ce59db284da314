#include "windows/WindowPreferences.h"

#include "windows/App.h"
#include "windows/Preferences.h"
#include "windows/Window1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace nodalux {
namespace {

struct Choice {
    const char* caption;
    int left;
    int width;
};

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& title, const QRect& place) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

// A row of exclusive radio buttons in box, at window coordinates; the group reports the
// index of the button that became selected.
QButtonGroup* radioRow(QGroupBox* box, const char* name, int top,
                       std::initializer_list<Choice> choices) {
    auto* group = new QButtonGroup(box);
    int index = 0;
    for (const Choice& choice : choices) {
        auto* button = new QRadioButton(QString::fromUtf8(choice.caption), box);
        button->setObjectName(QString::fromLatin1(name));
        button->setProperty("index", index);
        button->setFont(box->parentWidget()->font()); // the group's title alone is bold
        button->setGeometry(QRect(QPoint(choice.left, top) - box->pos(), QSize(choice.width, 20)));
        group->addButton(button, index++);
    }
    return group;
}

QLabel* greyed(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place.translated(-parent->mapTo(parent->window(), QPoint())));
    label->setEnabled(false);
    return label;
}

} // namespace

WindowPreferences::WindowPreferences(App& app)
    : ChooserWindow(app, QStringLiteral("Preferences"), 275, 290) {
    setObjectName(QStringLiteral("WindowPreferences"));
    PlotState& s = m_app.state();

    QGroupBox* thickness =
        groupBox(this, "GroupBox1", QStringLiteral("Line thickness"), {9, 5, 257, 64});
    QButtonGroup* thicknessGroup =
        radioRow(thickness, "RadioButton1", 29,
                 {{"1", 15, 32}, {"2", 66, 32}, {"3", 117, 32}, {"4", 168, 32}, {"5", 220, 32}});
    greyed(thickness, "StaticText3", QStringLiteral("default"), {64, 49, 59, 20});

    QGroupBox* fontBox = groupBox(this, "GroupBox2", QStringLiteral("Font size"), {9, 74, 257, 64});
    QButtonGroup* fontGroup = radioRow(
        fontBox, "RadioButton2", 98,
        {{"-2", 15, 43}, {"-1", 63, 43}, {"+0", 112, 50}, {"+1", 160, 45}, {"+2", 209, 43}});
    greyed(fontBox, "StaticText4", QStringLiteral("default"), {108, 118, 59, 20});

    QLabel* sizeLabel = addLabel("Label2", QStringLiteral("Window size"), {20, 146, 88, 20}, true);
    sizeLabel->setEnabled(false);
    auto* sizes = new QComboBox(this);
    setControlName(sizes, "PopupMenu1");
    sizes->setGeometry(111, 145 - 5, 150, 30);
    for (const WindowSize& size : windowSizes) {
        sizes->addItem(QString::fromLatin1(size.text));
    }

    QGroupBox* saving = groupBox(this, "GroupBox4", QStringLiteral("Saving size times window size"),
                                 {9, 173, 257, 64});
    QButtonGroup* savingGroup = radioRow(saving, "RadioButton4", 197,
                                         {{"1/2", 15, 43},
                                          {"1", 60, 43},
                                          {"2", 100, 43},
                                          {"3", 140, 43},
                                          {"4", 180, 43},
                                          {"5", 220, 43}});
    greyed(saving, "Label8", QStringLiteral("default"), {176, 217, 59, 20});

    auto* stamp = new QCheckBox(QStringLiteral("Time stamp printing"), this);
    setControlName(stamp, "CheckBoxTimestamp");
    stamp->setGeometry(9, 252, 163, 20);
    QLabel* live = addLabel("StaticText8", QStringLiteral("Live\nEdit"), {168, 244, 36, 36});
    live->setEnabled(false);
    QPushButton* closeButton =
        addButton("PushButton1", QStringLiteral("Close"), {206, 252, 60, 30});
    setDefaultButton(closeButton);

    // The design's choices, before the state's are selected below.
    thicknessGroup->button(1)->setChecked(true);
    fontGroup->button(2)->setChecked(true);
    savingGroup->button(4)->setChecked(true);
    stamp->setChecked(true);

    connect(thicknessGroup, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            m_app.state().linethickness = id + 1;
            m_app.refreshPlot();
        }
    });
    connect(fontGroup, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            setFontChoice(m_app.state(), id);
            m_app.refreshPlot();
        }
    });
    connect(savingGroup, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            m_app.state().ipf = id;
            m_app.refreshPlot();
        }
    });
    connect(stamp, &QCheckBox::toggled, this,
            [this](bool ticked) { m_app.state().istamp = ticked ? 1 : 0; });
    connect(sizes, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(windowSizes.size())) {
            m_app.setPlotSize(windowSizes[static_cast<std::size_t>(row)].width,
                              windowSizes[static_cast<std::size_t>(row)].height);
        }
    });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Opening: stand right of the plot window, bottoms aligned; then the controls take
    // the state, each change raising its handler.
    const QRect plot = m_app.window1().geometry();
    placeBesidePlotWindow(15, plot.y() + plot.height() - height());
    stamp->setChecked(s.istamp == 1);
    const QSize plotSize = m_app.window1().plotSize();
    sizes->setCurrentIndex(windowSizeRow(plotSize.width(), plotSize.height()));
    const auto select = [](QButtonGroup* group, Integer id) {
        if (QAbstractButton* button = group->button(static_cast<int>(id))) {
            button->setChecked(true);
        }
    };
    select(thicknessGroup, s.linethickness - 1);
    select(fontGroup, s.ifont / 2 + 2);
    select(savingGroup, s.ipf);
}

} // namespace nodalux
