#pragma once

#include <QDir>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>

namespace kelpo {

/// A window over a folder of HTML pages: their titles on the left, index.html first, and one page on the right.
class HelpViewer : public QSplitter {
public:
    explicit HelpViewer(const QString& folder);

    /// A page that does not exist shows the contents.
    void showTopic(const QString& page);

private:
    QDir folder_;
    QListWidget* contents_ = new QListWidget(this);
    QTextBrowser* page_ = new QTextBrowser(this);
};

}  // namespace kelpo
