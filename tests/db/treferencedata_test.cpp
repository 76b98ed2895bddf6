// The reference tables' checksums and statuses: the canonical form, the
// pristine database's record of its own tables, and the statuses against
// the tags of the reference SQL.
#include <db/treferencedata.h>
#include <db/tsqlscript.h>
#include <db/ttablechecksum.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>

#include <map>

namespace {

struct TValueCase
{
    QVariant Value;
    // Read as UTF-8 in the comparison.
    const char *Text;
};

class TCanonicalValueTest : public ::testing::TestWithParam<TValueCase>
{
};

TEST_P(TCanonicalValueTest, writes_each_kind_of_value_one_way_whatever_the_locale)
{
    // The default locale belongs to the whole process, so it is put back at the end. The check
    // between is an EXPECT, which goes on after a failure and so lets the restoring line run.
    // German writes a decimal comma: a conversion that followed the locale would give 2,7593
    // instead of 2.7593.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TTableChecksum::CanonicalValue(GetParam().Value), QString::fromUtf8(GetParam().Text));
    QLocale::setDefault(previous);
}

// A null becomes \N, while a backslash inside a text is doubled, so a text that reads \N cannot be
// taken for a null. Tabs and line breaks are escaped because they separate values and rows. 0.1 +
// 0.2 keeps all 17 digits, so two different doubles do not fall together. The cases are named by
// index, since their texts hold characters a test name may not have.
INSTANTIATE_TEST_SUITE_P(
    Values, TCanonicalValueTest,
    ::testing::Values(TValueCase{QVariant(), "\\N"}, TValueCase{QVariant(42), "42"},
                      TValueCase{QVariant(qlonglong(-7)), "-7"}, TValueCase{QVariant(2.7593), "2.7593"},
                      TValueCase{QVariant(-0.9778), "-0.9778"}, TValueCase{QVariant(1000.0), "1000"},
                      TValueCase{QVariant(0.1 + 0.2), "0.30000000000000004"},
                      TValueCase{QVariant(QDate(1999, 10, 20)), "1999-10-20"},
                      TValueCase{QVariant(QStringLiteral("a\tb\\c\nd")), "a\\tb\\\\c\\nd"},
                      TValueCase{QVariant(QStringLiteral("Vines, late applns")), "Vines, late applns"}),
    [](const ::testing::TestParamInfo<TValueCase> &info) { return std::to_string(info.index); });

// A small table in an in-memory SQLite database.
class TTableChecksumTest : public ::testing::Test
{
protected:
    // An in-memory database lives only as long as its connection, so each test starts with an
    // empty T.
    TTableChecksumTest()
    {
        FDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), cName);
        FDb.setDatabaseName(QStringLiteral(":memory:"));
        EXPECT_TRUE(FDb.open());
        Exec("CREATE TABLE T (ID INTEGER, Caption TEXT, Value REAL)");
    }
    ~TTableChecksumTest() override
    {
        // The order matters: Qt warns about a connection that is removed while a QSqlDatabase
        // still refers to it, so the member is replaced by an empty one first.
        FDb.close();
        FDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(cName);
    }

    void Exec(const char *sql)
    {
        // The query is local, so it is gone before the destructor removes the connection.
        QSqlQuery query(FDb);
        EXPECT_TRUE(query.exec(QLatin1String(sql))) << sql;
    }

    TTableChecksum Sum() { return TTableChecksum::Of(FDb, QStringLiteral("SELECT * FROM T")); }

    static inline const QString cName = QStringLiteral("checksum-test");
    QSqlDatabase FDb;
};

TEST_F(TTableChecksumTest, the_same_rows_in_another_order_give_the_same_checksum_and_one_value_changes_it)
{
    Exec("INSERT INTO T VALUES (1, 'one', 0.5)");
    Exec("INSERT INTO T VALUES (2, 'two', 1.25)");
    const TTableChecksum first = Sum();
    EXPECT_EQ(first.Rows, 2);
    EXPECT_EQ(first.CheckSum.size(), 64);

    // The same two rows are stored the other way round, so a checksum that followed the order of
    // reading would differ here.
    Exec("DELETE FROM T");
    Exec("INSERT INTO T VALUES (2, 'two', 1.25)");
    Exec("INSERT INTO T VALUES (1, 'one', 0.5)");
    EXPECT_EQ(Sum().CheckSum, first.CheckSum);

    // A change in the fifth decimal of one value must be enough to give another checksum.
    Exec("UPDATE T SET Value = 0.50001 WHERE ID = 1");
    EXPECT_NE(Sum().CheckSum, first.CheckSum);
}

TEST_F(TTableChecksumTest, canonical_text_is_the_header_and_the_sorted_rows)
{
    Exec("INSERT INTO T VALUES (2, 'b', NULL)");
    Exec("INSERT INTO T VALUES (1, 'a', 2.5)");
    QSqlQuery query(FDb);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT * FROM T")));
    int rows = 0;
    // The column names come out in capitals although the table declares Caption and Value. The
    // rows were stored as 2, 1 and are written as 1, 2, and the last row ends with a line break
    // like the others.
    EXPECT_EQ(TTableChecksum::CanonicalText(query, rows), QByteArray("ID\tCAPTION\tVALUE\n"
                                                                     "1\ta\t2.5\n"
                                                                     "2\tb\t\\N\n"));
    // The header line is not counted: three lines of text, two rows.
    EXPECT_EQ(rows, 2);
}

