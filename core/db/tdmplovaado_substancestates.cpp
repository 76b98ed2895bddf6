// The store side of the refresh's record of what the substance library said
// of each substance when its projects' status flags were computed.
#include "tdmplovaado.h"

#include <db/tdbtransaction.h>

namespace {

// The record's columns after the GUID: all null for not computed.
QVariantList Columns(const std::optional<TdmPlovaADO::TSubstanceState> &state)
{
    // A state that was not computed still yields four values, as string-typed nulls, because both
    // statements in RecordSubstanceStates bind these by position as Known, Incomplete, Ambiguous,
    // CheckSum.
    if (!state)
        return {QVariant(QMetaType::fromType<QString>()), QVariant(QMetaType::fromType<QString>()),
                QVariant(QMetaType::fromType<QString>()), QVariant(QMetaType::fromType<QString>())};
    return {TdmPlovaADO::GetDatabaseBoolStr(state->Known), TdmPlovaADO::GetDatabaseBoolStr(state->Incomplete),
            TdmPlovaADO::GetDatabaseBoolStr(state->Ambiguous), state->Checksum};
}

} // namespace

bool TdmPlovaADO::TSubstanceState::operator==(const TSubstanceState &other) const
{
    // The checksum counts as well as the flags, so a substance with the same three flags but
    // another checksum is written again.
    return Known == other.Known && Incomplete == other.Incomplete && Ambiguous == other.Ambiguous
           && Checksum == other.Checksum;
}

// The map tells three cases apart: a GUID without a row is absent, a row whose Known is null has
// an empty optional, and any other row has its state.
TdmPlovaADO::TSubstanceRecords TdmPlovaADO::SubstanceStates()
{
    TSubstanceRecords records;
    TDataSet rows = Query(
        QStringLiteral("SELECT SubstanceGUID, Known, Incomplete, Ambiguous, CheckSum FROM SubstanceStates"));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Indexing creates the empty optional before the null test below, so a row that was not
        // computed still gets an entry and is later updated, not inserted.
        std::optional<TSubstanceState> &record = records[rows.Field(0).toString()];
        if (rows.Field(1).isNull())
            continue;
        record = TSubstanceState{TDataSet::IsFlagSet(rows.Field(1).toString()),
                                 TDataSet::IsFlagSet(rows.Field(2).toString()),
                                 TDataSet::IsFlagSet(rows.Field(3).toString()), rows.Field(4).toString()};
    }
    return records;
}

// Writes only what differs from read, which must be an earlier result of SubstanceStates. The
// update repeats the values read in its WHERE clause, so a row changed by others since then
// matches nothing and keeps their values. IS NOT DISTINCT FROM lets NULL match NULL, which a
// record not yet computed needs.
void TdmPlovaADO::RecordSubstanceStates(const std::map<QString, TSubstanceState> &states,
                                        const TSubstanceRecords &read)
{
    TDbTransaction transaction(*this);
    for (const auto &[guid, state] : states) {
        const auto before = read.find(guid);
        // An empty optional never equals a state, so a record that was not computed is not skipped
        // here.
        if (before != read.end() && before->second == state)
            continue;
        if (before == read.end()) {
            // RDB$DATABASE has exactly one row, so this inserts one record, or none if the GUID
            // has gained a row since the read. The casts give the parameters a type, which
            // Firebird cannot infer in a select list. The GUID is bound twice, first and last.
            Execute(
                QStringLiteral("INSERT INTO SubstanceStates (SubstanceGUID, Known, Incomplete, Ambiguous, "
                               "CheckSum) SELECT CAST(? AS VARCHAR(64)), CAST(? AS VARCHAR(3)), "
                               "CAST(? AS VARCHAR(3)), CAST(? AS VARCHAR(3)), CAST(? AS VARCHAR(100)) "
                               "FROM RDB$DATABASE WHERE NOT EXISTS "
                               "(SELECT 1 FROM SubstanceStates WHERE SubstanceGUID = ?)"),
                QVariantList{guid} + Columns(state) + QVariantList{guid});
            continue;
        }
        // Only where the record is as the refresh read it.
        Execute(QStringLiteral(
                    "UPDATE SubstanceStates SET Known = ?, Incomplete = ?, Ambiguous = ?, CheckSum = ? "
                    "WHERE SubstanceGUID = ? AND Known IS NOT DISTINCT FROM ? "
                    "AND Incomplete IS NOT DISTINCT FROM ? AND Ambiguous IS NOT DISTINCT FROM ? "
                    "AND CheckSum IS NOT DISTINCT FROM ?"),
                Columns(state) + QVariantList{guid} + Columns(before->second));
    }
    transaction.Commit();
}

// Each call adds a row under a fresh token, so a project marked twice has two notes.
void TdmPlovaADO::MarkRunStatusPending(int aProjectID)
{
    Execute(QStringLiteral(
                "INSERT INTO PendingRunStatus (Token, ProjectID) VALUES (UUID_TO_CHAR(GEN_UUID()), ?)"),
            {aProjectID});
}

std::map<QString, int> TdmPlovaADO::PendingRunStatus()
{
    std::map<QString, int> pending;
    TDataSet rows = Query(QStringLiteral("SELECT Token, ProjectID FROM PendingRunStatus"));
    for (rows.First(); !rows.Eof(); rows.Next())
        pending.emplace(rows.Field(0).toString(), rows.Field(1).toInt());
    return pending;
}

// Deletes by token and not by project, so a note added for the same project after PendingRunStatus
// was read stays pending.
void TdmPlovaADO::ClearPendingRunStatus(const std::map<QString, int> &pending)
{
    TDbTransaction transaction(*this);
    for (const auto &note : pending)
        Execute(QStringLiteral("DELETE FROM PendingRunStatus WHERE Token = ?"), {note.first});
    transaction.Commit();
}
