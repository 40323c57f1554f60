#include "circulation/Unit_dades_adicionals.h"

#include "circulation/rules/loans.h"
#include "library/records.h"
#include "platform/forms/desktop.h"
#include "readers/Unit_avisos.h"
#include "readers/readers.h"
#include "shell/frame/jumps.h"

namespace kelpo {

Tform_dades_adicionals::Tform_dades_adicionals(const db::Record& listed)
    : Form("form_dades_adicionals", "Dades adicionals") {
    CarregarDadesAdicionals(listed);

    const auto leadTo = [this](ToolButton* button, const Jump<const QString&>& jump, const QString& key) {
        button->enabledWhen([&jump] { return jump.isAvailable(); }).onClick([this, &jump, key] {
            close();
            jump(key);
        });
    };
    const QString card = listed["dni"].text();
    leadTo(BtnFitxa_prestec, jumps::readerAtDesk, card);
    leadTo(BtnFitxa_groga, jumps::ObrirFitxaDocument, listed["nregistre"].text());
    BtnCarnet->enabledWhen([] { return jumps::ObrirFitxaLector.isAvailable(); }).onClick([this, card] {
        close();
        // The register would take an unknown card for one to search, and this reader is gone.
        if (!readerExists(card)) return warn("No s'ha trobat el Nº de Registre del lector!");
        jumps::ObrirFitxaLector(card);
    });
    BtnFitxa_prestec->caption("Préstecs").icon("view-pim-tasks").hint("Fitxa de préstecs del lector [Ctrl+F7]");
    BtnFitxa_prestec->enabledWhen(
        [this] { return jumps::readerAtDesk.isAvailable() && opener() != Desktop::instance()->find("form_prestec2"); });
    BtnFitxa_groga->caption("Document").icon("document-properties").hint("Registre del volum [Ctrl+F8]");
    BtnCarnet->caption("Lector").icon("user-identity").hint("Registre del lector [Ctrl+F9]");
    BtnAvisos->caption("Avisos").icon("view-pim-notes").hint("Avisos pendents");
    BtnAvisos->blinksWhen([this] { return noticesUnseen_; }).onClick([this, card] {
        noticesUnseen_ = false;
        editNotices(card);
    });
    addShortcut("Esc", [this] { close(); });

    const Fields document(3, {{"Títol:", &valueOf(document_, "titol")->wrap(), Wide},
                              {"Nº registre:", valueOf(document_, "nregistre")},
                              {"Signatura:", valueOf(document_, "signatura"), Wide},
                              {"Suport:", valueOf(document_, "suport")},
                              {"Disponibilitat:", valueOf(document_, "disponibilitat")},
                              {"En revisió:", flagOf(document_, "revisio")}});
    const Fields reader(2, {{"Cognoms:", valueOf(reader_, "cognoms")},
                            {"Nom:", valueOf(reader_, "nom")},
                            {"DNI:", valueOf(reader_, "dni")},
                            {"Categoria:", valueOf(reader_, "categoria")}});
    lineUp({&document, &reader});

    setLeastSize(780, 0);
    setContent(Column{
        Toolbar{BtnCarnet, BtnFitxa_prestec, BtnFitxa_groga, BtnAvisos, Spacer, BtnSortir},
        Group("Document", document),
        Row{grow(Group("Reserva", Fields{{"Data reserva:", valueOf(loan_, "datareserv")},
                                         {"Data límit recollir:", valueOf(loan_, "dataavisre")},
                                         {"Nº de reserves:", Label20}})),
            grow(Group("Préstec", Fields{{"Data prestec:", valueOf(loan_, "datapreste")},
                                         {"Prorrogat:", valueOf(loan_, "pp")},
                                         {"Data retorn:", valueOf(loan_, "dataretorn")},
                                         {"Data retornat:", valueOf(loan_, "d_retornat")}})),
            grow(Group("Reclamacions", Fields{{"Nº avisos per retard:", valueOf(loan_, "aa")},
                                              {"Data darrer avís:", Label18},
                                              {"Retard excesiu:", flagOf(loan_, "avismoros")}}))},
        Group("Lector", reader),
        styled("Dades addicionals", Look::Caption),
    });
}

void Tform_dades_adicionals::CarregarDadesAdicionals(const db::Record& listed) {
    const db::Params keys{{"dni", listed["dni"]}, {"nregistre", listed["nregistre"]}, {"id", listed["autoindex"]}};
    reader_ = db::first("SELECT cognoms, nom, dni, categoria, avisos FROM 'Lectors.db' WHERE dni=:dni", keys);
    document_ = db::first(
        "SELECT revisio, suport, disponibilitat, nregistre, titol, signatura FROM 'Documents.db' WHERE nregistre=:nregistre",
        keys);
    loan_ = db::first(
        "SELECT B.*, (prorrogat+'/'+max_prorrogues) AS pp, (n_avis+'/'+CAST(n_cartes_reclamacio AS CHAR(2))) AS aa "
        "FROM 'Prestecs.db' B, 'Configuracio.db' WHERE B.autoindex=:id",
        keys);
    noticesUnseen_ = !reader_["avisos"].isBlank();

    // Every row starts with its own date as that of the last reminder.
    const QDate lent = loan_["datapreste"].date(), reminded = loan_["data_darrer_avis"].date();
    Label18->look(Look::Strong).setText(lent.isValid() && reminded > lent ? dateText(reminded) : QString());

    const LoanQueue queue = queueOf(listed["nregistre"].text());
    const LoanId id = listed["autoindex"].integer();
    Label20->look(Look::Strong).hint("Préstecs i reserves d'aquest document: davant d'aquest - darrere d'aquest");
    Label20->setText(QString("%1 - %2")
                         .arg(std::ranges::count_if(queue, [id](const Loan& row) { return row.id < id; }))
                         .arg(std::ranges::count_if(queue, [id](const Loan& row) { return row.id > id; })));
}

Label* Tform_dades_adicionals::valueOf(const db::Record& row, const QString& column) {
    return &make<Label>(column, row[column].text())->look(Look::Strong);
}

CheckBox* Tform_dades_adicionals::flagOf(const db::Record& row, const QString& column) {
    CheckBox* box = &make<CheckBox>(column)->readOnly();
    box->setChecked(row[column].flag());
    return box;
}

}  // namespace kelpo
