#pragma once

// What a test program does when a test has started it again: to be killed in the middle of a write, or to begin
// afresh, as a program does.

#include <QString>

#include <initializer_list>
#include <random>
#include <utility>

/// Takes the installation of the starting test, whose folder `homeVariable` names, as its own; false, leaving the
/// installation as it is, where the variable is not set and the program runs as a test of its own. Throws where that
/// installation does not open.
bool OpenStartingTestsInstallation(const char* homeVariable);

/// Closes the installation and opens it again, as at the program's next start; false where it does not open.
bool ReopenInstallation();

using AddedVariables = std::initializer_list<std::pair<const char*, QString>>;

/// Starts this test program again, with `variables` added to its environment, to run the tests of `filter`
/// ("OrderWriter.*"). Once it has told that it wrote, it goes on for 10 ms and up to `mostMs` more, as `random` draws,
/// and is then killed (SIGKILL: nothing of it runs after that); false where it did not start, or did not write within
/// `longestMs`.
bool KillWhileWriting(AddedVariables variables, const char* filter, std::mt19937& random, int mostMs, int longestMs);

/// Runs this test program again to its end, with `variables` added to its environment, for the tests of `filter`: its
/// exit status (0 where they passed or were skipped), or -1 where it did not start or end within `longestMs`.
int RunAgain(AddedVariables variables, const char* filter, int longestMs);

/// In the program that a test started: tells it that a write is done, so that it may kill the program from then on.
void TellWrote();
