/*
 * Shows the library's records in one table and the links of the selected record in another, with
 * buttons that act on the selection. Rows carry only GUIDs and compartment numbers; Current() and
 * CurrentLink() fetch the data from the store each time, so the tables are never the source for a
 * change. Edits follow one path: a dialog or question, a call to the library's editor inside
 * Run(), then Refresh(), which refills both tables and the button states. Refresh() also rewrites
 * the status line, so a message must be set after it.
 */
#include "tfrmdravsubstances.h"

#include <drav/edraverror.h>
#include <drav/tdravlibrary.h>
#include <drav/tfrmdraverrors.h>
#include <drav/tfrmdravlinkedit.h>
#include <drav/tfrmdravsubstanceedit.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Both are kept on the item in column 0 of a row, where Current() and CurrentLink() look them up.
constexpr int cGuidRole = Qt::UserRole;
constexpr int cCompartmentRole = Qt::UserRole + 1;
// The folder of the last import, in the user's settings of the library.
const QString cImportFolderKey = QStringLiteral("ImportFolder");

// Each call builds its own object, whose destructor writes pending changes, so a folder set in one
// call is there for the next.
QSettings UserSettings()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Tolvane"),
                     QStringLiteral("DRAV"));
}

// The cells are for display only: no editing in place, and a click selects a whole row, one at a
// time. The stretched column takes the width the others leave over.
QTableWidget *Table(const QString &name, const QStringList &headings, int stretchedColumn)
{
    auto *table = new QTableWidget(0, headings.size());
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(stretchedColumn, QHeaderView::Stretch);
    return table;
}

// The row must already exist. setItem deletes the item that was there, along with its data, so
// roles have to be set after this call.
void SetRow(QTableWidget *table, int row, const QStringList &texts)
{
    for (int column = 0; column < texts.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(texts.at(column)));
}

} // namespace

