#pragma once

#include <functional>
#include <optional>

/// Makes every Cached value load again at its next use. Called when the installation is opened, and by tests after
/// they edit a catalogue table.
void ResetCaches();
int CacheGeneration();

/// How many statements have failed on any database since the start. What was worked out while one failed is partial.
int FailedStatementCount();

/// A value, usually a catalogue table, that is loaded at its first use and kept for the run. One whose loading met a
/// failed statement (a damaged catalogue) is used once and loaded again at the next use, never kept:
///
///     static Cached<std::vector<Roof>> roofs(LoadRoofs);
///     return roofs.Get();
template <typename T>
class Cached {
public:
    explicit Cached(std::function<T()> load) : m_load(std::move(load)) {}

    T& Get()
    {
        if (!m_value || m_generation != CacheGeneration() || !m_whole) {
            const int failedBefore = FailedStatementCount();
            m_value = m_load();
            m_generation = CacheGeneration();
            m_whole = FailedStatementCount() == failedBefore;
        }
        return *m_value;
    }

private:
    std::function<T()> m_load;
    std::optional<T> m_value;
    int m_generation = 0;
    bool m_whole = false;
};
