#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Chooses the columns of the result list, and their order. A subordinate window; nothing is stored.
class Tform_consulta_configuracio_graella : public Form {
public:
    using Chosen = std::function<void(const QStringList& items)>;
    Tform_consulta_configuracio_graella(const QStringList& visible, Chosen chosen);

private:
    /// The other list gets all the rest, in order.
    void showVisible(const QStringList& items);
    void MoveSelected(ListBox* from);
    void moveAll(ListBox* from);
    void transfer(ListBox* from, const QStringList& items);
    void shift(int places);

    bool changed_ = false;
    ListBox* SrcList = make<ListBox>("SrcList");
    ListBox* DstList = make<ListBox>("DstList");
};

inline QPointer<Tform_consulta_configuracio_graella> form_consulta_configuracio_graella;

}  // namespace kelpo
