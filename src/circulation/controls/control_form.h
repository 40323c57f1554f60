#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// What the overdue control and the reservation control share: a list of readers, the rows of the one selected, the
/// ways to their cards, and panels from which the reader is told by telephone or by e-mail.
class ControlForm : public Form {
protected:
    enum class Channel { None, Telephone, Letter, Mail };

    ControlForm(const QString& name, const QString& caption);

    /// Reads the reader list again; the first reader becomes current.
    virtual void reload() = 0;
    /// Opens `rows` for the current reader.
    virtual void loadRows() = 0;

    void showPanel(Channel channel, QWidget* focused);
    virtual void cancelPanel();
    bool isBrowsing() const { return channel == Channel::None; }
    bool hasReader() const { return isBrowsing() && !readers.isEmpty(); }
    QString card() const { return readers["dni"].text(); }
    bool hasExpiredCard() const;
    /// Runs a notice with the window disabled and then, however it ends, closes the panel and reloads.
    void carryOut(const Handler& action);

    /// A panel with its cancel button, shown while that channel is chosen.
    Item panel(const QString& name, Channel shownFor, const QString& cancelName, Item content);
    Item telephones(const QString& firstLabel, const QString& secondLabel);
    Item mailPanel(const QString& name, const QString& toOne, const QString& toAll);
    void showMailPanel();

    /// The first line of `readers`: all that the panels and the buttons read.
    static inline const QString readerColumns =
        "SELECT dni, (cognoms+', '+nom) AS nnom, telefon1, telefon2, telefon12, telefon22, e_correu, avisos, datarenova";

    Channel channel = Channel::None;
    db::Query readers, rows;
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Grid* DBGrid2 = make<Grid>("DBGrid2");
    ToolButton* BtnTelefon = make<ToolButton>("BtnTelefon");
    ToolButton* BtnECorreu = make<ToolButton>("BtnECorreu");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnDesfer = make<ToolButton>("BtnDesfer");
    ToolButton* BtnAvisos = make<ToolButton>("BtnAvisos");
    ToolButton* BtnFitxa_groga = make<ToolButton>("BtnFitxa_groga");
    ToolButton* BtnFitxa_prestec = make<ToolButton>("BtnFitxa_prestec");
    ToolButton* BtnCarnet = make<ToolButton>("BtnCarnet");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Button* BtnVist = make<Button>("BtnVist", "Avisat");
    Button* BtnEnviar = make<Button>("BtnEnviar", "Enviar");
    Button* BtnEnviar_molts = make<Button>("BtnEnviar_molts", "Enviar a tots");
    Label* Label10 = make<Label>("Label10", "Desconnectat.");
    Label* Label13 = make<Label>("Label13");
    Gauge* CGauge1 = make<Gauge>("CGauge1");

private:
    bool noticesUnseen_ = false;
};

}  // namespace kelpo
