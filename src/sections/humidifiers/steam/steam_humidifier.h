#pragma once

#include "makers/humidifiers/fog.h"
#include "sections/humidifiers/humidifier.h"

#include <array>

namespace acc {
inline constexpr int SteamLight = 146;
inline constexpr int SteamLength = 243;
inline constexpr int ProducerRange = 292;
} // namespace acc

namespace val {
inline constexpr int ResistanceProducer = 2061;
/// Values of `acc::SteamSeparator`: a droplet separator of one material, or PVC blades in a frame of one.
inline constexpr int GalvanisedSeparator = 214;
inline constexpr int AluminiumSeparator = 215;
inline constexpr int StainlessSeparator = 216; ///< AISI 304
inline constexpr int PlasticSeparator = 217;   ///< four bends
inline constexpr int Stainless316Separator = 532;
inline constexpr int PvcInGalvanisedFrame = 713;
inline constexpr int PvcInAluminiumFrame = 714;
inline constexpr int PvcInStainlessFrame = 715;
} // namespace val

/// The values of `acc::SteamKind`.
enum class SteamKind { Prepared = 209, Network = 210, Producers = 471, Fog = 509 };

/// A steam producer with its distributors; for network steam, the distributors alone.
struct SteamCircuit {
    int producerId = -1;
    QString name;        ///< the producer's model, or the article code of a network distributor
    double capacity = 0; ///< kg/h of the producer, or of one network distributor
    double weight = 0;
    double power = 0;   ///< kW
    double current = 0; ///< A
    int distributors = 0;
    int length = 0; ///< of a distributor, mm
    int diameter = 0;
    QString description; ///< of a network distributor
    // Of the producer, mm
    int width = 0;
    int height = 0;
    int depth = 0;
};

/// How a pressurised-water system is to be built.
struct FogOptions {
    int ncircuiti = 4;
    int portataind = 1;   ///< nozzles of 4 kg/h, else of 2.8
    int matpompa = 0;     ///< brass, else stainless
    int smorzpompa = 1;   ///< with the pump's damper
    int tipoSonda = 0;    ///< probes for 10-90 %, else for 0-100 %
    int tipokit = 1;      ///< 0 one hose, else two and a stainless pipe
    double sovrCurve = 0; ///< %; 0 is automatic
    bool pricesAsAdditional = false;
};

/// A section that wets the air with steam, from its own producers or from the building's network, or with
/// pressurised water; or that is only prepared for a humidifier. It stores the request, and is selected again when the
/// unit is opened.
class CUmidifVapore : public CUmidificatore {
public:
    enum Maker { Carel = 0, Elsteam = 1 };
    enum Supply { SinglePhase = 1, ThreePhase = 2 };

    explicit CUmidifVapore(COffer& offer);

    SteamKind Kind() const;
    /// Any kind but the one that is only prepared.
    bool AddsWater() const;
    /// By the circuits built, not by a fixed flow: the first producer's size depends on the brand's settings.
    bool HasTwoProducers() const { return circuits[1].distributors > 0; }
    QString GetSupplyText() const { return TipoProduttore == SinglePhase ? "230/1/50" : "400/3/50"; }
    /// A wide unit has two pressurised-water systems side by side.
    int FogSystems() const;
    /// Selects one of those systems; the result is valid when there is one.
    void CalcFogResults();

    bool IsInitialized() override;
    int GetLength() override;
    double GetWeight() override;
    double GetPressureDrop(AirLine line = AirLine::Supply) override;
    void OnAccessoryChanged(int accessory, int value) override;
    double GetVariable(const QString& name) override;
    bool HasInspectionDoor(bool forCasing = true) override;
    void BuildWalls(infoPannelliSezione& module) override;
    void CalcSoundAttenuation(double key, bool add = false) override;
    double DrawSymbol(const SymbolCell& cell) override;

    int GetSepKind() override;
    double GetSepDepth() override;
    int GetNElemCV() override;
    double GetAltElemCV() override;
    QString GetTrayMaterialText() override;

    // Production drawing (steam_production_drawing.cpp)
    void DrawProduction(infoPannelliSezione& module) override;
    double GetSepPosX() override;
    /// The network distributors across the section, on its far side and in the plan.
    void DrawDistributors(infoPannelliSezione& module);
    /// Of network distributor `index` of `count`, mm.
    double GetDistributorPosY(int index, int count) const;
    /// The first circuit's distributor length, or the brand's fixed one (LENDISTR above 0), mm.
    double GetDistributorLength() const;

    // steam_price.cpp
    void ComputePrice() override;
    QString ResolvePriceCode(const QString& placeholder) override;
    void WriteOfferLines(OfferLines& lines) override;

    // steam_report.cpp
    bool SelectReportTemplate() override;
    int GetReportExtraLines() override { return 2; }
    QString GetReportField(int field) override;
    QString GetReportLabel(ReportTag tag) override;
    QStringList GetDescriptionLines() override;

    double portataVapore = 0; ///< kg/h of steam or water
    int costruttore = Carel;
    int TipoProduttore = SinglePhase;
    int tipoControllo = 0; ///< of network steam: 0 none, 1 on-off, 3 modulating
    int posComboProduttori = 0;
    int tipoUmidif = 0;
    FogOptions fogOptions;

    std::array<SteamCircuit, 2> circuits;
    fog::Result fogResult;

protected:
    SqlFields SaveUmidVapore() const override;
    void LoadUmidVapore(const Row& row) override;

private:
    /// Where each part lies among the section's own price lines; -1 when it is not priced.
    struct CircuitLines {
        int distributor = -1;
        int steamHose = -1;
        int condensateHose = -1;
        int producer = -1;
    };
    struct FogAmounts {
        Money frame, pump, probes, kit, preassembly;
    };

    /// The type of the separator in the price lists; -1 for one that they lack.
    int SeparatorType() const;
    int AddPriceLine(const QString& code, double quantity, const QString& unit = {});
    void PriceDistributors(const SteamCircuit& circuit, CircuitLines& lines);
    void PriceSteam();
    Money PriceFogArticle(const fog::Article& article, const QString& billText = {});
    void PriceFog();
    void WriteSteamLines(OfferLines& lines);
    void WriteFogLines(OfferLines& lines);
    void WriteSeparatorLines(OfferLines& lines);

    std::array<CircuitLines, 2> m_circuitLines;
    int m_separatorLine = -1;
    FogAmounts m_fogAmounts;
    bool m_measuring = false;
};

/// The heading of a kind; no text for a value that is none of them.
TextId SteamKindTitle(SteamKind kind);
