#pragma once

#include <optional>

/// The program's own options, which end it once done: `--help` prints what it takes, `--cloud-account` keeps the
/// cloud account that it reads. Nothing, so that the program starts, without one of them; Qt's own options pass.
std::optional<int> RunCommandLineOption(int argc, char* argv[]);
