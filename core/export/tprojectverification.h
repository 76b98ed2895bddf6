// Whether a project's files are still what its last export wrote and what
// the program gives for those inputs today: the provenance record against
// the files on disk, the reference tables, the substance library, and the
// outputs derived again into a temporary folder with the current program
// and store. The derivation's rows in the store are rolled back and MACRO's
// only planned: nothing in the store, MACRO's database or the project
// directory changes.
#pragma once

#include <QString>

#include <vector>

class TProject;

class TProjectVerification
{
public:
    struct TDifference
    {
        /// One of the kinds below.
        QString Kind;
        /// The file, table or substance concerned.
        QString Subject;
        QString Detail;
    };

    static inline const QString cNoRecord = QStringLiteral("no provenance record");
    static inline const QString cFileChanged = QStringLiteral("file changed on disk");
    static inline const QString cReferenceDataChanged = QStringLiteral("reference data changed");
    static inline const QString cSubstanceChanged = QStringLiteral("substance changed");
    static inline const QString cOutputDiffers = QStringLiteral("program output differs");

    /// Every difference found for `project` (loaded from the store, with
    /// the substance library active); empty when all agree.
    static std::vector<TDifference> Verify(const TProject &project);
};
