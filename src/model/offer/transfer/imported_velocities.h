#pragma once

class CDBCmdBase;

/// Warns of each unit of a stored offer whose air flow passes its size at a face velocity that the wizard would have
/// asked about: a file may bring a flow that no one chose for that size.
void WarnOfOddVelocities(CDBCmdBase& archive, int offerId);
