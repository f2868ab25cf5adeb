#pragma once

#include <StepData_StepModel.hxx>

/// Lays out the file that the writer has made of a model the same way on every run and at every write: the
/// assembly occurrences numbered from 1, the parts' colours in the order of the parts.
void SettleLayout(const Handle(StepData_StepModel) & model);
