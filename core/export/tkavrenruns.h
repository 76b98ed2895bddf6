// The KAVREN input in the application database: per run of the project its
// KAVREN columns, its applications with their drift deposition and, on a
// stream, the upstream-catchment correction factors of the substance's
// water metabolites; then the project is marked as exported.
#pragma once

#include <drav_units/tdravguidlist.h>
#include <util/progress.h>

#include <QString>

#include <functional>
#include <map>

class TDriftLookups;
class TProject;
class TRun;

class TKavrenRuns
{
public:
    /// The numbering of one table's new rows over an export: the highest ID
    /// in use and, by owner (a scheme of the applications, a run of the
    /// correction factors), the highest ID of its rows. It follows the
    /// export's own deletes and inserts, so that an owner without rows needs
    /// no DELETE and a delete needs no lookup to tell whether it took the
    /// highest row in use.
    class TNumbering
    {
    public:
        /// `last`: the highest ID in use; `highestOfOwner`: by owner with rows, its highest ID.
        TNumbering(int last, std::map<int, int> highestOfOwner);
        int Last() const { return FLast; }
        /// Runs `remove` when the owner has rows. When they held the highest ID
        /// in use, the numbering goes on from `highestLeft()`.
        void RemoveRows(int owner, const std::function<void()> &remove,
                        const std::function<int()> &highestLeft);
        /// The ID of the owner's next row.
        int Next(int owner);

    private:
        int FLast;
        std::map<int, int> FHighestOfOwner;
    };

    /// Writes the KAVREN input of every run of `project` (selected for
    /// export or not) and sets the project's Exported flag, all in one
    /// transaction: on any failure nothing is kept. `progress` makes the
    /// display "Preparing database for KAVREN" with one step per run.
    /// Throws EPlovaError "Run with RunID n not found" or "Project with
    /// ProjectID n not found in table Projects" for a missing row, and passes
    /// on database, library and calculation errors.
    static void UpdateKAVRENRuns(const TProject &project, const TProgressFactory &progress);

    /// Replaces the applications of the run's scheme by the run's, under new
    /// IDs above the highest in use, each with its drift deposition in % of
    /// the rate (1.2 times it on a stream) to four significant digits.
    /// Nothing for a run without scheme. `applications` numbers the
    /// application rows by scheme. The drift's reference rows come from
    /// `lookups`.
    static void UpdateKAVRENApplications(const TRun &aRun, TNumbering &applications, TDriftLookups &lookups);

    /// Replaces the run's correction-factor rows: on a stream one per water
    /// metabolite of the substance, with three decimals; elsewhere none.
    /// `factors` numbers the correction-factor rows by run. True on a
    /// stream: the caller then records `factors.Last()` in SysTables.
    /// `waterMetabolites` keeps the library's water metabolites by substance
    /// GUID for the runs of one export: asked once per substance.
    static bool UpdateCFUpstreamCatchment(const TRun &aRun, TNumbering &factors,
                                          std::map<QString, TDRAVGuidList> &waterMetabolites);

    /// The fraction of the parent present as the metabolite when the
    /// metabolite peaks in the catchment of the location's water layer, or
    /// at the catchment's time constant when that comes first. Reference
    /// temperatures in K, half-lives in days. 0 when the water layer has no
    /// correction-factor data; EPlovaError when the half-lives give no
    /// number (a zero half-life).
    static double lfCalculateCF(int aLocationID, double MetabTref, double MetabDT50, double ParentTref,
                                double ParentDT50);
};
