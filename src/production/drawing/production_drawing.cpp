#include "production/drawing/production_drawing.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "model/offer/offer.h"
#include "production/drawing/drawing_files.h"
#include "production/drawing/structure_drawing.h"
#include "production/drawing/title_block.h"
#include "production/drawing/unit_symbols.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

const QString kTemplateName = QStringLiteral("Esecutivo.dxf");
const QString kTitleBlock = QStringLiteral("Cartiglio");
/// The layers that the drawing fills: a DXF without them is some other drawing.
const char* const kTemplateLayers[] = {"quote", "TABELLA", "PROFILI"};

constexpr TextId kTemplateMissing{935601};
constexpr TextId kTemplateEmpty{935602};
constexpr TextId kTemplateNotDxf{935603};
constexpr TextId kTemplateOtherDrawing{935604};
constexpr TextId kRemoveOwnTemplate{935605};
constexpr TextId kReinstallTemplate{935606};

bool IsTemplate(const cad::Drawing& drawing)
{
    return std::ranges::all_of(kTemplateLayers, [&](const char* layer) { return drawing.FindLayer(layer); });
}

/// What is wrong with a template that cannot serve, and what the user does about it.
QString TemplateFault(const QString& path, const cad::Drawing* opened)
{
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(path);
    QString fault;
    if (!file.isFile())
        fault = Format(UiText(kTemplateMissing), shown);
    else if (file.size() == 0)
        fault = Format(UiText(kTemplateEmpty), shown);
    else if (!opened || opened->Layers().empty()) // every DXF drawing has at least layer 0
        fault = Format(UiText(kTemplateNotDxf), shown);
    else
        fault = Format(UiText(kTemplateOtherDrawing), shown,
                       QStringList(std::begin(kTemplateLayers), std::end(kTemplateLayers)).join(", "));
    // The installation's own copy hides the one supplied with the program.
    const bool own = file.isFile() && path.startsWith(ProductionDrawing::DrawingsFolder());
    return fault + "\n\n" +
           (own ? Format(UiText(kRemoveOwnTemplate), QDir::toNativeSeparators(file.absolutePath()))
                : UiText(kReinstallTemplate));
}

/// Where the rows of dimensions along the symbols stand: the first above them, the others below, 50 apart.
double SymbolRowHeight(int row)
{
    return row == 0 ? 300 - 110 : 110 - 200 - (50 * row - 50);
}

/// The dimension kind of a row: the first has its line above its points.
int SymbolRowSide(int row)
{
    return row == 0 ? 4 : 3;
}

} // namespace

ProductionDrawing& ProductionDrawing::Instance()
{
    static ProductionDrawing instance;
    return instance;
}

QString ProductionDrawing::DrawingsFolder()
{
    return FolderPath(Folder::Cad);
}

bool ProductionDrawing::StartCadEngine()
{
    // The template's presence is the test: after a failure the next call tries again.
    if (m_template)
        return true;
    QString path = FindFile(Folder::Cad, kTemplateName);
    if (path.isEmpty())
        path = DrawingsFolder() + kTemplateName;
    cad::Drawing* opened = m_drawings.OpenOnce(path);
    if (!opened || !IsTemplate(*opened)) {
        ShowError(TemplateFault(path, opened));
        if (opened)
            m_drawings.Close(opened);
        return false;
    }
    opened->properties["TileMode"] = short(1);
    m_template = m_current = opened;
    dimensionTextHeight = 30.0;
    CreateTitleBlock();
    return true;
}

bool ProductionDrawing::OnStartCadEngine()
{
    const bool startsHere = !m_template;
    if (startsHere && !StartCadEngine())
        return false;
    if (startsHere)
        m_template->FindLayer("TABELLA")->visible = true;
    dimensionTextHeight = 30.0;
    ApplyDimensionSettings();
    return true;
}

void ProductionDrawing::ResetDrawState()
{
    zoomFactor = 1.0;
    rowOffset = 0;
    drawingKind = 0;
}

void ProductionDrawing::CreateTitleBlock()
{
    // Everything the template holds is the title block.
    cad::Drawing& drawing = *m_current;
    cad::Graphic& group = drawing.AddGroup();
    while (drawing.Count() >= 2) {
        std::unique_ptr<cad::Graphic> graphic = drawing.Remove(0);
        graphic->flag = false;
        group.AddChild(std::move(graphic));
    }
    drawing.AddBlockFromGroup(kTitleBlock, group, 0, 0);
    m_titleBlock = kTitleBlock;
}

void ProductionDrawing::FitTitleBlock(COffer& offer)
{
    if (!m_current || m_titleBlock.isEmpty())
        return;
    cad::Drawing& drawing = *m_current;
    titleMargins[0] = titleMargins[1] = 10.0;
    // A drawing of symbols would be flattened first: ours has no depth.
    const cad::Extents box = drawing.ExtentsOf();
    const double width = box.Width(), height = box.Height();

    cad::Graphic* filled = DrawTitleBlock(offer);
    if (!filled)
        return;
    cad::Graphic& group = *filled;

    // The sheet, less its margins, holds the drawing twice over with a tenth to spare; the title block states the
    // scale that the production panel has chosen, whatever the sheet is drawn at.
    const cad::Extents title = drawing.ExtentsOf(group);
    const double scale =
        (std::max(height / (title.Height() - titleMargins[1]), width / (title.Width() - titleMargins[0])) + 0.1) * 2;
    group.Move(box.CentreX() - title.CentreX(), box.CentreY() - title.CentreY());
    const cad::Extents moved = drawing.ExtentsOf(group);
    group.Scale(scale, scale, moved.CentreX(), moved.CentreY());
    group.Move(scale * titleMargins[0] / 2, -scale * titleMargins[1] / 2);
    drawing.ClearSelection();
}