// The library is held by reference and must outlive the window. Questions, the code prompt and the
// file choice go through three functions, which by default open the standard dialogs; the handlers
// see only their results.
TfrmDravSubstances::TfrmDravSubstances(TDravLibrary &library, const QString &selectGuid,
                                       bool closeConfirmation, QWidget *parent)
    : QDialog(parent)
    , FLibrary(library)
    , FCloseConfirmation(closeConfirmation)
    , FConfirm([this](const QString &text) {
        return QMessageBox::question(this, windowTitle(), text) == QMessageBox::Yes;
    })
    , FAskCode([this](const QString &question, const QString &proposal) -> std::optional<QString> {
        bool ok = false;
        const QString code
            = QInputDialog::getText(this, windowTitle(), question, QLineEdit::Normal, proposal, &ok);
        // Keeps Cancel apart from OK with an empty field: the first gives no value, the second an
        // empty text that is passed on as a code.
        return ok ? std::optional<QString>(code) : std::nullopt;
    })
    , FChooseFile([this](const QString &title, const QString &folder, const QString &filter) {
        return QFileDialog::getOpenFileName(this, title, folder, filter);
    })
{
    setWindowTitle(tr("Substances"));

    tblSubstances = Table(QStringLiteral("tblSubstances"),
                          {tr("Kind"), tr("Code"), tr("Name"), tr("Locked"), tr("Complete")}, 2);
    tblLinks = Table(QStringLiteral("tblLinks"), {tr("Compartment"), tr("Metabolite"), cAttrFraction}, 2);
    lblStatus = new QLabel;
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);

    auto *substanceButtons = new QVBoxLayout;
    substanceButtons->addWidget(
        Button(QStringLiteral("btnNewParent"), tr("New &parent"), &TfrmDravSubstances::NewParent));
    substanceButtons->addWidget(Button(QStringLiteral("btnNewMetabolite"), tr("New &metabolite"),
                                       &TfrmDravSubstances::NewMetabolite));
    // Buttons whose state depends on the selection are kept in members for UpdateButtons(); the
    // others are always available.
    substanceButtons->addWidget(
        btnEdit = Button(QStringLiteral("btnEdit"), tr("&Edit"), &TfrmDravSubstances::EditSubstance));
    substanceButtons->addWidget(
        btnCopy = Button(QStringLiteral("btnCopy"), tr("C&opy"), &TfrmDravSubstances::CopySubstance));
    substanceButtons->addWidget(
        btnDelete = Button(QStringLiteral("btnDelete"), tr("&Delete"), &TfrmDravSubstances::DeleteSubstance));
    substanceButtons->addWidget(btnProblems = Button(QStringLiteral("btnProblems"), tr("Missin&g data"),
                                                     &TfrmDravSubstances::ShowProblems));
    substanceButtons->addWidget(
        Button(QStringLiteral("btnImport"), tr("&Import..."), &TfrmDravSubstances::ImportFiles));
    substanceButtons->addStretch();

    auto *linkButtons = new QVBoxLayout;
    linkButtons->addWidget(btnAddLink = Button(QStringLiteral("btnAddLink"), tr("&Add metabolite"),
                                               &TfrmDravSubstances::AddLink));
    linkButtons->addWidget(btnEditLink = Button(QStringLiteral("btnEditLink"), tr("Edit metabolite &link"),
                                                &TfrmDravSubstances::EditLink));
    linkButtons->addWidget(btnDeleteLink = Button(QStringLiteral("btnDeleteLink"), tr("&Remove metabolite"),
                                                  &TfrmDravSubstances::DeleteLink));
    linkButtons->addStretch();

    auto *substances = new QHBoxLayout;
    substances->addWidget(tblSubstances, 1);
    substances->addLayout(substanceButtons);
    auto *links = new QHBoxLayout;
    links->addWidget(tblLinks, 1);
    links->addLayout(linkButtons);
    auto *btnClose = new QPushButton(tr("&Close"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &TfrmDravSubstances::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblStatus, 1);
    bottom->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(substances, 3);
    layout->addWidget(new QLabel(tr("Metabolites formed from the selected record:")));
    layout->addLayout(links, 2);
    layout->addLayout(bottom);

    // The links come first, because the button states depend on which link is selected.
    connect(tblSubstances, &QTableWidget::currentCellChanged, this, [this] {
        ShowLinks();
        UpdateButtons();
    });
    connect(tblLinks, &QTableWidget::currentCellChanged, this, &TfrmDravSubstances::UpdateButtons);
    // A double click does the same as the first button of the pair Edit/View, so a locked record
    // opens too, in view mode.
    connect(tblSubstances, &QTableWidget::cellDoubleClicked, this, &TfrmDravSubstances::EditSubstance);
    resize(900, 640);
    // Has to come last: it fills both tables and sets button states, so all the widgets must exist
    // by now.
    Refresh(selectGuid);
}

QPushButton *TfrmDravSubstances::Button(const QString &name, const QString &text,
                                        void (TfrmDravSubstances::*handler)())
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

// Refills the table and selects the record with the given GUID, or the first row if there is no
// match. An empty library gives row -1, which means no selection.
void TfrmDravSubstances::Refresh(const QString &selectGuid)
{
    const QStringList guids = FLibrary.SubstanceGuids() + FLibrary.MetaboliteGuids();
    tblSubstances->setRowCount(guids.size());
    int selected = guids.isEmpty() ? -1 : 0;
    for (int row = 0; row < guids.size(); ++row) {
        // The result is dereferenced unchecked, which relies on the store holding a record for
        // each GUID the library lists.
        const TDravSubstance substance = *FLibrary.Store().Substance(guids.at(row));
        // A record counts as complete only together with its metabolites: a parent with all its
        // own data still shows "no" while one of them lacks something.
        const bool complete
            = !FLibrary.IsIncomplete(substance) && !FLibrary.HasIncompleteMetabolites(substance.GUID);
        SetRow(tblSubstances, row,
               {substance.IsParent() ? tr("Parent") : tr("Metabolite"), substance.Code(), substance.Name(),
                substance.IsLocked() ? tr("yes") : tr("no"), complete ? tr("yes") : tr("no")});
        tblSubstances->item(row, 0)->setData(cGuidRole, substance.GUID);
        if (substance.GUID.compare(selectGuid, Qt::CaseInsensitive) == 0)
            selected = row;
    }
    // The signal is emitted only when the current cell changes. If the same row stays selected
    // with new contents, nothing would update the links and buttons, hence the two explicit calls
    // that follow.
    tblSubstances->setCurrentCell(selected, 1);
    ShowLinks();
    UpdateButtons();
}

