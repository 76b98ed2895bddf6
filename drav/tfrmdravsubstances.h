// The library's substance window: lists parents and metabolites, creates,
// edits, copies and deletes them and the links that form metabolites.
// Locked records can be viewed and copied but not edited or deleted.
#pragma once

#include <drav/tdravlink.h>
#include <drav/tdravsubstance.h>

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;
class TDravLibrary;

class TfrmDravSubstances : public QDialog
{
    Q_OBJECT

public:
    /// Selects `selectGuid` when it is a record; with `closeConfirmation`
    /// closing asks first.
    TfrmDravSubstances(TDravLibrary &library, const QString &selectGuid, bool closeConfirmation,
                       QWidget *parent = nullptr);

    /// The question asked before deleting and closing (a message box unless replaced).
    void SetConfirmation(std::function<bool(const QString &)> confirm) { FConfirm = std::move(confirm); }
    /// The question for the code of a copy, with the proposed code filled in;
    /// no answer cancels (an input box unless replaced).
    using TAskCode = std::function<std::optional<QString>(const QString &question, const QString &proposal)>;
    void SetCodeQuestion(TAskCode ask) { FAskCode = std::move(ask); }
    /// The file chooser of Import: the chosen file, empty when cancelled (a
    /// file dialog unless replaced).
    using TChooseFile
        = std::function<QString(const QString &title, const QString &folder, const QString &filter)>;
    void SetFileChooser(TChooseFile choose) { FChooseFile = std::move(choose); }

    void reject() override;

private:
    QPushButton *Button(const QString &name, const QString &text, void (TfrmDravSubstances::*handler)());
    void Refresh(const QString &selectGuid);
    void ShowLinks();
    void UpdateButtons();
    std::optional<TDravSubstance> Current() const;
    std::optional<TDravLink> CurrentLink() const;
    /// Runs a change; its failure is shown in the window.
    void Run(const std::function<void()> &change);
    void OpenEditor(const TDravSubstance &substance);
    void OpenLinkEditor(const std::optional<TDravLink> &replacing);

    void NewParent();
    void NewMetabolite();
    void EditSubstance();
    void CopySubstance();
    void DeleteSubstance();
    void ShowProblems();
    /// A substance file and an optional metabolite file, both or nothing;
    /// a refusal is shown in the error window. Stored records are replaced
    /// after a question, locked ones never.
    void ImportFiles();
    void AddLink();
    void EditLink();
    void DeleteLink();

    TDravLibrary &FLibrary;
    bool FCloseConfirmation;
    std::function<bool(const QString &)> FConfirm;
    TAskCode FAskCode;
    TChooseFile FChooseFile;
    QTableWidget *tblSubstances;
    QTableWidget *tblLinks;
    QLabel *lblStatus;
    QPushButton *btnEdit;
    QPushButton *btnCopy;
    QPushButton *btnDelete;
    QPushButton *btnProblems;
    QPushButton *btnAddLink;
    QPushButton *btnEditLink;
    QPushButton *btnDeleteLink;
};
