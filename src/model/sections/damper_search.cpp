/*
 * Finds number, width and height of the dampers that pass a given air flow at a given velocity. A
 * search for one damper runs first; when it gives up, a search for two runs with half the flow for
 * each. The width is proposed first, the height follows from the area needed, and then the shape
 * is judged. A poor shape leads to the next attempt, while a refusal by the caller's validate
 * repeats the fit on the size that validate left behind. Both kinds of repetition are bounded.
 */
#include "model/sections/damper_search.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/sections/damper_catalogue.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kLastAttempt = 50;
constexpr int kMostRefusals = 50;
constexpr int kLinkageRoom = 150; // mm beside a damper inside the casing
constexpr int kLeastBladeHeight = 100;
constexpr int kNarrowestChoice = 110;

/// The setting TIPOCALCOLOSERR.
enum class Strategy { Narrow = 0, Heighten = 1 };

int RoundDown(int length, int step)
{
    return length / step * step;
}

/// The search for a given number of dampers. Heights are those of the blades, without the frame.
class Search {
public:
    // Flow per hour becomes flow per second, and divided by the velocity it becomes an area: 3600
    // m³/h at 4 m/s need 250000 mm² in one damper, or 125000 in each of two. The velocity must not
    // be 0.
    Search(const DamperProblem& problem, int count)
        : m_problem(problem), m_count(count), m_onSide(problem.face == DamperFace::Side),
          m_area(problem.airFlow / 3600 / count / problem.velocity * 1e6), m_available(AvailableWidth())
    {
    }

    /// Nothing when it takes more dampers.
    std::optional<DamperRow> Run();

private:
    int AvailableWidth() const;
    int WidthOfAttempt(int attempt) const;
    int HeightFor(int width) const;
    bool Fit(DamperCandidate& candidate) const;
    bool ShortenToLongestDamper(DamperCandidate& candidate) const;
    bool IsTaken(const DamperCandidate& candidate) const;

    const DamperProblem& m_problem;
    const DamperRange m_range = DamperRange::Read();
    const Strategy m_strategy{GetConfigInt("TIPOCALCOLOSERR")};
    const int m_count;
    const bool m_onSide;
    const double m_area; ///< Of one damper, mm².
    const int m_available;
};

int Search::AvailableWidth() const
{
    // Two dampers on a side wall stand one above the other, and always have a panel between them.
    const bool panelBetween = m_count > 1 && (m_onSide || GetConfigInt("TIPOSERRDOPPIA") == 1);
    // Two dampers in a room of 1500, with a smallest panel of 200 and omega 50 between them, get
    // 750 - 150 = 600 each.
    return m_problem.room / m_count - (panelBetween ? (m_problem.smallestPanel + 2 * m_problem.omega) / m_count : 0);
}

int Search::WidthOfAttempt(int attempt) const
{
    if (m_onSide)
        return m_available;
    int width = m_available - (m_problem.internal ? kLinkageRoom : 0);
    if (m_strategy != Strategy::Narrow)
        return width;

    if (m_count == 1 && attempt > 1) {
        // From the second attempt on, room is kept for a panel on either side. With 1400
        // available, panels of 200, omega 50 and a step of 100, a damper on a known face gets
        // 1400, 900, 900 and 800 in attempts 1 to 4.
        width = m_available - 2 * m_problem.smallestPanel - (attempt - 2) * m_range.widthStep;
        if (attempt == 2 && m_problem.face != DamperFace::None)
            width -= 2 * m_problem.omega;
    }
    return RoundDown(width, m_range.widthStep);
}

int Search::HeightFor(int width) const
{
    return WholePart(m_area / std::max(width, 1));
}

