#pragma once

#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace kelpo {

/// Several controls that are enabled or shown together.
class Section : public Control<Section, QWidget> {
public:
    Section& content(Item item);
};

/// Pages without tabs, chosen by name from code. It is as large as its largest page.
class Notebook : public Control<Notebook, QStackedWidget> {
public:
    Notebook& page(const QString& name, Item content);
    /// Case does not count. A name that matches no page leaves the current one and gives false.
    bool showPage(const QString& name);
    QString pageName() const { return names_.value(currentIndex()); }
    const QStringList& pageNames() const { return names_; }

private:
    QStringList names_;
};

/// Pages with tabs. `onChange` tells that the user chose another.
class PageControl : public Control<PageControl, QTabWidget> {
public:
    PageControl();
    PageControl& page(const QString& caption, Item content);
    void showPage(const QString& caption);
    QString pageName() const { return tabText(currentIndex()); }
};

/// Tabs without pages, such as the letters over a list. `onChange` tells that the user chose another.
class TabStrip : public Control<TabStrip, QTabBar> {
public:
    TabStrip();
    TabStrip& items(const QStringList& captions);
    int index() const { return currentIndex(); }
    void setIndex(int index) {
        quietly([&] { setCurrentIndex(index); });
    }
    QString text() const { return tabText(currentIndex()); }
};

}  // namespace kelpo
