#pragma once
// The font chooser of the preferences: a family among the scalable outline
// fonts Qt draws (TrueType, OpenType, Type 1, CFF; a note says so), a
// style, a size, underline and strike-out, and one of the 16 standard colours,
// with a sample of the choice. It works on the fields of a TFont that the
// settings keep: Name, Size (points), StyleBits and Color.
#include "platform/TCanvas.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace xwd {

// The sizes the chooser offers, in points: those the grid and the clue list accept.
inline constexpr int MinFontPoints = 1;
inline constexpr int MaxFontPoints = 400;

class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget *parent = nullptr);

    // Shows font in the controls; a family that is not among the scalable
    // ones (a name that resolves through substitution, such as "Arial") is
    // offered first so that it is kept as it is.
    void SetChoice(const TFont &font);
    TFont Choice() const;

    // Runs the chooser modally from font; true, with font replaced, when the
    // player confirms.
    static bool Execute(QWidget *parent, TFont &font);

private:
    void ShowSample();

    // The controls, by their object names: FamilyList, StyleList (Regular,
    // Italic, Bold, Bold Italic), SizeBox, UnderlineChk, StrikeOutChk,
    // ColorBox (the 16 standard colours, and a colour of another value),
    // Sample, FontKindNote (what kinds of font the list holds).
    QListWidget *familyList_ = nullptr;
    QListWidget *styleList_ = nullptr;
    QSpinBox *sizeBox_ = nullptr;
    QCheckBox *underlineBox_ = nullptr;
    QCheckBox *strikeOutBox_ = nullptr;
    QComboBox *colorBox_ = nullptr;
    QLabel *sample_ = nullptr;
    QLabel *fontKindNote_ = nullptr;
};

} // namespace xwd
