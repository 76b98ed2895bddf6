/*
 * Finds out whether a project needs a single-application copy and, in a separate second step,
 * makes it. The first step looks for a spray run with several applications, puts the questions to
 * the user and records the answers in a TSingleApplicationChoice. The second takes that choice,
 * replaces a copy left from before and reduces the runs of the new one to the recorded method and
 * rate. Both derive the copy's name through the same function, so the project the user was asked
 * about is the one replaced.
 */
#include <domain/createsingleapplicationproject.h>

#include <db/edbconflict.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <util/eplovaerror.h>
#include <util/messages.h>
#include <util/tdirectoryremoval.h>

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace {

const QString cLineBreak = QStringLiteral("\n\r");

bool IsSprayMethod(const QString &method)
{
    // The comparison is exact and case-sensitive: "Ground Spray" would not count as a spray
    // method.
    return method == QLatin1String("aerial appl.") || method == QLatin1String("ground spray")
           || method == QLatin1String("air blast");
}

// The first run with several applications of a spray method; null when none.
const TRun *FirstMultipleSprayRun(const TProject &project)
{
    if (!project.Runs)
        return nullptr;
    // Positions are 1-based, and an empty list ends at 0, so the loop is skipped. A "ground spray"
    // run with one application is passed over; one with two is returned.
    for (int i = project.Runs->getFirstIndex(); i <= project.Runs->getLastIndex(); ++i) {
        const auto *run = project.Runs->getItemAs<TRun>(i);
        if (IsSprayMethod(run->ApplicationMethod) && run->NumberOfApplications > 1)
            return run;
    }
    return nullptr;
}

QString CopyName(const TProject &project)
{
    // A project "Maize" gives "Maize_1AP".
    return project.GetName() + QStringLiteral("_1AP");
}

} // namespace

TSingleApplicationChoice AskSingleApplicationProject(const TProject *aProject)
{
    if (!aProject)
        throw EPlovaError(QStringLiteral("Project not assigned in: %1")
                              .arg(QStringLiteral("CreateSingleApplicationProject")));
    TSingleApplicationChoice choice;
    const TRun *multipleRun = FirstMultipleSprayRun(*aProject);
    if (!multipleRun)
        return choice;

    // Declining here returns the untouched defaults, Make false and Proceed true: the export goes
    // on without a copy.
    if (!Ask(QCoreApplication::translate(
                 "TProject",
                 "You have defined runs with multiple applications in combination with either the "
                 "ground spray, air blast or the aerial application method. ")
             + cLineBreak
             + QCoreApplication::translate("TProject",
                                           "In this case a single application assessment is also needed.")
             + cLineBreak + cLineBreak
             + QCoreApplication::translate(
                 "TProject",
                 "Do you want to create a copy of this project for the single application assessment?")))
        return choice;

    int existingID = 0;
    // The overwrite question is reached only when the name is taken, because && stops at a unique
    // name.
    if (!dmPlovaADO->Projects().IsUniqueProjectName(CopyName(*aProject), existingID)
        && !Ask(
            QCoreApplication::translate("TProject",
                                        "New single applcitions project with the name: %1 already exists.")
                .arg(CopyName(*aProject))
            + cLineBreak + cLineBreak
            + QCoreApplication::translate("TProject", "Do you want to overwrite this existing project?"))) {
        // Unlike a no to the first question, this one stops the export; Make is still false.
        choice.Proceed = false;
        return choice;
    }
    choice.Make = true;
    choice.Method = multipleRun->ApplicationMethod;
    // Rates count from 1. Only the first multiple spray run supplies method and rate, even when
    // later runs differ.
    choice.Rate = multipleRun->GetAppRate(1);
    return choice;
}

std::optional<TNotices> MakeSingleApplicationProject(const TProject &aProject,
                                                     const TSingleApplicationChoice &choice)
{
    const QString newName = CopyName(aProject);
    const QString newDescription = QStringLiteral("Single application project from: ") + aProject.GetName();

    std::unique_ptr<TProject> replaced;
    int existingID = 0;
    // The user agreed to overwrite it when asked.
    if (!dmPlovaADO->Projects().IsUniqueProjectName(newName, existingID)) {
        replaced = dmPlovaADO->Projects().GetProject(existingID);
        // Leaves before the transaction opens and before the old directory is touched, so nothing
        // has to be undone.
        if (!replaced)
            return std::nullopt;
    }
    // The replaced copy's tree leaves its name before its rows go and comes
    // back when they stay: no kill leaves a half-deleted tree for the new
    // copy, which takes the same name, to adopt.
    std::optional<TDirectoryRemoval> removal;
    if (replaced && replaced->HasOwnDirectory())
        removal.emplace(replaced->GetPath());

    // Removing the old rows and storing the new copy share one transaction, so the old project is
    // given up only together with a stored successor.
    TDbTransaction transaction(*dmPlovaADO);
    if (replaced)
        dmPlovaADO->Projects().RemoveProject(replaced->ID);
    std::unique_ptr<TProject> copy;
    try {
        copy = aProject.CopyProject(newName, newDescription, false);
    } catch (const EDbConflict &) {
        // Passed on unchanged and caught ahead of EPlovaError, so that callers can still tell a
        // conflict from other failures.
        throw;
    } catch (const EPlovaError &error) {
        throw EPlovaError(QStringLiteral("Failed to make a single application copy of the project: %1")
                              .arg(aProject.GetName())
                          + cLineBreak + error.Message());
    }
    // Checked before SaveProject, so a foreign folder in the copy's place stops the work before
    // the copy is saved.
    copy->CheckNewProjectDirectory();
    const TNotices notices = copy->SaveProject(false);
    // Works on the copy, after it has been saved; the source project is const here and keeps its
    // applications.
    copy->ResetRunApplications(choice.Method, choice.Rate);
    copy->SetAsSingleApplicationProject();
    dmPlovaADO->UpdateApplicationsinSysTables();
    // The commit stages the copy's directory under the lock of its name.
    if (removal && QDir::cleanPath(replaced->GetPath()) == QDir::cleanPath(copy->GetPath()))
        removal->ReleaseLock();
    transaction.Commit();
    // Only after the commit is the old directory finally given up: an exception before this point
    // skips Finish.
    if (removal)
        removal->Finish();
    return notices;
}
