#pragma once

#include <QString>
#include <vector>

namespace kelpo {

/// A column of Seguretat.db: rights::eliminar_lectors() tells whether the current user holds it. The master has no row
/// there, so it holds none of these; its menu items are enabled by the login.
struct Right {
    const char* column;
    bool operator()() const;
};

namespace rights {

inline constexpr Right configuracio{"configuracio"}, copiesdeseguretat{"copiesdeseguretat"}, seguretat{"seguretat"},
    registre_volums{"registre volums"}, publicacionsperiodiques{"publicacionsperiodiques"},
    consultesdesala{"consultesdesala"}, control_de_no_devolucions{"control_de_no_devolucions"},
    controlreserves{"controlreserves"}, gestio_serveis{"gestio_serveis"}, devolucions{"devolucions"},
    prestecs{"prestecs"}, registre_lectors{"registre lectors"}, registrerapiddocuments{"registrerapiddocuments"},
    registrerapidlectors{"registrerapidlectors"}, deshabilitar{"deshabilitar"},
    permetre_treure_sancions{"permetre_treure_sancions"}, eliminar_documents{"eliminar_documents"},
    eliminar_lectors{"eliminar_lectors"}, eliminar_prestecs{"eliminar_prestecs"}, paraula_clau{"paraula_clau"},
    cartes{"cartes"}, llistats{"llistats"}, impressio_de_sobres{"impressio_de_sobres"},
    avisos_als_lectors{"avisos_als_lectors"}, publicitat{"publicitat"},
    comprovadordedocuments{"comprovadordedocuments"}, titolsprestatges{"titolsprestatges"},
    pantallespublicitaries{"pantallespublicitaries"}, manteniment{"manteniment"}, thesaurus{"thesaurus"},
    estadistiques{"estadistiques"}, duplicats{"duplicats"}, actualitzacions{"actualitzacions"},
    canvi_de_suport{"canvi_de_suport"}, eliminacions{"eliminacions"}, adquisicions{"adquisicions"},
    esporgues{"esporgues"}, inventaris{"inventaris"}, fotografia{"fotografia"}, agenda{"agenda"}, llibreta{"llibreta"},
    diari{"diari"}, bustiacartesaldirector{"bustiacartesaldirector"},
    sollicitudsadquisicions{"sollicitudsadquisicions"}, ajuda_on_line{"ajuda on line"},
    web_del_programa{"web_del_programa"}, cercar_versions{"cercar_versions"};

}  // namespace rights

struct RightDescription {
    enum Offer { Changeable, Fixed, Hidden };

    Right right;
    QString tab, caption;
    QString menuItem;  ///< The item that it enables at login; empty when single windows read it.
    Offer offer = Changeable;
};

/// Every right, as the users window shows them.
const std::vector<RightDescription>& allRights();

}  // namespace kelpo
