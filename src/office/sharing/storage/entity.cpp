#include "office/sharing/storage/entity.h"

#include <algorithm>

const EntityProperty* Entity::Find(const QString& name) const
{
    const auto found = std::ranges::find(properties, name, &EntityProperty::name);
    return found == properties.end() ? nullptr : &*found;
}

void Entity::Set(const QString& name, PropertyType type, const QString& value)
{
    if (auto found = std::ranges::find(properties, name, &EntityProperty::name); found != properties.end())
        *found = {name, type, value};
    else
        properties.push_back({name, type, value});
}
