#include "tools/AboutBox.h"

#include "XwdVersion.h"
#include "platform/MachineStatus.h"
#include "platform/SystemMetrics.h"
#include "tools/FreeResources.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <cmath>

namespace xwd {

namespace {

constexpr int kFiguresRight = 325;

QFont PixelFont(const char *family, int pixels, bool bold = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

AboutBox::AboutBox(FreeResources &resources, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      resources_(resources) {
    setObjectName(QStringLiteral("XwdGameAboutForm"));
    setWindowTitle(QStringLiteral("About Wordlatch Game Edition"));
    setFixedSize(339, 254);
    setFont(PixelFont("MS Sans Serif", 11));
    SetSilverFace(this);
}

void AboutBox::CreateControls() {
    if (memoryFigure_)
        return;
    const auto label = [this](const char *name, int left, int top, const QString &text,
                              const QFont &font) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setFont(font);
        l->move(left, top);
        l->adjustSize();
        return l;
    };
    const auto picture = [this](const char *name, const QRect &place, const char *file,
                                const QString &spoken) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setAccessibleName(spoken);
        l->setGeometry(place);
        l->setPixmap(QPixmap(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(file))));
        return l;
    };
    picture("imgLogo", {8, 12, 32, 32}, "abouticon", QStringLiteral("Wordlatch icon"));
    picture("Image2", {74, 12, 225, 65}, "aboutlogo",
            QStringLiteral("Wordlatch Game Edition logo"));
    const QFont heading = PixelFont("Arial", 13, true);
    label("Label5", 74, 62, QStringLiteral("G   A   M   E"), heading);
    label("Label6", 173, 62, QStringLiteral("E   D   I   T   I   O   N"), heading);
    label("Label1", 76, 84, QStringLiteral("Crossword puzzles for %1").arg(SystemName()), font());
    label("Label3", 76, 100,
          QStringLiteral("Version " XWD_VERSION_SHORT "  (Build " XWD_VERSION ")"), font());

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Bevel1"));
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(75, 156, 250, 2);

    const QFont figures = PixelFont("Arial", 11);
    label("lblPhysMem", 76, 168, QStringLiteral("Memory Available to %1:").arg(SystemName()),
          figures);
    label("lblFreeRes", 76, 184, QStringLiteral("System Resources:"), figures);
    memoryFigure_ = label("PhysMem", 0, 168, QStringLiteral("0"), figures);
    resourcesFigure_ = label("FreeRes", 0, 184, QStringLiteral("0"), figures);
    for (QLabel *l : {memoryFigure_, resourcesFigure_}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        PlaceRightAligned(l, kFiguresRight, l->y());
    }

    auto *ok = new QPushButton(QIcon(QStringLiteral(":/pictures/okglyph.png")),
                               QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setGeometry(248, 221, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Made while the box is being shown, when new children stay hidden unless told.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show();
}

AboutBox::~AboutBox() = default;

void AboutBox::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FillFigures();
}

QString AboutBox::MemoryFigure(quint64 totalBytes) {
    const qlonglong kb = qlonglong(std::llround(double(totalBytes) / 1024.0));
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return (kb == 0 ? QString() : locale.toString(kb)) + QStringLiteral(" KB");
}

void AboutBox::FillFigures() {
    CreateControls();
    memoryFigure_->setText(MemoryFigure(memory_ ? memory_() : PhysicalMemoryBytes()));
    PlaceRightAligned(memoryFigure_, kFiguresRight, 168);
    resourcesFigure_->setText(QString::asprintf("%d%% Free", resources_.Percent(0)));
    PlaceRightAligned(resourcesFigure_, kFiguresRight, 184);
    // Centred on the screen each time it opens.
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// An auto-sized label whose right edge stays where it is anchored.
void AboutBox::PlaceRightAligned(QLabel *label, int right, int top) {
    label->adjustSize();
    label->move(right - label->width(), top);
}

} // namespace xwd
