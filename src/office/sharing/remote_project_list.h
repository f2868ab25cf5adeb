#pragma once

#include "office/sharing/cloud_records.h"
#include "office/sharing/remote_fetch.h"

#include <vector>

class CCloudManager;

/// What the list of the cloud's offers shows and decides, without its window: the agencies (the cloud's branches, else
/// the catalogue's agencies), the users of the current agency, the offers that the filters find, and whether the
/// offer of a row may be picked.
class RemoteProjectList {
public:
    struct Agency {
        QString name;
        QString code;
    };
    struct Filters {
        int year = 0;
        int number = 0; ///< 0: any
        bool sharedOnly = false;
        QString reference;
        QString customer;
        int user = -1; ///< -1: every user of the agency
    };
    /// A row of the list; one that could not be read shows nothing, counts nothing and cannot be picked.
    struct Line {
        bool readable = false;
        infoRemoteOffer offer;
        QString user; ///< the user's name where the agency's users list it, else the number
    };
    enum class Pick { Picked, InUse, TakenSince, Refused };

    explicit RemoteProjectList(CCloudManager& manager);

    /// An internal user sees every agency and the private copies; a restricted one works in the agency AGENZIA.
    static bool IsInternalUser();
    static bool IsRestrictedUser();

    bool FromBranches() const { return m_fromBranches; }
    const std::vector<Agency>& Agencies() const { return m_agencies; }
    /// Makes the agency current and lists its users (the user's own agency for a restricted user). Nothing is listed
    /// while the store is not connected.
    void ChangeAgency(int index);
    const QString& CurrentAgency() const { return m_agency; }
    const std::vector<RemoteUserInfo>& Users() const { return m_users; }
    /// The user to preselect: a restricted user's own number, -1 for none.
    int PreselectedUser() const { return m_preselected; }

    /// The offers that the filters find; false, with the manager's error, when the store did not answer.
    bool Load(const Filters& filters);
    const std::vector<Line>& Lines() const { return m_lines; }
    double Total() const { return m_total; }

    /// Whether the offer of a row may be picked now: its state is read again by its row key, else the shown one
    /// counts. `picked` is filled when it may.
    Pick Check(int row, PickedRemoteOffer& picked);

private:
    void LoadAgencies();
    QString AgencyCodeAt(int index) const;
    QString UserText(int user) const;
    int Query(const Filters& filters, const QString& agency);

    CCloudManager& m_manager;
    std::vector<Agency> m_agencies;
    bool m_fromBranches = false;
    QString m_agency;
    std::vector<RemoteUserInfo> m_users;
    int m_preselected = -1;
    Filters m_filters;
    QString m_loadedAgency;
    std::vector<Line> m_lines;
    double m_total = 0;
};