// With no current row the index is -1, for which the table returns no item. Otherwise the record
// is read afresh, so changes to the store are seen even before the table is refilled.
std::optional<TDravSubstance> TfrmDravSubstances::Current() const
{
    const QTableWidgetItem *item = tblSubstances->item(tblSubstances->currentRow(), 0);
    if (!item)
        return std::nullopt;
    return FLibrary.Store().Substance(item->data(cGuidRole).toString());
}

// Parent, metabolite and compartment together identify a link; one metabolite may therefore be
// linked to the same parent once for soil and once for water.
std::optional<TDravLink> TfrmDravSubstances::CurrentLink() const
{
    const std::optional<TDravSubstance> current = Current();
    const QTableWidgetItem *item = tblLinks->item(tblLinks->currentRow(), 0);
    if (!current || !item)
        return std::nullopt;
    return FLibrary.Store().Link(current->GUID, item->data(cGuidRole).toString(),
                                 item->data(cCompartmentRole).toInt());
}

void TfrmDravSubstances::ShowLinks()
{
    const std::optional<TDravSubstance> current = Current();
    // Without a current record the list is empty, which clears the table and leaves no row
    // selected.
    const std::vector<TDravLink> links
        = current ? FLibrary.Store().LinksFrom(current->GUID) : std::vector<TDravLink>();
    tblLinks->setRowCount(static_cast<int>(links.size()));
    const TDravAttribute &fraction = TDravAttributes::Get(cAttrFraction);
    for (int row = 0; row < tblLinks->rowCount(); ++row) {
        const TDravLink &link = links.at(row);
        SetRow(tblLinks, row,
               {link.CompartmentID == cCompartmentWater ? tr("Water") : tr("Soil"),
                FLibrary.SubstanceCode(link.MetaboliteGUID),
                TDravValues::Display(fraction, link.Fraction, FLibrary.DecimalSeparator())});
        tblLinks->item(row, 0)->setData(cGuidRole, link.MetaboliteGUID);
        tblLinks->item(row, 0)->setData(cCompartmentRole, link.CompartmentID);
    }
    // Selecting the first link lets the link buttons work at once, without a click in the table.
    tblLinks->setCurrentCell(links.empty() ? -1 : 0, 1);
}

// Derives every state from the current record and link, so it can be called at any time once the
// widgets exist.
void TfrmDravSubstances::UpdateButtons()
{
    const std::optional<TDravSubstance> current = Current();
    // The same flag governs the links: a locked record cannot gain, change or lose a metabolite
    // from this window.
    const bool editable = current && !current->IsLocked();
    // A locked record can still be looked at.
    btnEdit->setText(current && current->IsLocked() ? tr("&View") : tr("&Edit"));
    btnEdit->setEnabled(current.has_value());
    btnDelete->setEnabled(editable);
    btnCopy->setEnabled(current.has_value());
    btnProblems->setEnabled(current.has_value());
    btnAddLink->setEnabled(editable);
    btnEditLink->setEnabled(editable && CurrentLink());
    btnDeleteLink->setEnabled(editable && CurrentLink());
    // Whatever stood in the status line is replaced or cleared here, including messages of earlier
    // actions.
    if (current && current->IsLocked())
        lblStatus->setText(
            tr("%1 is locked: it can be viewed and copied, but not edited or deleted.").arg(current->Code()));
    else
        lblStatus->clear();
}

// Runs a change and shows the reason in the status line if it fails with EDravError. The handlers
// are called from Qt's event loop, which an exception must not pass through. A failed change also
// skips the rest of its function, so a Refresh() written after it does not run.
void TfrmDravSubstances::Run(const std::function<void()> &change)
{
    try {
        change();
    } catch (const EDravError &error) {
        lblStatus->setText(error.Message());
    }
}

