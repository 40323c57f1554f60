#pragma once

#include "catalogue_search/search.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// The page "Mireu també...": searches of one click, from the current document or from the shown search.
class SeeAlsoPage {
public:
    SeeAlsoPage(Form& form, const db::DataSet& result, const Search& shown);
    operator Item() const;

    /// Writes the links for the current row.
    void fill();

    /// A link was clicked; each gives the search to show.
    Signal<Search> CercarMateix, CercarDescriptor, RepetirCercaFons;

private:
    const db::DataSet& result_;
    const Search& shown_;
    const int max_descriptors;
    std::vector<Label*> sameLinks_, descriptorLinks_, fonsLinks_;
};

}  // namespace kelpo
