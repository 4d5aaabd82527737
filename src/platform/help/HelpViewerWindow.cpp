/*
 * Shows one help collection: tabs with its contents and keyword index beside the page they lead
 * to. Open must succeed before any of the Show methods is called, since it creates the engine,
 * tabs and page they use. The engine fills its contents and index models in the background, so a
 * wish that comes too early is kept in firstPagePending_ or pendingFilter_ and carried out when
 * the model reports that it is ready. Pages and the files they use are read out of the engine by
 * HelpPage.
 */
#include "platform/help/HelpViewerWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace xwd {

HelpPage::HelpPage(QHelpEngine *engine, QWidget *parent) : QTextBrowser(parent), engine_(engine) {
    setObjectName(QStringLiteral("HelpPage"));
    // The browser's own link handling hands every address that is not a
    // local file, the help's own included, to the desktop.
    setOpenLinks(false);
    // The signal is still sent with link opening turned off, which leaves FollowLink to decide
    // where a click goes.
    connect(this, &QTextBrowser::anchorClicked, this, &HelpPage::FollowLink);
}

void HelpPage::FollowLink(const QUrl &link) {
    // A relative link such as b.html has no scheme of its own; unresolved, it would match neither
    // branch below and the click would do nothing.
    const QUrl url = source().resolved(link);
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(url);
    else if (scheme == QLatin1String("qthelp"))
        setSource(url);
}

QVariant HelpPage::loadResource(int type, const QUrl &name) {
    if (name.scheme() == QLatin1String("qthelp")) {
        const QByteArray bytes = engine_->fileData(name);
        // A style sheet is handed over as text decoded from UTF-8, while pages and pictures stay
        // raw bytes for the browser to interpret.
        if (type == QTextDocument::StyleSheetResource)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    return QTextBrowser::loadResource(type, name);
}

HelpViewerWindow::HelpViewerWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Wordlatch 5 Game Help"));
    resize(860, 620);
}

// The engine goes first: it stops building the contents and the index, whose
// widgets it would otherwise still reach.
HelpViewerWindow::~HelpViewerWindow() { delete engine_; }

// Returns at the first failure, before any widget exists: tabs_, keyword_ and page_ are then still
// null, so the window must be discarded rather than shown.
QString HelpViewerWindow::Open(const QString &collection) {
    collection_ = collection;
    engine_ = new QHelpEngine(collection, this);
    engine_->setReadOnly(true); // the files may lie in a folder the player cannot write
    if (!engine_->setupData())
        return QStringLiteral("The help file %1 cannot be read (%2).")
            .arg(collection, engine_->error());
    const QStringList docs = engine_->registeredDocumentations();
    if (docs.isEmpty())
        return QStringLiteral("The help file %1 names no help pages.").arg(collection);
    // A successful setupData covers the collection file itself; the documentation files it names
    // lie apart from it and are checked one by one.
    for (const QString &ns : docs) {
        const QString file = engine_->documentationFileName(ns);
        if (!QFileInfo(file).isFile())
            return QStringLiteral("The help file %1 was not found.").arg(file);
    }

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("HelpTabs"));
    QHelpContentWidget *contents = engine_->contentWidget();
    contents->setObjectName(QStringLiteral("HelpContents"));
    tabs_->addTab(contents, QStringLiteral("&Contents"));

    indexPage_ = new QWidget(tabs_);
    indexPage_->setObjectName(QStringLiteral("HelpIndexPage"));
    auto *indexLayout = new QVBoxLayout(indexPage_);
    auto *label = new QLabel(QStringLiteral("&Type the first few letters of the word you are "
                                            "looking for:"),
                             indexPage_);
    label->setWordWrap(true);
    keyword_ = new QLineEdit(indexPage_);
    keyword_->setObjectName(QStringLiteral("HelpKeyword"));
    label->setBuddy(keyword_);
    QHelpIndexWidget *index = engine_->indexWidget();
    index->setObjectName(QStringLiteral("HelpIndex"));
    indexLayout->addWidget(label);
    indexLayout->addWidget(keyword_);
    indexLayout->addWidget(index, 1);
    tabs_->addTab(indexPage_, QStringLiteral("&Index"));

    page_ = new HelpPage(engine_, this);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(page_);
    splitter->setStretchFactor(1, 1);
    // The sizes add up to the window's initial width of 860. Margins and the splitter handle take
    // a little of that, so they act as proportions. Later growth goes to the page, which alone has
    // a stretch factor.
    splitter->setSizes({260, 600});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    connect(contents, &QHelpContentWidget::linkActivated, page_,
            [this](const QUrl &url) { page_->setSource(url); });
    // A single click shows a topic; activating it (a double click, Enter) too.
    connect(contents, &QHelpContentWidget::clicked, page_, [this](const QModelIndex &topic) {
        if (QHelpContentItem *item = engine_->contentModel()->contentItemAt(topic))
            page_->setSource(item->url());
    });
    connect(index, &QHelpIndexWidget::documentActivated, page_,
            [this](const QHelpLink &link, const QString &) { page_->setSource(link.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, page_,
            [this](const QList<QHelpLink> &links, const QString &) {
                // One keyword can lead to several topics; the first is shown without asking the
                // player to choose.
                if (!links.isEmpty())
                    page_->setSource(links.constFirst().url);
            });
    // Until the index is built only the latest text is remembered, and the indexCreated handler
    // below applies it once.
    connect(keyword_, &QLineEdit::textChanged, index, [this, index](const QString &text) {
        if (indexReady_)
            index->filterIndices(text);
        else
            pendingFilter_ = text;
    });
    connect(keyword_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    // The contents and the index are built in the background after setupData.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        // Must be set before ShowFirstPage is called, which would otherwise just note the wish
        // again. The exchange clears the wish as it reads it, so contents built a second time do
        // not pull the reader back to the first page.
        contentsReady_ = true;
        engine_->contentWidget()->expandToDepth(0);
        if (std::exchange(firstPagePending_, false))
            ShowFirstPage();
    });
    connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this, [this, index] {
        indexReady_ = true;
        index->filterIndices(pendingFilter_);
    });
    return {};
}

