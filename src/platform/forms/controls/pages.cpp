#include "platform/forms/controls/pages.h"

namespace kelpo {

Section& Section::content(Item item) {
    QWidget* inner = item.toWidget();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(inner);
    setSizePolicy(inner->sizePolicy());
    return *this;
}

Notebook& Notebook::page(const QString& name, Item content) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    names_ << name;
    addWidget(Column{content}.toWidget());
    return *this;
}

bool Notebook::showPage(const QString& name) {
    for (int index = 0; index < names_.size(); ++index) {
        if (names_[index].compare(name, Qt::CaseInsensitive) != 0) continue;
        setCurrentIndex(index);
        return true;
    }
    return false;
}

PageControl::PageControl() {
    setUsesScrollButtons(false);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { userEntered(index); });
}

PageControl& PageControl::page(const QString& caption, Item content) {
    QWidget* page = Column{content}.toWidget();
    page->layout()->setContentsMargins(0, 10, 0, 0);
    quietly([&] { addTab(page, caption); });
    return *this;
}

void PageControl::showPage(const QString& caption) {
    for (int index = 0; index < count(); ++index)
        if (tabText(index) == caption) quietly([&] { setCurrentIndex(index); });
}

TabStrip::TabStrip() {
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    connect(this, &QTabBar::currentChanged, this, [this](int index) { userEntered(index); });
}

TabStrip& TabStrip::items(const QStringList& captions) {
    setProperty("narrow", captions.size() > 12);
    quietly([&] {
        while (count() > 0) removeTab(0);
        for (const QString& caption : captions) addTab(caption);
    });
    return *this;
}

}  // namespace kelpo
