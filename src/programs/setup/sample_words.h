#pragma once

#include <QStringList>
#include <vector>

/// What the sample's names and titles are put together from.
namespace kelpo::words {

inline QStringList list(const char* text) {
    return QString(text).split('|');
}

// clang-format off
inline const QStringList names = list(
    "Marta|Jordi|Núria|Pere|Laia|Àngel|Montserrat|Oriol|Júlia|Arnau|Mercè|Xavier|Aina|Pau|Carme|Martí|Èlia|Quim|Roser|"
    "Biel|Ona|Ramon|Judit|Òscar|Teresa|Guillem|Mireia|Lluís|Clàudia|Enric|Fàtima|Roc|Neus|Ignasi|Berta|Youssef|Anna|Joan");
inline const QStringList surnames = list(
    "Puig|Vila|Soler|Serra|Ferrer|Font|Roca|Casals|Pujol|Riera|Bosch|Sala|Mas|Costa|Vidal|Camps|Prat|Rovira|Comas|Grau|"
    "Àlvarez|Amat|Badia|Balcells|Cardona|Dalmau|Domènech|Escudé|Esteve|Fàbregas|Farré|Gasull|Güell|Homs|Iglésias|Isern|"
    "Jové|Juncosa|Kaufmann|Llobet|Lladó|Martí|Miró|Nadal|Nogués|Núñez|Oliva|Òdena|Pagès|Queralt|Ribas|Sabaté|Torrent|"
    "Tarrés|Ubach|Urgell|Valls|Ventura|Walter|Xicoy|Yuste|Zamora|d'Alòs|Marcè|Codina|Bertran|Solà|Armengol|Planas|Coll");
inline const QStringList streets = list(
    "Carrer Major|Carrer de la Riera|Plaça de l'Església|Avinguda dels Til·lers|Carrer del Molí|Passeig de l'Estació|"
    "Carrer de les Escoles|Rambla del Carme|Carrer Nou|Camí de la Font|Carrer dels Horts|Baixada del Castell");
/// Each with its postcode in front.
inline const QStringList towns = list("08590 Vilaclara|08590 Vilaclara|08590 Vilaclara|08591 Sant Roc de Dalt|08592 Riudellops|08593 l'Alzinar");

inline const QStringList titleStarts = list(
    "El secret|La casa|L'últim estiu|Les veus|El camí|La memòria|L'ombra|Els dies|El jardí|La llum|Cartes|El silenci|"
    "Crònica|L'illa|Els fills|La nit|Història|El rellotger|La mestra|Àlbum|Contes|El somni|L'herència|Quadern|Ànimes|"
    "El retorn|La veu|Viatge al cor|El misteri|Llegendes|La febre|Els colors|Diari|El guardià|La cançó|Èxode");
inline const QStringList titleEnds = list(
    "del riu|de la boira|dels ametllers|de l'Empordà|del far|de tramuntana|de les salines|del bosc vell|de la frontera|"
    "d'hivern|del port|dels oficis|de la colònia|del Montseny|de l'àvia|de mitjanit|del delta|de les pedres|del mercat|"
    "de la vall|dels traginers|de l'estació|del monestir|de sorra|de l'aigua|dels ocells|de la plana|del taller|"
    "de l'exili|de vidre|de les vinyes|del carrer Nou|de la lluna|del Pirineu|de paper|de l'oblit");
inline const QStringList titleTails = list(
    "||| i altres relats|, trenta anys després| sota la pluja| vora el mar|: una vida| en temps de guerra| al capvespre|"
    " entre dues llums|, segona part| per a infants| sense retorn| de matinada|: edició il·lustrada");
inline const QStringList publishers = list(
    "Edicions del Til·ler|La Branca|Editorial Garbí|Llibres de l'Era|Quaderns del Pont|Edicions de la Sínia|Pa de Pessic|"
    "Rosa dels Vents Petita|Tinta Blava|El Safareig");
inline const QStringList collections = list("Narrativa d'ara|Els petits|Butxaca|Clàssics a l'abast|Saber-ne més|Negra nit");
inline const QStringList producers = list("Films de la Plana|Llanterna Produccions|Imatges del Nord");
inline const QStringList cities = list("Barcelona|Barcelona|Girona|Lleida|Tarragona|València|Palma|Vic|L'Hospitalet");
inline const QStringList languages = list("Català|Català|Català|Català|Castellà|Anglès|Francès");

struct Subject {
    QString cdu, principal;
    QStringList details;
};
inline const std::vector<Subject> subjects{
    {"82", "Novel·la", list("Històrica|Policíaca|Aventures|Ciència-ficció")},
    {"82", "Contes", list("Infantils|Populars|De por")},
    {"82", "Poesia", list("Catalana|Antologies")},
    {"94", "Història", list("Catalunya|Edat mitjana|Guerra civil")},
    {"91", "Viatges", list("Excursions|Guies|Pirineu")},
    {"59", "Natura", list("Ocells|Bolets|Boscos")},
    {"64", "Cuina", list("Receptes|Rebosteria")},
    {"78", "Música", list("Tradicional|Jazz|Clàssica")},
    {"39", "Costums", list("Festes|Oficis")},
    {"1", "Filosofia", list("Ètica|Pensament")},
};
// clang-format on

}  // namespace kelpo::words
