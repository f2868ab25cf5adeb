#pragma once

#include <QString>

#include <vector>

/// The types that a property of a table entity is stored with.
enum class PropertyType { DateTime = 2, Double = 3, Int32 = 5, String = 7, Int64 = 9, Boolean = 10 };

/// A property as the callers see it: its value written as text, in the C locale.
struct EntityProperty {
    QString name;
    PropertyType type = PropertyType::String;
    QString value;
};

/// One row of a table: its two keys, its version (ETag) and its properties in the order in which they were set.
struct Entity {
    QString partitionKey;
    QString rowKey;
    QString etag; ///< empty for one that was never stored
    std::vector<EntityProperty> properties;

    const EntityProperty* Find(const QString& name) const;
    /// Replaces the property of that name, or adds it.
    void Set(const QString& name, PropertyType type, const QString& value);
};