// open() returns at once, so the dialog lives on the heap and the saving is left to the accepted
// signal. The lock state decides between viewing and editing; accept() does nothing in view mode,
// so no locked record is saved from there.
void TfrmDravSubstances::OpenEditor(const TDravSubstance &substance)
{
    auto *dialog = new TfrmDravSubstanceEdit(
        FLibrary.Editor(), substance, FLibrary.Models(), FLibrary.DecimalSeparator(),
        substance.IsLocked() ? TfrmDravSubstanceEdit::TMode::View : TfrmDravSubstanceEdit::TMode::Edit, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog pointer is still valid here, as Qt deletes a closed dialog only later, from the
    // event loop.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        Run([&] {
            FLibrary.Editor().SaveSubstance(dialog->Substance());
            Refresh(dialog->Substance().GUID);
        });
    });
    dialog->open();
}

// The record gets its GUID before it is edited but reaches the store only on acceptance, so
// cancelling leaves nothing behind.
void TfrmDravSubstances::NewParent()
{
    TDravSubstance substance;
    substance.GUID = TDravValues::NewGuid();
    substance.Kind = TDravKind::Parent;
    OpenEditor(substance);
}

void TfrmDravSubstances::NewMetabolite()
{
    TDravSubstance substance;
    substance.GUID = TDravValues::NewGuid();
    substance.Kind = TDravKind::Metabolite;
    OpenEditor(substance);
}

void TfrmDravSubstances::EditSubstance()
{
    if (const std::optional<TDravSubstance> current = Current())
        OpenEditor(*current);
}

void TfrmDravSubstances::CopySubstance()
{
    const std::optional<TDravSubstance> current = Current();
    if (!current)
        return;
    // The prompt is inside Run() as well, because the proposed code already comes from the editor.
    // Cancel gives no code and changes nothing; otherwise the copy ends up selected by its new
    // GUID.
    Run([&] {
        const std::optional<QString> code = FAskCode(tr("Code of the copy of %1:").arg(current->Code()),
                                                     FLibrary.Editor().ProposedCopyCode(current->GUID));
        if (code)
            Refresh(FLibrary.Editor().CopySubstance(current->GUID, *code).GUID);
    });
}

// Confirmation comes first. Afterwards the deleted GUID cannot be selected again, so the selection
// goes to the first row.
void TfrmDravSubstances::DeleteSubstance()
{
    const std::optional<TDravSubstance> current = Current();
    if (!current || !FConfirm(tr("Delete %1 and the links it takes part in?").arg(current->Code())))
        return;
    Run([&] {
        FLibrary.Editor().DeleteSubstance(current->GUID);
        Refresh(QString());
    });
}