// The status each table's tags in the reference SQL give it: provisional
// when any of its rows is tagged so, else derived when any is, else published.
std::map<QString, QString> StatusesOfTheTags()
{
    QFile file(QStringLiteral(":/sql/plova_reference.sql"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpression insert(QStringLiteral("^INSERT INTO (\\w+) "));
    std::map<QString, QString> statuses;
    // Tags stand on comment lines above an insert, so they are collected until the insert they
    // belong to is reached.
    QStringList pendingTags;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        for (const QString &tag :
             {TReferenceData::cProvisional, TReferenceData::cPublished, TReferenceData::cDerived})
            if (line.startsWith(QStringLiteral("-- ") + tag))
                pendingTags << tag;
        // A line that is no insert, or an insert into a table outside Tables(), leaves the
        // collected tags in place for the next insert that counts.
        const QRegularExpressionMatch match = insert.match(line);
        if (!match.hasMatch() || !TReferenceData::Tables().contains(match.captured(1)))
            continue;
        // The first insert of a table creates an empty entry, which then starts as published, so a
        // table without tags gets that status.
        QString &status = statuses[match.captured(1)];
        if (status.isEmpty())
            status = TReferenceData::cPublished;
        // The status only moves up, from published to derived to provisional. Derived followed by
        // provisional ends as provisional, and provisional followed by derived stays provisional,
        // so the order of the rows does not matter.
        for (const QString &tag : pendingTags)
            if (tag == TReferenceData::cProvisional
                || (tag == TReferenceData::cDerived && status == TReferenceData::cPublished))
                status = tag;
        // Tags hold for one insert; without this they would spread to the tables that follow.
        pendingTags.clear();
    }
    return statuses;
}

TEST(TReferenceData, every_table_has_the_status_its_tags_give_and_a_provisional_one_says_what_it_means)
{
    TPlovaDatabase database;
    const std::map<QString, QString> tags = StatusesOfTheTags();
    const std::vector<TReferenceTable> tables = TReferenceData::Recorded(dmPlovaADO->Database());
    // Equal sizes catch a table that has no record, which the loop over the records alone would
    // miss.
    ASSERT_EQ(tables.size(), size_t(TReferenceData::Tables().size()));
    for (const TReferenceTable &table : tables) {
        // Ends the test before at() could throw for a table that has no insert in the SQL.
        ASSERT_EQ(tags.count(table.Name), 1u) << table.Name.toStdString();
        EXPECT_EQ(table.Status, tags.at(table.Name)) << table.Name.toStdString();
        // Compares two truth values: the meaning is empty exactly when the status is not
        // provisional, so a missing explanation and a superfluous one both fail.
        EXPECT_EQ(table.Meaning.isEmpty(), table.Status != TReferenceData::cProvisional)
            << table.Name.toStdString();
        EXPECT_GE(table.DataVersion, 1);
    }
}

TEST(TReferenceData, the_pristine_database_records_the_count_and_checksum_of_every_tables_rows)
{
    TPlovaDatabase database;
    const QSqlDatabase db = dmPlovaADO->Database();
    for (const TReferenceTable &table : TReferenceData::Recorded(db)) {
        // Worked out from the rows as they are now, while table.Recorded holds what was written
        // down for them earlier.
        const TTableChecksum current = TReferenceData::Current(db, table.Name);
        EXPECT_EQ(table.Recorded.Rows, current.Rows) << table.Name.toStdString();
        EXPECT_EQ(table.Recorded.CheckSum, current.CheckSum) << table.Name.toStdString();
        // Two empty tables would agree as well, so the comparison counts only when there are rows.
        EXPECT_GT(current.Rows, 0) << table.Name.toStdString();
    }
    // Checks the first record, that of OrbikCrops, against a plain SQL count that does not pass
    // through the checksum code.
    EXPECT_EQ(TReferenceData::Recorded(db).front().Recorded.Rows,
              dmPlovaADO->SelectValue(QStringLiteral("SELECT COUNT(*) FROM OrbikCrops")).toInt());
}

TEST(TReferenceData, a_changed_row_changes_only_its_tables_checksum_until_they_are_written_again)
{
    TPlovaDatabase database;
    QSqlDatabase db = dmPlovaADO->Database();
    const std::vector<TReferenceTable> before = TReferenceData::Recorded(db);
    dmPlovaADO->Execute(QStringLiteral(
        "UPDATE OrbikRegression SET ParamA = 44.77 WHERE GanzelmeierID = 5 AND NrOfApplications = 1"));
    // Compares two truth values: for OrbikRegression the checksums must differ, for every other
    // table they must still agree. The update did not touch the recorded values, so the change
    // shows up against them.
    for (const TReferenceTable &table : before)
        EXPECT_EQ(TReferenceData::Current(db, table.Name).CheckSum == table.Recorded.CheckSum,
                  table.Name != QStringLiteral("OrbikRegression"))
            << table.Name.toStdString();

    // Writing takes the changed rows as the new state, after which record and rows agree again for
    // all tables.
    TReferenceData::WriteChecksums(db);
    for (const TReferenceTable &table : TReferenceData::Recorded(db))
        EXPECT_EQ(TReferenceData::Current(db, table.Name).CheckSum, table.Recorded.CheckSum);
}

TEST(TReferenceData, refuses_a_table_of_the_schema_it_does_not_know_and_a_store_missing_a_table)
{
    TPlovaDatabase database;
    QSqlDatabase db = dmPlovaADO->Database();
    EXPECT_THROW(TReferenceData::Current(db, QStringLiteral("Projects")), EPlovaError);
    // With the record of one table gone, writing must throw instead of passing over that table.
    dmPlovaADO->Execute(QStringLiteral("DELETE FROM ReferenceData WHERE TableName = 'OrbikDrift'"));
    EXPECT_THROW(TReferenceData::WriteChecksums(db), EPlovaError);
}

} // namespace
