#pragma once
// The frame of the program's MDI children: a sizeable window with the small
// 16-pixel caption and no caption buttons, that the player cannot close and
// whose caption always looks active.
#include <QMdiSubWindow>

class TXwdChildWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit TXwdChildWindow(QWidget *parent = nullptr);
    ~TXwdChildWindow() override;

    // The program's own close: the window is taken out of its area, closed
    // and deleted once control is back in the event loop (a handler of the
    // child may still be running in a nested wait).
    void Release();

    // Draws the caption again in its active look.
    void KeepCaptionActive();

signals:
    void Deactivated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void PaintActiveCaption();
    bool releasing_ = false;
};
