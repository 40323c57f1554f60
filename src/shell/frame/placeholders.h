#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Stands for a task that this version does not offer, and only says so.
class Tform_no_disponible : public Form {
public:
    explicit Tform_no_disponible(const QString& title) : Tform_no_disponible("form_no_disponible", title, title) {}

protected:
    Tform_no_disponible(const QString& name, const QString& caption, const QString& title);
};

struct Tform_sollicitud_d_adquisicio : Tform_no_disponible {
    Tform_sollicitud_d_adquisicio()
        : Tform_no_disponible("form_sollicitud_d_adquisicio", "Sol·licitut d'adquisició", "Sol·licitud d'adquisició") {}
};

struct Tform_sollicituds_d_adquisicions : Tform_no_disponible {
    Tform_sollicituds_d_adquisicions()
        : Tform_no_disponible("form_sollicituds_d_adquisicions", "Sol·licitus adquisicions",
                              "Sol·licituds d'adquisicions") {}
};

struct Tform_thesaurus_descriptors : Tform_no_disponible {
    Tform_thesaurus_descriptors()
        : Tform_no_disponible("form_thesaurus_descriptors", "Thesaurus descriptors", "Thesaurus descriptors") {}
};

inline QPointer<Tform_no_disponible> form_no_disponible;
inline QPointer<Tform_sollicitud_d_adquisicio> form_sollicitud_d_adquisicio;
inline QPointer<Tform_sollicituds_d_adquisicions> form_sollicituds_d_adquisicions;
inline QPointer<Tform_thesaurus_descriptors> form_thesaurus_descriptors;

}  // namespace kelpo