void TfrmDravSubstances::ShowProblems()
{
    const std::optional<TDravSubstance> current = Current();
    if (!current)
        return;
    // The list of problems is worked out before the window exists, so a failure there ends in the
    // status line and opens no window.
    Run([&] {
        auto *dialog = new TfrmDravErrors(current->Code(), FLibrary.Problems(current->GUID), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
}

// Imports a substances file and, if chosen, a metabolites file. The stored records the files would
// replace are looked up first: a locked one among them refuses the whole import, unlocked ones
// need the user's consent, and only then is anything written. Problems appear in their own window,
// not in the status line, as there can be many.
void TfrmDravSubstances::ImportFiles()
{
    const QString filter = tr("Comma-separated files (*.csv);;All files (*)");
    const QString folder = UserSettings().value(cImportFolderKey, QDir::homePath()).toString();
    const QString substances = FChooseFile(tr("Import: the substances file"), folder, filter);
    // An empty name means the dialog was cancelled. For this file that ends the import, for the
    // second one it just means there are no metabolites to read.
    if (substances.isEmpty())
        return;
    const QString chosenFolder = QFileInfo(substances).absolutePath();
    // Remembered as soon as the first file is chosen, so the folder is kept even if the import is
    // refused later on.
    UserSettings().setValue(cImportFolderKey, chosenFolder);
    const QString metabolites
        = FChooseFile(tr("Import: the metabolites file (Cancel: none)"), chosenFolder, filter);
    const QStringList names = metabolites.isEmpty() ? QStringList{QFileInfo(substances).fileName()}
                                                    : QStringList{QFileInfo(substances).fileName(),
                                                                  QFileInfo(metabolites).fileName()};
    // Comma, point and double quote are fixed here; the decimal separator the library is set to
    // plays no part in reading the files.
    const TDravCsvFormat format{QLatin1Char(','), QLatin1Char('.'), QLatin1Char('"')};
    const auto refuse = [&](const QStringList &problems) {
        auto *dialog = new TfrmDravErrors(
            tr("Import"), tr("Nothing was imported from %1:").arg(names.join(tr(" and "))), problems, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    };
    // Looking up the records and importing share one handler, so an EDravError from either step is
    // reported through refuse().
    try {
        QStringList locked;
        QStringList replaced;
        // The conditional picks the list itself, and the text is appended to that one: of three
        // stored records with one locked, one text goes to the first list and two to the second.
        for (const TDravSubstance &stored : FLibrary.StoredRecords(substances, metabolites, format))
            (stored.IsLocked() ? locked : replaced) << tr("%1 (%2)").arg(stored.Code(), stored.GUID);
        // Checked before the question about replacing, so the user is not asked to agree to an
        // import that cannot go ahead.
        if (!locked.isEmpty()) {
            for (QString &record : locked)
                record = tr("%1 is locked and cannot be replaced").arg(record);
            refuse(locked);
            return;
        }
        if (!replaced.isEmpty()
            && !FConfirm(
                tr("Replace the stored records %1 with those of the import?").arg(replaced.join(tr(", ")))))
            return;
        // The user's own records stay editable.
        FLibrary.ImportFiles(substances, metabolites, format, false, TDravReplace::Unlocked);
    } catch (const EDravError &error) {
        refuse({error.Message()});
        return;
    }
    // The argument is worked out before the table is refilled, so the selected record stays
    // selected. The message has to follow, because Refresh() resets the status line.
    Refresh(Current() ? Current()->GUID : QString());
    lblStatus->setText(tr("Imported %1.").arg(names.join(tr(" and "))));
}

// Serves both adding and editing: without a link to replace, the dialog starts empty. The current
// record may be a metabolite itself, which allows chains of metabolites.
void TfrmDravSubstances::OpenLinkEditor(const std::optional<TDravLink> &replacing)
{
    const std::optional<TDravSubstance> current = Current();
    if (!current)
        return;
    std::vector<TDravSubstance> candidates;
    for (const QString &guid : FLibrary.MetaboliteGuids()) {
        // A record must not be offered as its own metabolite; letter case is ignored so that
        // differently written GUIDs still match.
        if (guid.compare(current->GUID, Qt::CaseInsensitive) != 0)
            candidates.push_back(*FLibrary.Store().Substance(guid));
    }
    auto *dialog = new TfrmDravLinkEdit(FLibrary.Editor(), *current, candidates, replacing,
                                        FLibrary.DecimalSeparator(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Copied for the handler, which runs after this method has returned and its local record is
    // gone.
    const QString parentGuid = current->GUID;
    connect(dialog, &QDialog::accepted, this, [this, dialog, parentGuid] {
        Run([&] {
            const std::optional<TDravLink> &old = dialog->Replacing();
            // A null pointer tells the editor that the link is new; otherwise it receives the link
            // as it was before editing.
            FLibrary.Editor().SaveLink(dialog->Link(), old ? &*old : nullptr);
            Refresh(parentGuid);
        });
    });
    dialog->open();
}

void TfrmDravSubstances::AddLink()
{
    OpenLinkEditor(std::nullopt);
}

void TfrmDravSubstances::EditLink()
{
    if (const std::optional<TDravLink> link = CurrentLink())
        OpenLinkEditor(link);
}

void TfrmDravSubstances::DeleteLink()
{
    const std::optional<TDravSubstance> current = Current();
    const std::optional<TDravLink> link = CurrentLink();
    // Checked from left to right, so the question, which needs both the record and the link, is
    // asked only when they exist.
    if (!current || !link
        || !FConfirm(tr("Remove %1 from the metabolites of %2?")
                         .arg(FLibrary.SubstanceCode(link->MetaboliteGUID), current->Code())))
        return;
    Run([&] {
        FLibrary.Editor().DeleteLink(*link);
        Refresh(current->GUID);
    });
}

// The Close button, Escape and the window's own close button all end up here, so the optional
// confirmation applies to each of them.
void TfrmDravSubstances::reject()
{
    if (FCloseConfirmation && !FConfirm(tr("Close the substance library?")))
        return;
    QDialog::reject();
}
