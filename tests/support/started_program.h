#pragma once

// What a test program does when a test has started it again to be killed in the middle of a write.

/// Takes the installation of the starting test, whose folder `homeVariable` names, as its own; false, leaving the
/// installation as it is, where the variable is not set and the program runs as a test of its own. Throws where that
/// installation does not open.
bool OpenStartingTestsInstallation(const char* homeVariable);

/// Closes the installation and opens it again, as at the program's next start; false where it does not open.
bool ReopenInstallation();
