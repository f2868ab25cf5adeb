#pragma once

#include "core/money.h"
#include "model/offer/offer_header.h"

#include <QString>

/// The current unit as it is stored: its row of OFFERTE_RIGHE, column by column. Lengths are in mm, flows in m³/h.
/// A new field needs its column in data/schema/offerte/offers.sql and its line in offer_columns.cpp.
struct UnitRow {
    int IDOfferRighe = kNotSaved; ///< changes with every save
    int POSMACCHINA = 1;          ///< place in the offer, from 1
    int NMACCHINE = 1;            ///< how many of this unit are offered
    QString RIFERIMENTO;
    QString NUMEROSERIE;

    // Series and size. Ask COffer for the sizes and flows that apply at a section.
    int SERIEMAC = 0;
    QString NOMESERIEMAC;
    int IDMacchina = -1;     ///< the size's rank in its series; -1 until a size is chosen
    int NumeroMacchina = -1; ///< key of the size's row in MACCHINE
    QString sigla;
    int Portata = 0;
    double Velgas = 0; ///< face velocity, m/s
    int Altezza = 0;   ///< inside the panels
    int Base = 0;
    int Alt1 = 0; ///< the air passage
    int Base1 = 0;
    int ALTEZZA2 = 0; ///< inner size that the coils are chosen for
    int BASE2 = 0;
    int DIMNOSTD = 0;        ///< differs from the catalogue: 1 in height, 2 in width
    int AltezzaMacchina = 0; ///< over all rows, without the base frame
    double MAXVELAIR = 2.5;
    int UMPORTATA = 8;       ///< unit of measure in which flows are shown
    double PRESSMANDATA = 0; ///< available static pressure, Pa
    double PRESSRIPRESA = 0;

    // The return side; zero sizes are those of the supply side.
    int IDAhuRip = -1;
    int NumeroMacchinaRip = -1;
    QString siglaRip;
    int Portatarip = 0;
    double VelgasRip = 0;
    int AltezzaRip = 0;
    int Baserip = 0;
    int Alt1Rip = 0;
    int Base1Rip = 0;
    double EXTRAYRIPRESA = 0;
    bool OTTIMIZZAHRIPRESA = false; ///< the return row is made no higher than its sections need

    // Arrangement.
    int PosRipresa = -1;         ///< index of the section where return and supply meet; see UnitLayout
    bool Verticale = false;      ///< the sections before that one stand above those after it
    bool FIANCO = false;         ///< the two rows stand side by side
    bool INVERTIMANDATA = false; ///< supply and return trade places
    bool MISUREFISSATE = false;  ///< components must fit the given sizes
    bool FUORITUTTO = false;     ///< coils are chosen by their overall sizes
    bool AUTOGIUNZIONE = false;  ///< set: junctions are *not* placed automatically
    bool AUTOISPEZIONE = true;   ///< set: inspection sections are placed automatically
    int latoispezione = 0;
    int latoattacchi = 0;

    // Casing: keys of the catalogue's tables.
    int Serie = -1;            ///< frame profile
    int SpessorePannelli = -1; ///< panel
    int Isolante = -1;
    int MatInterno = 1;
    int MatEsterno = 1;
    int SpessViteria = -1;    ///< outer skin
    int SpessViteriaInt = -1; ///< inner skin
    int Viteria = 1;          ///< material of the inner sheet-metal parts
    int SPESVITERIA = 0;      ///< their thickness code
    int matBacinella = 1;
    int MATSERRANDE = 1;
    int Costruzione = 0;      ///< roof; 0 none
    int Basamento = -1;       ///< -1 none
    double ALTBASAMENTO = -1; ///< not above 0: the base frame's own height
    double LENMAXBAS = 0;     ///< 0: as long as a sheet
    int VanoTecnico = 0;
    double BVANO = 0;
    double HVANO = 0;
    double LVANO = 0;
    int ESECUZIONE = 0;
    bool IMBALLAGGIO = false;

