// What the store keeps of substances: the refresh's record of what the
// substance library said of each substance when its projects' status flags
// were computed, and which substances the runs use.
#include "tstoredsubstances.h"

#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>

namespace {

// The record's columns after the GUID: all null for not computed.
QVariantList Columns(const std::optional<TStoredSubstances::TSubstanceState> &state)
{
    // The nulls carry the string type, and their order, like that of the values below, is Known,
    // Incomplete, Ambiguous, CheckSum, as in both statements of RecordSubstanceStates.
    if (!state)
        return {QVariant(QMetaType::fromType<QString>()), QVariant(QMetaType::fromType<QString>()),
                QVariant(QMetaType::fromType<QString>()), QVariant(QMetaType::fromType<QString>())};
    return {TdmPlovaADO::GetDatabaseBoolStr(state->Known), TdmPlovaADO::GetDatabaseBoolStr(state->Incomplete),
            TdmPlovaADO::GetDatabaseBoolStr(state->Ambiguous), state->Checksum};
}

} // namespace

TStoredSubstances::TStoredSubstances(TdmPlovaADO &module)
    : FModule(module)
{}

bool TStoredSubstances::TSubstanceState::operator==(const TSubstanceState &other) const
{
    return Known == other.Known && Incomplete == other.Incomplete && Ambiguous == other.Ambiguous
           && Checksum == other.Checksum;
}

TStoredSubstances::TSubstanceRecords TStoredSubstances::SubstanceStates()
{
    TSubstanceRecords records;
    TDataSet rows = FModule.Query(
        QStringLiteral("SELECT SubstanceGUID, Known, Incomplete, Ambiguous, CheckSum FROM SubstanceStates"));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Looking up the GUID already adds an empty record, so a substance not computed yet still
        // counts as stored and is later updated, not inserted.
        std::optional<TSubstanceState> &record = records[rows.Field(0).toString()];
        // A null Known stands for the whole record, since Columns sets all four to null together.
        if (rows.Field(1).isNull())
            continue;
        record = TSubstanceState{TDataSet::IsFlagSet(rows.Field(1).toString()),
                                 TDataSet::IsFlagSet(rows.Field(2).toString()),
                                 TDataSet::IsFlagSet(rows.Field(3).toString()), rows.Field(4).toString()};
    }
    return records;
}

// Writes only what differs from `read`. A record is updated where its four columns still match
// `read`, nulls included through IS NOT DISTINCT FROM: if `read` holds nulls and another refresh
// has since stored its flags, no row matches and that record stays.
void TStoredSubstances::RecordSubstanceStates(const std::map<QString, TSubstanceState> &states,
                                              const TSubstanceRecords &read)
{
    TDbTransaction transaction(FModule);
    for (const auto &[guid, state] : states) {
        const auto before = read.find(guid);
        // An empty record never equals a state, so a substance not computed yet goes on to the
        // update.
        if (before != read.end() && before->second == state)
            continue;
        if (before == read.end()) {
            // RDB$DATABASE has one row, so the SELECT gives one new record or, when another user
            // has added the GUID meanwhile, none. The casts give the parameters in the select list
            // a type. The GUID is bound twice, before the four columns and after them: six values.
            FModule.Execute(
                QStringLiteral("INSERT INTO SubstanceStates (SubstanceGUID, Known, Incomplete, Ambiguous, "
                               "CheckSum) SELECT CAST(? AS VARCHAR(64)), CAST(? AS VARCHAR(3)), "
                               "CAST(? AS VARCHAR(3)), CAST(? AS VARCHAR(3)), CAST(? AS VARCHAR(100)) "
                               "FROM RDB$DATABASE WHERE NOT EXISTS "
                               "(SELECT 1 FROM SubstanceStates WHERE SubstanceGUID = ?)"),
                QVariantList{guid} + Columns(state) + QVariantList{guid});
            continue;
        }
        // Only where the record is as the refresh read it.
        FModule.Execute(
            QStringLiteral(
                "UPDATE SubstanceStates SET Known = ?, Incomplete = ?, Ambiguous = ?, CheckSum = ? "
                "WHERE SubstanceGUID = ? AND Known IS NOT DISTINCT FROM ? "
                "AND Incomplete IS NOT DISTINCT FROM ? AND Ambiguous IS NOT DISTINCT FROM ? "
                "AND CheckSum IS NOT DISTINCT FROM ?"),
            Columns(state) + QVariantList{guid} + Columns(before->second));
    }
    transaction.Commit();
}

QStringList TStoredSubstances::UsedSubstanceGUIDs()
{
    TDataSet guids(QStringLiteral("SELECT DISTINCT SubstanceGUID FROM Runs"));
    guids.Open(FModule.Statements(), FModule.Database());
    QStringList used;
    for (guids.First(); !guids.Eof(); guids.Next())
        used << guids.Field(0).toString();
    return used;
}
