// The production panel's files of an offer, with no window: zelnor_bench panel TRANSFER FOLDER imports the transfer
// file into a fresh sample installation, develops each unit's casing and writes there its XML description and its
// profile punching file. It prints `panel_ms`: writing them all, the median of five rounds after a first one.

#include "bench/bench_installation.h"
#include "core/database.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/transfer/transfer_import.h"
#include "production/exports/profile_punching.h"
#include "production/exports/unit_xml.h"
#include "production/panel/sheet_metal_export.h"

#include <QDir>

#include <cstdio>
#include <stdexcept>

int RunPanelBench(const QString& transferFile, const QString& folder)
{
    const BenchInstallation installation;
    const int offerId = ImportTransferFile(transferFile);
    CZELDoc document;
    if (!document.Editor().OpenOffer(offerId))
        throw std::runtime_error("the offer does not open");
    QDir().mkpath(folder);
    std::vector<std::unique_ptr<CZELDoc>> opened;
    for (const RigheOffertaS& unit : document.Offer().units) {
        opened.push_back(std::make_unique<CZELDoc>());
        if (!opened.back()->Editor().OpenOffer(offerId, unit.IDOFFERRIGHE))
            throw std::runtime_error("a unit of the offer does not open");
        COffer& offer = opened.back()->Offer();
        offer.CalcolaLunghezzaMacchina();
        offer.CalcolaAltezzaMacchina();
        offer.CalcolaPannelli(true);
    }
    const profile_punching::Options punching{
        .sheetMetalId = "L1", .overwrite = true, .folder = folder, .macros = profile_punching::GetMacroForaprofili};
    const auto writeAll = [&] {
        for (const std::unique_ptr<CZELDoc>& unit : opened) {
            if (!unit_xml::Export(unit->Offer(), folder))
                throw std::runtime_error("the XML file cannot be written");
            if (!profile_punching::CreaFileProfili(unit->Offer(), punching))
                throw std::runtime_error("the punching file cannot be written");
            const std::optional<QString> parts = panel::PrepareOfferFolder(unit->Offer(), folder, true);
            if (!parts || panel::ExportSheetParts(unit->Offer(), *parts) < 0)
                throw std::runtime_error("the sheet-metal parts cannot be written");
        }
    };
    writeAll();
    std::printf("panel_ms %.1f\n", MedianMs(5, writeAll));
    return 0;
}
