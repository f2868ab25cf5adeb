/*
 * Fills, compares and orders the rows of a panel list, and turns a developed panel's place and
 * make-up into the label and code that the lists show.
 */
#include "model/casing/panel.h"

#include "model/casing/insertion_sort.h"

namespace {

// Two rows of one type but different codes count as equal whatever their lengths, so this is not
// the strict ordering that std::sort requires.
int ComparePanels(const PannelliDim& a, const PannelliDim& b)
{
    if (a.codice != b.codice || a.tipopannello != b.tipopannello)
        return a.tipopannello - b.tipopannello;
    if (a.bStandard != b.bStandard)
        return a.bStandard ? -1 : 1;
    return (a.lucex > b.lucex) - (a.lucex < b.lucex);
}

} // namespace

bool lavPann::operator==(const lavPann& other) const
{
    return tipo == other.tipo && tipoForo == other.tipoForo && x == other.x && y == other.y && z == other.z &&
           sx == other.sx && sy == other.sy;
}

QString PanelMakeUp::DefaultCode() const
{
    return QStringLiteral("%1-%2-%3-%4").arg(matEsterno).arg(matInterno).arg(int(spessore)).arg(Isolamento);
}

QString PanelPlace::FaceLabel() const
{
    return QString::number(module + 1) + QChar('A' + wall);
}

void PannelliDim::SetFromSvilPann(const svilPann& panel)
{
    // Copies the shared base part only; the faces, price and texts keep what the row held before.
    static_cast<PanelMakeUp&>(*this) = panel;
    lavorazioni2.clear();
    quantita = 1;
    bStandard = false;
    taglio1 = taglio2 = taglio3 = 0;
    idPannelli.clear();
}

bool PannelliDim::IsStessoPannello(const svilPann& panel) const
{
    // Sizes and weight are compared exactly, so `peso` must not change between listing a panel and
    // looking up its row.
    return tipopannello == panel.tipopannello && lucex == panel.lucex && lucey == panel.lucey && bDoor == panel.bDoor &&
           Isolamento == panel.Isolamento && matEsterno == panel.matEsterno && matInterno == panel.matInterno &&
           spessore == panel.spessore && doorType == panel.doorType && nManiglie == panel.nManiglie &&
           spessoreLamEsterno == panel.spessoreLamEsterno && oblo == panel.oblo && peso == panel.peso &&
           gruppo == panel.gruppo;
}

void CSortingPannelliArray::Sort()
{
    InsertionSort(*this, ComparePanels);
}
