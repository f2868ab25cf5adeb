#pragma once

#include <QString>

#include <map>
#include <mutex>
#include <optional>
#include <utility>

/// What was worked out from a file or a folder, kept under the mark the file or folder had then (its time of change,
/// its size): given again while the mark stays the same. Shared by the threads of the program.
template <typename Mark, typename Value>
class KeptWhileSame {
public:
    std::optional<Value> Find(const QString& path, const Mark& mark) const
    {
        const std::scoped_lock lock(m_guard);
        if (const auto found = m_kept.find(path); found != m_kept.end() && found->second.first == mark)
            return found->second.second;
        return std::nullopt;
    }

    /// Keeps the value under the mark where `keep`, and otherwise lets go of what was kept for the path: a mark that
    /// may still move (a write a moment ago) would not tell the next change.
    void Update(const QString& path, const Mark& mark, const Value& value, bool keep)
    {
        const std::scoped_lock lock(m_guard);
        if (keep)
            m_kept[path] = {mark, value};
        else
            m_kept.erase(path);
    }

private:
    mutable std::mutex m_guard;
    std::map<QString, std::pair<Mark, Value>> m_kept;
};