    // Design conditions, °C, % and m³/h: summer (EST) and winter (INV), outdoor and recirculated air.
    double TEMPESTESTERNA = 32;
    double UMESTESTERNA = 50;
    double PORTESTESTERNA = 0;
    double TEMPESTRICIR = 26;
    double UMESTRICIR = 50;
    double PORTESTRICIR = 0;
    double TEMPINVESTERNA = -5;
    double UMINVESTERNA = 80;
    double PORTINVESTERNA = 0;
    double TEMPINVRICIR = 20;
    double UMINVRICIR = 50;
    double PORTINVRICIR = 0;
    double ALTITUDINE = 0;       ///< m
    double ATMPRESSSTD = 101325; ///< Pa at that altitude; see COffer::SetAltitude

    // Air treatment. A capacity of 0 makes the temperature the target.
    bool CALCOLATRATTAMENTI = false; ///< sections take their inlet air from the design conditions
    bool CALCOLOREC = false;
    bool CALCOLOPOST = false;
    bool CALCOLOPOST2 = false;
    bool VERIFICAPOST = false;
    double TEMPPOST = 0;
    double POTPOST = 0;
    double TEMPPOST2 = 0;
    double POTPOST2 = 0;
    double TLINFREDDAVER = 0;

    // Options and regulations.
    int CRITFILTRI = 0; ///< how filter cells are chosen
    int FILTRIMEDI = 0;
    double DISTANZASOUND = 1; ///< m
    bool EUROVENT = false;
    int TIPOEURO = 0;
    bool ECODESIGN = false;
    int ECO_TIPOUTA = 0; ///< index into the application types
    bool USOINTERNO = false;

    // Template series.
    int TIPOBATTERIA = 0;
    int TIPOBATTMACFREDDA = 0;
    int TIPOMACTEMPLATE = 0;
    int MODULARE = 0;
    double EXTRAINFOMAC1 = -1;
    double EXTRAINFOMAC2 = -1;
    double EXTRAINFOMAC3 = -1;
    double EXTRAINFOMAC4 = -1;

    // Commercial terms.
    int IDValuta = 11;
    double cambio = 1;
    double Sconto = 0;   ///< %
    double MOLTSELL = 0; ///< profit margin, %
    double KPRICE = 10;
    bool ASSEMBLEDUNIT = false;
    int TIPODEALER = 0;
    double MDPDEALER = 0;
    double COSTOCOMMESSA = 0;
    double RICARICOCOMM = 0;
    double RICARICOSTOCK = 0;
    double RICARICOGABBIA = 0;
    double UTILE = 0;
    Money PREZZOPREC; ///< the price when the unit was last saved

    // The printed drawing.
    bool STAMPABMP = true;
    bool PrintScaledPrn = false;
    int ZOOMDISEGNO = 100; ///< %
    double SCALAYDISEGNO = 1;

    // Workshop choices of the casing, which no form of the sales road offers: all off in a new unit.
    bool DOORPANELS = false;   ///< A door set in the production panel is a door panel of its own.
    bool CELLSONOMEGA = false; ///< Filter cells are centred on the frame's height, not on the module's.
    int UPPERLINEMODE = 0;     ///< 1: the upper line stands raised by its two heights below.
    double UPPERLINEHEIGHT1 = 0;
    double UPPERLINEHEIGHT2 = 0;
    bool DIVIDEDUNIT = false; ///< Shipped in two along its length, after the section at `DIVISIONPOSITION`.
    int DIVISIONPOSITION = 0; ///< 1-based; 0 none

    /// Whether the section at that position is shipped in the unit's second part.
    bool IsDividedBefore(int position) const
    {
        return DIVIDEDUNIT && DIVISIONPOSITION > 0 && position > DIVISIONPOSITION;
    }

    // Inlet nozzles and hoods of the mixing boxes, by the unit accessory type that made the box.
    bool BOCCAGLIOACC4 = false;
    bool BOCCAGLIOACC5 = false;
    bool BOCCAGLIOACC6 = false;
    bool BOCCAGLIOACC7 = false;
    bool CUFFIAACC4 = false; ///< and the types 41 and 42
    bool CUFFIAACC7 = false;

    bool operator==(const UnitRow&) const = default;
};
