/*
 * Displays files found in a PRZM folder on two pages: the project list with its transfer files,
 * and the substance records. Selections drive the first page: a project row lists that project's
 * files, and a file row loads its text. Refresh reads both data files again through their parser
 * classes and empties the file panes. Nothing here writes to the folder.
 */
#include "tfrmprzmshell.h"

#include <shells/tprzmsubstancerecords.h>

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Leaves out the editable flag, so cells can be selected but not changed. The table that receives
// the item owns it.
QTableWidgetItem *ReadOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// An unreadable file and a blank first line both give an empty string.
QString ReadFirstLine(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readLine()).trimmed();
}

} // namespace

// The folder is stored with a trailing slash because the file names are appended to it directly.
TfrmPRZMShell::TfrmPRZMShell(const QString &przmFolder, QWidget *parent)
    : QWidget(parent)
    , FFolder(przmFolder.endsWith(QLatin1Char('/')) ? przmFolder : przmFolder + QLatin1Char('/'))
    , grdProjects(new QTableWidget(this))
    , lblProjects(new QLabel(this))
    , lstTransferFiles(new QListWidget(this))
    , edtTransferFile(new QPlainTextEdit(this))
    , grdSubstances(new QTableWidget(this))
    , lblSubstances(new QLabel(this))
{
    setWindowTitle(QStringLiteral("PRZM shell"));
    resize(900, 560);
    edtTransferFile->setReadOnly(true);
    edtTransferFile->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    grdProjects->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdProjects->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *projectSplitter = new QSplitter(Qt::Vertical, this);
    projectSplitter->addWidget(grdProjects);
    // A widget created with a splitter as its parent is inserted into it, so this pane lands below
    // the project grid without an addWidget call.
    auto *filePane = new QSplitter(Qt::Horizontal, projectSplitter);
    filePane->addWidget(lstTransferFiles);
    filePane->addWidget(edtTransferFile);
    filePane->setStretchFactor(1, 3);
    auto *projectPage = new QWidget(this);
    auto *projectLayout = new QVBoxLayout(projectPage);
    projectLayout->addWidget(lblProjects);
    projectLayout->addWidget(projectSplitter);

    auto *substancePage = new QWidget(this);
    auto *substanceLayout = new QVBoxLayout(substancePage);
    substanceLayout->addWidget(lblSubstances);
    substanceLayout->addWidget(grdSubstances);

    auto *pages = new QTabWidget(this);
    pages->addTab(projectPage, QStringLiteral("Projects (przm.prj)"));
    pages->addTab(substancePage, QStringLiteral("Substances (wpic/chmdat.dat)"));

    auto *btnRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Stand-in for the PRZM shell: what PLOVA wrote into %1").arg(FFolder), this));
    layout->addWidget(pages);
    layout->addWidget(btnRefresh, 0, Qt::AlignRight);

    connect(btnRefresh, &QPushButton::clicked, this, &TfrmPRZMShell::Refresh);
    // Only the row of the new cell is used. It is -1 when no cell is current, which ShowProject
    // takes as an empty selection.
    connect(grdProjects, &QTableWidget::currentCellChanged, this, [this](int row) { ShowProject(row); });
    connect(lstTransferFiles, &QListWidget::currentRowChanged, this, &TfrmPRZMShell::ShowTransferFile);
    // Comes last, since it fills widgets created above and may trigger the slots just connected.
    Refresh();
}

void TfrmPRZMShell::Refresh()
{
    ReadProjects();
    ReadSubstances();
}

void TfrmPRZMShell::ReadProjects()
{
    // The file panes belong to a project of the old list, so they are emptied along with it.
    lstTransferFiles->clear();
    edtTransferFile->clear();
    grdProjects->clear();
    grdProjects->setColumnCount(3);
    grdProjects->setHorizontalHeaderLabels(
        {QStringLiteral("Project"), QStringLiteral("Path"), QStringLiteral("Created")});
    const QString fileName = FFolder + QStringLiteral("przm.prj");
    // Load has to run before the entries are counted. When it fails the list is empty, so the grid
    // ends up with no rows and the label names the file.
    lblProjects->setText(FProjects.Load(fileName)
                             ? QStringLiteral("%1 projects; select one to see its transfer files")
                                   .arg(FProjects.Entries().size())
                             : QStringLiteral("Cannot read ") + fileName);
    grdProjects->setRowCount(FProjects.Entries().size());
    for (int row = 0; row < FProjects.Entries().size(); ++row) {
        const TPRZMProjectList::TEntry &entry = FProjects.Entries().at(row);
        grdProjects->setItem(row, 0, ReadOnlyItem(entry.Caption));
        grdProjects->setItem(row, 1, ReadOnlyItem(entry.Path));
        grdProjects->setItem(row, 2, ReadOnlyItem(entry.CreationDate));
    }
    grdProjects->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
}

