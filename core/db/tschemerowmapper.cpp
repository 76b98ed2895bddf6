/*
 * Turns flat rows, one per application, into scheme objects. The constructor walks the rows once
 * and notes where each scheme begins; Scheme jumps there and lets Read gather the applications.
 * Every lookup moves the one cursor of FRows to its own start, so it depends on nothing left by
 * the one before.
 */
#include "tschemerowmapper.h"

#include <domain/tapplicationscheme.h>
#include <domain/trunapplication.h>

#include <utility>

TSchemeRowMapper::TSchemeRowMapper(TDataSet rows)
    : FRows(std::move(rows))
{
    // emplace keeps the first entry for an ID: with rows of schemes 3, 3, 7 the map holds the
    // first row for 3 and the third for 7.
    for (FRows.First(); !FRows.Eof(); FRows.Next())
        FStarts.emplace(FRows.FieldByName(QStringLiteral("ApplicationSchemeID")).toInt(), FRows.RecNo());
}

std::unique_ptr<TApplicationScheme> TSchemeRowMapper::Scheme(int schemeID)
{
    const auto start = FStarts.find(schemeID);
    if (start == FStarts.end())
        return nullptr;
    FRows.MoveTo(start->second);
    return Read(FRows);
}

std::unique_ptr<TApplicationScheme> TSchemeRowMapper::Read(TDataSet &rows)
{
    if (rows.Eof())
        return nullptr;
    const int schemeID = rows.FieldByName(QStringLiteral("ApplicationSchemeID")).toInt();
    auto scheme = std::make_unique<TApplicationScheme>(
        schemeID, rows.FieldByName(QStringLiteral("SchemeCaption")).toString(),
        rows.FieldAsFlag(QStringLiteral("Locked")));
    // The ID is compared on each row, so the cursor stops on the next scheme's first row and a
    // further Read goes on from there.
    for (; !rows.Eof() && rows.FieldByName(QStringLiteral("ApplicationSchemeID")).toInt() == schemeID;
         rows.Next()) {
        auto application
            = std::make_unique<TRunApplication>(rows.FieldByName(QStringLiteral("ApplicationNr")).toInt());
        application->SetApplicationID(rows.FieldByName(QStringLiteral("AbsoluteApplicationID")).toInt());
        application->Rate = rows.FieldByName(QStringLiteral("Rate")).toDouble();
        application->CAM = rows.FieldByName(QStringLiteral("CAM")).toString();
        application->Depi = rows.FieldByName(QStringLiteral("OrbikPrzmDepi")).toDouble();
        application->CAMTypeID = rows.FieldByName(QStringLiteral("OrbikPrzmCAMTypeID")).toInt();
        application->ApplicationMethodID
            = rows.FieldByName(QStringLiteral("OrbikPrzmApplicationMethodID")).toInt();
        scheme->AddApplication(std::move(application));
    }
    return scheme;
}
