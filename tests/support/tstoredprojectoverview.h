// The project overview as the export command sees it in tests: one project
// row, loaded from the store; the substance test passes for one substance
// and "Create project files" is answered with every output chosen.
#pragma once

#include <export/tprojectexport.h>

#include <QString>

#include <memory>
#include <optional>

class TProject;

class TStoredProjectOverview final : public TProjectExport::IOverview
{
public:
    /// Loads project `projectID`; `substanceGUID` is the one substance the
    /// substance test accepts.
    TStoredProjectOverview(int projectID, const QString &substanceGUID);

    bool IsModified() const override { return false; }
    void SaveModified() override {}
    TProject *CurrentProject() const override { return Project.get(); }
    int CurrentRow() const override { return 0; }
    bool CheckSubstanceComplete(const QString &substanceGUID) const override;
    /// Records the options as offered and chooses all four.
    std::optional<TExportOptions> ChooseOptions(const TProject &project) override;
    void Reload(int row) override;

    std::unique_ptr<TProject> Project;
    /// The options as the dialog offered them, once it was shown.
    std::optional<TExportOptions> Offered;

private:
    int FProjectID;
    QString FSubstanceGUID;
};