// Fills the grid sideways: a record has far more fields than fit across a window, so each field is
// a row and each substance a column. When the file can't be read there are no columns, but the
// field names still show.
void TfrmPRZMShell::ReadSubstances()
{
    TPRZMSubstanceRecords records;
    const QString fileName = FFolder + QStringLiteral("wpic/chmdat.dat");
    const bool loaded = records.Load(fileName);
    const auto &layout = TPRZMSubstanceRecords::Layout();
    grdSubstances->clear();
    grdSubstances->setRowCount(layout.size());
    grdSubstances->setColumnCount(records.Count());
    QStringList fieldNames;
    for (const TPRZMSubstanceRecords::TField &field : layout)
        fieldNames << field.Name;
    grdSubstances->setVerticalHeaderLabels(fieldNames);
    for (int record = 0; record < records.Count(); ++record) {
        grdSubstances->setHorizontalHeaderItem(
            record, new QTableWidgetItem(records.Value(record, QStringLiteral("subcode"))));
        for (int row = 0; row < layout.size(); ++row)
            grdSubstances->setItem(row, record, ReadOnlyItem(records.Value(record, layout.at(row).Name)));
    }

    QString status = loaded ? QStringLiteral("%1 substance records").arg(records.Count())
                            : QStringLiteral("Cannot read ") + fileName;
    // The first line of chmnum.dat is shown as it stands beside the number of records read, so the
    // two can be compared by eye.
    status += QStringLiteral("; chmnum.dat: ") + ReadFirstLine(FFolder + QStringLiteral("wpic/chmnum.dat"));
    if (records.TrailingBytes() > 0)
        status += QStringLiteral("; %1 characters after the last whole record").arg(records.TrailingBytes());
    lblSubstances->setText(status);
}

// Looks for *.pzm and *.ini files in the PRZM folder below the project's path, including its
// subfolders. A missing folder gives the same message as one without matching files.
void TfrmPRZMShell::ShowProject(int row)
{
    lstTransferFiles->clear();
    edtTransferFile->clear();
    // Covers -1 for no selection, and a row that the current list no longer has.
    if (row < 0 || row >= FProjects.Entries().size())
        return;
    const QString przmDir = FProjects.Entries().at(row).Path + QStringLiteral("/PRZM");
    QStringList files;
    QDirIterator it(przmDir, {QStringLiteral("*.pzm"), QStringLiteral("*.ini")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The iterator returns files in no defined order. Sorting the full paths keeps the files of
    // one folder together and the list the same from one refresh to the next.
    files.sort();
    if (files.isEmpty())
        edtTransferFile->setPlainText(QStringLiteral("No transfer files in ") + przmDir);
    // The items carry the full path, which ShowTransferFile opens as it is; a shortened caption
    // here would break that.
    lstTransferFiles->addItems(files);
}

void TfrmPRZMShell::ShowTransferFile(int row)
{
    edtTransferFile->clear();
    // item() returns null for a row outside the list, including the -1 sent when the list is
    // cleared.
    const QListWidgetItem *item = lstTransferFiles->item(row);
    if (!item)
        return;
    QFile file(item->text());
    // Latin-1 maps each byte to one character, so any file content can be shown without a decoding
    // error.
    if (file.open(QIODevice::ReadOnly))
        edtTransferFile->setPlainText(QString::fromLatin1(file.readAll()));
    else
        edtTransferFile->setPlainText(QStringLiteral("Cannot read ") + item->text());
}

QString TfrmPRZMShell::ProjectStatus() const
{
    return lblProjects->text();
}

QString TfrmPRZMShell::SubstanceStatus() const
{
    return lblSubstances->text();
}