/// Finds the height that goes with the candidate's width; false when it takes one more damper.
bool Search::Fit(DamperCandidate& candidate) const
{
    if (m_count > 1 && !m_onSide)
        candidate.width = std::min(candidate.width, m_problem.longestDamper);

    const int growth = (candidate.attempt - 1) * m_range.heightStep;
    const int height = HeightFor(candidate.width) + (m_onSide ? growth : 0);
    candidate.height = std::max(height, GetConfigInt("MINALTSERRANDA") - m_range.allowance);
    if (candidate.height % m_range.heightStep == 0)
        return true;

    // Rounds up to the next whole step, so that the blades do not fall short of the area: 277
    // becomes 300 with a step of 100.
    candidate.height =
        std::max(RoundDown(candidate.height, m_range.heightStep) + m_range.heightStep, kLeastBladeHeight);
    if (m_strategy == Strategy::Heighten && m_count == 1 && !m_onSide)
        candidate.height += growth;
    return m_count > 1 || candidate.width <= m_problem.longestDamper || ShortenToLongestDamper(candidate);
}

bool Search::ShortenToLongestDamper(DamperCandidate& candidate) const
{
    const DamperProblem& p = m_problem;
    const int betweenPanels = m_available - 2 * (p.smallestPanel + p.omega);
    candidate.width = p.longestDamper > betweenPanels ? RoundDown(betweenPanels, m_range.widthStep) : p.longestDamper;
    candidate.height = std::max(RoundDown(HeightFor(p.longestDamper), m_range.heightStep), kLeastBladeHeight);

    const bool lostInRoof =
        p.face == DamperFace::Top && p.unitFaceWidth / 2 - p.smallestPanel - 2 * p.omega > candidate.width;
    // With a longest damper of 2000 in a face of 3100, 1100 would stay uncovered, which is more
    // than half a damper, so two are used.
    if (lostInRoof || p.unitFaceWidth - candidate.width > p.longestDamper / 2.0)
        return false;
    if (candidate.height <= m_range.maxHeight)
        return candidate.height <= p.unitFaceHeight;
    candidate.height = m_range.maxHeight - m_range.allowance;
    return true;
}

bool Search::IsTaken(const DamperCandidate& candidate) const
{
    const bool anyShape = IsMixingDamperRole(m_problem.role);
    if (!anyShape && candidate.width > m_problem.maxRatio * (candidate.height + m_range.allowance))
        return false;
    if (candidate.width == m_available || (anyShape && candidate.attempt == 1) || m_count > 1)
        return true;
    // A single damper with panels beside it must take at least a quarter of the room between them:
    // 1400 available and panels of 200 give 1000, so widths from 250 to 1000 are accepted if the
    // longest damper allows them.
    const int betweenPanels = m_available - 2 * m_problem.smallestPanel;
    return candidate.width >= std::max(kNarrowestChoice, betweenPanels / 4) &&
           candidate.width <= std::min(betweenPanels, m_problem.longestDamper);
}

std::optional<DamperRow> Search::Run()
{
    DamperCandidate candidate{.internal = m_problem.internal, .face = m_problem.face, .role = m_problem.role};
    candidate.width = WidthOfAttempt(1);
    for (int refusals = 0;;) {
        if (!Fit(candidate))
            return std::nullopt;
        if (IsTaken(candidate)) {
            // After 50 refusals the next one is overruled and the size kept, so a validate that
            // never agrees cannot hold the search for ever.
            if (!m_problem.validate || m_problem.validate(candidate) || ++refusals > kMostRefusals)
                break;
        } else {
            const int nextWidth = WidthOfAttempt(candidate.attempt + 1);
            if (candidate.attempt > kLastAttempt || nextWidth <= 0)
                break;
            ++candidate.attempt;
            candidate.width = nextWidth;
        }
    }
    if (m_count == 1 && candidate.width > m_problem.longestDamper)
        return std::nullopt;

    const bool withoutFrame = m_onSide && GetConfigInt("SERRFRONTALETOTALE") == 1;
    return DamperRow{m_count, candidate.width, candidate.height + (withoutFrame ? 0 : m_range.allowance)};
}

} // namespace

DamperRow SearchDamperSize(const DamperProblem& problem)
{
    const std::optional<DamperRow> single = Search(problem, 1).Run();
    // The value is present for two dampers, because both ways of giving up apply to a single
    // damper.
    return single ? *single : Search(problem, 2).Run().value();
}
