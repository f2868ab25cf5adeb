/*
 * Takes units through calculation, pricing and printing unattended, and stores their figures when
 * the request asks for it. Run chooses one of three paths by the request's mode. The full test
 * walks the units of the test offers, and for each goes through the sizes and then the velocities,
 * recalculating, writing documents and saving results at every step. A failure on the way ends it
 * before the commit, with the request's completed flag still false. The functions after the class
 * members build the unit for another size or open a test unit as an unsaved copy.
 */
#include "office/regression/test_run.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/held_messages.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "model/catalogue/series.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "model/wizard/size_selection.h"
#include "office/regression/test_database.h"
#include "office/regression/test_results.h"
#include "output/printing/offer_printer.h"
#include "output/reports/price_detail_report.h"
#include "production/drawing/drawing_files.h"
#include "production/drawing/production_drawing.h"

#include <QDir>
#include <QScopeGuard>

namespace regression {

namespace {

constexpr TextId kTestOffersNotOpen{938002};
constexpr TextId kOtherStructure{938003};
constexpr TextId kNoTestOffers{938004};
constexpr TextId kTestNotSaved{938005};
constexpr TextId kOfferNotLoaded{938006};
constexpr TextId kHeldMessages{938621};

// VelocitySteps counts in this step; the request's declaration also names the value in its
// comment.
constexpr double kVelocityStep = 0.25; ///< m/s
/// What the command for the next size sizes each unit for, m/s.
constexpr double kNextMachineVelocity = 2.5;

/// Puts back what a run changes of the program for its length.
class RunScope {
public:
    // The members copy the session and the documents folder before the body changes the session.
    // The copy must stay in the initializer list, or the destructor would put back the unattended
    // state.
    explicit RunScope(COffer& offer)
        : m_offer(offer), m_session(offer.session), m_documents(FolderPath(Folder::Documents))
    {
        offer.session.unattended = true;
        offer.session.quiet = true;
        offer.session.regressionRun = true;
    }
    ~RunScope()
    {
        m_offer.session = m_session;
        // The archive is not remembered but set to null, so a scope must not be opened while
        // another archive is to stay in use.
        m_offer.UseArchive(nullptr);
        SetFolderPath(Folder::Documents, m_documents);
    }
    // A copy would restore the state a second time, perhaps in the middle of a run.
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    COffer& m_offer;
    const OfferModes m_session;
    const QString m_documents;
};

/// The air flow in m³/h that passes the size's air passage at that face velocity.
int FlowAt(double velocity, int passageHeight, int passageBase)
{
    // The passage is in mm, and the two divisions by 1000 bring it to m². At 2.5 m/s a passage of
    // 1000 by 800 gives 2.5 * 3600 * 0.8 = 7200 m³/h. The product starts with the double, so the
    // large intermediate values do not overflow an int; the cast drops the fraction.
    return static_cast<int>(velocity * 3600 * passageHeight * passageBase / 1000 / 1000);
}

/// Recalculates the unit as it stands and prices it.
void Recalculate(CZELDoc& document)
{
    // The price comes last because it has to be that of the recalculated unit and its newly
    // composed modules. The result of GetPrice is not used here: callers read the offer's totals
    // and its PriceRun afterwards.
    UnitEditor& editor = document.Editor();
    editor.RecalcUnit();
    editor.RicomponiModuli();
    document.Offer().GetPrice();
}

/// The face velocity of the unit's supply side, m/s.
double SupplyVelocity(const COffer& offer)
{
    return offer.GetVelAria(kWholeUnit);
}

// Gives copies of the catalogue entries, so the list stays as it was while the sweep changes the
// unit's size. If the unit's machine is not in the catalogue, the list is empty and the sweep does
// nothing.
std::vector<catalogue::Machine> MachinesToSweep(const COffer& offer, bool wholeSeries)
{
    if (!wholeSeries) {
        const catalogue::Machine* machine = catalogue::FindMachine(offer.GetIdMacchina(kWholeUnit));
        return machine ? std::vector<catalogue::Machine>{*machine} : std::vector<catalogue::Machine>{};
    }
    return catalogue::MachinesOfSeries(offer.unit.SERIEMAC);
}

/// The units of the test offers that a full test goes through, in order.
Rows UnitsToTest(CDBCmdBase& offers, const TestRunRequest& request, int offerId)
{
    // The unit id wins over any offer range, and offerId is then not used. Without it, a last
    // offer makes offerId the lower end of a range; otherwise offerId names a single offer.
    if (request.unitId > 0)
        return offers.OpenQuery("SELECT * FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?", {request.unitId});
    if (request.lastOfferId > 0)
        return offers.OpenQuery(
            "SELECT * FROM OFFERTE_RIGHE WHERE IDOFFER >= ? AND IDOFFER <= ? ORDER BY IDOFFER, IDOFFERRIGHE",
            {offerId, request.lastOfferId});
    return offers.OpenQuery("SELECT * FROM OFFERTE_RIGHE WHERE IDOFFER = ? ORDER BY IDOFFERRIGHE", {offerId});
}

} // namespace

// The result is never empty. From 2.0 to 2.6 it holds 2.0, 2.25 and 2.5, since 2.6 is not a whole
// step; with equal ends, or a last below the first, it holds just the first.
std::vector<double> VelocitySteps(double first, double last)
{
    std::vector<double> steps;
    // Counted in whole steps, so that 2.0 to 3.0 gives 3.0 too.
    const int count = static_cast<int>(std::floor((last - first) / kVelocityStep + 1e-6));
    // Each value is computed from the first one rather than added to the one before, so rounding
    // errors do not build up. The max lets the loop run once for a negative count.
    for (int step = 0; step <= std::max(count, 0); ++step)
        steps.push_back(first + step * kVelocityStep);
    return steps;
}

// A run that saves nothing passes -1 and shares one folder per offer, without the TEST level.
// Company 5, test 12 and offer 340 give TEST/CL5/TEST12/OFFERID340/ under the installation folder.
QString OfferOutputFolder(int testId, int offerId)
{
    QString folder = InstallationFolder() + Format("TEST/CL%d/", CompanyCode());
    // A saved test keeps its documents in a folder of its own: a later run does not write over those of the tests
    // that it is compared with.
    if (testId >= 0)
        folder += Format("TEST%d/", testId);
    return folder + Format("OFFERID%d/", offerId);
}

RegressionRun::RegressionRun(CZELDoc& document, TestRunRequest& request) : m_document(document), m_request(request) {}

void RegressionRun::Run()
{
    CreateFolderIfMissing(InstallationFolder() + "TEST/");
    CreateFolderIfMissing(InstallationFolder() + Format("TEST/CL%d/", CompanyCode()));
    WriteLog("RunTest");
    // Cleared first, so that every early return in the modes leaves it false.
    m_request.completed = false;
    // Created before the mode runs and read after it, so that it covers the messages of the whole
    // run.
    const HeldMessages held;
    switch (m_request.mode) {
    case TestRunRequest::Mode::CurrentOffer: RunCurrentOffer(); break;
    case TestRunRequest::Mode::CatalogueSweep: RunCatalogueSweep(); break;
    case TestRunRequest::Mode::FullTest: RunFullTest(); break;
    }
    m_request.heldMessages = held.Texts();
    if (!held.Texts().isEmpty())
        ShowWarning(Format(UiText(kHeldMessages), static_cast<int>(held.Texts().size())) + "\n\n" +
                    held.Texts().join('\n'));
}

// Called after each recalculation, it prints the unit as it stands. Each kind of document is
// independent: if the CAD engine does not start or a printer gives no pages, that document is left
// out and the run goes on.
void RegressionRun::WriteOutputs(int offerId)
{
    const QString folder = OfferOutputFolder(m_testId, offerId);
    for (const char* sub : {"DWG/", "PDF/"})
        CreateFolderIfMissing(folder + sub);
    // Points the program's documents folder at this offer before printing. RunScope puts the
    // user's folder back, so this may only be called while a scope is alive.
    SetFolderPath(Folder::Documents, folder);
    COffer& offer = m_document.Offer();
    if (m_request.drawings) {
        WriteLog("Crea DWG Offer %d", offerId);
        ProductionDrawing& drawing = ProductionDrawing::Instance();
        if (drawing.OnStartCadEngine()) {
            drawing.Redraw(offer);
            drawing::OnSaveDrawing(drawing, offer, drawing::SaveMode::Filed, {.active = true, .folder = folder});
        }
    }
    if (m_request.offerPdfs) {
        WriteLog("Crea PDF Offer %d", offerId);
        OfferPrinter printer(m_document);
        if (const std::optional<PagedDocument> pages = printer.PrintUnit())
            printer.WriteFile(*pages);
    }
    if (m_request.priceDetailPdfs) {
        WriteLog("Crea PDF dettaglio Offer %d", offerId);
        if (const std::optional<PagedDocument> pages = MakePriceDetail(offer, DetailKind::Print))
            WritePriceDetailFile(offer, *pages, false);
    }
}

// Reads no document options of the request: this mode prints the whole offer. An offer without
// sections returns at once and does not count as completed.
void RegressionRun::RunCurrentOffer()
{
    COffer& offer = m_document.Offer();
    if (offer.GetSectionCount() == 0)
        return;
    const RunScope scope(offer);
    SetFolderPath(Folder::Documents, OfferOutputFolder(-1, offer.header.IDOffer));
    for (const char* sub : {"DWG/", "PDF/"})
        CreateFolderIfMissing(OfferOutputFolder(-1, offer.header.IDOffer) + sub);
    // The offer is printed only if every unit was run. An offer with an empty unit list still has
    // its one open unit, hence the minimum of 1.
    if (RunAllUnits(m_document).size() == static_cast<qsizetype>(std::max<size_t>(offer.units.size(), 1))) {
        OfferPrinter printer(m_document);
        if (const std::optional<PagedDocument> pages = printer.PrintOffer())
            printer.WriteFile(*pages);
    }
    m_request.completed = true;
}

void RegressionRun::RunCatalogueSweep()
{
    COffer& offer = m_document.Offer();
    if (offer.GetSectionCount() == 0)
        return;
    // Velocity and sizes are taken before the loop, because building a size gives the unit another
    // machine and air flow. Read inside the loop, they would come from the size before.
    const double velocity = SupplyVelocity(offer);
    const std::vector<catalogue::Machine> machines = MachinesToSweep(offer, m_request.rebuildFromCatalogue);
    const RunScope scope(offer);
    for (const catalogue::Machine& machine : machines) {
        // A size that the selection does not propose is skipped, and the sweep goes on with the
        // next.
        if (m_request.rebuildFromCatalogue && !BuildUnitForMachine(m_document, machine, velocity))
            continue;
        Recalculate(m_document);
        // A unit priced below a default Money amount gets no documents.
        if (offer.totals.m_price < Money())
            continue;
        WriteOutputs(offer.header.IDOffer);
    }
    m_request.completed = true;
}

// Checks the databases and the offers first, then opens the test if results are saved, and only
// then takes over the program's state. Everything up to the RunScope therefore still runs in the
// user's own session.
void RegressionRun::RunFullTest()
{
    WriteLog("EndTest");
    CDBCmdBase tests;
    CDBCmdBase offers;
    if (!OpenTestDatabase(tests) || !OpenTestOffers(offers, CustomerFolder(m_request.testFolder))) {
        ShowError(UiText(kTestOffersNotOpen));
        return;
    }
    const Row version = offers.QueryRow("SELECT [VERSIONE] FROM VERSIONE");
    // The question is asked only if the versions differ, upper and lower case aside. Yes ends the
    // run here.
    if (version.Text("VERSIONE").compare(GetConfigString("OFFERTETEST"), Qt::CaseInsensitive) != 0 &&
        CurrentMessages().Show({.text = UiText(kOtherStructure),
                                .caption = "OFFERTETEST",
                                .icon = MessageIcon::Warning,
                                .buttons = MessageButtons::YesNo}) == Answer::Yes)
        return;
    const Rows offerRows = offers.OpenQuery("SELECT * FROM OFFERTE ORDER BY IDOFFER");
    if (offerRows.empty()) {
        ShowWarning(UiText(kNoTestOffers));
        return;
    }
    if (m_request.useValidTest) {
        WriteLog("Verifica Test");
        // By the company's own code, under which every test is saved; a fixed code would find no other company's.
        m_request.validTestId = ValidTestId(tests, CompanyCode());
        WriteLog("Fine Verifica Test");
    }
    if (m_request.saveResults) {
        WriteLog("Salva risultati Test");
        // From here m_testId also decides the output folder and whether TestStep stores results.
        // It stays -1 when nothing is saved.
        m_testId = m_request.newTestId = InsertTestMain(tests);
        if (m_testId < 0) {
            ShowError(UiText(kTestNotSaved));
            return;
        }
        WriteLog("Fine salvataggio risultati Test");
    }

    COffer& offer = m_document.Offer();
    // Order of declaration matters: locals are destroyed in reverse, so the transaction ends
    // first, then the scope detaches the archive, and only after that do the databases close.
    // Declared before offers, the scope would leave the offer pointing at a closed database.
    const RunScope scope(offer);
    offer.UseArchive(&offers);
    Transaction transaction(tests);
    std::vector<int> offerIds;
    // With only a unit id the entry pushed is 0. It just makes the loop below run once, as
    // UnitsToTest then goes by the unit id alone.
    if (m_request.firstOfferId > 0 || m_request.unitId > 0)
        offerIds.push_back(m_request.firstOfferId);
    else
        for (const Row& row : offerRows)
            offerIds.push_back(row.Int("IDOFFER"));

    for (const int offerId : offerIds) {
        for (const Row& unit : UnitsToTest(offers, m_request, offerId)) {
            const int unitOffer = unit.Int("IDOFFER");
            // Matters for a request by unit id, whose query does not limit the offer; the range
            // query already stops at the last offer.
            if (m_request.lastOfferId > 0 && unitOffer > m_request.lastOfferId)
                break;
            if (!TestStoredUnit(tests, offers, unitOffer, unit.Int("IDOFFERRIGHE")))
                return; // the transaction is undone, and the scope puts the program back
        }
        // A request for a range or for one unit names all of its units in the first query.
        if (m_request.lastOfferId > 0 || m_request.unitId > 0 || m_request.firstOfferId > 0)
            break;
    }
    if (m_testId >= 0 && !CloseTestMain(tests, m_testId))
        return;
    m_request.completed = transaction.Commit();
}

// Opens the unit from the test offers and tests it as stored, or once for each size of its series.
// False ends the whole run, not just this unit.
bool RegressionRun::TestStoredUnit(CDBCmdBase& tests, CDBCmdBase& offers, int offerId, int unitId)
{
    if (m_request.showStatus)
        m_request.showStatus(Format("ID %d-%d", offerId, unitId));
    COffer& offer = m_document.Offer();
    offer.UseArchive(&offers);
    if (!m_document.Editor().OpenOffer(offerId, unitId)) {
        ShowError(UiText(kOfferNotLoaded));
        return false;
    }
    if (!m_request.rebuildFromCatalogue)
        return TestStep(tests, offerId, unitId);

    for (const catalogue::Machine& machine : catalogue::MachinesOfSeries(offer.unit.SERIEMAC)) {
        // Each size is built at the first velocity; TestStep then goes through the velocities for
        // it.
        if (!BuildUnitForMachine(m_document, machine, m_request.firstVelocity))
            continue;
        if (!TestStep(tests, offerId, unitId))
            return false;
    }
    return true;
}

bool RegressionRun::TestStep(CDBCmdBase& tests, int offerId, int unitId)
{
    COffer& offer = m_document.Offer();
    // Measured once before the loop, so that all steps work from the same passage and only the
    // velocity varies.
    const int passageHeight = offer.GetAlt1(kWholeUnit);
    const int passageBase = offer.GetBase1(kWholeUnit);
    for (const double velocity : VelocitySteps(m_request.firstVelocity, m_request.lastVelocity)) {
        if (m_request.airFlowFromVelocity) {
            // Both lines take the step's air, as a unit built for a machine does.
            const int flow = FlowAt(velocity, passageHeight, passageBase);
            offer.SetPortata(flow, kWholeUnit);
            if (offer.HasReturnLine())
                offer.SetPortata(flow, kReturnSide);
            // The new air flow takes effect through the size, which is applied again unchanged
            // before the recalculation.
            m_document.Editor().ApplySize(offer.unit.IDMacchina);
        }
        Recalculate(m_document);
        // The recalculation is the run's doing, so the document is not to count as changed by the
        // user.
        m_document.SetModifiedFlag(false);
        WriteOutputs(offerId);
        if (m_testId >= 0 && !WriteUnitResults(tests, m_testId, {offerId, unitId}, offer))
            return false;
    }
    return true;
}

bool BuildUnitForMachine(CZELDoc& document, const catalogue::Machine& machine, double velocity)
{
    COffer& offer = document.Offer();
    SizeSelection sizes(offer);
    sizes.flows.supply = FlowAt(velocity, machine.H1, machine.B1);
    if (offer.HasReturnLine())
        sizes.flows.extract = sizes.flows.supply;
    // The flows have to be set before OnFlow, and the sizes refreshed before they are read.
    sizes.OnFlow();
    sizes.RefreshSizes();
    const std::vector<ProposedSize>& proposed = sizes.Sizes();
    const auto found = std::ranges::find_if(
        proposed, [&](const ProposedSize& size) { return size.machine.IDMacchina == machine.IDMacchina; });
    // The selection is closed with OnCancel when the machine is not among the proposals, and the
    // caller is left to skip this size.
    if (found == proposed.end()) {
        sizes.OnCancel();
        return false;
    }
    // OnSizeChecked takes the position in the proposed list, not the machine's id, hence the
    // distance from the beginning.
    sizes.OnSizeChecked(static_cast<int>(found - proposed.begin()));
    const int rank = sizes.OnOK();
    if (rank < 0)
        return false;
    document.Editor().ApplySize(rank);
    return true;
}

bool BuildNextMachine(CZELDoc& document)
{
    COffer& offer = document.Offer();
    const std::vector<catalogue::Machine> machines = catalogue::MachinesOfSeries(offer.unit.SERIEMAC);
    const auto current = std::ranges::find_if(machines, [&](const catalogue::Machine& machine) {
        return machine.IDMacchina == offer.GetIdMacchina(kWholeUnit);
    });
    // Covers a machine that is not in its series as well as the last one. The test comes before
    // ResetPrice, so the unit keeps its price when there is no next size.
    if (current == machines.end() || std::next(current) == machines.end())
        return false;
    offer.ResetPrice();
    return BuildUnitForMachine(document, *std::next(current), kNextMachineVelocity);
}

bool OpenTestOffer(CZELDoc& document, const QString& testFolder, int offerId, int unitId)
{
    CDBCmdBase offers;
    if (!OpenTestOffers(offers, CustomerFolder(testFolder))) {
        ShowError(UiText(kTestOffersNotOpen));
        return false;
    }
    COffer& offer = document.Offer();
    bool opened = false;
    {
        // The session and the archive are changed only inside this block and put back whether or
        // not the unit opened. The archive must be detached before the function returns, since
        // offers is a local object.
        const OfferModes session = offer.session;
        offer.session.unattended = true;
        offer.UseArchive(&offers);
        opened = document.Editor().OpenOffer(offerId, unitId);
        // Priced while the test offers are still attached and the session is unattended.
        if (opened)
            offer.GetPrice();
        offer.UseArchive(nullptr);
        offer.session = session;
    }
    if (!opened)
        return false;
    // The keys are those of the test offers: as a copy, a save makes a new offer of the user's.
    offer.header.IDOffer = kNotSaved;
    // Both keys are cleared, and the unit list too, so that nothing in the document still refers
    // to rows of the test offers.
    offer.unit.IDOfferRighe = kNotSaved;
    offer.units.clear();
    document.SetModifiedFlag(true);
    document.NotifyUnitChanged();
    return true;
}

} // namespace regression
