/*
 * Writes an offer into the order database as a job order: a head row, its lines, and the material
 * rows under them. A caller finds or checks the number, deletes a job order being replaced,
 * inserts the head, then the lines, and last runs the stored procedures. The lines need the key
 * returned for the head, and the material rows need both keys, which fixes that order. Failure is
 * told by the return value; no transaction is begun or ended here, so that is left to the caller.
 * Counts of new and incomplete articles gather in the offer's OrderState.
 */
#include "office/orders/order_export.h"

#include "core/messages.h"
#include "core/numbers.h"
#include "core/profile.h"
#include "core/texts.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "office/orders/order_database.h"

#include <QDate>

namespace orders {

namespace {

constexpr int kCustomerLength = 50;
constexpr int kDeliveryDays = 15;
// Written as componentestd for casing components, where other material takes the `standard` of its
// category.
constexpr int kCasingComponent = 3;
// The value of `standard` that makes a bill-of-materials row one to order.
constexpr int kOrderedForEachJob = 2;

constexpr TextId kJobOrderAtWork{968007};
constexpr TextId kReplaceJobOrder{968008};

void ShowDbErrors(const OrderDatabase& database)
{
    ShowError(database.LastError());
}

QVariant Real(double value)
{
    return RoundDecimals(value, 2);
}

QVariant Real(Money amount)
{
    return RoundDecimals(CurrencyToDouble(amount), 2);
}

// Codes and descriptions are looked up by exact match, so trailing blanks would miss the stored
// article. Blanks at the start are kept.
QString TrimmedRight(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

/// The category of a code; 0 with no row.
int CategoryOf(OrderDatabase& database, const QString& code)
{
    // A code without a row and a failed query both give 0, which the callers take as having no
    // category.
    const auto id = database.Value("SELECT idcategoria FROM dbo_categoria WHERE codcat = ?", {code});
    return id && !id->isNull() ? id->toInt() : 0;
}

int InsertArticle(OrderDatabase& database, const QString& code, const QString& description, int category,
                  const QString& unit, Money price, const QVariant& note)
{
    // Values are bound by position, so their order must follow the question marks; the columns
    // with a literal 0 take none. Returns the new article's key, or -1.
    return database.InsertReturning(
        "INSERT INTO dbo_ARTICOLO (codiceint, descr, idcategoria, idcategoria2, qtascorta, unitaprezzo, codforstd, "
        "inseritogest, prezzo, note) VALUES (?, ?, ?, 0, 0, ?, 0, 0, ?, ?) RETURNING idarticolo",
        {code, description, category, GetCodiceUnitaPrezzo(unit), Real(price), note});
}

// The defaults describe a row of standard 1 that is not to be ordered and has no stock; callers
// name only the fields that differ.
struct MaterialRow {
    int standard = 1;
    int category = 0;
    int article = 0;
    double quantity = 0;
    bool toOrder = false;
    Money price;
    int stock = 0;
};

int InsertMaterialRow(OrderDatabase& database, int jobOrder, int line, const MaterialRow& row)
{
    // One date serves as both the requested and the agreed delivery: a row written on the 1st says
    // the 16th.
    const QDate delivery = QDate::currentDate().addDays(kDeliveryDays);
    return database.InsertReturning(
        "INSERT INTO dbo_DBASE (componentestd, idcategoria, idarticolo, qtarichiesta, idcomm23, idcommessa, "
        "daordinare, prezzocompnostd, consegnarichiesta, consegnaconcordata, magazzino) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING indice",
        {row.standard, row.category, row.article, Real(row.quantity), line, jobOrder, row.toOrder, Real(row.price),
         delivery, delivery, row.stock});
}

// Stops at the first failure and returns false with the earlier rows already inserted, so it
// belongs in a transaction that the caller can roll back.
bool InsertLine(OrderDatabase& database, OrderState& state, int jobOrder, const ord& line)
{
    const int lineId = database.InsertReturning(
        "INSERT INTO dbo_COMRIGHE (qta, riferimento, modello, idcommessa, val, datains, commessariga) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING idcomm23",
        {line.quantity, line.reference, line.model, jobOrder, Real(line.price), QDate::currentDate(), line.lineText});
    if (lineId < 1)
        return false;

    for (const infoCompStrut& component : line.components) {
        // Components of zero or negative quantity are left out, and no article is looked up or
        // created for them.
        if (component.quantity <= 0)
            continue;
        int category = 0;
        const int article = GetArticoloComponente(database, state, component, category);
        if (article < 1)
            return false;
        // The stock is passed on only for a line of internal use, otherwise it is 0. toOrder keeps
        // its default, so casing components are never marked for ordering here.
        const MaterialRow row{.standard = kCasingComponent,
                              .category = category,
                              .article = article,
                              .quantity = component.quantity,
                              .price = component.price,
                              .stock = line.internalUse ? component.stock : 0};
        if (InsertMaterialRow(database, jobOrder, lineId, row) < 1)
            return false;
    }
    for (const elemdistbase& bom : line.bomLines) {
        // Only a quantity of 0 is left out here; a negative one is written, unlike for the
        // components above.
        if (bom.quantity == 0)
            continue;
        int category = 0;
        const int article = GetArticoloElemento(database, state, bom, category);
        if (article < 1)
            return false;
        // Stays 1 when the category has no row or no value in `standard`. A category whose
        // `standard` is 2 gives a row with toOrder set.
        int standard = 1;
        if (const auto value = database.Value("SELECT standard FROM dbo_categoria WHERE idcategoria = ?", {category});
            value && !value->isNull())
            standard = value->toInt();
        MaterialRow row{.standard = category == 0 ? 1 : standard,
                        .category = category,
                        .article = article,
                        .quantity = bom.quantity,
                        .price = bom.price,
                        .stock = line.internalUse ? bom.stock : 0};
        row.toOrder = row.standard == kOrderedForEachJob;
        if (InsertMaterialRow(database, jobOrder, lineId, row) < 1)
            return false;
    }
    return true;
}

} // namespace

void TraceStep(const QString& step)
{
    if (GetProfileInt("Options", "KEY002") != 0)
        ShowInformation(step);
}

int GetNuovoNumeroCommessa(OrderDatabase& database)
{
    // Numbers run within a year, so the first job order of a new year finds no largest one and
    // gets 1. After 41 comes 42.
    const auto largest =
        database.Value("SELECT max(commessa) FROM dbo_COMTESTA WHERE anno = ?", {QDate::currentDate().year()});
    if (!largest) {
        ShowDbErrors(database);
        return -1;
    }
    return largest->isNull() ? 1 : largest->toInt() + 1;
}

// Has three outcomes: kNoJobOrder when the number is free, kRefused after an error, a warning or a
// refusal by the user, and otherwise the key of the job order to replace. Nothing is deleted here;
// the key is what DeleteCommessa() takes.
int CheckCommessa(OrderDatabase& database, int number, int year)
{
    const auto id =
        database.Value("SELECT idcommessa FROM dbo_COMTESTA WHERE anno = ? AND commessa = ?", {year, number});
    TraceStep("query1");
    if (!id) {
        ShowDbErrors(database);
        return kRefused;
    }
    if (id->isNull())
        return kNoJobOrder;
    // A job order whose lines have all been started in the workshop stays as it is.
    const auto active = database.Value("SELECT bool_and(attivaf) FROM dbo_COMRIGHE WHERE idcommessa = ?", {*id});
    TraceStep("query1");
    if (!active) {
        ShowDbErrors(database);
        return kRefused;
    }
    // bool_and gives false as soon as one line is not started, and NULL when there are no lines.
    // Both go on to the question whether to replace the job order.
    if (!active->isNull() && active->toBool()) {
        ShowWarning(UiText(kJobOrderAtWork));
        return kRefused;
    }
    if (!AskBeforeDestroying(UiText(kReplaceJobOrder)))
        return kRefused;
    return id->toInt();
}

bool DeleteCommessa(OrderDatabase& database, int jobOrder)
{
    // Material goes before the lines it names and the head goes last, so no step leaves rows that
    // point to a deleted one. A table name cannot be bound, so it comes from this fixed list; the
    // key is bound.
    for (const char* table : {"dbo_FABBISOGNO", "dbo_DBASE", "dbo_COMRIGHE", "dbo_COMTESTA"})
        if (!database.Execute(QString("DELETE FROM %1 WHERE idcommessa = ?").arg(table), {jobOrder}))
            return false;
    return true;
}

int InsertTestataCommessa(OrderDatabase& database, const COffer& offer, int year, int number)
{
    const QString sql = "INSERT INTO dbo_COMTESTA (anno, commessa, cliente, compilatoil, compilatoda, rifcliente, "
                        "idagenzia, lavora) VALUES (?, ?, ?, ?, ?, ?, 0, TRUE) RETURNING idcommessa";
    TraceStep(sql);
    // The customer's name is cut to 50 characters; the reference goes in at full length. The key
    // returned is the one that InsertRigheCommessa() needs.
    return database.InsertReturning(sql, {year, number, offer.header.Cliente.left(kCustomerLength),
                                          QDate::currentDate(), UserName(), offer.header.Riferimento});
}

bool InsertRigheCommessa(OrderDatabase& database, COffer& offer, int jobOrder)
{
    // The lines must already be in the offer's OrderState. With none, this succeeds and the job
    // order has only its head.
    OrderState& state = offer.OfferState<OrderState>();
    for (const ord& line : state.lines)
        if (!InsertLine(database, state, jobOrder, line))
            return false;
    return true;
}

bool AggiornaDbaseCommessa(OrderDatabase& database, int jobOrder)
{
    // Run in this order, and the second only if the first succeeded. They get only the key of the
    // job order, so its rows must be inserted before.
    for (const char* procedure : {"AGGIORNARIGADBASE", "SOMMAQTAMATERIALI"}) {
        TraceStep(procedure);
        // A procedure call cannot be prepared; its one value is a number.
        if (!database.Execute(QString("CALL %1(%2)").arg(procedure).arg(jobOrder)))
            return false;
    }
    return true;
}

std::pair<QString, QString> SplitDescription(const QString& description)
{
    // "Fan;2 kW;left" has semicolons at 3 and 8, so the article is "Fan", the note is the four
    // characters "2 kW", and the rest is dropped. With a single semicolon the note is empty. A
    // description that has none, or starts with one, is returned whole.
    const int first = description.indexOf(';');
    if (first < 1)
        return {description, {}};
    const int second = description.indexOf(';', first + 1);
    return {description.left(first), second < 0 ? QString() : description.mid(first + 1, second - first - 1)};
}

int GetArticoloElemento(OrderDatabase& database, OrderState& state, const elemdistbase& line, int& category)
{
    const QString description = TrimmedRight(line.description);
    const QString code = TrimmedRight(line.articleCode);
    const auto [article, note] = SplitDescription(description);

    // A code decides alone when there is one; the description is used only without it. Among
    // duplicates the lowest idarticolo wins, so repeated exports find the same article.
    const auto found =
        code.isEmpty() ? database.Query("SELECT codiceint, idarticolo, idcategoria FROM dbo_ARTICOLO WHERE descr = ? "
                                        "ORDER BY idarticolo LIMIT 1",
                                        {article})
                       : database.Query("SELECT codiceint, idarticolo, idcategoria FROM dbo_ARTICOLO "
                                        "WHERE codiceint = ? ORDER BY idarticolo LIMIT 1",
                                        {code});
    // A failed query must not pass for a missing article, or a second one would be created.
    if (!found)
        return -1;
    if (!found->empty()) {
        const auto& row = found->front();
        category = row[2].toInt();
        if (row[0].toString().isEmpty())
            ++state.articlesWithoutCode;
        // The stored note is replaced by this line's, and an empty note clears it.
        if (!database.Execute("UPDATE dbo_ARTICOLO SET note = ? WHERE idarticolo = ?", {note, row[1]}))
            return -1;
        return row[1].toInt();
    }

    ++state.newArticles;
    category = 0;
    const QString categoryCode = line.family;
    // An empty or unknown family still creates the article, with category 0, and is counted in
    // articlesWithoutCategory.
    if (categoryCode.isEmpty()) {
        ++state.articlesWithoutCategory;
    } else {
        category = CategoryOf(database, categoryCode);
        if (category == 0)
            ++state.articlesWithoutCategory;
    }
    return InsertArticle(database, code, article, category, line.unit, line.price, note);
}

int GetArticoloComponente(OrderDatabase& database, OrderState& state, const infoCompStrut& component, int& category)
{
    const QString code = TrimmedRight(component.code);
    const auto found = database.Query(
        "SELECT idarticolo, idcategoria FROM dbo_ARTICOLO WHERE codiceint = ? ORDER BY idarticolo LIMIT 1", {code});
    if (!found)
        return -1;
    // An empty code could match any article stored without one, so it never reuses a row. A
    // component marked newArticle gets a fresh article even if its code exists.
    if (!found->empty() && !code.isEmpty() && !component.newArticle) {
        category = found->front()[1].toInt();
        return found->front()[0].toInt();
    }
    ++state.newArticles;
    category = 0;
    // Inserted with category 0 and no note; its own category follows in an UPDATE when the code is
    // known. An unknown one is no failure and leaves 0.
    const int article = InsertArticle(database, code, component.description, 0, component.unit, component.price, {});
    if (article >= 1 && !component.category.isEmpty())
        if (const int own = CategoryOf(database, component.category); own > 0)
            if (!database.Execute("UPDATE dbo_ARTICOLO SET idcategoria = ? WHERE idarticolo = ?", {own, article}))
                return -1;
    return article;
}

int GetCodiceUnitaPrezzo(const QString& unit)
{
    // The comparison is exact, so each spelling needs its own entry: "Mq" gives 3, but "M" is not
    // listed and gives 0.
    static const std::pair<const char*, int> codes[] = {{"KG", 1}, {"Kg.", 1}, {"kg", 1}, {"Kg", 1},
                                                        {"N.", 2}, {"NR", 2},  {"Mq", 3}, {"mq", 3},
                                                        {"MQ", 3}, {"m", 4},   {"MT", 4}, {"ML", 4}};
    for (const auto& [text, code] : codes)
        if (unit == QLatin1String(text))
            return code;
    return 0;
}

} // namespace orders
