#include "office/sharing/remote_project_list.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/log.h"
#include "core/profile.h"
#include "core/user.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/remote_copies.h"

namespace {

constexpr int kInternalLevel = 10;
constexpr int kTestCompany = 177;

} // namespace

RemoteProjectList::RemoteProjectList(CCloudManager& manager) : m_manager(manager), m_agency(GetConfigString("AGENZIA"))
{
    m_manager.SetCompany(GetProfileInt("Options", "KEYTEST") != 0 ? kTestCompany : GetConfigInt("COMPANY"));
    LoadAgencies();
}

bool RemoteProjectList::IsInternalUser()
{
    return GetProfileInt("Options", "OPSECT") == 1 || InternalUseLevel() >= kInternalLevel;
}

bool RemoteProjectList::IsRestrictedUser()
{
    return GetProfileInt("Options", "OPSECT") != 1 &&
           (InternalUseLevel() < kInternalLevel || !IsOptionEnabled(UserOption::AllAgencies));
}

void RemoteProjectList::LoadAgencies()
{
    WriteLog("Load agenzie...");
    const int branches = m_manager.IsConnected() ? m_manager.QueryBranches() : 0;
    m_fromBranches = branches > 0;
    for (int i = 0; i < branches; ++i) {
        infoBranch branch;
        if (m_manager.GetBranch(i, branch))
            m_agencies.push_back({branch.customer, branch.agency});
    }
    if (!m_fromBranches) {
        const int cloudCompany = GetProfileInt("Options", "IDCLOUD");
        const Rows rows =
            cloudCompany != 0 ? CDBMacchine().OpenQuery(
                                    "SELECT IDAGENZIA,AGENZIA,CODAGENZIA,COMPANY FROM [AGENZIE] WHERE COMPANY = ? "
                                    "ORDER BY IDAGENZIA",
                                    {cloudCompany})
            : IsRestrictedUser() ? CDBMacchine().OpenQuery("SELECT * FROM [AGENZIE] WHERE IDAGENZIA = 1")
                                 : CDBMacchine().OpenQuery(
                                       "SELECT * FROM [AGENZIE] WHERE COMPANY = ? OR COMPANY = -1 ORDER BY IDAGENZIA",
                                       {GetConfigInt("COMPANY")});
        for (const Row& row : rows)
            m_agencies.push_back({row.Text("AGENZIA"), row.Text("CODAGENZIA")});
    }
    WriteLog("Fatto");
}

QString RemoteProjectList::AgencyCodeAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_agencies.size()))
        return GetConfigString("AGENZIA");
    return m_agencies[static_cast<size_t>(index)].code;
}

void RemoteProjectList::ChangeAgency(int index)
{
    m_users.clear();
    m_preselected = -1;
    m_agency = GetConfigString("AGENZIA");
    if (!m_manager.IsConnected())
        return;
    if (IsRestrictedUser()) {
        m_preselected = CloudUser();
    } else if (index >= 0) {
        m_agency = AgencyCodeAt(index);
    } else {
        return;
    }
    WriteLog("Get user...");
    const int count = m_manager.QueryAgencyUsers(m_agency);
    for (int i = 0; i < count; ++i) {
        RemoteUserInfo user;
        if (m_manager.GetAgencyUser(i, user))
            m_users.push_back(user);
    }
    WriteLog("Fatto");
}

QString RemoteProjectList::UserText(int user) const
{
    for (const RemoteUserInfo& known : m_users)
        if (known.user == user)
            return known.displayName.isEmpty() ? known.rowKey : known.displayName;
    return Format("%05d", user);
}

int RemoteProjectList::Query(const Filters& filters, const QString& agency)
{
    return m_manager.QueryRemoteOffers(agency, filters.user, filters.year, filters.sharedOnly, filters.number,
                                       filters.reference, filters.customer);
}

bool RemoteProjectList::Load(const Filters& filters)
{
    m_lines.clear();
    m_total = 0;
    m_filters = filters;
    WriteLog("Selected IDUSER=%d", filters.user);
    m_loadedAgency = m_agency;
    if (IsRestrictedUser()) {
        m_loadedAgency = GetConfigString("AGENZIA");
        WriteLog("Forzata agenzia AGENZIA=%s", m_loadedAgency);
    }
    WriteLog("GetListRemoteProject...");
    const int count = Query(filters, m_loadedAgency);
    WriteLog("Fatto");
    if (count < 0) {
        if (IsNetworkFailure(m_manager.LastError(), true))
            m_manager.MarkDisconnected(0);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        Line line;
        line.readable = m_manager.GetRemoteOffer(i, line.offer);
        if (!line.readable) {
            line.offer = {};
        } else {
            line.user = UserText(line.offer.user);
            m_total += line.offer.total;
        }
        m_lines.push_back(line);
    }
    return true;
}

RemoteProjectList::Pick RemoteProjectList::Check(int row, PickedRemoteOffer& picked)
{
    if (row < 0 || row >= static_cast<int>(m_lines.size()) || !m_lines[static_cast<size_t>(row)].readable)
        return Pick::Refused;
    const infoRemoteOffer& shown = m_lines[static_cast<size_t>(row)].offer;
    // The row's number may name another offer after a new query: the state is that of the same row key.
    // Its blob, too, is that of the version listed now: each version given back has its own.
    int state = shown.shared;
    QString blobName = shown.blobName;
    bool read = false;
    const int count = Query(m_filters, m_loadedAgency);
    for (int i = 0; i < count && !read; ++i) {
        infoRemoteOffer current;
        if (m_manager.GetRemoteOffer(i, current) && current.rowKey == shown.rowKey) {
            state = current.shared;
            blobName = current.blobName;
            read = true;
        }
    }
    // An offer that this user holds is his to fetch again: nobody else can have changed it since he took it.
    if (state >= 1 && state != CloudUser())
        return read && state != shown.shared ? Pick::TakenSince : Pick::InUse;
    picked = {shown.rowKey, blobName,      shown.revision, m_loadedAgency, shown.year,
              shown.number, shown.offerId, shown.user,     state};
    return Pick::Picked;
}
