/*
 * Builds the font chooser's controls, fills them from a TFont, reads them back into one and keeps
 * a sample in step. Execute ties this together: it constructs the dialog, calls SetChoice, runs it
 * modally and copies Choice into the caller's font only after OK. No TFont is stored in between,
 * since the controls themselves hold the choice. ShowSample reads them through Choice as well, so
 * the sample shows what the caller would get.
 */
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
// Matches kStyleBits index for index, as a list row indexes both: row 1 is Italic, bits 2. Reorder
// the two together.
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

    familyList_ = new QListWidget(this);
    familyList_->setObjectName(QStringLiteral("FamilyList"));
    familyList_->setAccessibleName(QStringLiteral("Font"));
    // Outline fonts only, of whatever format Qt draws at any size (TrueType,
    // OpenType, Type 1, CFF): bitmap fonts exist in a few sizes and would not
    // follow the grid's square size. The note under the list says so.
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isSmoothlyScalable(family))
            familyList_->addItem(family);

    styleList_ = new QListWidget(this);
    styleList_->setObjectName(QStringLiteral("StyleList"));
    styleList_->setAccessibleName(QStringLiteral("Font style"));
    for (const char *name : kStyleNames)
        styleList_->addItem(QLatin1String(name));

    sizeBox_ = new QSpinBox(this);
    sizeBox_->setObjectName(QStringLiteral("SizeBox"));
    sizeBox_->setAccessibleName(QStringLiteral("Size"));
    // The spin box also clamps what SetChoice puts in, so a size of 0 shows as 1.
    sizeBox_->setRange(MinFontPoints, MaxFontPoints);

    auto *effects = new QGroupBox(QStringLiteral("Effects"), this);
    underlineBox_ = new QCheckBox(QStringLiteral("&Underline"), effects);
    underlineBox_->setObjectName(QStringLiteral("UnderlineChk"));
    strikeOutBox_ = new QCheckBox(QStringLiteral("Stri&keout"), effects);
    strikeOutBox_->setObjectName(QStringLiteral("StrikeOutChk"));
    colorBox_ = new QComboBox(effects);
    colorBox_->setObjectName(QStringLiteral("ColorBox"));
    colorBox_->setAccessibleName(QStringLiteral("Color"));
    // Each item carries its colour value as uint data. SetChoice finds the row by that value and
    // Choice reads it back, so the names are labels only.
    for (size_t i = 0; i < StandardColors.size(); ++i)
        colorBox_->addItem(Swatch(StandardColors[i]), QLatin1String(StandardColorNames[i]),
                           QVariant::fromValue(uint(StandardColors[i])));
    auto *effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(underlineBox_);
    effectsLayout->addWidget(strikeOutBox_);
    auto *colorLabel = new QLabel(QStringLiteral("&Color:"), effects);
    // The buddy makes the label's Alt shortcut move the focus to the colour box.
    colorLabel->setBuddy(colorBox_);
    effectsLayout->addWidget(colorLabel);
    effectsLayout->addWidget(colorBox_);

    auto *sampleBox = new QGroupBox(QStringLiteral("Sample"), this);
    sample_ = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
    sample_->setObjectName(QStringLiteral("Sample"));
    sample_->setAccessibleName(QStringLiteral("Sample"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(180, 60);
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    // Makes a label whose shortcut letter focuses the control below it.
    const auto caption = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(caption(QStringLiteral("&Font:"), familyList_), 0, 0);
    grid->addWidget(caption(QStringLiteral("Font st&yle:"), styleList_), 0, 1);
    grid->addWidget(caption(QStringLiteral("&Size:"), sizeBox_), 0, 2);
    grid->addWidget(familyList_, 1, 0);
    grid->addWidget(styleList_, 1, 1);
    grid->addWidget(sizeBox_, 1, 2, Qt::AlignTop);
    grid->addWidget(effects, 2, 0);
    grid->addWidget(sampleBox, 2, 1, 1, 2);
    fontKindNote_ = new QLabel(
        QStringLiteral("Scalable outline fonts (TrueType, OpenType, Type 1, CFF)"), this);
    fontKindNote_->setObjectName(QStringLiteral("FontKindNote"));
    grid->addWidget(fontKindNote_, 3, 0, 1, 3);
    grid->addWidget(buttons, 4, 0, 1, 3);

    // Connected last, because ShowSample reads all these controls and writes to sample_. Filling
    // the colour box above already changes its current index, at a time when sample_ is still
    // null.
    connect(familyList_, &QListWidget::currentRowChanged, this, &FontDialog::ShowSample);
    connect(styleList_, &QListWidget::currentRowChanged, this, &FontDialog::ShowSample);
    connect(sizeBox_, &QSpinBox::valueChanged, this, &FontDialog::ShowSample);
    connect(underlineBox_, &QCheckBox::toggled, this, &FontDialog::ShowSample);
    connect(strikeOutBox_, &QCheckBox::toggled, this, &FontDialog::ShowSample);
    connect(colorBox_, &QComboBox::currentIndexChanged, this, &FontDialog::ShowSample);
}

// The setters below may each refresh the sample with a half-filled choice; the last call settles
// it.
void FontDialog::SetChoice(const TFont &font) {
    // MatchFixedString ignores case, so a stored "dejavu sans" selects "DejaVu Sans". A name not
    // in the list becomes row 0 and is looked up again to get its item. An empty name adds no row
    // and leaves the selection alone.
    auto found = familyList_->findItems(font.Name, Qt::MatchFixedString);
    if (found.isEmpty() && !font.Name.isEmpty()) {
        familyList_->insertItem(0, font.Name);
        found = familyList_->findItems(font.Name, Qt::MatchFixedString);
    }
    if (!found.isEmpty())
        familyList_->setCurrentItem(found.constFirst());
    // Only bold and italic choose the row. StyleBits 5 (bold and underline) gives 5 & 3 = 1, so
    // row 2, and the 4 ticks the underline box.
    for (int row = 0; row < 4; ++row)
        if (kStyleBits[row] == (font.StyleBits & 3))
            styleList_->setCurrentRow(row);
    sizeBox_->setValue(font.Size);
    underlineBox_->setChecked(font.StyleBits & 4);
    strikeOutBox_->setChecked(font.StyleBits & 8);
    // The search must use the same uint type as the item data, and gives -1 for a colour the box
    // does not hold.
    int colour = colorBox_->findData(QVariant::fromValue(uint(font.Color)));
    if (colour < 0) {
        // A colour stored from outside the 16 is kept unless the player picks another.
        colorBox_->addItem(Swatch(font.Color), ColorToString(font.Color),
                           QVariant::fromValue(uint(font.Color)));
        colour = colorBox_->count() - 1;
    }
    colorBox_->setCurrentIndex(colour);
    // The controls signal only real changes, so a font equal to what they already show would
    // otherwise bring no refresh.
    ShowSample();
}

TFont FontDialog::Choice() const {
    TFont f;
    if (const QListWidgetItem *item = familyList_->currentItem())
        f.Name = item->text();
    // The chooser sets the size in points through Size alone.
    f.Height = 0;
    f.Size = sizeBox_->value();
    // currentRow is -1 while no style is selected; that counts as row 0, Regular, and keeps the
    // index within kStyleBits.
    const int row = std::max(styleList_->currentRow(), 0);
    // Bold Italic with strikeout gives 3 | 8 = 11.
    f.StyleBits = kStyleBits[row] | (underlineBox_->isChecked() ? 4 : 0) |
                  (strikeOutBox_->isChecked() ? 8 : 0);
    f.Color = TColor(colorBox_->currentData().toUInt());
    return f;
}

void FontDialog::ShowSample() {
    const TFont f = Choice();
    sample_->setFont(f.ToQFont(sample_));
    // A label draws its text in the WindowText role. Starting from its present palette keeps the
    // other roles as they are.
    QPalette pal = sample_->palette();
    pal.setColor(QPalette::WindowText, ToQColor(f.Color));
    sample_->setPalette(pal);
}

// On Cancel font is left untouched. After OK the fields are copied one at a time, so that an empty
// family, when no row is selected, keeps the caller's name.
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
