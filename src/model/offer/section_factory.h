#pragma once

#include "core/section_type.h"

#include <functional>
#include <memory>

class CBaseSect;
class COffer;

/// A new section of the type, with its selection and, for a multi-section, its parts. It is not yet in the unit.
/// Null for a type that cannot stand in a unit by itself.
std::unique_ptr<CBaseSect> MakeSection(COffer& offer, SectionType type);
/// Whether the factory makes a section of the type, learnt without making one: a section loads its accessories and
/// pictures, and a multi-section is made of the parts that the catalogue gives.
bool CanMakeSection(SectionType type);

/// Makes sections in place of the factory; where it answers null, the factory does. For tests.
using SectionMaker = std::function<std::unique_ptr<CBaseSect>(COffer&, SectionType)>;
/// Returns the previous one.
SectionMaker SetSectionMaker(SectionMaker maker);
