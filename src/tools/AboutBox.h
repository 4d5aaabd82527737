#pragma once
// The About box: the game's name and version, and two figures about the
// machine (its physical memory and the share of free system resources),
// filled each time the box is shown.
#include <QDialog>

#include <functional>

class QLabel;

namespace xwd {

class FreeResources;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // resources gives the free resources figure; it outlives the box.
    explicit AboutBox(FreeResources &resources, QWidget *parent = nullptr);
    ~AboutBox() override;

    void FillFigures();
    // Replaces where the physical memory figure comes from (a test's own
    // figure; the machine's, PhysicalMemoryBytes, until then).
    void SetMemorySource(std::function<quint64()> source) { memory_ = std::move(source); }
    // The controls are made when the box is first shown, so that creating the
    // box at start costs next to nothing; tests make them earlier.
    void CreateControls();

    // total / 1024 in the form "#,###" (thousands grouped with the locale's
    // separator, rounded, nothing for 0) followed by " KB".
    static QString MemoryFigure(quint64 totalBytes);

protected:
    void showEvent(QShowEvent *event) override;

private:
    static void PlaceRightAligned(QLabel *label, int right, int top);

    FreeResources &resources_;

    // The two figures (object names PhysMem and FreeRes); null until the
    // controls are made.
    QLabel *memoryFigure_ = nullptr;
    QLabel *resourcesFigure_ = nullptr;
    std::function<quint64()> memory_;
};

} // namespace xwd
