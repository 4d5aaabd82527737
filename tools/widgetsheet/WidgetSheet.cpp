// Writes a PNG sheet of the display components: the clue bar, a gradient
// label at several angles, gradient letters and turned captions.
#include "widgets/ShadowLabel.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <cstdio>

using namespace xwd;

namespace {

std::unique_ptr<ShadowLabel> Caption(const QString &text, int pixels, TColor color) {
    auto label = std::make_unique<ShadowLabel>();
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(true);
    label->setFont(font);
    label->SetFontColor(color);
    label->setText(text);
    return label;
}

void Place(QImage &sheet, QWidget &widget, int x, int y) { widget.render(&sheet, QPoint(x, y)); }

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s sheet.png\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");

    QImage sheet(560, 420, QImage::Format_RGB32);
    sheet.fill(Qt::white);

    ShadowLabel clueBar;
    ApplyClueBarLook(&clueBar);
    clueBar.setText("14 Across: Capital of France (5)");
    clueBar.resize(540, 20);
    Place(sheet, clueBar, 10, 10);

    const int angles[] = {0, 45, 90, 135, 180, 270};
    for (int i = 0; i < 6; ++i) {
        auto label = Caption(QString("%1\u00B0").arg(angles[i]), 18, clWhite);
        label->setAlignment(Qt::AlignCenter);
        label->resize(80, 80);
        label->SetShadowColor(clBlack);
        label->SetShadowDepthX(1);
        label->SetShadowDepthY(1);
        label->Background()->SetStyle("TGradientFill");
        auto *gradient = qobject_cast<TGradientFill *>(label->Background());
        gradient->SetFromColor(clNavy);
        gradient->SetToColor(clYellow);
        gradient->SetAngle(angles[i]);
        Place(sheet, *label, 10 + i * 90, 45);
    }

    auto letters = Caption("GRADIENT LETTERS", 34, clBlack);
    letters->SetColor(clSilver);
    letters->setAlignment(Qt::AlignCenter);
    letters->resize(540, 50);
    letters->SetShadowColor(clGray);
    letters->SetShadowDepthX(2);
    letters->SetShadowDepthY(2);
    letters->Foreground()->SetStyle("TGradientFill");
    auto *pattern = qobject_cast<TGradientFill *>(letters->Foreground());
    pattern->SetFromColor(clRed);
    pattern->SetToColor(clBlue);
    Place(sheet, *letters, 10, 140);

    int x = 10;
    for (int angle : {30, 90, -45, 180}) {
        auto turned = Caption(QString("Turned %1\u00B0\r\nsecond line").arg(angle), 16, clMaroon);
        turned->SetColor(RGBColor(0xF0, 0xF0, 0xE0));
        turned->setAlignment(Qt::AlignCenter | Qt::AlignTop);
        turned->SetShadowColor(clSilver);
        turned->SetShadowDepthX(-1);
        turned->SetShadowDepthY(1);
        turned->SetAutoSize(true);
        turned->SetAngle(angle);
        Place(sheet, *turned, x, 205);
        x += turned->width() + 12;
    }

    auto disabled = Caption("Disabled label", 16, clNavy);
    disabled->SetColor(clSilver);
    disabled->SetShadowDepthX(1);
    disabled->SetShadowDepthY(1);
    disabled->resize(160, 24);
    disabled->setEnabled(false);
    Place(sheet, *disabled, 10, 385);

    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
