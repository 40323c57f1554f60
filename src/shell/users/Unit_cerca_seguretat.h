#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Lists the users; moving in the list moves the data set that it is given.
class Tform_cerca_seguretat : public Form {
public:
    explicit Tform_cerca_seguretat(db::DataSet& users);

private:
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Button* BtnVist = make<Button>("BtnVist", "Cercar");
};

inline QPointer<Tform_cerca_seguretat> form_cerca_seguretat;

}  // namespace kelpo
