#pragma once

#include "core/money.h"

#include <QDate>
#include <QString>

/// The key of an offer, a unit or a section that has not been saved yet.
inline constexpr int kNotSaved = -1;

/// The values of `OfferHeader::EXPORT`: where the offer's copy in the cloud stands.
namespace export_state {
inline constexpr int kNothingToShare = 0;
inline constexpr int kToSend = 1;
inline constexpr int kSent = 2;
inline constexpr int kSendFailed = -1;
} // namespace export_state

/// `OfferHeader::LOCKED` of the user's own offer; that of an offer taken from another office is the number of the user
/// who shared it.
inline constexpr int kOwnOffer = -1;

/// What holds for the whole offer: its row of OFFERTE. Texts are cut to their column's width when saved.
struct OfferHeader {
    int IDOffer = kNotSaved;
    int ANNO = 0;
    int PROGR = 0; ///< the offer's number within its year
    QDate DataOfferta;
    QString REVISIONE;

    QString Cliente;
    QString Riferimento; ///< the customer's own reference
    QString Attenzione;
    QString InCopia;
    QString LOCALITA;
    QString FAX;
    QString OGGETTO;

    QString Validita;
    QString Garanzia;
    QString Trasporto;
    QString Consegna;
    QString Pagamento;
    QString Imballo;
    QString Note;
    Money AVVIAMENTO; ///< price of commissioning
    Money TRASPORTOC; ///< price of transport
    double ScontoCliente = 0;

    int NCOMMESSA = 0; ///< job-order number; 0 while the offer is not an order
    QString COMMESSAS; ///< job-order text

    int LOCKED = kOwnOffer;
    int EXPORT = export_state::kNothingToShare;
    int CODUTENTE = -1;
    QString CODAGENZIA;

    bool operator==(const OfferHeader&) const = default;
};

/// An entry of the offer's list of saved units.
struct RigheOffertaS {
    int IDOFFERRIGHE = kNotSaved;
    int POSMACCHINA = -1;
    QString RIFERIMENTO;
    QString sigla;
    bool selectedForOrder = false;
};

/// Something that the user adds to the unit's price by hand.
struct przextra {
    QString description;
    Money price; ///< of one
    double quantity = 1;

    bool operator==(const przextra&) const = default;
};

/// A glossary text quoted with the unit.
struct przgloss {
    int id = -1; ///< of the glossary entry
    QString title;
    QString text;
    Money price;
    double quantity = 1;

    bool operator==(const przgloss&) const = default;
};
