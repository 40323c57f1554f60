#pragma once

#include <array>

#include "platform/forms/kit.h"

namespace kelpo {

/// The three pictograms of a card's spine label. It writes straight into the card, which saves or cancels them.
class Tform_seleccio_teixell : public Form {
public:
    /// With `byRules` it first fills them from the library's rules.
    Tform_seleccio_teixell(db::DataSet& card, bool byRules);

private:
    Item slot(int index);
    Item exchanger(const QString& name, int lower);
    void opened() override;
    void choose(int index);
    void put(int index, const QString& path);
    QString path(int index) const;
    bool load(int index);
    void loadOrTell(int index);

    db::DataSet& card_;
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    std::array<Picture*, 3> images_{make<Picture>("Image1"), make<Picture>("Image2"), make<Picture>("Image3")};
};

inline QPointer<Tform_seleccio_teixell> form_seleccio_teixell;

}  // namespace kelpo
