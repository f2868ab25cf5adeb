#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

/// Values by an ordered key, in one block sorted by key, read as a map: iterating gives (key, value) pairs in key
/// order. Made for what is filled in key order, such as a sheet's entries by place: a new entry then goes at the end,
/// and copying or freeing the whole is one block, where a tree takes a node for each.
///
/// Adding or removing an entry moves those after it: a reference to a value holds only until then.
template <typename Key, typename T>
class FlatMap {
public:
    using value_type = std::pair<Key, T>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    /// Room for this many entries in all, so that adding up to that many moves none of them to a larger block.
    void reserve(std::size_t count) { m_entries.reserve(count); }

    /// The first entry at or after the key.
    iterator lower_bound(const Key& key) { return std::ranges::lower_bound(m_entries, key, {}, &value_type::first); }
    const_iterator lower_bound(const Key& key) const
    {
        return std::ranges::lower_bound(m_entries, key, {}, &value_type::first);
    }
    /// The first entry after the key.
    iterator upper_bound(const Key& key) { return std::ranges::upper_bound(m_entries, key, {}, &value_type::first); }
    const_iterator upper_bound(const Key& key) const
    {
        return std::ranges::upper_bound(m_entries, key, {}, &value_type::first);
    }
    iterator find(const Key& key)
    {
        const auto found = lower_bound(key);
        return found != end() && found->first == key ? found : end();
    }
    const_iterator find(const Key& key) const
    {
        const auto found = lower_bound(key);
        return found != end() && found->first == key ? found : end();
    }
    bool contains(const Key& key) const { return find(key) != end(); }
    const T& at(const Key& key) const
    {
        const auto found = find(key);
        if (found == end())
            throw std::out_of_range("no entry for the key");
        return found->second;
    }

    /// The value of the key, a default one made if there is none.
    T& operator[](const Key& key)
    {
        // Checked first: what is filled in key order adds each entry after the last.
        if (m_entries.empty() || m_entries.back().first < key)
            return m_entries.emplace_back(key, T{}).second;
        const auto place = lower_bound(key);
        if (place->first == key)
            return place->second;
        return m_entries.emplace(place, key, T{})->second;
    }
    void insert_or_assign(const Key& key, T value) { (*this)[key] = std::move(value); }

    std::size_t erase(const Key& key)
    {
        const auto found = find(key);
        if (found == end())
            return 0;
        m_entries.erase(found);
        return 1;
    }
    iterator erase(const_iterator place) { return m_entries.erase(place); }
    iterator erase(const_iterator first, const_iterator last) { return m_entries.erase(first, last); }

    /// Takes out the entries that match, as std::erase_if does from a standard map.
    template <typename Predicate>
    friend std::size_t erase_if(FlatMap& map, Predicate matches)
    {
        return std::erase_if(map.m_entries, matches);
    }

private:
    std::vector<value_type> m_entries;
};
