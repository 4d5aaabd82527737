#pragma once
// The help viewer window: the contents and the keyword index of one help
// collection beside the page they lead to.
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

namespace xwd {

// Shows pages from the help engine (qthelp:// addresses), style sheets and
// pictures included. A link to a page of the help opens here; only web
// (http, https) and mail addresses go to the desktop, and others to nowhere.
class HelpPage : public QTextBrowser {
    Q_OBJECT
public:
    HelpPage(QHelpEngine *engine, QWidget *parent);
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void FollowLink(const QUrl &link);
    QHelpEngine *engine_;
};

class HelpViewerWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewerWindow(QWidget *parent = nullptr);
    ~HelpViewerWindow() override;

    // Opens the collection; a text saying what went wrong, or an empty one.
    QString Open(const QString &collection);
    QString Collection() const { return collection_; }

    void ShowContents();
    void ShowIndex(const QString &keyword);
    // The topic whose keyword id is "ctx" followed by the number.
    QString ShowContext(int context);

private:
    void ShowFirstPage();
    void BringForward();

    QString collection_;
    QHelpEngine *engine_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    QWidget *indexPage_ = nullptr;
    QLineEdit *keyword_ = nullptr;
    HelpPage *page_ = nullptr;
    bool contentsReady_ = false;
    bool indexReady_ = false;
    bool firstPagePending_ = false;
    QString pendingFilter_;
};

} // namespace xwd
