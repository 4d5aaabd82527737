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
    if (BitBtn1)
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
    imgLogo = picture("imgLogo", {8, 12, 32, 32}, "abouticon", QStringLiteral("Wordlatch icon"));
    Image2 = picture("Image2", {74, 12, 225, 65}, "aboutlogo",
                     QStringLiteral("Wordlatch Game Edition logo"));
    const QFont heading = PixelFont("Arial", 13, true);
    Label5 = label("Label5", 74, 62, QStringLiteral("G   A   M   E"), heading);
    Label6 = label("Label6", 173, 62, QStringLiteral("E   D   I   T   I   O   N"), heading);
    Label1 = label("Label1", 76, 84, QStringLiteral("Crossword puzzles for %1").arg(SystemName()),
                   font());
    Label3 =
        label("Label3", 76, 100,
              QStringLiteral("Version " XWD_VERSION_SHORT "  (Build " XWD_VERSION ")"), font());

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(75, 156, 250, 2);

    const QFont figures = PixelFont("Arial", 11);
    lblPhysMem = label("lblPhysMem", 76, 168,
                       QStringLiteral("Memory Available to %1:").arg(SystemName()), figures);
    lblFreeRes = label("lblFreeRes", 76, 184, QStringLiteral("System Resources:"), figures);
    PhysMem = label("PhysMem", 0, 168, QStringLiteral("0"), figures);
    FreeRes = label("FreeRes", 0, 184, QStringLiteral("0"), figures);
    for (QLabel *l : {PhysMem, FreeRes}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        PlaceRightAligned(l, kFiguresRight, l->y());
    }

    BitBtn1 = new QPushButton(QIcon(QStringLiteral(":/pictures/okglyph.png")), QStringLiteral("OK"),
                              this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(248, 221, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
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
    PhysMem->setText(MemoryFigure(memory_ ? memory_() : PhysicalMemoryBytes()));
    PlaceRightAligned(PhysMem, kFiguresRight, 168);
    FreeRes->setText(QString::asprintf("%d%% Free", resources_.Percent(0)));
    PlaceRightAligned(FreeRes, kFiguresRight, 184);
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
