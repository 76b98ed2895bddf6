/*
 * Multiplies the projects in a store, together with their runs, run states, application schemes
 * and applications, to give tests a larger database. The copying is done inside the engine by a
 * single parameterised block, and CopyProjects wraps it in a transaction, so a failure throws and
 * leaves no partial copies.
 */
#include "tstoreclone.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

// The highest ids are read once, before the loop, and copy k shifts each id by k times that
// maximum. With a highest ProjectID of 3 and two copies, projects 1 to 3 become 4 to 6 and then 7
// to 9. References between copied tables get the same shift as the ids they point to, so a copied
// run belongs to the copied project and scheme. The WHERE limits keep earlier copies from being
// copied again. An empty table gives a maximum of 0 and adds no rows.
const char cCopyBlock[] = R"(EXECUTE BLOCK (copies INTEGER = ?) AS
DECLARE k INTEGER = 1;
DECLARE p INTEGER; DECLARE r INTEGER; DECLARE s INTEGER; DECLARE a INTEGER;
BEGIN
  SELECT COALESCE(MAX(ProjectID), 0) FROM Projects INTO p;
  SELECT COALESCE(MAX(RunID), 0) FROM Runs INTO r;
  SELECT COALESCE(MAX(ApplicationSchemeID), 0) FROM ApplicationSchemes INTO s;
  SELECT COALESCE(MAX(AbsoluteApplicationID), 0) FROM AbsoluteApplications INTO a;
  WHILE (k <= copies) DO BEGIN
    INSERT INTO Projects (ProjectID, Caption, Description, Path, CreationDate, ModificationDate, Comment,
        Orbik, Exported, SingleApp, ChangeCount)
      SELECT ProjectID + :k * :p, Caption || '_' || :k, Description, Path || '_' || :k, CreationDate,
        ModificationDate, Comment, Orbik, Exported, SingleApp, ChangeCount FROM Projects WHERE ProjectID <= :p;
    INSERT INTO Runs (RunID, Caption, ProjectID, LocationID, LateralEntryTypeID, SubstanceGUID,
        SubstanceCheckSum, CropID, ApplicationSchemeID, CreationDate, ModificationDate, Selected, Comment,
        Description, Locked, OrbikCropNr, OrbikFirstDayYrApp, OrbikLastDayYrApp, OrbikMinIntervalApps,
        SelectedForExport)
      SELECT RunID + :k * :r, Caption, ProjectID + :k * :p, LocationID, LateralEntryTypeID, SubstanceGUID,
        SubstanceCheckSum, CropID, ApplicationSchemeID + :k * :s, CreationDate, ModificationDate, Selected,
        Comment, Description, Locked, OrbikCropNr, OrbikFirstDayYrApp, OrbikLastDayYrApp,
        OrbikMinIntervalApps, SelectedForExport FROM Runs WHERE RunID <= :r;
    INSERT INTO RunStatus (RunID, Incomplete, Changed, Ambiguous, Export)
      SELECT RunID + :k * :r, Incomplete, Changed, Ambiguous, Export FROM RunStatus WHERE RunID <= :r;
    INSERT INTO ApplicationSchemes (ApplicationSchemeID, Caption, Locked)
      SELECT ApplicationSchemeID + :k * :s, Caption, Locked FROM ApplicationSchemes
      WHERE ApplicationSchemeID <= :s;
    INSERT INTO AbsoluteApplications (AbsoluteApplicationID, ApplicationNr, ApplicationsSchemeID, Rate,
        DriftPerc, OrbikPrzmCAMTypeID, OrbikPrzmApplicationMethodID, OrbikPrzmDepi)
      SELECT AbsoluteApplicationID + :k * :a, ApplicationNr, ApplicationsSchemeID + :k * :s, Rate, DriftPerc,
        OrbikPrzmCAMTypeID, OrbikPrzmApplicationMethodID, OrbikPrzmDepi FROM AbsoluteApplications
      WHERE AbsoluteApplicationID <= :a;
    k = k + 1;
  END
  UPDATE SysTables SET HighestID = (SELECT MAX(ProjectID) FROM Projects) WHERE TableName = 'PROJECTS';
  UPDATE SysTables SET HighestID = (SELECT MAX(RunID) FROM Runs) WHERE TableName = 'RUNS';
  UPDATE SysTables SET HighestID = (SELECT MAX(ApplicationSchemeID) FROM ApplicationSchemes)
    WHERE TableName = 'APPLICATIONSCHEMES';
  UPDATE SysTables SET HighestID = (SELECT MAX(AbsoluteApplicationID) FROM AbsoluteApplications)
    WHERE TableName = 'ABSOLUTEAPPLICATIONS';
END)";

} // namespace

void TStoreClone::CopyProjects(const QSqlDatabase &db, int copies)
{
    // A second handle to the same connection, needed because transaction, commit and rollback are
    // not const.
    QSqlDatabase connection = db;
    // Throws in every case, so the code after a call to it is not reached.
    const auto fail = [](const QSqlError &error) {
        throw std::runtime_error(error.text().toStdString());
    };
    if (!connection.transaction())
        fail(connection.lastError());
    QSqlQuery copy(connection);
    if (!copy.prepare(QString::fromLatin1(cCopyBlock))) {
        connection.rollback();
        fail(copy.lastError());
    }
    copy.addBindValue(copies);
    if (!copy.exec()) {
        // Saved before the rollback, so that the exception carries the reason the block failed.
        const QSqlError error = copy.lastError();
        connection.rollback();
        fail(error);
    }
    // Releases the statement's resources before the transaction it ran in is committed.
    copy.finish();
    if (!connection.commit())
        fail(connection.lastError());
}
