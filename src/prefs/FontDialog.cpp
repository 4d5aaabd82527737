#include "prefs/FontDialog.h"

#include "prefs/StandardColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

namespace xwd {

namespace {

// Style list rows and their style bits (bold 1, italic 2).
constexpr int kStyleBits[] = {0, 2, 1, 3};
const char *const kStyleNames[] = {"Regular", "Italic", "Bold", "Bold Italic"};

QIcon Swatch(TColor c) {
    QPixmap pm(16, 12);
    pm.fill(ToQColor(c));
    return QIcon(pm);
}

} // namespace

FontDialog::FontDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FontDialog1"));
    setWindowTitle(QStringLiteral("Font"));

    FamilyList = new QListWidget(this);
    FamilyList->setObjectName(QStringLiteral("FamilyList"));
    FamilyList->setAccessibleName(QStringLiteral("Font"));
    // Outline fonts only, of whatever format Qt draws at any size (TrueType,
    // OpenType, Type 1, CFF): bitmap fonts exist in a few sizes and would not
    // follow the grid's square size. The note under the list says so.
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isSmoothlyScalable(family))
            FamilyList->addItem(family);

    StyleList = new QListWidget(this);
    StyleList->setObjectName(QStringLiteral("StyleList"));
    StyleList->setAccessibleName(QStringLiteral("Font style"));
    for (const char *name : kStyleNames)
        StyleList->addItem(QLatin1String(name));

    SizeBox = new QSpinBox(this);
    SizeBox->setObjectName(QStringLiteral("SizeBox"));
    SizeBox->setAccessibleName(QStringLiteral("Size"));
    SizeBox->setRange(MinFontPoints, MaxFontPoints);

    auto *effects = new QGroupBox(QStringLiteral("Effects"), this);
    UnderlineChk = new QCheckBox(QStringLiteral("&Underline"), effects);
    UnderlineChk->setObjectName(QStringLiteral("UnderlineChk"));
    StrikeOutChk = new QCheckBox(QStringLiteral("Stri&keout"), effects);
    StrikeOutChk->setObjectName(QStringLiteral("StrikeOutChk"));
    ColorBox = new QComboBox(effects);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->setAccessibleName(QStringLiteral("Color"));
    for (size_t i = 0; i < StandardColors.size(); ++i)
        ColorBox->addItem(Swatch(StandardColors[i]), QLatin1String(StandardColorNames[i]),
                          QVariant::fromValue(uint(StandardColors[i])));
    auto *effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(UnderlineChk);
    effectsLayout->addWidget(StrikeOutChk);
    auto *colorLabel = new QLabel(QStringLiteral("&Color:"), effects);
    colorLabel->setBuddy(ColorBox);
    effectsLayout->addWidget(colorLabel);
    effectsLayout->addWidget(ColorBox);

    auto *sampleBox = new QGroupBox(QStringLiteral("Sample"), this);
    Sample = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
    Sample->setObjectName(QStringLiteral("Sample"));
    Sample->setAccessibleName(QStringLiteral("Sample"));
    Sample->setAlignment(Qt::AlignCenter);
    Sample->setMinimumSize(180, 60);
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(Sample);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    const auto caption = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(caption(QStringLiteral("&Font:"), FamilyList), 0, 0);
    grid->addWidget(caption(QStringLiteral("Font st&yle:"), StyleList), 0, 1);
    grid->addWidget(caption(QStringLiteral("&Size:"), SizeBox), 0, 2);
    grid->addWidget(FamilyList, 1, 0);
    grid->addWidget(StyleList, 1, 1);
    grid->addWidget(SizeBox, 1, 2, Qt::AlignTop);
    grid->addWidget(effects, 2, 0);
    grid->addWidget(sampleBox, 2, 1, 1, 2);
    FontKindNote = new QLabel(
        QStringLiteral("Scalable outline fonts (TrueType, OpenType, Type 1, CFF)"), this);
    FontKindNote->setObjectName(QStringLiteral("FontKindNote"));
    grid->addWidget(FontKindNote, 3, 0, 1, 3);
    grid->addWidget(buttons, 4, 0, 1, 3);

    connect(FamilyList, &QListWidget::currentRowChanged, this, &FontDialog::ShowSample);
    connect(StyleList, &QListWidget::currentRowChanged, this, &FontDialog::ShowSample);
    connect(SizeBox, &QSpinBox::valueChanged, this, &FontDialog::ShowSample);
    connect(UnderlineChk, &QCheckBox::toggled, this, &FontDialog::ShowSample);
    connect(StrikeOutChk, &QCheckBox::toggled, this, &FontDialog::ShowSample);
    connect(ColorBox, &QComboBox::currentIndexChanged, this, &FontDialog::ShowSample);
}

void FontDialog::SetChoice(const TFont &font) {
    auto found = FamilyList->findItems(font.Name, Qt::MatchFixedString);
    if (found.isEmpty() && !font.Name.isEmpty()) {
        FamilyList->insertItem(0, font.Name);
        found = FamilyList->findItems(font.Name, Qt::MatchFixedString);
    }
    if (!found.isEmpty())
        FamilyList->setCurrentItem(found.constFirst());
    for (int row = 0; row < 4; ++row)
        if (kStyleBits[row] == (font.StyleBits & 3))
            StyleList->setCurrentRow(row);
    SizeBox->setValue(font.Size);
    UnderlineChk->setChecked(font.StyleBits & 4);
    StrikeOutChk->setChecked(font.StyleBits & 8);
    int colour = ColorBox->findData(QVariant::fromValue(uint(font.Color)));
    if (colour < 0) {
        // A colour stored from outside the 16 is kept unless the player picks another.
        ColorBox->addItem(Swatch(font.Color), ColorToString(font.Color),
                          QVariant::fromValue(uint(font.Color)));
        colour = ColorBox->count() - 1;
    }
    ColorBox->setCurrentIndex(colour);
    ShowSample();
}

TFont FontDialog::Choice() const {
    TFont f;
    if (const QListWidgetItem *item = FamilyList->currentItem())
        f.Name = item->text();
    f.Height = 0;
    f.Size = SizeBox->value();
    const int row = std::max(StyleList->currentRow(), 0);
    f.StyleBits =
        kStyleBits[row] | (UnderlineChk->isChecked() ? 4 : 0) | (StrikeOutChk->isChecked() ? 8 : 0);
    f.Color = TColor(ColorBox->currentData().toUInt());
    return f;
}

void FontDialog::ShowSample() {
    const TFont f = Choice();
    Sample->setFont(f.ToQFont(Sample));
    QPalette pal = Sample->palette();
    pal.setColor(QPalette::WindowText, ToQColor(f.Color));
    Sample->setPalette(pal);
}

bool FontDialog::Execute(QWidget *parent, TFont &font) {
    FontDialog dlg(parent);
    dlg.SetChoice(font);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const TFont chosen = dlg.Choice();
    if (!chosen.Name.isEmpty())
        font.Name = chosen.Name;
    font.Height = 0;
    font.Size = chosen.Size;
    font.StyleBits = chosen.StyleBits;
    font.Color = chosen.Color;
    return true;
}

} // namespace xwd