cad::Graphic* ProductionDrawing::DrawTitleBlock(COffer& offer)
{
    if (!m_current || m_titleBlock.isEmpty())
        return nullptr;
    cad::Graphic* reference = m_current->AddBlockReference(m_titleBlock, 0, 0);
    if (!reference)
        return nullptr;
    cad::Graphic& group = m_current->AddGroup();
    drawing::FillTitleTable(*this, offer, *reference, group);
    return &group;
}

void ProductionDrawing::BuildDrawing(COffer& offer, bool withPlan)
{
    if (!m_current)
        return;
    zoomFactor = 1;
    // A drawing inserts the same few library blocks hundreds of times: their files are looked for once.
    const FileLookupScope sameFiles;
    PrepareDrawing();
    m_current->Clear();
    DrawUnitSymbols(offer, withPlan);
}

void ProductionDrawing::PrepareDrawing()
{
    // Blocks taken from libraries and symbol files are taken again, as the files hold them now.
    std::vector<QString> taken;
    for (const auto& block : m_current->Blocks())
        if (block->name != m_titleBlock)
            taken.push_back(block->name);
    for (const QString& name : taken)
        m_current->RemoveBlock(name);
}

void ProductionDrawing::Redraw(COffer& offer)
{
    // The title block inserts library blocks of its own: the files found for the drawing serve it too.
    const FileLookupScope sameFiles;
    BuildDrawing(offer, shown.plan);
    if (shown.titleBlock)
        FitTitleBlock(offer);
}

void ProductionDrawing::DrawUnitSymbols(COffer& offer, bool withPlan)
{
    drawingKind = kSymbolDrawing;
    drawing::DrawUnit(offer, *this, 0, 0, drawing::SymbolOriginBottom(offer));
    AddSymbolDimensions(offer);
    // The casing's structure, in the faces and the plan, below the chain of symbols.
    constexpr double kGapBelowSymbols = 2000;
    const cad::Extents symbols = m_current->ExtentsOf();
    const double bottom = symbols.empty ? 0 : symbols.bottom;
    drawing::DrawUnitDrawing(*this, offer, bottom - kGapBelowSymbols - offer.unit.AltezzaMacchina, withPlan);
}

void ProductionDrawing::AddSymbolDimensions(COffer& offer)
{
    constexpr double kNoPoint = -9999;
    for (int row = 0; drawing::HasPosQuotaRow(row); ++row) {
        const double y = SymbolRowHeight(row);
        double last = kNoPoint, carry = 0;
        for (CBaseSect* section : offer.Sections()) {
            const QString name = drawing::GetCadSymbolName(*section, 1);
            if (name.isEmpty())
                continue;
            // The points of a symbol are steps from the one before, the first from the symbol's start; what the
            // symbol is longer than its last point carries over to the next symbol's first step.
            double within = 0;
            for (int point = 0;; ++point) {
                const double step = drawing::GetPosQuota(name, point, row);
                if (step == -1)
                    break;
                within += step;
                if (last == kNoPoint) {
                    last = step;
                    continue;
                }
                const double x = last + carry + step;
                carry = 0;
                AddHorizontalDimension(last, y, x, y, SymbolRowSide(row), -1, {}, {});
                last = x;
            }
            if (const std::optional<double> length = drawing::GetPosQuotaLength(name))
                carry = *length - within;
        }
    }
}

void ProductionDrawing::MoveSelection(double dx, double dy)
{
    if (!m_current)
        return;
    for (std::size_t i = 0; i < m_current->Selection().size(); ++i)
        m_current->Selection()[i]->Move(dx, dy);
}

void ProductionDrawing::MirrorSelection(int direction)
{
    if (!m_current || m_current->Selection().empty())
        return;
    cad::Extents box;
    for (const cad::Graphic* graphic : m_current->Selection())
        box.Add(m_current->ExtentsOf(*graphic));
    const bool leftToRight = direction == kLeftToRight;
    for (cad::Graphic* graphic : m_current->Selection())
        graphic->Scale(leftToRight ? -1 : 1, leftToRight ? 1 : -1, box.CentreX(), box.CentreY());
}

cad::Drawing* ProductionDrawing::ShowDrawingFile(COffer& offer, const QString& path)
{
    const QString file = path.isEmpty() ? drawing::TemporaryDrawingPath(offer) : path;
    m_shown = m_drawings.Open(file);
    return m_shown;
}

void ProductionDrawing::CloseDrawing(cad::Drawing* drawing)
{
    if (!drawing || drawing == m_template || drawing == m_current)
        return;
    if (drawing == m_shown)
        m_shown = nullptr;
    m_drawings.Close(drawing);
}
