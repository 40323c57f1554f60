#include "platform/system/help_viewer.h"

#include <QShortcut>

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/system/files.h"

namespace kelpo {

HelpViewer::HelpViewer(const QString& folder) : folder_(resolvePath(folder)) {
    if (!folder_.exists("index.html")) throw Error("No es troba l'ajuda a " + folder_.path());
    setObjectName("ajuda");
    setWindowTitle("Ajuda");
    resize(980, 640);
    setSizes({270, 710});
    setStretchFactor(1, 1);
    contents_->setWordWrap(true);
    page_->document()->setDocumentMargin(24);
    page_->document()->setDefaultStyleSheet(
        "h1, h2 { font-weight: 600 } p, li { line-height: 130% } td { padding: 3px 14px 3px 0 }");

    std::vector<std::pair<QString, QString>> topics;
    for (const QString& file : folder_.entryList({"*.html"}, QDir::Files)) {
        const QString title = readTextFile(folder_.filePath(file)).section("<title>", 1).section("</title>", 0, 0);
        topics.emplace_back(title.isEmpty() ? file : title, file);
    }
    std::ranges::sort(topics, dictionaryLess,
                      [](const auto& topic) { return topic.second == "index.html" ? QString() : topic.first; });
    for (const auto& [title, file] : topics) (new QListWidgetItem(title, contents_))->setData(Qt::UserRole, file);

    connect(contents_, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* topic) {
        if (topic)
            page_->setSource(QUrl::fromLocalFile(folder_.absoluteFilePath(topic->data(Qt::UserRole).toString())));
    });
    connect(page_, &QTextBrowser::sourceChanged, this, [this](const QUrl& source) { showTopic(source.fileName()); });
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
}

void HelpViewer::showTopic(const QString& page) {
    int row = contents_->count() - 1;
    while (row > 0 && contents_->item(row)->data(Qt::UserRole).toString().compare(page, Qt::CaseInsensitive) != 0)
        --row;
    contents_->setCurrentRow(row);
    show();
    raise();
    activateWindow();
}

}  // namespace kelpo
