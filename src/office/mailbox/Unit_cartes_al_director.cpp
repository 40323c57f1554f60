#include "office/mailbox/Unit_cartes_al_director.h"

#include "library/session.h"
#include "office/mailbox/letters.h"

namespace kelpo {
namespace {

const QString instructions =
    "INSTRUCCIONS:\n\n"
    "Des d'aquesta pantalla podeu escirure cartes al director/a de la biblioteca expresant els vostres dubtes, "
    "consultes i/o opinions sobre qualsevol tema.\n\n"
    "Pot enviar una carta qualsevol persona que ho desitgi, encara que no sigui usuari de la biblioteca.\n\n"
    "Si voleu rebre resposta cal qe senyaleu la casella 'Espera resposta' i indiqueu el nº del vostre carnet de "
    "lector.\n\n"
    "En qualsevol cas, cal que les cartes estiguin signades amb el nom complert i el nº del carnet de lector o el nº "
    "de dni";

const QString sent = "La vostra carta ha estat enviada. Gràcies";

}  // namespace

Tform_cartes_al_director::Tform_cartes_al_director() : Form("form_cartes_al_director", "Cartes al/la Director/a") {
    const bool byReader = session.isReaderMode();
    BtnEnviar->icon("mail-send").caption("Enviar").hint("Enviar la carta").onClick([this] { send(); });
    Memo2->look(Look::Instruction).wrap().setText(instructions);
    Edit1->maxLength(200);
    Memo1->lines(10).setText("Sr /Sra Director/a:\n\n");
    Memo1->moveCursor(QTextCursor::End);
    Edit2->upperCase().maxLength(10).characters(11);
    // The public proves who they are with their keyword, as at their own card.
    Edit3->password().maxLength(10).characters(11).visibleWhen([byReader] { return byReader; });
    Edit3->enabledWhen([this] { return CheckBox1->isChecked(); });

    setLeastSize(720, 0);
    setContent(Column{
        Toolbar{BtnEnviar, Spacer, BtnSortir},
        Memo2,
        Fields{{"Títol:", Edit1}},
        "Carta:",
        Memo1,
        Row{CheckBox1, Spacer, Fields(2, {{"Nº de carnet", Edit2}, {"Paraula clau", Edit3}})},
    });
}

void Tform_cartes_al_director::opened() {
    focus(Edit1);
}

void Tform_cartes_al_director::send() {
    const bool wantsAnswer = CheckBox1->isChecked();
    const std::optional<QString> keyword = session.isReaderMode() ? std::optional(Edit3->text()) : std::nullopt;
    const KeywordCheck check = wantsAnswer ? canReceiveAnswer(Edit2->text(), keyword) : KeywordCheck::Right;
    if (check == KeywordCheck::Right) {
        if (store(wantsAnswer)) finish(sent);
        return;
    }
    // The letter stays, to be sent without asking for an answer.
    if (check != KeywordCheck::Wrong) return warn(toldOf(check, {}));
    if (!confirm("El nº del carnet no és correcta i per tant la vostra carta no podrà ser contestada Voleu enviar "
                 "la carta de totes maneres?",
                 No))
        return;
    if (store(false)) finish("La vostra carta ha estat enviada, però no serà contestada. Gràcies");
}

void Tform_cartes_al_director::finish(const QString& thanks) {
    inform(thanks);
    close();
}

bool Tform_cartes_al_director::store(bool waitsForAnswer) {
    try {
        sendLetter({Edit1->text(), Memo1->text(), waitsForAnswer, Edit2->text()});
        return true;
    } catch (const std::exception&) {
        warn("No es pot enviar la carta. Poseu-vos en contacta amb el responsable de la biblioteca");
        return false;
    }
}

}  // namespace kelpo
