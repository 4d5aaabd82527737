#pragma once
// The frame of the program's MDI children: a sizeable window with the small
// 16-pixel caption and no caption buttons, that the player cannot close and
// whose caption always looks active.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

class QStyle;

namespace xwd {

class ScreenCursors;

// What the program's MDI children share, owned by the program's services and
// outliving every child: the style their frames draw the small caption in,
// and the screen cursor table their forms take their cursors from.
struct ChildLook {
    QStyle &CaptionStyle;
    ScreenCursors &Cursors;
};

class ChildWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // The frame draws itself in captionStyle, which outlives it.
    explicit ChildWindow(QStyle &captionStyle, QWidget *parent = nullptr);
    ~ChildWindow() override;

    // A new frame in area, named name, with the flags of the solving windows
    // and the caption style of look, holding the widget that makeContent builds
    // with the frame as its parent; not yet shown.
    template <class MakeContent>
    static ChildWindow *Create(QMdiArea *area, const QString &name, const ChildLook &look,
                               MakeContent makeContent) {
        auto frame = std::make_unique<ChildWindow>(look.CaptionStyle);
        frame->setWidget(makeContent(frame.get()));
        frame->setObjectName(name);
        ChildWindow *f = frame.get();
        area->addSubWindow(frame.release());
        f->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        return f;
    }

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

} // namespace xwd