void HelpViewerWindow::BringForward() {
    // Showing a minimised window does not restore it, so that one flag is cleared first; the
    // others, such as maximised, are kept.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpViewerWindow::ShowFirstPage() {
    // Too early to know the first topic: the contentsCreated handler calls this method again once
    // the contents exist.
    if (!contentsReady_) {
        firstPagePending_ = true;
        return;
    }
    QHelpContentModel *model = engine_->contentModel();
    const QModelIndex first = model->index(0, 0);
    if (QHelpContentItem *item = model->contentItemAt(first)) {
        page_->setSource(item->url());
        // Marks the topic in the tree to match the page. This sends no click, so the page is not
        // loaded a second time.
        engine_->contentWidget()->setCurrentIndex(first);
    }
}

void HelpViewerWindow::ShowContents() {
    tabs_->setCurrentWidget(engine_->contentWidget());
    // Returns to the first topic on every call, even when the reader had another page open.
    ShowFirstPage();
    BringForward();
    engine_->contentWidget()->setFocus();
}

void HelpViewerWindow::ShowIndex(const QString &keyword) {
    tabs_->setCurrentWidget(indexPage_);
    // Filtering happens in the textChanged handler set up in Open, which also holds the text back
    // while the index is unfinished. Setting the text the field already has sends no signal and
    // leaves the list as it is.
    keyword_->setText(keyword);
    if (keyword.isEmpty())
        pendingFilter_.clear();
    // Unlike ShowContents, this leaves a page that is already open in place; the first topic only
    // fills an empty one.
    if (page_->source().isEmpty())
        ShowFirstPage();
    BringForward();
    keyword_->setFocus();
    // With the keyword selected, the player's typing replaces it at once.
    keyword_->selectAll();
}

// Number 12 looks up the id "ctx12", and the first topic found is shown. When there is none, the
// page stays as it was and the window is not brought forward; the caller gets the text instead.
QString HelpViewerWindow::ShowContext(int context) {
    const QList<QHelpLink> links =
        engine_->documentsForIdentifier(QStringLiteral("ctx%1").arg(context));
    if (links.isEmpty())
        return QStringLiteral("The help file %1 has no topic %2.").arg(collection_).arg(context);
    page_->setSource(links.constFirst().url);
    BringForward();
    return {};
}

} // namespace xwd
