// Lists what is missing or wrong: for one substance and its metabolites, or
// for an import that was refused.
#pragma once

#include <QDialog>
#include <QStringList>

class TfrmDravErrors : public QDialog
{
    Q_OBJECT

public:
    TfrmDravErrors(const QString &substanceCode, const QStringList &problems, QWidget *parent = nullptr);
    /// A window titled `title` with `heading` over the `problems`.
    TfrmDravErrors(const QString &title, const QString &heading, const QStringList &problems,
                   QWidget *parent = nullptr);
};
